#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include "platform/Routine.h"

#include <sys/resource.h>

namespace testenv {
/// Sets the offscreen platform, a scratch folder (ScratchFolders) and the message handler that fails tests on warnings.
void Prepare();
/// Makes a folder of this process under the temporary folder and points $HOME, $XDG_DATA_HOME and the cache,
/// configuration and runtime folders into it, so that nothing the process or its children write reaches the author's
/// own folders; it is removed when the process ends. When it cannot be made, the process ends with a message: the
/// author's own folders would take its place. Returns the folder.
QString ScratchFolders();
/// For the tools that work in the data folder they are given: without $XDG_DATA_HOME, ScratchFolders; with it, a
/// runtime folder inside it when $XDG_RUNTIME_DIR is not set. Ends the process with a message when $XDG_DATA_HOME
/// names the author's own folder.
void ToolFolders();
/// Messages that the current test expects; each is matched as a substring and does not fail it.
void ExpectWarning(const QString& fragment);
/// Whether `message` is a complaint of Qt's own that says nothing of the app: Qt 6.4's network reply reports a
/// cancelled request a second time when its worker answers the cancel, or when the request had not started yet.
bool IsQtNoise(const QString& message);
/// Lets the current test log any warning, unprinted: for tests that feed the app broken input on purpose.
void AllowAllWarnings();
/// Messages seen since the test started (all severities), for tests that check what was logged.
QStringList Messages();
/// A QTemporaryDir template under the temporary folder that names this process. The folders of processes that
/// have ended without removing theirs, killed perhaps, are removed at the first call.
QString ScratchTemplate();
/// A fresh empty folder under the test's data folder.
QString FreshFolder(const QString& name);
/// Every file of a folder, hidden ones too, with its bytes: two snapshots are equal when the folders are.
QMap<QString, QByteArray> Snapshot(const QString& folder);
/// The same for every file under the folder, by its path below it, and every folder, even an empty one.
QMap<QString, QByteArray> SnapshotTree(const QString& folder);

/// Files may grow to a few hundred bytes only (`room`) while it lives, as on a disk that is almost full: a write beyond
/// that fails as a full disk's does.
class AlmostFullDisk {
public:
    explicit AlmostFullDisk(rlim_t room = 300);
    ~AlmostFullDisk();
    AlmostFullDisk(const AlmostFullDisk&) = delete;
    AlmostFullDisk& operator=(const AlmostFullDisk&) = delete;

private:
    rlimit before{};
    void (*oldHandler)(int) = nullptr;
};

/// A clock that moves only when told, for routines that wait seconds.
class TestClock : public Clock {
public:
    double Now() const override { return now; }
    void Advance(double seconds) { now += seconds; }

private:
    double now = 1000.0;
};

/// Installs a TestClock and puts the scheduler in manual mode for the lifetime of the object.
class ManualTime {
public:
    ManualTime();
    ~ManualTime();
    /// Steps the scheduler, moving the clock by `step` seconds each time, until `seconds` have passed.
    void Pass(double seconds, double step = 1.0 / 60);
    void Frames(int count);
    TestClock clock;
};
} // namespace testenv

#include <ostream>
/// Lets test failures print texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
