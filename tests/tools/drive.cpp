// Drives the real app from standard input, one command a line, and stops with a non-zero exit at the first that
// fails; an archive named as its argument is opened as the app opens one it starts with. Files live under
// $XDG_DATA_HOME as in the app, or, without it, in a scratch folder that goes when the driver ends. Two commands hand
// the app to its own event loop, tied to its life as the app's main ties it, and end the script: `run` until a signal
// or the end of the desktop session ends it, `close` once its window has closed.
#include "shell/Lifecycle.h"
#include "support/Driver.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QT_QUICK_BACKEND", "software");
    // Without this, a machine without sound cards fills the terminal with the sound system's complaints.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    testenv::ToolFolders();
    QApplication app(argc, argv);
    Driver driver;
    ConnectLifecycle(app, driver.stage.Surface(), driver.root);
    // An archive named on the command line, as the app's main takes it.
    if (argc > 1)
        driver.root.OpenArchiveAtStart(QString::fromLocal8Bit(argv[1]));
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!driver.Boot()) {
        err << "The app did not finish starting\n";
        return 2;
    }
    QTextStream in(stdin);
    int number = 0;
    for (QString line; in.readLineInto(&line);) {
        ++number;
        if (line.trimmed() == u"run" || line.trimmed() == u"close") {
            if (line.trimmed() == u"close")
                QTimer::singleShot(0, &driver.stage.Surface(), &QWindow::close);
            out << "running" << Qt::endl;
            return QApplication::exec();
        }
        if (!driver.Run(line.trimmed(), out)) {
            out.flush();
            err << "line " << number << ": " << line << ": " << driver.error << '\n';
            return 1;
        }
        out.flush();
    }
    return 0;
}
