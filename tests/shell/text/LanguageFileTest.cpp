/*
 * Checks how a translation file is read into tag and text pairs, and how pairs are written back as
 * a file. Read and Pairs keep the cases short: one parses a text, the other builds the expected
 * result, and several tests send what LanguagePairsToData wrote through Read again. The manager is
 * static, so the fixture resets it around every test and makes English active, because the written
 * header takes its instructions from a language's texts.
 */
#include "shell/text/CLocalisationManager.h"
#include "shell/text/CUtils.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
LanguagePairs Read(const QString& text) {
    // Warnings begin with this file name, which the expected messages below repeat.
    return CLocalisationManager::LanguageDataToPairs(QStringLiteral("test.txt"), text);
}

LanguagePairs Pairs(std::initializer_list<std::pair<const char*, const char*>> list) {
    LanguagePairs pairs;
    for (const auto& [tag, text] : list)
        pairs.Insert(QString::fromUtf8(tag), QString::fromUtf8(text));
    return pairs;
}

QStringList Lines(const QString& text) {
    // Splits on the full CR LF pair only: a text that ends with one yields an empty last entry,
    // and a lone line feed stays inside its line.
    return text.split(QStringLiteral("\r\n"));
}

class LanguageFile : public testing::Test {
protected:
    void SetUp() override {
        CLocalisationManager::Reset();
        CLocalisationManager::Initialise();
        CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
    }
    void TearDown() override { CLocalisationManager::Reset(); }
};
} // namespace

TEST_F(LanguageFile, ReadsPairsWithTheirEscapes) {
    // In the raw strings \n is a backslash and a letter, while the expected text has a real line
    // break. The cases also fix what is easily lost in a change: of two tags that differ only in
    // case the first wins, a tag loses its trailing blanks but keeps leading ones, unknown escapes
    // stay as written, the last semicolon may be missing, and an empty or unclosed text gives no
    // pair.
    struct Case {
        const char* file;
        LanguagePairs pairs;
    } cases[] = {
        {R"("Greeting_Text" = "Hello";)", Pairs({{"greeting_text", "Hello"}})},
        {"\"a\" = \"first\";\n\"A\" = \"second\";", Pairs({{"a", "first"}})},
        {R"("  spaced tag   " = "x";)", Pairs({{"  spaced tag", "x"}})},
        {R"("a" = "one\ntwo";)", Pairs({{"a", "one\ntwo"}})},
        {R"("a" = "one*ret*two";)", Pairs({{"a", "one\ntwo"}})},
        {R"("a" = "say \"hi\"";)", Pairs({{"a", "say \"hi\""}})},
        {R"("a" = "back\slash \; kept";)", Pairs({{"a", "back\\slash \\; kept"}})},
        {"\"a\" = \"raw\r\nbreak\";", Pairs({{"a", "raw\r\nbreak"}})},
        {"# comment \"x\" = \"y\";\n## NEW STRINGS ADDED ##\n\"a\" = \"b\"", Pairs({{"a", "b"}})},
        {R"("empty" = ""; )", LanguagePairs()},
        {"", LanguagePairs()},
        {R"("open" = "never closed)", LanguagePairs()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(QString::fromUtf8(c.file)), c.pairs) << c.file;
}

TEST_F(LanguageFile, WarnsOncePerLineAndReadsOn) {
    struct Case {
        const char* file;
        const char* warning;
        LanguagePairs pairs;
    } cases[] = {
        {"\"a\" = \"1\"; \"b\" = \"2\";", "test.txt Line: 1 - quote outside tag - 'a' : '1'", Pairs({{"a", "1"}})},
        {"\"lone\"\n\"b\" = \"2\";", "test.txt Line: 2 - incomplete tag: 'lone'", Pairs({{"b", "2"}})},
        {"x y \"a\" = \"1\";", "test.txt Line: 1 - non-whitespace/newlines outside of tag", Pairs({{"a", "1"}})},
        {"\"a\" = \"1\";\r\n\"b\" = \"2\";\r\nzz \"c\" = \"3\";", "test.txt Line: 5 - non-whitespace",
         Pairs({{"a", "1"}, {"b", "2"}, {"c", "3"}})},
    };
    // In the last case the third line is reported as Line: 5, because CR and LF each count: two
    // breaks add 4 to the starting 1. Messages from earlier cases stay in the list, so only those
    // after the count taken before Read belong to this case.
    for (const auto& c : cases) {
        testenv::ExpectWarning(QString::fromUtf8(c.warning));
        const int before = int(testenv::Messages().size());
        EXPECT_EQ(Read(QString::fromUtf8(c.file)), c.pairs) << c.file;
        const QStringList messages = testenv::Messages().mid(before);
        ASSERT_EQ(messages.size(), 1) << c.file;
        EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8(c.warning))) << messages[0].toStdString();
    }
}

