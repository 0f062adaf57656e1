/*
 * Reads the icon list in Icons/sets.txt and checks it against the built-in SVG files and the names
 * the rest of the program looks up. Sets() parses the list anew for each test, keeping the order
 * of sets and icons. One test walks over every icon, while the other compares whole sets by name,
 * where order counts as much as content.
 */
#include <QXmlStreamReader>

#include "ContentFixture.h"
#include "document/properties/DiseaseType.h"
#include "platform/Resources.h"

using namespace contenttest;

namespace {
/// The sets in the order of the list, each with its icons in order.
QList<QPair<QString, QStringList>> Sets() {
    QList<QPair<QString, QStringList>> out;
    const auto text = QString::fromUtf8(resources::Read(QStringLiteral("Icons/sets.txt")).value_or(QByteArray()));
    // A line such as "numeral: tech_1 tech_2" becomes the pair ("numeral", [tech_1, tech_2]).
    // Lines that start with # or hold no colon are skipped.
    for (const auto& line : text.split(u'\n'))
        if (!line.startsWith(u'#') && line.contains(u':'))
            out.append({line.section(u':', 0, 0).trimmed(), line.section(u':', 1).split(u' ', Qt::SkipEmptyParts)});
    return out;
}
} // namespace

TEST_F(ContentTest, EveryIconIsAWellFormedPictureWithAUniqueName) {
    QSet<QString> names;
    for (const auto& [set, icons] : Sets())
        for (const auto& name : icons) {
            EXPECT_FALSE(name.contains(u'.')) << name.toStdString() << ": a dot marks a picture file of the scenario";
            EXPECT_FALSE(names.contains(name)) << name.toStdString() << " is in two sets";
            names << name;
            const auto svg = resources::Read(u"Icons/" + name + u".svg");
            ASSERT_TRUE(svg) << name.toStdString() << " is not built in";
            QXmlStreamReader xml(*svg);
            // atEnd() also turns true on a parse error, so the loop ends on a broken picture and
            // hasError() tells the two cases apart.
            while (!xml.atEnd())
                xml.readNext();
            EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
        }
    EXPECT_GE(Icons(QStringLiteral("scenario")).size() + Icons(QStringLiteral("event")).size(), 20);
    for (const char* name : {"scenario_DEFAULT", "popup_disease", "popup_news", "scenario_teleportation"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}

TEST_F(ContentTest, TheFixedSetsHoldWhatTheTilesAndChoosersLookUp) {
    const auto sets = Sets();
    // An unknown set gives an empty list, so a set missing from the file fails the comparisons
    // below.
    const auto set = [&](const char* name) {
        for (const auto& [id, icons] : sets)
            if (id == QLatin1String(name))
                return icons;
        return QStringList();
    };
    // The hex colours in the order of the hex types, under the names the icon chooser converts.
    EXPECT_EQ(set("hexColour").join(u' '),
              QStringLiteral("Hex_Evolved Hex_Evolved_Tolvn Hex_Evolved_Grevik Hex_Evolved_Vorn_Humans "
                             "Hex_Evolved_Vorn_Apes Hex_Evolved_Vampire Hex_Evolved_Vampire_White"));
    QStringList numerals;
    for (int n = 1; n <= 10; ++n)
        numerals << u"tech_" + QString::number(n);
    EXPECT_EQ(set("numeral"), numerals);
    // A disease icon is found by the type's name in lower case; the tutorial is not offered.
    QStringList diseases;
    // The lists are compared in order, so the file must follow the order of Playable().
    for (DiseaseType type : diseasetype::Playable())
        diseases << diseasetype::Name(type).toLower();
    EXPECT_EQ(set("disease"), diseases);
    for (const auto& name : set("tech") + set("overlay"))
        EXPECT_FALSE(name.startsWith(u"tech_")) << name.toStdString() << " would be taken for a numeral";
    EXPECT_TRUE(resources::Exists(QStringLiteral("Icons/app_icon.svg")));
}
