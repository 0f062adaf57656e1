/*
 * Drives the app by scripted windows, taps and keys to check a session's edge cases: an autosave
 * found at start, an archive opened at start, and library folders that cannot be read. Most of the
 * tests lay out folders on disk first, take a snapshot of them and only then boot a Driver, so a
 * change made as early as the boot shows up in the later comparison. They share one library folder
 * and the state behind User, which is why the fixture empties the library before each test and
 * shuts User down after it.
 */
#include "account/User.h"
#include "document/CustomScenario.h"
#include "platform/Archive.h"
#include "platform/Files.h"
#include "shell/text/CLocalisationManager.h"
#include "support/Driver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
QString Library() {
    // Callers append a folder name straight to this path, as in Library() + "Taken", so it has to
    // end with a separator.
    return CustomScenario::GetScenarioLocalStoragePath();
}

QString AutosaveFolder() {
    return Library() + CustomScenario::AUTOSAVE_FILENAME;
}

void WriteFolder(const QString& name, std::initializer_list<std::pair<const char*, const char*>> files) {
    const QString folder = Library() + name;
    QDir().mkpath(folder);
    // An ASSERT in a helper leaves only the helper, so after a failed write the calling test runs
    // on, already marked as failed.
    for (const auto& [file, text] : files)
        ASSERT_TRUE(files::WriteDurably(folder + u'/' + QString::fromUtf8(file), text));
}

// Stops at the first line that fails, since each later step counts on the window the earlier ones
// led to.
void RunAll(Driver& driver, std::initializer_list<const char*> lines) {
    QTextStream out(stdout);
    for (const char* line : lines)
        ASSERT_TRUE(driver.Run(QString::fromUtf8(line), out)) << line << ": " << driver.error.toStdString();
}

// What the top box says, as the author reads it.
QString Shown(Driver& driver, const char* tag) {
    return driver.stage.Find(CLocalisationManager::GetText(QString::fromUtf8(tag))) ? QString::fromUtf8(tag)
                                                                                    : QString();
}

QString Beneath(Driver& driver) {
    // The last window in the list is the top one. With the main menu and an alert open the size is
    // 2, so index 0, the menu, is returned; a lone window has nothing beneath it and gives an
    // empty string.
    const auto windows = driver.stage.Manager().GetCurrentWindows();
    return windows.size() > 1 ? windows[windows.size() - 2]->ClassName() : QString();
}

struct SessionEdges : testing::Test {
    void SetUp() override { QDir(Library()).removeRecursively(); }
    // Runs also after a test that was skipped before any boot or that has already called Shutdown
    // itself.
    void TearDown() override { User::Shutdown(); }
};

TEST_F(SessionEdges, TheRecoveryBoxKeepsTheAutosaveOnTheBackKeyAndOnlyDiscardRemovesIt) {
    WriteFolder(CustomScenario::AUTOSAVE_FILENAME, {{"scenario.txt", "scen_title:Unsaved work\n"}});
    const auto before = testenv::SnapshotTree(AutosaveFolder());
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    RunAll(driver, {"window RecoverAutoSaveWindow", "key Escape", "window RecoverAutoSaveWindow"});
    EXPECT_EQ(testenv::SnapshotTree(AutosaveFolder()), before) << "the back key throws nothing away";
    RunAll(driver, {"tap ClickNo", "window MainMenuWindow"});
    EXPECT_FALSE(QDir(AutosaveFolder()).exists());
}

TEST_F(SessionEdges, AnAutosaveWithoutAScenarioSaysItCannotBeOpenedAndGoesOnlyWhenTheAuthorSaysSo) {
    WriteFolder(CustomScenario::AUTOSAVE_FILENAME, {{"events.txt", "<Events />\n"}});
    const auto before = testenv::SnapshotTree(AutosaveFolder());
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    RunAll(driver, {"window RecoverAutoSaveWindow", "tap ClickYes", "window AlertWindow"});
    EXPECT_EQ(Shown(driver, "UI_Recover_Autosave_Unreadable"), "UI_Recover_Autosave_Unreadable");
    RunAll(driver, {"key Escape", "window MainMenuWindow"});
    EXPECT_EQ(testenv::SnapshotTree(AutosaveFolder()), before);
    // Kept, it is offered again at the next main menu; now discarded.
    RunAll(driver, {"tap ClickCreate", "tap ClickHome", "window RecoverAutoSaveWindow", "tap ClickYes",
                    "window AlertWindow", "tap ClickYes", "window MainMenuWindow"});
    // The first ClickYes answers the recovery box and the second the alert. Since backing out of
    // the alert kept the folder above, it is the second answer that removes it.
    EXPECT_FALSE(QDir(AutosaveFolder()).exists());
}

