/*
 * Checks the world's master data: countries against the map and the language file, routes for
 * their ends and reach, and the export against the files that were read. TouchingOutlines() works
 * out land neighbours from the map picture, since borders are not listed as routes. The route test
 * joins these with the air and sea routes into one graph and walks it from a single country. The
 * tests read the static master lists of WorldLab, which must be loaded beforehand.
 */
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>

#include "ContentFixture.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ToggleProperty.h"
#include "platform/Resources.h"

using namespace contenttest;

namespace {

class WorldDataTest : public ContentTest {
protected:
    static QString Text(const CountryData& country, const char* key) {
        // The cast is there because the lookup is not offered for a const country. The property
        // must exist, since the result is used without a check.
        return const_cast<CountryData&>(country).FindPropertyById(QString::fromLatin1(key))->GetValue();
    }
};

/// Pairs of countries whose outlines touch: some corner of one lies within a map unit or two of a corner of the
/// other. The outlines are simplified one by one, so shared borders no longer share every corner exactly.
QSet<QString> TouchingOutlines() {
    QHash<QString, QList<QPointF>> corners;
    QXmlStreamReader xml(resources::Read(QStringLiteral("Map/world.svg")).value_or(QByteArray()));
    // Takes the bare numbers out of the path data and passes over the command letters: "M10,20
    // L12.5,20" gives 10, 20, 12.5 and 20. This works only for paths written as absolute x and y
    // pairs.
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"path")
            continue;
        QList<double> values;
        for (auto it = number.globalMatch(xml.attributes().value(QStringLiteral("d"))); it.hasNext();)
            values << it.next().captured().toDouble();
        auto& list = corners[xml.attributes().value(QStringLiteral("id")).toString()];
        // Takes the numbers two at a time. The bound i + 1 leaves out a last number without a
        // partner.
        for (qsizetype i = 0; i + 1 < values.size(); i += 2)
            list << QPointF(values[i], values[i + 1]);
    }
    constexpr double reach = 2.5;
    // A grid with cells as wide as the reach. Two points less than 2.5 apart lie in the same or in
    // adjoining cells, so it is enough to compare each cell with the nine around and including it,
    // not every corner with every other.
    QHash<QPair<int, int>, QList<QPair<QString, QPointF>>> cells;
    for (auto it = corners.begin(); it != corners.end(); ++it)
        for (const auto& p : it.value())
            cells[{int(p.x() / reach), int(p.y() / reach)}] << QPair<QString, QPointF>{it.key(), p};
    QSet<QString> pairs;
    for (auto it = cells.begin(); it != cells.end(); ++it)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (const auto& [a, p] : it.value())
                    for (const auto& [b, q] : cells.value({it.key().first + dx, it.key().second + dy}))
                        if (a < b && std::hypot(p.x() - q.x(), p.y() - q.y()) < reach)
                            pairs.insert(a + u'|' + b);
    return pairs;
}

} // namespace

