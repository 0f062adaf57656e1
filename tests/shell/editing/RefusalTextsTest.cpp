/*
 * Runs a table of failures through one test: a case gets a fresh German app from Start(), is
 * prepared, then acted out through the Driver, and Shown() waits for the message box it should end
 * in. The box text must equal the expected text and must also pass Leaks(), which looks for what
 * an equality check cannot reveal. One AccountStandIn serves the whole test, so a case that queues
 * a fault on it depends on the clean-up at the end of the loop. Language, user, session keeper and
 * service settings are process-wide, which is why the fixture resets them in a fixed order.
 */
#include "account/AccountService.h"
#include "account/MemoryKeeper.h"
#include "account/SessionKeeper.h"
#include "account/User.h"
#include "account/windows/LogInWindow.h"
#include "document/CustomScenario.h"
#include "platform/Files.h"
#include "shell/library/LoadScenarioWindow.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/text/CUtils.h"
#include "shell/text/LanguagePairs.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"
#include "support/AccountStandIn.h"
#include "support/Driver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <gtest/gtest.h>

// Every kind of failure the author can meet, provoked through the real windows with the app in German: the box
// shows the German text, which says why, and holds no path, no tag, no address and no raw error of Qt or the system.
namespace {
using Fault = AccountStandIn::Fault;

// Looks the tag up in whatever language is active at the moment of the call, so it yields German
// only after Start() has switched the language.
QString De(const char* tag) {
    return CLocalisationManager::GetText(QString::fromLatin1(tag));
}

// The English texts of the UI: none may show while the app speaks German.
const QStringList& EnglishTexts() {
    // Built once, on the first call, and kept for the later cases. Texts under 12 characters are
    // left out because a short English word can also occur inside a correct German sentence: a
    // text of 11 characters is skipped, one of 12 is searched for.
    static const QStringList texts = [] {
        QStringList found;
        const QString file = CUtils::LoadData(QStringLiteral("Languages/en")).value_or(QString());
        for (const auto& [tag, text] : CLocalisationManager::LanguageDataToPairs(QStringLiteral("en"), file))
            if (text.size() >= 12)
                found << text;
        return found;
    }();
    return texts;
}

// What is wrong with a shown text besides its words: empty when it is clean.
QString Leaks(const QString& shown, const QString& host) {
    static const QRegularExpression path(QStringLiteral("(^|[\\s(:'\"])/[\\w.-]+/"));
    // The expected text comes from the same lookup as the shown one, so a tag standing in both
    // would compare as equal. This pattern still finds it.
    static const QRegularExpression tag(QStringLiteral("\\b(UI|Help)_\\w+"));
    // The search is case-sensitive and works on fragments: "rror" covers both "Error" and "error",
    // and "Network" does not hit the German "Netzwerk".
    static const QStringList raw = {
        QStringLiteral("No space left"),
        QStringLiteral("File too large"),
        QStringLiteral("Read-only file"),
        QStringLiteral("Permission denied"),
        QStringLiteral("Is a directory"),
        QStringLiteral("No such file"),
        QStringLiteral("Connection refused"),
        QStringLiteral("Network"),
        QStringLiteral("rror"),
        QStringLiteral("cannot"),
        QStringLiteral("Localication"),
        QStringLiteral("The server"),
    };
    if (shown.contains(files::DataDir()) || shown.contains(QDir::homePath()) || path.match(shown).hasMatch())
        return QStringLiteral("a path");
    if (tag.match(shown).hasMatch())
        return QStringLiteral("a tag");
    // An empty string is contained in any QString, so without the isEmpty() test an empty host
    // would be reported for every text.
    if (!host.isEmpty() && shown.contains(host))
        return QStringLiteral("the service's address");
    for (const QString& fragment : raw)
        if (shown.contains(fragment))
            return u"a raw error: " + fragment;
    for (const QString& english : EnglishTexts())
        if (shown.contains(english))
            return u"English: " + english;
    return {};
}

// The cases share one fixture object, so SetUp() and TearDown() run once around the whole table
// and Start() does the renewal between cases. A fatal failure inside a helper only leaves that
// helper, hence the ASSERT_NO_FATAL_FAILURE around the calls in the loop.
struct RefusalTexts : testing::Test {
    std::unique_ptr<Driver> app;
    AccountStandIn service;

