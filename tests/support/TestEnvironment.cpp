/*
 * Cuts a test process off from the author's folders, screen, sound and clock, and turns unexpected
 * Qt warnings into test failures. Prepare has to run before QApplication is built, since Qt reads
 * the platform variable there: it points the environment into a scratch folder, installs Handler
 * and registers the listener. From then on Handler, ExpectWarning, AllowAllWarnings and Messages
 * share the three variables at the top, which the listener resets as each test starts. ManualTime
 * and AlmostFullDisk change state of the whole process and put it back when they end.
 */
#include "support/TestEnvironment.h"

#include "platform/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace testenv {
namespace {
// A fragment stays until the next test starts: it covers any number of messages, and one that
// never matches fails nothing.
QStringList expected;
QStringList seen;
bool allowAll = false;

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Returns before anything is recorded, so Messages() lacks what is logged while this is set.
    if (allowAll)
        return;
    seen << message;
    const bool bad = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    // Printed before the checks below, so an expected warning still shows in the output.
    if (qEnvironmentVariableIsSet("QUILLMERE_TEST_VERBOSE") || bad)
        fprintf(stderr, "[%s] %s\n", context.category ? context.category : "", qUtf8Printable(message));
    if (!bad || IsQtNoise(message))
        return;
    for (const auto& fragment : expected)
        if (message.contains(fragment))
            return;
    ADD_FAILURE() << "Unexpected message: " << message.toStdString();
}

// Google Test fires this before it builds the fixture, so a fixture's constructor and SetUp may
// already call ExpectWarning. What SetUpTestSuite expects is cleared again before the first test.
class ResetExpectations : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        expected.clear();
        seen.clear();
        allowAll = false;
    }
};
} // namespace

