/*
 * Checks the static localisation manager, from choosing a language and looking up texts to
 * importing, storing and exporting translations, and holds the built-in language files to the
 * English one. Tests begin with a freshly initialised manager and no active language; those that
 * need one call Start, and the import tests work on files in a folder of their own. What one call
 * stores, such as imported pairs or the default locale, is still there for the next, so the order
 * of the steps within a test matters.
 */
#include "platform/Files.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/text/CUtils.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// Writes the bytes as given, which lets a test put a byte-order mark first. The file is closed
// when the function returns, so the manager reads the complete content.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

LanguagePairs Pairs(std::initializer_list<std::pair<const char*, const char*>> list) {
    LanguagePairs pairs;
    for (const auto& [tag, text] : list)
        pairs.Insert(QString::fromUtf8(tag), QString::fromUtf8(text));
    return pairs;
}

struct BuiltInFile {
    LanguagePairs pairs;
    int pairLines = 0; // lines that start a pair, to catch a tag written twice or a broken line
};

BuiltInFile BuiltIn(const QString& code) {
    // A translation that cannot be loaded reads as empty text; it then counts no pairs and no
    // lines, and fails because it lacks the English tags.
    const QString text = CUtils::LoadData(u"Languages/" + code).value_or(QString());
    BuiltInFile file{CLocalisationManager::LanguageDataToPairs(code, text)};
    // Adds one for each line whose first character is a quote. A tag written twice gives two such
    // lines but one pair, so the two numbers differ.
    for (const QString& line : text.split(u'\n'))
        file.pairLines += line.startsWith(u'"');
    return file;
}

