// Downloads one backup into the library through the app's downloading window, from the account service stand-in on
// loopback, and says what the author was shown:
//   build/bin/download_check FOLDER
// puts the files of FOLDER on the service as a backup named after the folder, signs in, downloads it and prints
// "downloaded" (exit 0) or "error" with the message shown (exit 1). Files live under $XDG_DATA_HOME as in the app, or
// in a scratch folder without it. When $FAILING_CALLS_ARM is set, that file is written once the download is about to
// start.
#include "account/AccountService.h"
#include "account/MemoryKeeper.h"
#include "account/SessionKeeper.h"
#include "account/User.h"
#include "account/windows/TransferProgressWindows.h"
#include "platform/Files.h"
#include "shell/windows/WindowManager.h"
#include "support/AccountStandIn.h"
#include "support/Driver.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTextStream>

namespace {
bool WaitFor(Driver& app, const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        if (app.stage.Settle(60) && done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return false;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    testenv::ToolFolders();
    QApplication application(argc, argv);
    QTextStream out(stdout);
    if (argc != 2) {
        out << "usage: download_check FOLDER\n";
        return 2;
    }
    const QString folder = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString name = QFileInfo(folder).fileName();
    QMap<QString, QByteArray> contents;
    for (const QString& file : files::FileNames(folder))
        contents[file] = files::Read(folder + u'/' + file).value_or(QByteArray());

    AccountStandIn service;
    QString error;
    if (!service.Start(&error)) {
        out << "the stand-in could not start: " << error << '\n';
        return 2;
    }
    qputenv("QUILLMERE_SERVICE_URL", service.BaseUrl().toUtf8());
    qputenv("QUILLMERE_SERVICE_CA", service.CertificateFile().toUtf8());
    AccountService::Reset();
    SessionKeeper::Set(std::make_unique<accounttest::MemoryKeeper>());
    const QString email = QStringLiteral("author@x.example");
    service.AddAccount(email, QStringLiteral("author"), QStringLiteral("s3cret-pw"));
    const std::int64_t id =
        service.AddScenario(email, {{"title", name}, {"filename", name}, {"visibility", 2}}, contents);

    Driver app;
    if (!app.Boot()) {
        out << "the app did not finish starting\n";
        return 2;
    }
    AccountOutcome signedIn;
    Routine login = User::me().LogIn(email, QStringLiteral("s3cret-pw"), &signedIn);
    const auto listed = [id] {
        for (const auto& entry : User::me().backupScenarios)
            if (entry->metaData.uniqId == id)
                return entry;
        return std::shared_ptr<CustomScenario>();
    };
    if (!WaitFor(app, [&] { return login.Done() && !User::me().HasRootWork(); }) || !signedIn.ok || !listed()) {
        out << "could not sign in: " << signedIn.message << '\n';
        return 2;
    }

    if (const QString arm = qEnvironmentVariable("FAILING_CALLS_ARM"); !arm.isEmpty()) {
        QFile marker(arm);
        marker.open(QIODevice::WriteOnly);
    }
    auto params = std::make_shared<DownloadWindowParams>();
    params->scenario = listed();
    WindowManager::instance()->OpenWindowOverlay<DownloadingWindow>(params);
    const auto top = [&app] { return app.stage.Top() ? app.stage.Top()->ClassName() : QString(); };
    const bool ended = WaitFor(
        app, [&] { return top() == u"AccountAlertWindow" || !app.stage.Manager().FindWindow<DownloadingWindow>(); });
    if (!ended) {
        out << "the download did not end\n";
        return 2;
    }
    if (top() == u"AccountAlertWindow") {
        out << "error " << app.stage.Top()->property("mainLbl").value<QObject*>()->property("shownText").toString()
            << '\n';
        return 1;
    }
    out << "downloaded\n";
    User::Shutdown();
    SessionKeeper::Set(nullptr);
    return 0;
}
