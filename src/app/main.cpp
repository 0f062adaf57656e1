// Starts the editor: the scene and the root object on the desktop host, tied to the life of the desktop app.
#include "DesktopHost.h"
#include "shell/Lifecycle.h"
#include "shell/Quillmere.h"
#include "shell/windows/Scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>

namespace {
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
} // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    QApplication::setDesktopFileName(QStringLiteral("quillmere"));

    DesktopHost host;
    Scene scene;
    Quillmere root(&host);
    ConnectLifecycle(app, scene.Window(), root);
    if (qEnvironmentVariableIsSet("QUILLMERE_EXIT_AFTER_FIRST_FRAME"))
        ExitAfterFirstFrame(scene.Window(), sinceMain);
    scene.Window().show();
    // An archive named on the command line, as the desktop opens one.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        root.OpenArchiveAtStart(arguments.at(1));
    root.Start();
    return app.exec();
}