// What a translation must carry over unchanged: %s and %name fields, markup, braces and line breaks, in any order.
QStringList Placeholders(const QString& text) {
    // Sorting the matches lets a translation move its fields but not drop or repeat one: "%name
    // met %s" and "%s met %name" both give %name, %s.
    static const QRegularExpression field(QStringLiteral(R"(%[A-Za-z_]+|<[^>]*>|\{[^}]*\}|\n)"));
    QStringList found;
    for (const auto& match : field.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

class Localisation : public testing::Test {
protected:
    void SetUp() override {
        CLocalisationManager::Reset();
        CLocalisationManager::Initialise();
    }
    void TearDown() override { CLocalisationManager::Reset(); }

    // English goes first so that it stands behind the chosen language; listeners hear of both
    // choices.
    static void Start(const QString& language) {
        CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
        CLocalisationManager::SetActiveLanguage(language);
    }
};
} // namespace

TEST_F(Localisation, NothingIsShownBeforeALanguageIsSet) {
    // Before any choice even a known tag comes back empty, unlike after the language is set to the
    // empty name, where English still answers.
    EXPECT_EQ(CLocalisationManager::GetText("UI_Yes"), "");
    EXPECT_EQ(CLocalisationManager::GetText("Any author text", true), "");
    EXPECT_EQ(CLocalisationManager::ActiveLanguage(), "");
}

TEST_F(Localisation, LooksUpTagsInAnyCaseWithEnglishBehind) {
    Start("German");
    EXPECT_EQ(CLocalisationManager::GetText("UI_Yes"), "Ja");
    EXPECT_EQ(CLocalisationManager::GetText("ui_yes"), "Ja");
    // Case and trailing blanks do not matter in a lookup, and a tag found nowhere comes back as
    // itself, so a gap is visible on screen.
    EXPECT_EQ(CLocalisationManager::GetText("UI_YES "), "Ja");
    EXPECT_EQ(CLocalisationManager::GetText("UI_Nowhere_To_Be_Found"), "UI_Nowhere_To_Be_Found");
    EXPECT_EQ(CLocalisationManager::GetText(""), "");
    EXPECT_EQ(CLocalisationManager::GetText("UI_Yes", false, "Korean"), "UI_Yes"); // Korean is not loaded
    EXPECT_TRUE(CLocalisationManager::LanguageHasLowerTag("UI_YES"));
    EXPECT_FALSE(CLocalisationManager::LanguageHasLowerTag("UI_Nowhere_To_Be_Found"));
    EXPECT_TRUE(CLocalisationManager::LanguageHasTag("ui_cancel"));
}

TEST_F(Localisation, ChoosingALanguageResolvesOwnNamesAndTellsListeners) {
    QStringList heard;
    // heard is declared first and so destroyed last, which keeps the reference in the callback
    // valid while the subscription lives.
    Subscription listening = CLocalisationManager::LanguageChanged().Add(
        [&](const QString& language, const QString& code) { heard << language + u'/' + code; });

    Start("Deutsch");
    EXPECT_EQ(CLocalisationManager::ActiveLanguage(), "German");
    CLocalisationManager::SetActiveLanguage("Klingon");
    EXPECT_EQ(CLocalisationManager::ActiveLanguage(), "English");
    CLocalisationManager::SetActiveLanguage("한국어");
    EXPECT_EQ(CLocalisationManager::GetText("UI_Yes"), "예");
    EXPECT_EQ(CLocalisationManager::GetCurrentLanguageID(), 10);
    EXPECT_EQ(heard, QStringList({"English/en", "German/de", "English/en", "Korean/ko"}));

    // No language at all: author texts show themselves, tags still find English.
    CLocalisationManager::SetActiveLanguage("");
    EXPECT_EQ(CLocalisationManager::ActiveLanguage(), "");
    // Still the four from above: two from Start, one each for Klingon and Korean. Clearing the
    // language is not announced.
    EXPECT_EQ(heard.size(), 4);
    EXPECT_EQ(CLocalisationManager::GetText("My Scenario", true), "My Scenario");
    EXPECT_EQ(CLocalisationManager::GetText("UI_Yes"), "Yes");
    EXPECT_EQ(CLocalisationManager::GetCurrentLanguageID(), -1);
}

TEST_F(Localisation, TheLanguageTable) {
    // The position in this list is the language's ID, from 0 to 10, so Korean is 10 and both 11
    // and -1 are invalid. A new language in the middle would shift the IDs after it.
    const QStringList names{"English",
                            "German",
                            "French",
                            "Russian",
                            "Spanish",
                            "Japanese",
                            "Portuguese",
                            "Italian",
                            "Chinese Simplified",
                            "Chinese Traditional",
                            "Korean"};
    EXPECT_EQ(CLocalisationManager::GetLanguages(), names);
    EXPECT_EQ(CLocalisationManager::GetLanguageNum(), 11);
    EXPECT_EQ(CLocalisationManager::GetLanguageName(11), "Invalid Language");
    EXPECT_EQ(CLocalisationManager::GetLanguageName(-1), "Invalid Language");
    EXPECT_EQ(CLocalisationManager::GetLanguageName(8), "Chinese Simplified");
    EXPECT_EQ(CLocalisationManager::GetLanguageID("Korean"), 10);
    EXPECT_EQ(CLocalisationManager::GetLanguageID("Deutsch"), -1);
    EXPECT_EQ(CLocalisationManager::GetLanguageCode("Chinese Traditional"), "zh-Hant");
    // Each language is shown by the name that its own file gives it.
    for (const QString& language : names) {
        // Chinese Simplified becomes UI_Language_Button_Chinese_Simplified. replace edits in
        // place, so it works on a copy.
        const QString tag = u"UI_Language_Button_" + QString(language).replace(u' ', u'_');
        EXPECT_EQ(CLocalisationManager::GetLocalisedLanguageName(language),
                  CLocalisationManager::GetTextFromLanguage(language, tag));
    }
    EXPECT_EQ(CLocalisationManager::GetLocalisedLanguageName("Elvish"), "Elvish");
    EXPECT_TRUE(CLocalisationManager::LanguageExists("Italian"));
    EXPECT_FALSE(CLocalisationManager::LanguageExists("italian"));
    EXPECT_EQ(CLocalisationManager::UnsupportedBestFitLanguages(),
              QStringList({"Japanese", "Chinese Simplified", "Chinese Traditional", "Korean"}));
    EXPECT_TRUE(CLocalisationManager::SupportsBestFit("German"));
    EXPECT_FALSE(CLocalisationManager::IsValidString("0"));
    EXPECT_TRUE(CLocalisationManager::IsValidString("00"));

    testenv::ExpectWarning("Unknown language: 'Elvish'");
    EXPECT_EQ(CLocalisationManager::GetLanguageCode("Elvish"), "en");
    int errors = 0;
    // The count shows that the code lookup warns once and that asking for Elvish's display name
    // earlier was silent.
    for (const auto& message : testenv::Messages())
        errors += message == "Unknown language: 'Elvish'";
    EXPECT_EQ(errors, 1);
}

TEST_F(Localisation, FormattingBecomesLocaleIndependentAndIsRestored) {
    CLocalisationManager::Reset(); // forgets the locale the fixture's Initialise saw
    // The default locale has to be set before Initialise, which remembers it for Reset to bring
    // back. German writes 1,5, so the change is visible in both directions.
    QLocale::setDefault(QLocale(QLocale::German));
    CLocalisationManager::Initialise();
    EXPECT_EQ(QLocale().toString(1.5), "1.5");
    CLocalisationManager::Reset();
    EXPECT_EQ(QLocale().toString(1.5), "1,5");
    // Later tests in the process share the default locale, so it is put back to the C one.
    QLocale::setDefault(QLocale::c());
}

TEST_F(Localisation, TextFromOneLanguageHasNoFallback) {
    EXPECT_EQ(CLocalisationManager::GetTextFromLanguage("Korean", "UI_No"), "아니요");
    // For a known language the message shows the tag in lower case, for an unknown one as it was
    // passed.
    EXPECT_EQ(CLocalisationManager::GetTextFromLanguage("Korean", "UI_Nowhere"),
              "Cannot find Localication Text from Tag: ui_nowhere  Language: Korean");
    EXPECT_EQ(CLocalisationManager::GetTextFromLanguage("Elvish", "UI_OK"),
              "Cannot find Localication Text from Tag: UI_OK  Language: Elvish");
}

TEST_F(Localisation, EveryLanguageReadsCleanlyWithEnglishBehindIt) {
    // Any warning while a built-in file is read fails the test.
    const LanguagePairs english = BuiltIn("en").pairs;
    for (const QString& language : CLocalisationManager::GetLanguages()) {
        Start(language);
        EXPECT_EQ(CLocalisationManager::ActiveLanguage(), language);
        // These four are the instructions written at the top of an exported file. A missing tag
        // yields a message and not an empty text, so the check looks at its beginning.
        for (int n = 1; n <= 4; ++n)
            EXPECT_FALSE(CLocalisationManager::GetTextFromLanguage(language,
                                                                   u"UI_Edit_Instructions_Export_" + QString::number(n))
                             .startsWith("Cannot find"))
                << language.toStdString() << n;
        // Every tag shows the language's own text, or the English one where the language has none.
        const LanguagePairs own = BuiltIn(CLocalisationManager::GetLanguageCode(language)).pairs;
        for (const auto& [tag, text] : english)
            EXPECT_EQ(CLocalisationManager::GetText(tag), own.Value(tag).value_or(text))
                << language.toStdString() << ": " << tag.toStdString();
    }
}

TEST_F(Localisation, BuiltInFilesTranslateEveryEnglishTagOnceWithItsPlaceholders) {
    const BuiltInFile english = BuiltIn("en");
    EXPECT_EQ(english.pairs.Size(), english.pairLines) << "a tag is written twice";
    for (const QString& language : CLocalisationManager::GetLanguages()) {
        const QString code = CLocalisationManager::GetLanguageCode(language);
        const BuiltInFile file = BuiltIn(code);
        EXPECT_EQ(file.pairs.Size(), file.pairLines)
            << code.toStdString() << ": a tag is written twice or a line is broken";
        // The two loops look in opposite directions: this one finds tags a translation lacks, the
        // next those that English does not have.
        for (const auto& [tag, text] : english.pairs)
            EXPECT_TRUE(file.pairs.Value(tag).has_value()) << code.toStdString() << " lacks " << tag.toStdString();
        for (const auto& [tag, text] : file.pairs) {
            const auto original = english.pairs.Value(tag);
            EXPECT_TRUE(original.has_value()) << code.toStdString() << " has no English " << tag.toStdString();
            if (original) {
                EXPECT_EQ(Placeholders(text), Placeholders(*original))
                    << code.toStdString() << ": " << tag.toStdString() << " = " << text.toStdString();
            }
        }
    }
}

TEST_F(Localisation, ImportWritesAFreshFileAndKeepsItsPairs) {
    Start("English");
    const QString folder = testenv::FreshFolder("import");
    Write(folder + "/chosen.txt", "\xEF\xBB\xBF\"Title\" = \"Die Grippe\";\r\n\"Body\" = \"Zeile 1\\nZeile 2\";");
    ASSERT_TRUE(CLocalisationManager::ImportCustomLanguageFile("German", folder + "/de.txt", folder + "/chosen.txt"));
    const auto written = files::Read(folder + "/de.txt");
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(written->startsWith("# German Exported: ")); // no byte-order mark
    // The source is not copied: its pairs are written anew, with tags in lower case, line breaks
    // escaped and no break after the last pair.
    EXPECT_TRUE(written->endsWith("\"body\" = \"Zeile 1\\nZeile 2\";"));
    EXPECT_EQ(CLocalisationManager::GetImportedLanguagePairs("German"),
              Pairs({{"title", "Die Grippe"}, {"body", "Zeile 1\nZeile 2"}}));
    EXPECT_TRUE(CLocalisationManager::HasImportedLanguage("German"));
}

TEST_F(Localisation, AFailedImportChangesNothing) {
    Start("English");
    const QString folder = testenv::FreshFolder("failed");
    const LanguagePairs held = Pairs({{"title", "Die Grippe"}});
    // Pairs held from before make a wrong overwrite visible; with nothing held, a failure that
    // cleared them would pass unseen.
    CLocalisationManager::SetMainCustomLanguage("German", held);
    Write(folder + "/de.txt", "kept");
    Write(folder + "/comments.txt", "# only a comment\n# and another\n");
    EXPECT_FALSE(
        CLocalisationManager::ImportCustomLanguageFile("German", folder + "/de.txt", folder + "/comments.txt"));
    EXPECT_FALSE(CLocalisationManager::ImportCustomLanguageFile("German", folder + "/de.txt", folder + "/absent.txt"));
    EXPECT_EQ(files::Read(folder + "/de.txt"), QByteArray("kept"));
    EXPECT_EQ(CLocalisationManager::GetImportedLanguagePairs("German"), held);

    // A target that cannot be written fails too, and still changes nothing.
    Write(folder + "/good.txt", "\"a\" = \"b\";");
    testenv::ExpectWarning("Could not write the translation file");
    // The source is good here, so the pairs may be stored only after the target has been written.
    EXPECT_FALSE(CLocalisationManager::ImportCustomLanguageFile("German", folder + "/no/such/folder/de.txt",
                                                                folder + "/good.txt"));
    EXPECT_EQ(CLocalisationManager::GetImportedLanguagePairs("German"), held);
}

TEST_F(Localisation, AScenarioFolderYieldsItsLanguagesInTheOrderFirstStored) {
    Start("English");
    const QString folder = testenv::FreshFolder("scenario");
    const QString empty = testenv::FreshFolder("empty");
    Write(folder + "/de.txt", "\"title\" = \"Grippe\";");
    Write(folder + "/ko.txt", "\"title\" = \"독감\";");
    CLocalisationManager::SetMainCustomLanguage("French", Pairs({{"title", "Grippe"}}));

    const auto first = CLocalisationManager::LoadLocalCustomLanguages(folder);
    ASSERT_EQ(first.size(), 3);
    // French was stored in memory before the folder was read, so it leads, although German comes
    // before it in the language table.
    EXPECT_EQ(first[0].first, "French");
    EXPECT_EQ(first[1].first, "German");
    EXPECT_EQ(first[2].first, "Korean");
    EXPECT_TRUE(first[2].second.startsWith("# Korean Exported: "));
    EXPECT_TRUE(first[2].second.endsWith("\"title\" = \"독감\";"));

    // A folder without files changes nothing that is held.
    const auto again = CLocalisationManager::LoadLocalCustomLanguages(empty);
    ASSERT_EQ(again.size(), 3);
    // The first line carries the time of export, which may differ between the two calls, so it is
    // cut off before comparing.
    EXPECT_EQ(again[1].second.section("\r\n", 1), first[1].second.section("\r\n", 1));

    CLocalisationManager::Clear();
    EXPECT_FALSE(CLocalisationManager::GetImportedLanguagePairs("German").has_value());
    EXPECT_FALSE(CLocalisationManager::HasImportedLanguage("French"));
    // Clear drops the pairs but keeps the name of the main language.
    EXPECT_EQ(CLocalisationManager::MainLanguage(), "French");
    EXPECT_TRUE(CLocalisationManager::LoadLocalCustomLanguages(empty).isEmpty());
}

TEST_F(Localisation, AnExportedFileReadsBackAsItsPairs) {
    Start("English");
    const QString path = testenv::FreshFolder("export") + "/ko.txt";
    const LanguagePairs pairs = Pairs({{"title", "독감 \"A\""}, {"body", "a\nb"}});
    ASSERT_TRUE(CLocalisationManager::ExportLanguageFile(
        *CLocalisationManager::LanguagePairsToData("Korean", &pairs, nullptr), path));
    // Loading returns the text and also stores the pairs under the language, which is what the
    // check on the imported pairs reads.
    const auto text = CLocalisationManager::LoadCustomLanguageFile("Korean", path);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(CLocalisationManager::GetImportedLanguagePairs("Korean"), pairs);
    // A file that is not there gives nothing and leaves the stored pairs alone.
    EXPECT_FALSE(CLocalisationManager::LoadCustomLanguageFile("Korean", path + ".absent").has_value());
    EXPECT_EQ(CLocalisationManager::GetImportedLanguagePairs("Korean"), pairs);
}