TEST_F(LanguageFile, WritesHeaderInstructionsAndPairsWithCrLf) {
    const LanguagePairs data = Pairs({{"ui_a", "One"}, {"ui_b", "Two"}});
    const LanguagePairs fresh = Pairs({{"ui_c", "Three"}});
    const QStringList lines = Lines(*CLocalisationManager::LanguagePairsToData("English", &data, &fresh));
    // One header line, four instructions, then seven lines: a blank, two pairs, a blank, the
    // heading, a blank and the new pair, with no break after it.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_TRUE(
        QRegularExpression(R"(^# English Exported: \d\d/\d\d/\d{4} \d\d:\d\d:\d\d$)").match(lines[0]).hasMatch())
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], "# " + CLocalisationManager::GetText("UI_Edit_Instructions_Export_1"));
    // The instruction that holds a line break is written escaped, on one line.
    EXPECT_TRUE(lines[3].contains("\\n")) << lines[3].toStdString();
    EXPECT_EQ(lines.mid(5), QStringList({"", R"("ui_a" = "One";)", R"("ui_b" = "Two";)", "", "## NEW STRINGS ADDED ##",
                                         "", R"("ui_c" = "Three";)"}));
    EXPECT_EQ(Read(lines.join("\r\n")), Pairs({{"ui_a", "One"}, {"ui_b", "Two"}, {"ui_c", "Three"}}));
}

TEST_F(LanguageFile, WritesOnlyWhatIsPresent) {
    const LanguagePairs fresh = Pairs({{"x", "1"}, {"y", "2"}});
    const QStringList onlyNew = Lines(*CLocalisationManager::LanguagePairsToData("English", nullptr, &fresh));
    EXPECT_EQ(onlyNew.mid(5),
              QStringList({"", "", "", "## NEW STRINGS ADDED ##", "", R"("x" = "1";)", R"("y" = "2";)"}));

    const LanguagePairs empty;
    // An empty list is not the same as no list: two empty ones still give the header and
    // instructions, while two null pointers give no text at all.
    const QString bare = *CLocalisationManager::LanguagePairsToData("English", &empty, &empty);
    EXPECT_EQ(Lines(bare).size(), 7); // six lines, the last of them empty, each ended
    EXPECT_TRUE(bare.endsWith("\r\n\r\n"));
    EXPECT_TRUE(Read(bare).IsEmpty());

    EXPECT_FALSE(CLocalisationManager::LanguagePairsToData("English", nullptr, nullptr).has_value());
}

TEST_F(LanguageFile, InstructionsComeFromTheLanguageWritten) {
    const LanguagePairs data = Pairs({{"a", "b"}});
    const QString german = *CLocalisationManager::LanguagePairsToData("German", &data, nullptr);
    EXPECT_TRUE(german.startsWith("# German Exported: "));
    EXPECT_EQ(Lines(german)[1],
              "# " + CLocalisationManager::GetTextFromLanguage("German", "UI_Edit_Instructions_Export_1"));
    // Without this the comparison above would also pass if both languages happened to hold the
    // same instruction.
    EXPECT_NE(Lines(german)[1], "# " + CLocalisationManager::GetText("UI_Edit_Instructions_Export_1"));
}