TEST_F(SessionEdges, AnArchiveTheAppStartsWithIsImportedOrRefusedOverTheMainMenu) {
    testenv::ExpectWarning(QStringLiteral("Not imported"));
    WriteFolder(QStringLiteral("Taken"), {{"scenario.txt", "scen_title:The author's own\n"}});
    const auto taken = testenv::SnapshotTree(Library() + QStringLiteral("Taken"));
    const QString outside = testenv::FreshFolder(QStringLiteral("outside"));
    const QString packed = outside + QStringLiteral("/files");
    QDir().mkpath(packed);
    ASSERT_TRUE(files::WriteDurably(packed + QStringLiteral("/scenario.txt"), "scen_title:From outside\n"));
    // Both archives hold the same files, so only the archive's name decides: Taken meets a folder
    // already in the library, Fresh does not.
    for (const char* name : {"Taken", "Fresh"})
        ASSERT_TRUE(archive::PackFolder(packed, outside + u'/' + QString::fromUtf8(name) + u".morbexinc"));

    {
        Driver driver;
        driver.root.OpenArchiveAtStart(outside + QStringLiteral("/Taken.morbexinc"));
        ASSERT_TRUE(driver.Boot());
        RunAll(driver, {"window AccountAlertWindow"});
        EXPECT_EQ(Shown(driver, "UI_Import_Name_Taken"), "UI_Import_Name_Taken");
        EXPECT_EQ(Beneath(driver), "MainMenuWindow");
        RunAll(driver, {"tap ClickClose", "window MainMenuWindow"});
        EXPECT_EQ(testenv::SnapshotTree(Library() + QStringLiteral("Taken")), taken);
        // User outlives the Driver, so it is shut down here to let the second Driver below begin
        // as a new start of the app.
        User::Shutdown();
    }
    Driver driver;
    driver.root.OpenArchiveAtStart(outside + QStringLiteral("/Fresh.morbexinc"));
    ASSERT_TRUE(driver.Boot());
    RunAll(driver, {"window MainMenuWindow", "tap ClickCreate", "tap ClickLoad", "tap Fresh", "see From outside"});
}

TEST_F(SessionEdges, AnArchiveIsImportedWholeIntoALibraryOnAnotherDisk) {
    // A rename cannot cross file systems, so an import into this folder has to arrive by copying.
    QTemporaryDir otherDisk(QStringLiteral("/dev/shm/quillmere-library-XXXXXX"));
    const QString library = QDir::cleanPath(Library());
    struct stat data {
    }, other{};
    // The device numbers are compared only once both stat calls have succeeded; equal numbers mean
    // one shared file system, where the test would prove nothing.
    if (!otherDisk.isValid() || ::stat(QFile::encodeName(library).constData(), &data) != 0 ||
        ::stat(QFile::encodeName(otherDisk.path()).constData(), &other) != 0 || data.st_dev == other.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    // A link cannot be made under a name still in use, so the real folder goes first. The cleaned
    // path matters too: with a separator at its end it would name what the link points to, not the
    // link.
    ASSERT_TRUE(QDir(library).removeRecursively());
    ASSERT_TRUE(QFile::link(otherDisk.path(), library));
    const QString outside = testenv::FreshFolder(QStringLiteral("outside"));
    const QString packed = outside + QStringLiteral("/files");
    QDir().mkpath(packed);
    ASSERT_TRUE(files::WriteDurably(packed + QStringLiteral("/scenario.txt"), "scen_title:From outside\n"));
    ASSERT_TRUE(files::WriteDurably(packed + QStringLiteral("/disease.txt"), "kept whole\n"));
    ASSERT_TRUE(archive::PackFolder(packed, outside + QStringLiteral("/Fresh.morbexinc")));
    {
        Driver driver;
        driver.root.OpenArchiveAtStart(outside + QStringLiteral("/Fresh.morbexinc"));
        ASSERT_TRUE(driver.Boot());
        RunAll(driver, {"window MainMenuWindow", "tap ClickCreate", "tap ClickLoad", "tap Fresh", "see From outside"});
        const QMap<QString, QByteArray> whole = {{"Fresh", "<folder>"},
                                                 {"Fresh/disease.txt", "kept whole\n"},
                                                 {"Fresh/scenario.txt", "scen_title:From outside\n"}};
        EXPECT_EQ(testenv::SnapshotTree(otherDisk.path()), whole)
            << "the folder came whole, and nothing was left beside it";
        EXPECT_FALSE(QFileInfo::exists(files::DataDir() + u'/' + User::importWorkFolder));
        User::Shutdown();
    }
    // This deletes the link and not its target, which otherDisk removes itself when the test ends.
    // Left in place, the link would point nowhere for the next test.
    QFile::remove(library);
}

// Folders that the library cannot read, by what is wrong with their scenario file, each beside a disease file that
// a replacing save would lose.
void WriteUnreadableFolders() {
    WriteFolder(
        QStringLiteral("Damaged"),
        {{"scenario.txt", "scen_created_date:-5\n"}, {"publish.txt", "title:Damaged\n"}, {"disease.txt", "d\n"}});
    WriteFolder(QStringLiteral("Missing"), {{"disease.txt", "d\n"}});
    WriteFolder(QStringLiteral("AFolder"), {{"disease.txt", "d\n"}});
    QDir().mkpath(Library() + QStringLiteral("AFolder/scenario.txt"));
    WriteFolder(QStringLiteral("APipe"), {{"disease.txt", "d\n"}});
    // Opening a pipe for reading normally waits until some writer opens it, so a library that
    // simply opened this file would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Library() + QStringLiteral("APipe/scenario.txt")).constData(), 0600), 0);
    WriteFolder(QStringLiteral("ALink"), {{"disease.txt", "d\n"}});
    // Qt reports a link without a target as not existing, although the name is taken in the
    // folder.
    ASSERT_TRUE(QFile::link(QStringLiteral("nowhere.txt"), Library() + QStringLiteral("ALink/scenario.txt")));
}

// Must name the same folders as WriteUnreadableFolders, since both tests below go through this
// list.
const QStringList unreadableNames = {"AFolder", "ALink", "APipe", "Damaged", "Missing"};

TEST_F(SessionEdges, MyScenariosNamesEveryFolderItCannotReadAndLeavesThemAsTheyAre) {
    testenv::ExpectWarning(QStringLiteral("cannot read the scenario"));
    testenv::ExpectWarning(QStringLiteral("Skipping the scenario folder"));
    WriteFolder(QStringLiteral("Readable"), {{"scenario.txt", "scen_title:Fine\n"}});
    WriteUnreadableFolders();
    // A name that is no UTF-8, which no path the app builds can reach; removed by its bytes at the end.
    struct Undecodable {
        QByteArray path = QFile::encodeName(Library()) + "Bad\xff";
        // Being a destructor, this also runs when an ASSERT leaves the test early. rmdir takes
        // only an empty folder, so nothing may be written into it.
        ~Undecodable() { ::rmdir(path.constData()); }
    } undecodable;
    ASSERT_EQ(::mkdir(undecodable.path.constData(), 0755), 0);
    const auto before = testenv::SnapshotTree(Library());
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    RunAll(driver, {"tap ClickCreate", "tap ClickLoad", "window AccountAlertWindow"});
    QString shown;
    // The box's text is picked out by its heading so that the list under it can be examined. If no
    // control carries the heading, shown stays empty and the checks below fail.
    for (QQuickItem* item : driver.stage.Controls())
        if (const QString text = item->property("shownText").toString();
            text.startsWith(CLocalisationManager::GetText(QStringLiteral("UI_Scenarios_Unreadable"))))
            shown = text;
    for (const QString& name : unreadableNames)
        EXPECT_TRUE(shown.contains(QStringLiteral("\n\n") + name + QStringLiteral(": "))) << name.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Missing: ") +
                               CLocalisationManager::GetText(QStringLiteral("UI_Load_No_Scenario_File"))));
    // The byte 0xFF never occurs in UTF-8, so the name is shown with the replacement character in
    // its place.
    EXPECT_TRUE(shown.contains(QStringLiteral("\n\nBad\uFFFD: ") +
                               CLocalisationManager::GetText(QStringLiteral("UI_Load_Name_Not_Text"))));
    RunAll(driver, {"tap ClickClose", "window LoadScenarioWindow", "see Readable"});
    EXPECT_EQ(testenv::SnapshotTree(Library()), before);
}