    void SetUp() override {
        ASSERT_TRUE(service.Start());
        service.AddAccount("author@x.example", "author", "s3cret-pw");
        // The stored session belongs to the class, not to a keeper object, so a new keeper alone
        // would not clear what an earlier test left.
        accounttest::MemoryKeeper::Stored().reset();
        SessionKeeper::Set(std::make_unique<accounttest::MemoryKeeper>());
        for (const char* expected :
             {"save failed", "cannot read the scenario", "Skipping the scenario folder", "unsafe entry",
              "Could not write", "Not imported", "Error importing xml", "cannot move"})
            testenv::ExpectWarning(QString::fromLatin1(expected));
    }
    void TearDown() override {
        // The app goes first, while the user, the keeper and the service settings it may use still
        // exist.
        app.reset();
        User::Shutdown();
        SessionKeeper::Set(nullptr);
        AccountService::Reset();
        // The active language outlives the fixture; left at German, it would carry over to the
        // next test in the same process.
        CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
        QDir(CustomScenario::GetScenarioLocalStoragePath()).removeRecursively();
    }

    // A fresh app over an empty library, in German, talking to `serviceUrl`.
    void Start(const QString& serviceUrl) {
        // The order matters. The previous app goes before its user and library folder do, and both
        // variables are set before Reset() and Boot(), so whatever reads them from then on gets
        // this case's address.
        app.reset();
        User::Shutdown();
        QDir(CustomScenario::GetScenarioLocalStoragePath()).removeRecursively();
        qputenv("QUILLMERE_SERVICE_URL", serviceUrl.toUtf8());
        qputenv("QUILLMERE_SERVICE_CA", service.CertificateFile().toUtf8());
        AccountService::Reset();
        app = std::make_unique<Driver>();
        ASSERT_TRUE(app->Boot());
        // Set after Boot(), so German holds whatever language the start selected.
        CLocalisationManager::SetActiveLanguage(QStringLiteral("German"));
        // Otherwise the box is first made, and its template cached, on the full disk.
        ShowAlert(QString());
        ASSERT_TRUE(app->stage.Settle());
        // Left open, this empty box could be taken by Shown() for the result of the case.
        app->stage.Manager().CloseWindow();
        ASSERT_TRUE(app->stage.Settle());
    }

    // Stops at the first line that fails and reports it with the Driver's error. The caller still
    // continues with its next statement, as the assertion returns from Run() only.
    void Run(const QStringList& lines) {
        QTextStream out(stdout);
        for (const QString& line : lines)
            ASSERT_TRUE(app->Run(line, out)) << line.toStdString() << ": " << app->error.toStdString();
    }

    // A scenario saved under `name`, with `broken` written over one of its files afterwards.
    static void Saved(const QString& name, const char* file = nullptr, const QByteArray& broken = {}) {
        // The scenario goes through a regular save first, so the running app knows it as a good
        // one; the damage is on disk only until something reads the file again. `file` is appended
        // without a separator, so it relies on the storage path ending in a slash.
        auto scenario = User::me().CreateNewScenario();
        ASSERT_TRUE(scenario->SetFilename(name, true));
        ASSERT_TRUE(User::me().SaveScenario(scenario).ok);
        if (file) {
            ASSERT_TRUE(files::WriteDurably(scenario->GetMyStoragePath() + QString::fromLatin1(file), broken));
        }
    }

    void LogIn(const QString& email, const QString& password) {
        WindowManager::instance()->OpenWindowOverlay<LogInWindow>(std::make_shared<LogInWindowParams>());
        ASSERT_TRUE(app->stage.Settle());
        // Checked before the fields are fetched, since another window on top would give null items
        // to write to.
        ASSERT_EQ(app->stage.Top()->ClassName(), QStringLiteral("LogInWindow"));
        app->stage.Top()->property("emailIpt").value<QQuickItem*>()->setProperty("text", email);
        app->stage.Top()->property("passwordIpt").value<QQuickItem*>()->setProperty("text", password);
        Run({QStringLiteral("tap ClickLogIn")});
    }