TEST_F(LanguageFile, TextsSurviveWritingAndReading) {
    // The pair named after stands behind the two with awkward backslashes: had one of them
    // swallowed its closing quote, the text following it would be misread as well.
    const LanguagePairs written = Pairs({
        {"plain", "Hello"},
        {"breaks", "line one\r\nline two\rthree\nfour"},
        {"quotes", "say \"hi\" to \"them\""},
        {"Capital_Tag", "kept"},
        {"empty", ""},
        {"unicode", "Grüße, 한국어"},
        {"trailing backslash", "C:\\path\\"},
        {"backslash before quote", "a\\\"b"},
        {"after", "still here"},
    });
    const LanguagePairs read = Read(*CLocalisationManager::LanguagePairsToData("English", &written, nullptr));
    EXPECT_EQ(read, Pairs({
                        {"plain", "Hello"},
                        {"breaks", "line one\nline two\nthree\nfour"},
                        {"quotes", "say \"hi\" to \"them\""},
                        {"capital_tag", "kept"},
                        {"unicode", "Grüße, 한국어"},
                        // A backslash that would swallow the closing quote keeps its pair, with a blank after it.
                        {"trailing backslash", "C:\\path\\ "},
                        {"backslash before quote", "a\\ \"b"},
                        {"after", "still here"},
                    }));
}

TEST_F(LanguageFile, SanitisingLeavesBackslashesForTheLabFiles) {
    EXPECT_EQ(CUtils::SanitiseString("a\r\nb\rc\"d\\"), "a\\nb\\nc\\\"d\\");
    EXPECT_EQ(CUtils::DesanitiseString("a*ret*b\\nc\\\"d"), "a\nb\nc\"d");
    EXPECT_EQ(CUtils::SanitiseString(QString()), "");
    EXPECT_EQ(CLocalisationManager::SanitisePairs(Pairs({{"a\"", "x"}, {"b", "1\n2"}})),
              Pairs({{"a\\\"", "x"}, {"b", "1\\n2"}}));
    // Both tags become the same one, and here the later pair wins, whereas the reader keeps the
    // first of two equal tags.
    EXPECT_EQ(CLocalisationManager::DesanitisePairs(Pairs({{"a\\nb", "first"}, {"a\nb", "second"}})),
              Pairs({{"a\nb", "second"}}));
}

TEST_F(LanguageFile, ACutOffFileKeepsEveryPairItHoldsWhole) {
    // A file cut off anywhere, as by a full disk or a half-finished download, loses only what was cut.
    testenv::ExpectWarning(" Line: ");
    const std::pair<const char*, const char*> lines[] = {
        {nullptr, "# A comment with \"quotes\" = \"in it\";\r\n"},
        {"ui_a", "\"UI_A\" = \"Plain\";\r\n"},
        {"ui_b", "\"UI_B\" = \"Two\\nlines\";\n"},
        {"ui_c", "\"UI_C\" = \"Say \\\"hi\\\"\";\n\n"},
        {"ui_d", "\"UI_D\" = \"raw\r\nbreak\";\r\n"},
        {"ui_e", "\"UI_E\" = \"one*ret*two\";\n## NEW STRINGS ADDED ##\n"},
        {"ui_f", "\"UI_F\" = \"back\\slash\";\n"},
        {"ui_g", "\"UI_G  \"   =   \"spaced\"  ;"},
    };
    QString whole;
    std::vector<std::pair<qsizetype, QString>> ends; // where each pair is whole, and its tag
    for (const auto& [tag, line] : lines) {
        const QString text = QString::fromUtf8(line);
        // The offset lies just past the first semicolon, so no text in the table may contain one.
        // For ui_a the comment line before it takes 38 characters and the semicolon sits at index
        // 16, which gives 38 + 16 + 1 = 55.
        if (tag)
            ends.emplace_back(whole.size() + text.indexOf(u';') + 1, QString::fromUtf8(tag));
        whole += text;
    }
    const LanguagePairs all = Read(whole);
    ASSERT_EQ(all.Size(), qsizetype(ends.size()));
    for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
        const LanguagePairs pairs = CLocalisationManager::LanguageDataToPairs("cut.txt", QStringView(whole).left(cut));
        for (const auto& [end, tag] : ends) {
            if (end <= cut) {
                ASSERT_EQ(pairs.Value(tag), all.Value(tag)) << "cut at " << cut << ": " << tag.toStdString();
            }
        }
        // The other direction: a pair may turn up before its end, since the last semicolon is
        // optional, but then only with its full text. No cut may give ui_a as Pla.
        for (const auto& [tag, text] : pairs)
            ASSERT_EQ(all.Value(tag), text) << "cut at " << cut << ": " << tag.toStdString();
    }
    // The loops compare the reader only with itself, so two texts are checked against fixed
    // values.
    EXPECT_EQ(all.Value("ui_d"), "raw\r\nbreak");
    EXPECT_EQ(all.Value("ui_g"), "spaced");
}
