/*
 * Checks the two text readers that fill C++ objects from indented param:val lists, with Entry as
 * the target. The keyed reader builds a map with one object per entry name, while the
 * single-object reader sets members of an object the caller already holds; both find the member
 * through the table from DataListFields and convert the text to its type. Faulty lines are
 * reported as warnings and the lines after them are still read. The two readers treat spaces and #
 * differently.
 */
#include "model/vocabulary/DataListReader.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
// Starting include at -5 lets a test tell an untouched field from one set to 0. The name file is
// registered both as a field and as a property, and the property writes to viaProperty, which
// shows which of the two was chosen.
struct Entry {
    QString file;
    std::int32_t include = -5;
    std::int64_t big = 0;
    float scale = 0;
    bool flag = false;
    EDiseaseType type = EDiseaseType::BACTERIA;
    QPointF at;
    QString viaProperty;

    static const DataListMembers<Entry>& DataListFields() {
        static const auto members =
            DataListMembers<Entry>(QStringLiteral("Quillmere.Tests.Entry"), QStringLiteral("Entry"))
                .Field(QStringLiteral("file"), &Entry::file)
                .Field(QStringLiteral("include"), &Entry::include)
                .Field(QStringLiteral("big"), &Entry::big)
                .Field(QStringLiteral("scale"), &Entry::scale)
                .Field(QStringLiteral("flag"), &Entry::flag)
                .Field(QStringLiteral("type"), &Entry::type)
                .Field(QStringLiteral("at"), &Entry::at)
                .Property<QString>(QStringLiteral("file"), [](Entry& e, QString v) { e.viaProperty = v; })
                .Property<QString>(QStringLiteral("label"), [](Entry& e, QString v) { e.viaProperty = v; });
        return members;
    }
};

// Compares whole messages, so wording, quotes and line numbers in the expectations have to match
// to the letter.
bool Logged(const QString& line) {
    return testenv::Messages().contains(line);
}
} // namespace

TEST(DataListReader, ParameterNamesBecomeMemberNames) {
    // An underscore goes and the next letter turns upper case, except that a leading one stays:
    // _x_y gives _xY. Spaces are dropped, so "a_ b" ends up like a_b.
    const std::pair<const char*, const char*> cases[] = {
        {"outcome_toggle_description", "outcomeToggleDescription"},
        {"a__b", "aB"},
        {"_x_y", "_xY"},
        {"Some_name", "SomeName"},
        {"var name", "varname"},
        {"a_ b", "aB"},
        {"trailing_", "trailing"},
    };
    for (const auto& [param, member] : cases)
        EXPECT_EQ(DataImporter::ConvertParameterName(QString::fromUtf8(param)), QString::fromUtf8(member)) << param;
}