QString ScratchTemplate() {
    static const QString prefix = QStringLiteral("quillmere-");
    const QDir temp(QDir::tempPath());
    // Once a process: the folders of ended processes do not come back while it runs.
    static const bool swept = [&temp] {
        for (const QString& name : temp.entryList({prefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool isNumber = false;
            // For "quillmere-1234-AbCdEf", mid() leaves "1234-AbCdEf" and section() leaves "1234",
            // so the pid is 1234.
            const auto pid = static_cast<pid_t>(name.mid(prefix.size()).section(u'-', 0, 0).toInt(&isNumber));
            // Signal 0 only asks whether the process exists. ESRCH says it is gone; EPERM means it
            // lives under another user, so its folder stays. Zero or a negative number would ask
            // about a process group.
            if (isNumber && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
                QDir(temp.filePath(name)).removeRecursively();
        }
        return true;
    }();
    (void)swept;
    return temp.filePath(prefix + QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
}

namespace {
[[noreturn]] void Stop(const QString& why) {
    fprintf(stderr, "%s: %s\n", program_invocation_short_name, qUtf8Printable(why));
    // std::exit still destroys static objects, so a scratch folder made by then is removed.
    std::exit(2);
}

// The runtime folder holds the hand-over channel, which only its owner may reach.
bool MakeRuntimeFolder(const QString& path) {
    // This is mode 0700. mkpath also succeeds on a folder that is already there, whose modes are
    // then set anew.
    return QDir().mkpath(path) && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
} // namespace

QString ScratchFolders() {
    // Qt's temporary folder is empty when TMPDIR names no folder, and a template would then make the scratch folder
    // in the working folder, which may be the home.
    if (QDir::tempPath().isEmpty())
        Stop(QStringLiteral("cannot make a scratch folder: TMPDIR (%1) names no folder")
                 .arg(qEnvironmentVariable("TMPDIR")));
    // Static, so a second call returns the same folder, and the folder is removed at exit rather
    // than when this function returns.
    static QTemporaryDir scratch(ScratchTemplate());
    if (!scratch.isValid())
        Stop(QStringLiteral("cannot make a scratch folder in %1 (%2), and will not work in the home folder instead; "
                            "set TMPDIR to a folder that can be written")
                 .arg(QDir::tempPath(), scratch.errorString()));
    const QString path = scratch.path();
    if (!QDir().mkpath(path + u"/home") || !MakeRuntimeFolder(path + u"/runtime"))
        Stop(QStringLiteral("cannot make the folders of its scratch folder %1").arg(path));
    qputenv("HOME", (path + u"/home").toUtf8());
    // The scratch folder itself is the data folder; home, cache, configuration and runtime lie
    // inside it.
    qputenv("XDG_DATA_HOME", path.toUtf8());
    // Qt Quick keeps its compiled templates in the cache folder: a run keeps them in its own.
    qputenv("XDG_CACHE_HOME", (path + u"/cache").toUtf8());
    qputenv("XDG_CONFIG_HOME", (path + u"/config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (path + u"/runtime").toUtf8());
    return path;
}

void ToolFolders() {
    const QString given = qEnvironmentVariable("XDG_DATA_HOME");
    if (given.isEmpty()) {
        ScratchFolders();
        return;
    }
    // Canonical paths see through links and "..", so another spelling of the same folder is caught
    // too. They are empty for a missing folder, hence the check before comparing.
    const QString own = QFileInfo(QDir::homePath() + u"/.local/share").canonicalFilePath();
    if (!own.isEmpty() && QFileInfo(given).canonicalFilePath() == own)
        Stop(QStringLiteral("XDG_DATA_HOME names the author's own data folder; give it a folder of its own, or "
                            "leave it unset for a scratch folder"));
    // Beside the data folder, so that copies on one data folder find each other and a killed copy's channel goes
    // with the folder.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        if (!MakeRuntimeFolder(given + u"/runtime"))
            Stop(QStringLiteral("cannot make the runtime folder %1/runtime").arg(given));
        qputenv("XDG_RUNTIME_DIR", (given + u"/runtime").toUtf8());
    }
}

void Prepare() {
    ScratchFolders();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("SDL_AUDIODRIVER", "none");
    qInstallMessageHandler(Handler);
    // Tests may check what was logged, so every line of the app's own categories is kept.
    QLoggingCategory::setFilterRules(QStringLiteral("quillmere.*.info=true\nquillmere.*.debug=true"));
    // Google Test takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new ResetExpectations);
}

bool IsQtNoise(const QString& message) {
    return message == u"QNetworkReplyImplPrivate::error: Internal problem, this method must only be called once.";
}

void ExpectWarning(const QString& fragment) {
    expected << fragment;
}

void AllowAllWarnings() {
    allowAll = true;
}

QStringList Messages() {
    return seen;
}

QString FreshFolder(const QString& name) {
    const QString path = qEnvironmentVariable("XDG_DATA_HOME") + u"/fresh/" + name;
    // A second call with the same name empties the folder that the first one returned.
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

QMap<QString, QByteArray> Snapshot(const QString& folder) {
    QMap<QString, QByteArray> out;
    // Subfolders are left out, and a missing folder gives the same empty map as an empty one.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        out[name] = files::Read(folder + u'/' + name).value_or("<unreadable>");
    return out;
}

QMap<QString, QByteArray> SnapshotTree(const QString& folder) {
    QMap<QString, QByteArray> out;
    const QDir root(folder);
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        // The link question comes first because isDir() and isFile() answer for a link's target.
        const QFileInfo& info = it.fileInfo();
        // A link and a pipe are told by what they are: reading a pipe would wait for a writer.
        out[root.relativeFilePath(path)] = info.isSymLink() ? "<link to " + info.symLinkTarget().toUtf8() + '>'
                                           : info.isDir()   ? QByteArray("<folder>")
                                           : !info.isFile() ? QByteArray("<special>")
                                                            : files::Read(path).value_or("<unreadable>");
    }
    return out;
}

ManualTime::ManualTime() {
    Scheduler::Instance().SetClock(&clock);
    Scheduler::Instance().SetManual(true);
}

ManualTime::~ManualTime() {
    // The scheduler was given a pointer to the member clock, so it must let go before that clock
    // is destroyed.
    Scheduler::Instance().SetClock(nullptr);
    Scheduler::Instance().SetManual(false);
}

void ManualTime::Pass(double seconds, double step) {
    // Whole steps only: Pass(1, 0.3) makes four and moves the clock by 1.2 seconds. `step` must be
    // above zero, or the loop does not end.
    for (double passed = 0; passed < seconds; passed += step) {
        clock.Advance(step);
        Scheduler::Instance().Step();
    }
}

void ManualTime::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Pass(1.0 / 60);
}
AlmostFullDisk::AlmostFullDisk(rlim_t room) {
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // one again.
    small.rlim_cur = room;
    // Ignored before the limit drops: by default this signal ends the process, while ignored it
    // lets the write fail with EFBIG.
    oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
}

AlmostFullDisk::~AlmostFullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
}

} // namespace testenv
