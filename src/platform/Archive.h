#pragma once
#include <QString>
#include <QtGlobal>

/// Scenario archives: flat zips of a folder's files.
namespace archive {
/// Writes the plain files of `folder` (no subfolders) to `archive`, replacing it only once it is complete.
/// `errorNumber` receives the system's error number when the disk refused.
bool PackFolder(const QString& folder, const QString& archive, QString* error = nullptr, int* errorNumber = nullptr);
/// Why an archive was not unpacked, so that the author can be told.
enum class Refusal {
    None,
    Unreadable, // not an archive, or damaged
    Unsafe,     // a link, an absolute path, "..", a hidden or too deep name
    TooLarge,   // more bytes or entries than a scenario holds
    WriteFailed // the disk refused; `errorNumber` says why
};

struct Outcome {
    Refusal refusal = Refusal::None;
    int errorNumber = 0;
    QString error; // for the log: names paths, never shown
};

/// The most bytes an archive may unpack to, counted as they are written.
qint64 UnpackLimit();
/// For tests: a smaller limit (0 restores the usual one).
void SetUnpackLimit(qint64 bytes);

/// The one way an archive is unpacked. Every entry name must be a relative path of plain file names (one folder
/// level at most); links, absolute paths, "..", too many entries or more than UnpackLimit() bytes really written
/// fail the whole archive, and nothing is left in `destination` then. `destination` must not exist yet.
bool Unpack(const QString& archive, const QString& destination, QString* error = nullptr, Outcome* outcome = nullptr);
} // namespace archive