TEST_F(SessionEdges, SaveAsRefusesTheNameOfAFolderTheLibraryCannotRead) {
    testenv::ExpectWarning(QStringLiteral("cannot read the scenario"));
    testenv::ExpectWarning(QStringLiteral("Skipping the scenario folder"));
    WriteUnreadableFolders();
    WriteFolder(QStringLiteral("Listed"), {{"scenario.txt", "scen_title:Listed\n"}, {"disease.txt", "d\n"}});
    const auto before = testenv::SnapshotTree(Library());
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    RunAll(driver, {"tap ClickCreate", "tap ClickCreateNew", "tap ClickMenu", "tap ClickSave",
                    "window UIScenarioEditor_SaveAs_Window"});
    QTextStream out(stdout);
    for (const QString& name : unreadableNames) {
        for (const QString& line :
             QStringList{u"type " + name, QStringLiteral("tap ClickSave"), QStringLiteral("window AccountAlertWindow")})
            ASSERT_TRUE(driver.Run(line, out)) << name.toStdString() << ", " << line.toStdString();
        EXPECT_TRUE(driver.stage.Find(CLocalisationManager::GetText(QStringLiteral("UI_Save_Failed_Title")) + u"\n\n" +
                                      CLocalisationManager::GetText(QStringLiteral("UI_Rename_Refused"))))
            << name.toStdString();
        // Closing the alert has to lead back to the Save As window, where the next name is typed.
        RunAll(driver, {"tap ClickClose", "window UIScenarioEditor_SaveAs_Window"});
    }
    EXPECT_EQ(testenv::SnapshotTree(Library()), before) << "a folder the library cannot read was replaced";
    // A scenario the library lists is replaced once the author agrees.
    RunAll(driver, {"type Listed", "tap ClickSave", "window AlertWindow", "tap ClickYes",
                    "window ScenarioSavedConfirmationWindow"});
    EXPECT_NE(files::Read(Library() + QStringLiteral("Listed/scenario.txt")), QByteArray("scen_title:Listed\n"));
}
} // namespace
