/*
 * Works the translations page of the scenario editor by taps and checks what reaches the scenario,
 * the disk and the calls made to the host. The fixture saves a scenario named Winter with two
 * English texts and opens its translations page; the tests then enable German, which exports a
 * file to translate, and hand a file back through the host's queue of picks. Results are read from
 * the scenario's translations data, from the shared tables of CLocalisationManager, and from
 * de.txt. Order matters: a language has to be enabled before its row offers the import, and a pick
 * has to be queued before the tap that asks for one.
 */
#include "account/User.h"
#include "document/CustomScenario.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "editor/pages/UIScenarioEditor_LabCore_Window.h"
#include "editor/widgets/UIScenarioEditor_Comp_LanguageEntry.h"
#include "platform/Files.h"
#include "screens/editor/NewScenarioTest.h"
#include "shell/text/CLocalisationManager.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {
// Holds quotes and a line break, so a trip through a language file has to preserve both. The text
// is also the tag under which its own translation is looked up.
const QString description = QStringLiteral("They said \"Stay inside\".\nThen the lights went out.");
// The run of capitals would show if a reader lowered the texts along with the tags.
const QString translated = QStringLiteral("Sie sagten \"BLEIBT DRINNEN\".\nDann ging das Licht aus.");

// A saved scenario with its main language set, its translations page open.
struct LanguageEntry : NewScenarioTest {
    void SetUp() override {
        // A failed assertion in the base only returns from the base. Without this wrapper the
        // lines below would go on and use a scenario that may be null.
        ASSERT_NO_FATAL_FAILURE(NewScenarioTest::SetUp());
        CLocalisationManager::Clear(); // what an earlier test of this run imported
        scenario->scenarioData->title->SetValue(QStringLiteral("Grey Winter"));
        scenario->scenarioData->description->SetValue(description);
        scenario->translationsData->SetDefaultLanguage(QStringLiteral("English"));
        scenario->metaData.filename = QStringLiteral("Winter");
        // Saved under the filename set just above, which gives the folder Winter/ that the tests
        // read back.
        ASSERT_TRUE(User::me().SaveScenario(scenario));
        auto params = std::make_shared<UIScenarioEditor_LabCore_WindowParams>();
        params->labType = Lab::Type::Translations;
        driver.stage.Manager().OpenWindow<UIScenarioEditor_LabCore_Window>(params, 1);
        ASSERT_TRUE(driver.stage.Settle());
    }

    // The import's forced autosave and the saves must not greet the next test with a recovery.
    void TearDown() override { QDir(CustomScenario::GetScenarioLocalStoragePath()).removeRecursively(); }

    // Searches depth first, from the top window when `from` is null. A hidden row is passed over
    // as a match, though its children are still searched. Null means that no visible row has that
    // language, which a test uses to show that the main language has none.
    UIScenarioEditor_Comp_LanguageEntry* Row(const QString& language, QQuickItem* from = nullptr) {
        for (QQuickItem* child : (from ? from : driver.stage.Top())->childItems()) {
            if (auto* row = qobject_cast<UIScenarioEditor_Comp_LanguageEntry*>(child);
                row && row->isVisible() && row->Language() == language)
                return row;
            if (auto* found = Row(language, child))
                return found;
        }
        return nullptr;
    }

    // The visible button of `row` bound to `operation`.
    static QQuickItem* Button(QQuickItem* row, const QString& operation) {
        // Unlike Row, this skips a hidden child with everything below it, so a button in a
        // collapsed part counts as absent. `row` is used unchecked and must not be null.
        for (QQuickItem* child : row->childItems()) {
            if (child->isVisible() && child->property("operation").toString() == operation)
                return child;
            if (QQuickItem* found = child->isVisible() ? Button(child, operation) : nullptr)
                return found;
        }
        return nullptr;
    }

    // Looks up the row and its button anew on each call, so no pointer has to survive a rebuild of
    // the page.
    void Press(const QString& language, const QString& operation) {
        auto* row = Row(language);
        ASSERT_TRUE(row) << language.toStdString();
        QQuickItem* button = Button(row, operation);
        ASSERT_TRUE(button) << operation.toStdString();
        driver.stage.Tap(button);
        ASSERT_TRUE(driver.stage.Settle());
    }

