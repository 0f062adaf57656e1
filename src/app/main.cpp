// Starts the editor: the scene, the root object on the desktop host, pause when minimised, quit on close or SIGTERM.
#include "DesktopHost.h"
#include "shell/Quillmere.h"
#include "shell/boot/InitialLoadingWindow.h"
#include "shell/windows/Scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int quitPipe[2] = {-1, -1};

void OnTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(quitPipe[1], &byte, 1);
}

// SIGTERM quits as closing the window does, through the event loop, so that the scenario is autosaved.
void QuitOnTerminate(QApplication& app) {
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, quitPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QApplication::quit);
    struct sigaction action = {};
    action.sa_handler = OnTerminate;
    sigaction(SIGTERM, &action, nullptr);
}
// For measuring the start (BENCHMARKS.md): with QUILLMERE_EXIT_AFTER_FIRST_FRAME set, the first frame that reaches the
// screen prints its time, since main and on the monotonic clock that a launcher can compare with its own, and quits.
void ExitAfterFirstFrame(QQuickWindow& window, QElapsedTimer sinceMain) {
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [sinceMain] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("first frame: %.1f ms after main, at %lld ns monotonic\n",
                        double(sinceMain.nsecsElapsed()) / 1e6,
                        static_cast<long long>(std::chrono::nanoseconds(now).count()));
            std::fflush(stdout);
            QCoreApplication::quit();
        },
        Qt::SingleShotConnection);
}

Routine ImportAtBoot(QString archive) {
    if (Quillmere::instance)
        Quillmere::instance->OpenArchive(archive);
    co_return;
}
} // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    QApplication::setDesktopFileName(QStringLiteral("quillmere"));
    QuitOnTerminate(app);

    DesktopHost host;
    Scene scene;
    Quillmere root(&host);
    QObject::connect(&scene.Window(), &QWindow::visibilityChanged, &root,
                     [&root, last = false](QWindow::Visibility visibility) mutable {
                         const bool paused = visibility == QWindow::Minimized || visibility == QWindow::Hidden;
                         if (paused != last)
                             root.OnPause(paused);
                         last = paused;
                     });
    QObject::connect(&app, &QApplication::aboutToQuit, &root, [&root] { root.OnQuit(); });
    if (qEnvironmentVariableIsSet("QUILLMERE_EXIT_AFTER_FIRST_FRAME"))
        ExitAfterFirstFrame(scene.Window(), sinceMain);
    scene.Window().show();
    // An archive named on the command line is imported once the boot has read the library.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        const QString archive = arguments.at(1);
        InitialLoadingWindow::Steps().push_back([archive] { return ImportAtBoot(archive); });
    }
    root.Start();
    return app.exec();
}