    // The message box's text once one stands on top, as replies of the service arrive; empty after ten seconds.
    QString Shown() {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            // A stage that has not settled counts as having no window, so a half-open box is not
            // read. Between attempts the event loop runs, without which no network reply could be
            // delivered. A timeout gives an empty text, which then fails the comparison with the
            // expected one.
            Window* top = app->stage.Settle(60) ? app->stage.Top() : nullptr;
            if (top && top->ClassName() == QStringLiteral("AccountAlertWindow"))
                return top->property("mainLbl").value<QObject*>()->property("shownText").toString();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return {};
    }
};

TEST_F(RefusalTexts, EveryKindOfFailureSaysWhyInTheAuthorsLanguageAndNothingElse) {
    // Listening lets the system pick a free port; closing at once leaves a port number on which
    // nothing answers, so connecting fails quickly instead of waiting for a timeout.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString unreachable = QStringLiteral("https://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    const QString outside = testenv::FreshFolder(QStringLiteral("outside"));
    const QString unsafeArchive = outside + QStringLiteral("/Tide.morbexinc");
    // The scenario.txt is ordinary, so that the entry climbing out with "../" is the reason for
    // the refusal.
    ASSERT_TRUE(files::WriteDurably(
        unsafeArchive, AccountStandIn::WriteZip({{"scenario.txt", "scen_title:Tide\n"}, {"../evil.txt", "x"}})));
    const QString unreadableArchive = outside + QStringLiteral("/Bogus.morbexinc");
    // The zip itself is sound; the visibility value in publish.txt is what makes the scenario
    // unreadable.
    ASSERT_TRUE(files::WriteDurably(
        unreadableArchive,
        AccountStandIn::WriteZip({{"scenario.txt", "scen_title:Bogus\n"}, {"publish.txt", "visibility:Bogus\n"}})));
    const QString bigTranslation = outside + QStringLiteral("/de.txt");
    // About 2 KB (11 + 2000 + 2 bytes), so that its import does not fit on the almost full disk.
    // It is written here, while there is still room.
    ASSERT_TRUE(files::WriteDurably(bigTranslation, "\"Title\" = \"" + QByteArray(2000, 'x') + "\";"));

    // Serves as a preparation in one case and as the act in another. It reads `app` when called,
    // so it drives the app of the current case.
    const auto loadAlpha = [this] {
        Run({"tap ClickCreate", "tap ClickLoad", "window LoadScenarioWindow", "tap Alpha", "tap ClickLoad"});
    };
    // Hands the picked path over in the parameters, so no file dialog is involved, and stops short
    // of ClickImport: the import itself belongs to the act.
    const auto putTranslation = [this](const QString& picked) {
        auto params = std::make_shared<ImportLanguageFileScenarioWindowParams>();
        params->language = QStringLiteral("German");
        params->filePath = picked;
        app->stage.Manager().OpenWindowOverlayByName(QStringLiteral("ImportLanguageFileScenarioWindow"), params);
        ASSERT_TRUE(app->stage.Settle());
        Run({"window ImportLanguageFileScenarioWindow", "tap Alpha"});
    };
    // `prepare` runs with room on the disk and `act` is what must fail. `expected` is a function
    // because the table is built before Start() makes German active; a plain string would hold the
    // wrong language. Without `online` the app talks to the port where nothing listens.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> act; // on an almost full disk when `fullDisk`
        std::function<QString()> expected;
        bool fullDisk = false;
        bool online = false;
    };
    // The flags at the end are positional: a single `true` sets fullDisk, while `false, true`
    // leaves the disk alone and sets online.
    const std::vector<Case> cases = {
        // The disk refuses.
        {"a save on a full disk",
         [&] {
             Saved(QStringLiteral("Alpha"));
             loadAlpha();
             Run({"window UIScenarioEditor_Home_Window", "tap ClickMenu"});
         },
         [this] { Run({"tap ClickSave"}); },
         []() -> QString {
             return De("UI_Save_Failed_Title") + u"\n\n" + De("UI_Save_Error") + u' ' + De("UI_Disk_Full");
         },
         true},
        {"a translation put in on a full disk",
         [&] {
             Saved(QStringLiteral("Alpha"));
             putTranslation(bigTranslation);
         },
         [this] { Run({"tap ClickImport"}); },
         []() -> QString { return CLocalisationManager::TranslationImportFailure(De("UI_Disk_Full")); }, true},
        // A file cannot be read.
        {"a translation file that is gone",
         [&] {
             Saved(QStringLiteral("Alpha"));
             putTranslation(outside + QStringLiteral("/gone.txt"));
         },
         [this] { Run({"tap ClickImport"}); },
         []() -> QString { return CLocalisationManager::TranslationImportFailure(De("UI_Translation_Not_Readable")); }},
        {"a scenario whose events are damaged", [] { Saved(QStringLiteral("Alpha"), "events.txt", "<Events><"); },
         loadAlpha, []() -> QString { return De("UI_Load_Failed") + u"\n\n" + De("UI_Load_File_Damaged"); }},
        {"a library with a scenario it cannot read",
         [] {
             Saved(QStringLiteral("Alpha"), "scenario.txt", "scen_created_date:-5\n");
             // The save left a good Alpha in memory, so the folder has to be read again for the
             // library to notice the damage.
             User::me().LoadLocalScenarios(); // as at the next start
         },
         [this] {
             Run({"tap ClickCreate", "tap ClickLoad"});
         },
         []() -> QString { return De("UI_Scenarios_Unreadable") + u"\n\nAlpha: " + De("UI_Load_File_Damaged"); }},
        {"an archive that reaches outside its folder", [] {}, [&] { Run({u"open " + unsafeArchive}); },
         []() -> QString { return De("UI_Import_Unsafe"); }},
        {"an archive whose scenario the library cannot read", [] {}, [&] { Run({u"open " + unreadableArchive}); },
         []() -> QString { return De("UI_Import_Unreadable") + u"\n\n" + De("UI_Load_File_Damaged"); }},
        {"a rename onto a name a link holds",
         [] {
             Saved(QStringLiteral("Alpha"));
             // The link points to nothing, so QFile::exists() would call the name free although
             // the folder entry is taken.
             ASSERT_TRUE(
                 QFile::link(QStringLiteral("nowhere"), CustomScenario::GetScenarioLocalStoragePath() + "Beta"));
         },
         [this] {
             Run({"tap ClickCreate", "tap ClickLoad", "tap Alpha", "tap ClickShowMoreActions", "tap ClickRename",
                  "tap Alpha", "type Beta", "key Return"});
         },
         []() -> QString { return De("UI_Rename_Failed") + u' ' + De("UI_Disk_Name_Taken"); }},
        // The author's input, the connection and the service.
        {"a log-in without an e-mail address", [] {}, [this] { LogIn({}, QStringLiteral("pw")); },
         []() -> QString { return De("UI_Account_Enter_Email"); }},
        {"a log-in without a connection", [] {},
         [this] { LogIn(QStringLiteral("author@x.example"), QStringLiteral("s3cret-pw")); },
         []() -> QString { return De("UI_Net_No_Connection"); }},
        {"a log-in the service refuses in its own words", [] {},
         [this] { LogIn(QStringLiteral("author@x.example"), QStringLiteral("wrong")); },
         []() -> QString { return QStringLiteral("Wrong e-mail address or password"); }, false, true},
        {"a log-in the service refuses without a word",
         [this] { service.FailNext(QStringLiteral("account/login"), Fault::RefuseSilently); },
         [this] { LogIn(QStringLiteral("author@x.example"), QStringLiteral("s3cret-pw")); },
         []() -> QString { return De("UI_Service_Refused"); }, false, true},
        {"a reply that cannot be read", [this] { service.FailNext(QStringLiteral("account/login"), Fault::Garble); },
         [this] { LogIn(QStringLiteral("author@x.example"), QStringLiteral("s3cret-pw")); },
         []() -> QString { return De("UI_Service_Unreadable") + u' ' + De("Please try again"); }, false, true},
        {"a service that fails", [this] { service.FailNext(QStringLiteral("account/login"), Fault::ServerError); },
         [this] { LogIn(QStringLiteral("author@x.example"), QStringLiteral("s3cret-pw")); },
         []() -> QString { return De("UI_Net_Service_Error"); }, false, true},
        // A log-in may be asked for again, so one whose answer was lost is only a failed connection.
        {"a connection that closes before the answer",
         [this] { service.FailNext(QStringLiteral("account/login"), Fault::LoseAnswer); },
         [this] { LogIn(QStringLiteral("author@x.example"), QStringLiteral("s3cret-pw")); },
         []() -> QString { return De("UI_Net_Failed"); }, false, true},
    };
    // The host alone, so that a text naming it without scheme or port is caught too.
    const QString host = QUrl(service.BaseUrl()).host();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Start(c.online ? service.BaseUrl() : unreachable));
        ASSERT_NO_FATAL_FAILURE(c.prepare());
        if (c.fullDisk) {
            // Lives only in this block, so the disk has room again before the box is read and the
            // next case starts.
            testenv::AlmostFullDisk disk;
            ASSERT_NO_FATAL_FAILURE(c.act());
        } else {
            ASSERT_NO_FATAL_FAILURE(c.act());
        }
        const QString shown = Shown();
        // EXPECT rather than ASSERT, so a wrong text in one case does not keep the remaining ones
        // from running.
        EXPECT_EQ(shown, c.expected());
        EXPECT_EQ(Leaks(shown, host), QString()) << shown.toStdString();
        // A queued fault that no request used up would otherwise strike a later case's log-in.
        service.ClearFaults();
    }
}
} // namespace