    // A translation as a translator sends it back: UTF-16 with a byte-order mark.
    QString TranslationFile(const LanguagePairs& pairs) {
        // CLocalisationManager's own writer sets the syntax of the file; only the encoding is
        // chosen here.
        const QString text = *CLocalisationManager::LanguagePairsToData(QStringLiteral("German"), &pairs, nullptr);
        // The flag makes the output start with the bytes FF FE, which tell a reader that
        // little-endian UTF-16 follows.
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        // The encoder returns a lazy object; naming the type QByteArray makes the conversion
        // happen here.
        const QByteArray bytes = encoder(text);
        const QString path = testenv::FreshFolder(QStringLiteral("translator")) + QStringLiteral("/de.txt");
        // EXPECT, because the ASSERT macros can only be used in functions that return void.
        EXPECT_TRUE(files::WriteDurably(path, bytes));
        return path;
    }

    // Language files keep their tags in lower case; the texts keep their capitals.
    static QString Translation(const QString& text, const QString& tag) {
        // "Grey Winter" is looked up as "grey winter". An absent tag gives an empty string, which
        // differs from the single blank of a text that is still to be translated.
        return CLocalisationManager::LanguageDataToPairs(QStringLiteral("test"), text)
            .Value(tag.toLower())
            .value_or(QString());
    }
};

TEST_F(LanguageEntry, AUtf16TranslationImportsSavesAndSurvivesAReExport) {
    ASSERT_TRUE(Row(QStringLiteral("German")));
    EXPECT_FALSE(Row(QStringLiteral("English"))) << "the main language has no row";
    EXPECT_FALSE(Button(Row(QStringLiteral("German")), QStringLiteral("ClickImport"))) << "enable comes first";

    // SetUp changed the scenario too, so the flag is cleared to make the check below speak for the
    // enabling alone.
    scenario->isDirty = false;
    Press(QStringLiteral("German"), QStringLiteral("ClickEnable"));
    Run({"window AlertWindow", "tap ClickYes"});
    EXPECT_TRUE(scenario->translationsData->HasImportedLanguage(QStringLiteral("German")));
    EXPECT_TRUE(scenario->isDirty);
    EXPECT_TRUE(driver.host.calls.contains(QStringLiteral("shareTranslationFile temp.txt de")));
    ASSERT_TRUE(Button(Row(QStringLiteral("German")), QStringLiteral("ClickImport")));

    LanguagePairs pairs;
    pairs.Set(QStringLiteral("Grey Winter"), QStringLiteral("Grauer Winter"));
    pairs.Set(description, translated);
    driver.host.picks.push_back(TranslationFile(pairs));
    Press(QStringLiteral("German"), QStringLiteral("ClickImport"));
    // The recorded call names the receiver and its handler; the suffix German ties the answer to
    // this row.
    EXPECT_TRUE(driver.host.calls.contains(
        QStringLiteral("selectTranslationFile Choose a translation file UIScenarioEditor_Comp_LanguageEntry_German "
                       "OnProcessTranslationFile")));
    Run({"window AccountAlertWindow", "see The translation has been imported.", "tap ClickClose"});

    ASSERT_TRUE(User::me().SaveScenario(scenario));
    const QString folder = CustomScenario::GetScenarioLocalStoragePath() + QStringLiteral("Winter/");
    // The import came in as UTF-16, yet the saved file is read as UTF-8, so the save has to
    // re-encode it. An unreadable file counts as empty and fails the comparisons below.
    const QString saved = QString::fromUtf8(files::Read(folder + QStringLiteral("de.txt")).value_or(""));
    EXPECT_EQ(Translation(saved, description), translated);
    EXPECT_EQ(Translation(saved, QStringLiteral("Grey Winter")), QStringLiteral("Grauer Winter"));

    Press(QStringLiteral("German"), QStringLiteral("ClickReExport"));
    // This de.txt lies directly in the storage path, while the one checked above lies in Winter/,
    // so the export is checked apart from the save.
    const QString exported = QString::fromUtf8(
        files::Read(CustomScenario::GetScenarioLocalStoragePath() + QStringLiteral("de.txt")).value_or(""));
    EXPECT_EQ(Translation(exported, description), translated) << "a re-export keeps what was translated";
}

