/*
 * Loads the built-in data for the content tests and answers which names exist in it. The master
 * load and the sets of tags, icons and outlines sit in function-local statics, so they are built
 * on first use and shared by the tests that follow in the same program. Resource and
 * ReaderComplaints work afresh at each call, the latter from the messages logged so far.
 */
#include "ContentFixture.h"

#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "document/storage/MasterData.h"
#include "platform/Resources.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/text/CUtils.h"
#include "support/TestEnvironment.h"

namespace contenttest {

namespace {
ContentTest::MasterLoad& Load() {
    static ContentTest::MasterLoad load;
    return load;
}
} // namespace

void ContentTest::SetUp() {
    DocumentTest::SetUp();
    static bool done = false;
    if (!done) {
        // Set before the load, so a load that fails is not tried again; later tests find its
        // outcome through Masters.
        done = true;
        Load().ok = masterdata::LoadAll(nullptr, &Load().error);
        // Taken at once, while the messages of the load are still in the log of the test that
        // happened to run first.
        Load().complaints = ReaderComplaints();
    }
}

const ContentTest::MasterLoad& ContentTest::Masters() {
    return Load();
}

QString ContentTest::Resource(const QString& name) {
    auto text = CUtils::LoadData(name);
    // A missing resource is recorded as a failure but does not stop the test, which goes on with
    // empty text.
    EXPECT_TRUE(text.has_value()) << name.toStdString();
    return text.value_or(QString());
}

QString ContentTest::ReaderComplaints(const QStringList& allowed) {
    // What the readers say about text they cannot use; warnings fail a test by themselves.
    static const QStringList complaints = {"Couldn't find",     "Could not find",       "can't find",
                                           "Invalid data line", "Unrecognised boolean", "Error setting",
                                           "NO PROPERTY FOUND", "NO FIELD FOUND",       "Couldn't get type",
                                           "Unable to convert", "Couldn't parse"};
    QStringList out;
    for (const auto& message : testenv::Messages()) {
        const bool complaint = std::any_of(complaints.begin(), complaints.end(),
                                           [&](const QString& fragment) { return message.contains(fragment); });
        const bool known = std::any_of(allowed.begin(), allowed.end(),
                                       [&](const QString& fragment) { return message.contains(fragment); });
        // With nothing allowed, any_of over the empty list is false and every complaint is
        // reported. Both comparisons respect case.
        if (complaint && !known)
            out << message;
    }
    return out.join(u'\n');
}

bool ContentTest::HasEnglish(const QString& tag) {
    static const QSet<QString> tags = [] {
        QSet<QString> out;
        const auto text = CUtils::LoadData(QStringLiteral("Languages/en")).value_or(QString());
        // Keys are stored in lower case and the question is lowered as well, so both sides must
        // keep doing so.
        for (const auto& [key, value] : CLocalisationManager::LanguageDataToPairs(QStringLiteral("en"), text))
            out.insert(key.toLower());
        return out;
    }();
    return tags.contains(tag.toLower());
}

const QSet<QString>& ContentTest::Icons(const QString& set) {
    // Each line of the list names a set, a colon and its icons separated by blanks.
    static const QMap<QString, QSet<QString>> sets = [] {
        QMap<QString, QSet<QString>> out;
        const auto text = QString::fromUtf8(resources::Read(QStringLiteral("Icons/sets.txt")).value_or(QByteArray()));
        for (const auto& line : text.split(u'\n')) {
            const auto colon = line.indexOf(u':');
            if (line.startsWith(u'#') || colon < 0)
                continue;
            // For "tech: a b" the colon is at 4, the rest is " a b", and skipping empty parts
            // leaves a and b.
            const auto names = line.mid(colon + 1).split(u' ', Qt::SkipEmptyParts);
            out[line.left(colon).trimmed()] = QSet<QString>(names.begin(), names.end());
            // The empty name gathers the union as the lines are read. Should a set be named twice,
            // its later line replaces the earlier one, while the union keeps the icons of both.
            out[QString()].unite(out[line.left(colon).trimmed()]);
        }
        return out;
    }();
    static const QSet<QString> none;
    const auto it = sets.find(set);
    // An unknown set gives a static empty set, so the returned reference stays valid and a lookup
    // in it simply fails.
    return it == sets.end() ? none : it.value();
}

const QSet<QString>& ContentTest::MapOutlines() {
    static const QSet<QString> ids = [] {
        QSet<QString> out;
        QXmlStreamReader xml(resources::Read(QStringLiteral("Map/world.svg")).value_or(QByteArray()));
        // atEnd is also true after a parse error, so a malformed map ends the loop with the ids
        // found up to there.
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"path")
                out.insert(xml.attributes().value(QStringLiteral("id")).toString());
        return out;
    }();
    return ids;
}

} // namespace contenttest
