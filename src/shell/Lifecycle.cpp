#include "shell/Lifecycle.h"

#include "shell/Quillmere.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWindow>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int quitPipe[2] = {-1, -1};

// Only a write is safe in a signal handler: the event loop reads the byte and quits on the main thread.
void OnQuitSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(quitPipe[1], &byte, 1);
}

void QuitOnSignals(QGuiApplication& app) {
    if (quitPipe[0] < 0 && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, quitPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(quitPipe[0], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}
} // namespace

void ConnectLifecycle(QGuiApplication& app, QWindow& window, Quillmere& root) {
    QuitOnSignals(app);
    QObject::connect(&window, &QWindow::visibilityChanged, &root,
                     [&root, last = false](QWindow::Visibility visibility) mutable {
                         const bool paused = visibility == QWindow::Minimized || visibility == QWindow::Hidden;
                         if (paused != last)
                             root.OnPause(paused);
                         last = paused;
                     });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &root, [&root] { root.OnQuit(); });
    // The session may end without quitting the app first; what is asked for here is the data, not the quit.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &root, [&root](QSessionManager&) { root.OnQuit(); });
}