// Enabling hands the translator a file; only what was translated reaches the scenario, so the next export still
// asks for every text and the game never shows the main language's words as a translation.
TEST_F(LanguageEntry, EnablingWritesNoTranslationUntilOneIsImported) {
    const QString folder = CustomScenario::GetScenarioLocalStoragePath() + QStringLiteral("Winter/");
    const QString exportPath = CustomScenario::GetScenarioLocalStoragePath() + QStringLiteral("de.txt");
    // A text still to translate stands under the new strings with a single blank.
    auto untranslated = [&](const QString& text) {
        // The heading alone would not do: a text left out of the file reads as an empty string,
        // not as a blank, and so fails here.
        return text.contains(QStringLiteral("## NEW STRINGS ADDED ##")) &&
               Translation(text, QStringLiteral("Grey Winter")) == u" "_qs && Translation(text, description) == u" "_qs;
    };
    // Goes back to the create menu and loads Winter from disk, so that only what was saved can
    // show up afterwards. The fixture's pointer still holds the scenario that was left, hence it
    // is fetched again before the page is opened.
    auto reopen = [&] {
        Run({"tap ClickBack", "tap ClickBack", "window UIScenarioEditor_Home_Window", "tap ClickBack",
             "window CreateMenuWindow", "tap ClickLoad", "window LoadScenarioWindow", "tap Winter", "tap ClickLoad",
             "window UIScenarioEditor_Home_Window", "tap ClickScenarioData"});
        scenario = Quillmere::instance->CurrentScenario();
        auto params = std::make_shared<UIScenarioEditor_LabCore_WindowParams>();
        params->labType = Lab::Type::Translations;
        driver.stage.Manager().OpenWindow<UIScenarioEditor_LabCore_Window>(params, 1);
        ASSERT_TRUE(driver.stage.Settle());
    };

    Press(QStringLiteral("German"), QStringLiteral("ClickEnable"));
    Run({"window AlertWindow", "tap ClickYes"});
    EXPECT_TRUE(untranslated(QString::fromUtf8(files::Read(exportPath).value_or(""))));
    ASSERT_TRUE(User::me().SaveScenario(scenario));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("de.txt"))) << "nothing is translated yet";
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("en.txt"))) << "the main language keeps its file";

    // Assertions inside the lambda end only the lambda; this ends the test as well.
    ASSERT_NO_FATAL_FAILURE(reopen());
    // Removes the first export, so the file read below can only come from the second enabling.
    QFile::remove(exportPath);
    Press(QStringLiteral("German"), QStringLiteral("ClickEnable"));
    Run({"window AlertWindow", "tap ClickYes"});
    EXPECT_TRUE(untranslated(QString::fromUtf8(files::Read(exportPath).value_or(""))))
        << "reopened, the scenario still asks for every text";

    // Only the title is translated this time; the description is left out of the file altogether.
    LanguagePairs pairs;
    pairs.Set(QStringLiteral("Grey Winter"), QStringLiteral("Grauer Winter"));
    driver.host.picks.push_back(TranslationFile(pairs));
    Press(QStringLiteral("German"), QStringLiteral("ClickImport"));
    Run({"window AccountAlertWindow", "tap ClickClose"});
    ASSERT_TRUE(User::me().SaveScenario(scenario));
    const QString saved = QString::fromUtf8(files::Read(folder + QStringLiteral("de.txt")).value_or(""));
    EXPECT_EQ(Translation(saved, QStringLiteral("Grey Winter")), QStringLiteral("Grauer Winter"));
}