TEST_F(WorldDataTest, EveryCountryIsWholeAndDrawnOnTheMap) {
    const auto& countries = WorldLab::masterCountries;
    EXPECT_GE(countries.size(), 50u);
    EXPECT_LE(countries.size(), 60u) << "the world map lists at most 60 countries";
    for (const char* id : {"greenland", "new_zealand", "madagascar", "caribbean", "usa", "central_africa", "turkey",
                           "central_european_states", "united_kingdom", "russia", "china"})
        EXPECT_TRUE(WorldLab::FindCountry(QString::fromLatin1(id))) << id;

    QSet<QString> withAirRoutes;
    for (const auto& route : WorldLab::masterAirRoutes) {
        ASSERT_TRUE(route.country1 && route.country2);
        withAirRoutes << route.country1->id->value << route.country2->id->value;
    }
    // Two whole numbers with a comma and nothing else: "120,45" passes, while "120, 45" and
    // "-3,45" do not.
    static const QRegularExpression point(QStringLiteral("^[0-9]+,[0-9]+$"));
    long long people = 0;
    for (const auto& country : countries) {
        const QString id = country->id->value;
        SCOPED_TRACE(id.toStdString());
        EXPECT_TRUE(MapOutlines().contains(id));
        EXPECT_TRUE(HasEnglish(country->title->value));
        EXPECT_TRUE(HasEnglish(country->description->value));
        EXPECT_TRUE(HasEnglish(country->extendedDescription->value));
        // Goes both ways: a country with an air route must have the airport flag, and one without
        // a route must not.
        EXPECT_EQ(Text(*country, "airport"), withAirRoutes.contains(id) ? u"1" : u"0");
        EXPECT_TRUE(point.match(Text(*country, "special_building_location")).hasMatch());
        const long long population = Text(*country, "original_population").toLongLong();
        EXPECT_GT(population, 0);
        people += population;
        EXPECT_GE(Text(*country, "ape_original_population").toDouble(), 1.0) << "the ape model needs some apes";
        // Each pair names two opposites. Both may be false, but not both true.
        for (const auto& [a, b] :
             {std::pair{"wealthy", "poverty"}, {"urban", "rural"}, {"hot", "cold"}, {"humid", "arid"}})
            EXPECT_FALSE(Text(*country, a) == u"True" && Text(*country, b) == u"True") << a << " and " << b;
    }
    // The sum is a long long because it goes beyond what a 32-bit integer holds.
    EXPECT_GT(people, 7'500'000'000LL) << "the countries hold the world's people";
    EXPECT_EQ(MapOutlines().size(), countries.size()) << "every outline belongs to a country";
    EXPECT_EQ(ReaderComplaints(), QString());
}

TEST_F(WorldDataTest, RoutesJoinTheWholeWorld) {
    EXPECT_GT(WorldLab::masterLandRoutesMultiplier, 0);
    QHash<QString, QSet<QString>> links;
    // Roads are entered in both directions, so the walk below can use a route from either end.
    auto link = [&](const QString& a, const QString& b) {
        links[a] << b;
        links[b] << a;
    };
    for (const auto& pair : TouchingOutlines())
        link(pair.section(u'|', 0, 0), pair.section(u'|', 1, 1));
    for (const auto& route : WorldLab::masterAirRoutes) {
        EXPECT_NE(route.country1, route.country2);
        EXPECT_GT(route.days, 0);
        link(route.country1->id->value, route.country2->id->value);
    }
    for (const auto* routes : {&WorldLab::masterSeaRoutes, &WorldLab::masterApeMigrationSeaRoutes})
        for (const auto& route : *routes) {
            ASSERT_TRUE(route.country1 && route.country2);
            EXPECT_NE(route.country1, route.country2);
            // A sea route that is switched off in the master data would still be linked, so all of
            // them are required to be on.
            EXPECT_TRUE(route.isOn);
            EXPECT_GT(route.days, 0);
            link(route.country1->id->value, route.country2->id->value);
        }
    EXPECT_FALSE(WorldLab::masterApeMigrationSeaRoutes.empty());

    QSet<QString> reached{QStringLiteral("usa")};
    QStringList todo{QStringLiteral("usa")};
    while (!todo.isEmpty())
        for (const auto& next : links.value(todo.takeLast()))
            if (!reached.contains(next)) {
                reached << next;
                todo << next;
            }
    QStringList cutOff;
    for (const auto& country : WorldLab::masterCountries)
        if (!reached.contains(country->id->value))
            cutOff << country->id->value;
    EXPECT_EQ(cutOff.join(u", "), QString()) << "no land, air or sea way leads there";
    EXPECT_EQ(ReaderComplaints(), QString());
}

TEST_F(WorldDataTest, ANewWorldLabWritesTheMasterFilesBack) {
    auto scenario = std::make_shared<CustomScenario>();
    scenario->OnCreate();
    // Declared after the scenario it is given, so it is destroyed first.
    WorldLab lab;
    lab.Init(scenario.get());
    // What a new scenario saves is what was read: no value was lost or reshaped on the way in.
    EXPECT_EQ(lab.ExportCountries(), Resource(QStringLiteral("World/countries")));
    EXPECT_EQ(lab.ExportRoutes(), Resource(QStringLiteral("World/routes")));
}