TEST(DataListReader, TheKeyedReaderFillsOneObjectAnEntry) {
    testenv::ExpectWarning(QStringLiteral("Unrecognised boolean value"));
    testenv::ExpectWarning(QStringLiteral("Invalid data line"));
    testenv::ExpectWarning(QStringLiteral("Could not find field"));
    testenv::ExpectWarning(QStringLiteral("Unable to convert"));
    // Leading spaces give the depth: none for a section, one for an entry, two for a member. The
    // list covers a foreign section, a header with trailing text, a Windows line end, a blank line
    // and an entry name with text after its colon. A # opens a comment only at the very start of a
    // line; indented, it is an entry name or a faulty member.
    const QString list = QStringLiteral("other:\n entry_z\n  file:Nope\n"
                                        "variables: a trailing comment\r\n"
                                        "   \n"
                                        " entry_a:ignored\n"
                                        "  file: World:Map\n"
                                        "  include:3\n"
                                        "  flag:TRUE\n"
                                        "  scale:2.5\n"
                                        "  type:VIRUS\n"
                                        "#comment\n"
                                        "  no_such_member:1\n"
                                        "  #not a comment\n"
                                        "  big:99999999999\n"
                                        "  include:99999999999\n"
                                        " entry_b\n"
                                        "  label:x\n"
                                        "  include:true\n"
                                        "  flag:yes\n"
                                        "  type:virus\n"
                                        "  include2:1\n"
                                        " entry_c\n"
                                        "  include:seven\n"
                                        " entry_c\n"
                                        "  file:Country\n"
                                        " #hash\n"
                                        "\tafter a tab\n"
                                        " entry_d\n");
    std::map<QString, Entry> hash;
    DataImporter::UnserializeDataHash(hash, list, QStringLiteral("variables"), false);

    // These are entry_a, entry_b, entry_c and #hash. The line after the tab adds no entry, and
    // entry_z belongs to the other section.
    ASSERT_EQ(hash.size(), 4u);
    const Entry& a = hash.at(QStringLiteral("entry_a"));
    // The value starts right after the first colon, so the space and the second colon stay.
    EXPECT_EQ(a.file, u" World:Map");
    // Where a field and a property share a name the field wins, and the property's setter does not
    // run.
    EXPECT_EQ(a.viaProperty, u"");
    // The later 99999999999 does not fit an int, so it is reported and the 3 stays.
    EXPECT_EQ(a.include, 3);
    EXPECT_TRUE(a.flag);
    EXPECT_EQ(a.scale, 2.5f);
    EXPECT_EQ(a.type, EDiseaseType::VIRUS);
    EXPECT_EQ(a.big, 99999999999);

    const Entry& b = hash.at(QStringLiteral("entry_b"));
    // An int also accepts true as 1; a word that is neither, like seven, is reported by the
    // boolean conversion.
    EXPECT_EQ(b.include, 1);
    EXPECT_FALSE(b.flag);
    EXPECT_EQ(b.type, EDiseaseType::BACTERIA);
    EXPECT_EQ(b.viaProperty, u"x");
    // A later entry of the same key starts afresh.
    const Entry& c = hash.at(QStringLiteral("entry_c"));
    EXPECT_EQ(c.file, u"Country");
    EXPECT_EQ(c.include, -5);
    EXPECT_TRUE(hash.contains(QStringLiteral("#hash")));
    // The entry #hash has no members either but is stored, with more lines after it; entry_d ends
    // the text and is not.
    EXPECT_FALSE(hash.contains(QStringLiteral("entry_d")));

    EXPECT_TRUE(Logged(QStringLiteral("Unrecognised boolean value 'yes'.")));
    EXPECT_TRUE(Logged(QStringLiteral("Unrecognised boolean value 'seven'.")));
    EXPECT_TRUE(Logged(QStringLiteral("Invalid data line '  #not a comment' - expected param:val line:14 depth:2")));
    EXPECT_TRUE(Logged(QStringLiteral("Could not find field () or property () for: 'noSuchMember' - original - "
                                      "'no_such_member' on type: Quillmere.Tests.Entry")));
    EXPECT_TRUE(Logged(QStringLiteral("Unable to convert 'virus' to Disease::EDiseaseType for type\n"
                                      "no member has that name")));
    EXPECT_TRUE(
        Logged(QStringLiteral("Unable to convert '99999999999' to int for include\nthe value is out of range")));

    const auto notFound = [] {
        const QStringList messages = testenv::Messages();
        return std::count_if(messages.begin(), messages.end(),
                             [](const QString& m) { return m.startsWith(u"Could not find field"); });
    };
    // Messages pile up during the test, so the quiet run is judged by whether this count grows.
    // Passing true silences the not-found warning and still yields the same four entries.
    const auto before = notFound();
    std::map<QString, Entry> quiet;
    DataImporter::UnserializeDataHash(quiet, list, QStringLiteral("variables"), true);
    EXPECT_EQ(notFound(), before);
    EXPECT_EQ(quiet.size(), 4u);
    std::map<QString, Entry> none;
    DataImporter::UnserializeDataHash(none, list, QStringLiteral("absent"), false);
    EXPECT_TRUE(none.empty());
}

TEST(DataListReader, TheSingleObjectReaderSetsMembersOfOneObject) {
    testenv::ExpectWarning(QStringLiteral("has float value"));
    testenv::ExpectWarning(QStringLiteral("Invalid data line"));
    testenv::ExpectWarning(QStringLiteral("Error setting"));
    testenv::ExpectWarning(QStringLiteral("Could not find field"));
    // Unlike the keyed reader, this one trims the space before a value and lets an indented # open
    // a comment. In file, *ret* and a backslash followed by n both become line breaks, the extra
    // backslash before the latter stays, and the text from # on is cut.
    const QString list = QStringLiteral("settings: comment\n  file:Wrong\n"
                                        "settings:\n"
                                        "  file: Two lines*ret*and\\\\n more # a comment\n"
                                        "    # an indented comment\n"
                                        "  include:12.9\n"
                                        "  big: 42\n"
                                        "  flag:True\n"
                                        "  at:1.5,-2\n"
                                        "  type:NANO_VIRUS\n"
                                        "  scale:wide\n"
                                        "  no colon\n"
                                        "  nothing:1\n"
                                        "\tscale:3\n");
    Entry entry;
    DataImporter::UnserializeData(entry, list, QStringLiteral("settings"), false);
    EXPECT_EQ(entry.file, u"Two lines\nand\\\n more");
    EXPECT_EQ(entry.include, 12);
    EXPECT_EQ(entry.big, 42);
    EXPECT_TRUE(entry.flag);
    EXPECT_EQ(entry.at, QPointF(1.5, -2));
    EXPECT_EQ(entry.type, EDiseaseType::NANO_VIRUS);
    // Neither the word wide nor the line indented with a tab changes the field.
    EXPECT_EQ(entry.scale, 0.0f);

    EXPECT_TRUE(Logged(QStringLiteral("settings.include has float value but is long/int type - line\n"
                                      "  include:12.9")));
    EXPECT_TRUE(Logged(QStringLiteral("Invalid data line '  no colon' - expected param:val")));
    EXPECT_TRUE(Logged(QStringLiteral("Section: settings Could not find field or property in Entry for: 'nothing' - "
                                      "original - 'nothing'")));
    const QStringList messages = testenv::Messages();
    // Only the start is compared, which leaves the error text itself open.
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const QString& m) {
        return m.startsWith(u"Error setting 'scale' - line: '  scale:wide' error:\n");
    }));
}