TEST_F(LanguageEntry, AFailedImportSaysSoAndChangesNothing) {
    // Announced before the cases run, since a copy that cannot be written logs this warning.
    testenv::ExpectWarning(QStringLiteral("Could not write the translation file"));
    Press(QStringLiteral("German"), QStringLiteral("ClickEnable"));
    Run({"window AlertWindow", "tap ClickYes"});
    // Taken after enabling, so that the comparisons cover the import alone. Both stores are kept:
    // the scenario's own text and the pairs that CLocalisationManager holds.
    const QString before = scenario->translationsData->ImportedData(QStringLiteral("German"));
    const auto pairsBefore = CLocalisationManager::GetImportedLanguagePairs(QStringLiteral("German"));

    // `pick` is a function and not a finished path, so each case prepares its files only when its
    // turn comes. The folder that the last case puts in the way of de.txt is therefore not there
    // during the first two.
    struct Case {
        const char* what;
        std::function<QString()> pick;
        QString message;
    };
    // Wraps the reason in the general failure text and puts "see" in front, which makes the result
    // a complete driver command.
    const auto refused = [](const char* reason) -> QString {
        return u"see " + CLocalisationManager::TranslationImportFailure(CLocalisationManager::GetText(reason));
    };
    const QString folder = CustomScenario::GetScenarioLocalStoragePath() + QStringLiteral("Winter/");
    LanguagePairs good;
    good.Set(QStringLiteral("Grey Winter"), QStringLiteral("Grauer Winter"));
    const std::vector<Case> cases = {
        {"a file that is gone", [] { return QStringLiteral("/nowhere/de.txt"); },
         u"see " + CLocalisationManager::GetText("UI_Translation_File_Missing")},
        {"a file without pairs",
         [this] {
             const QString path = testenv::FreshFolder(QStringLiteral("empty")) + QStringLiteral("/de.txt");
             // The file exists and can be read, but yields no pair.
             EXPECT_TRUE(files::WriteDurably(path, "# nothing here\n"));
             return path;
         },
         refused("UI_Translation_No_Texts")},
        {"a copy whose name a folder holds",
         [&] {
             // Creates a directory called de.txt inside Winter/, so no file of that name can be
             // written there.
             EXPECT_TRUE(QDir().mkpath(folder + QStringLiteral("de.txt")));
             return TranslationFile(good);
         },
         refused("UI_Disk_Name_Taken")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        driver.host.picks.push_back(c.pick());
        // Cleared in each round, so the last check of the loop judges this import only.
        scenario->isDirty = false;
        Press(QStringLiteral("German"), QStringLiteral("ClickImport"));
        // The temporary byte array lives until the whole statement ends, so the pointer stays
        // valid while Run uses it.
        Run({"window AccountAlertWindow", c.message.toUtf8().constData(), "tap ClickClose"});
        EXPECT_EQ(scenario->translationsData->ImportedData(QStringLiteral("German")), before);
        EXPECT_EQ(CLocalisationManager::GetImportedLanguagePairs(QStringLiteral("German")), pairsBefore);
        EXPECT_FALSE(scenario->isDirty);
    }
}
} // namespace

// The default language is one that the scenario has: its main one or a translation brought back, never every language
// of the app.
TEST_F(LanguageEntry, TheDefaultLanguagePickerOffersOnlyTheScenariosLanguages) {
    // German is enabled and imported first, so that one translation qualifies besides the main
    // language.
    Press(QStringLiteral("German"), QStringLiteral("ClickEnable"));
    Run({"window AlertWindow", "tap ClickYes"});
    LanguagePairs pairs;
    pairs.Set(QStringLiteral("Grey Winter"), QStringLiteral("Grauer Winter"));
    driver.host.picks.push_back(TranslationFile(pairs));
    Press(QStringLiteral("German"), QStringLiteral("ClickImport"));
    Run({"window AccountAlertWindow", "tap ClickClose"});

    // The widget's line, which opens the picker when tapped.
    const std::function<QQuickItem*(QQuickItem*, bool)> line = [&](QQuickItem* item, bool inside) -> QQuickItem* {
        for (QQuickItem* child : item->childItems()) {
            // Once the walk has entered the widget, everything below it counts as inside. The
            // class is matched by name.
            const bool in = inside || child->inherits("UIScenarioEditor_Comp_DefaultLanguage");
            if (!child->isVisible())
                continue;
            // An item that does not declare the property returns an invalid value, so only the
            // line that can open the picker matches.
            if (in && child->property("changeOperation").isValid())
                return child;
            if (QQuickItem* found = line(child, in))
                return found;
        }
        return nullptr;
    };
    QQuickItem* chooser = line(driver.stage.Top(), false);
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(driver.TapItem(chooser));
    Run({"window UIScenarioEditor_Comp_Selection_Window"});
    QStringList offered;
    // The names are gathered in the order of GetLanguages, not in the order on screen, and the
    // expected list below relies on that.
    for (const QString& language : CLocalisationManager::GetLanguages())
        if (driver.stage.Find(language))
            offered << language;
    EXPECT_EQ(offered, (QStringList{"English", "German"}));
}
