#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

/// Files that the author's work lives in. A folder is replaced whole or not at all, and every name that comes from
/// outside goes through IsPlainFileName before it becomes part of a path.
namespace files {

/// The tag of the text that tells the author why a write failed with this system error number: no room, no
/// right to write there, or another failure of the device.
QString WriteFailureTag(int error);

/// $XDG_DATA_HOME/quillmere: the app's files directory and persistent data path, created on first use.
QString DataDir();

/// True for a name that stands for one entry inside a folder: not empty, no separator, no control character, not
/// starting with a dot (which also keeps "." and ".." and the app's own staging folders out), at most 255 bytes.
bool IsPlainFileName(const QString& name);
/// dir + "/" + name when the name is plain.
std::optional<QString> Child(const QString& dir, const QString& name);

std::optional<QByteArray> Read(const QString& path, QString* error = nullptr);
/// Writes through a temporary file that is synced and renamed over the target. `errorNumber` receives the system's
/// error number of a failure.
bool WriteDurably(const QString& path, const QByteArray& bytes, QString* error = nullptr, int* errorNumber = nullptr);
/// The system's reason why a folder takes no writes, found by a small write into it, for a failure that a library
/// reported without one; EIO when that write works.
int WriteErrorIn(const QString& folder);
/// Copies a file to a new path; `errorNumber` receives the system's error number of a failure.
bool CopyFile(const QString& from, const QString& to, int* errorNumber = nullptr);
/// The plain files of a folder, sorted by name; hidden entries and subfolders are left out.
QStringList FileNames(const QString& dir);
/// The subfolders of a folder whose names are plain, sorted by name.
QStringList FolderNames(const QString& dir);
/// The subfolders whose names are no valid text in the system's encoding, so that no path built from the name can
/// reach them; each as it shows, with replacement characters, sorted.
QStringList UndecodableFolderNames(const QString& dir);
bool RemoveTree(const QString& path);
/// Removes a folder so that it never stands half removed under its name: it is first moved aside under a staging
/// name, which RecoverInterruptedSwaps clears should the removal be cut short. A file or link is simply removed.
/// False when it cannot be moved aside, or when nothing in it can be removed (a folder the user may not write),
/// which puts it back whole; `errorNumber`, when given, then receives the system's reason (0 when it gave none).
bool RemoveWhole(const QString& path, int* errorNumber = nullptr);

/// A folder built beside its target and then swapped in, so that the target is always either the old folder or the
/// new one. Write into Path(), then Commit(). Destroying it uncommitted throws the new folder away.
class StagedFolder {
public:
    explicit StagedFolder(QString target);
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;
    ~StagedFolder();

    /// Empty when the staging folder could not be made; error() says why.
    const QString& Path() const { return staging; }
    const QString& Error() const { return error; }
    /// The system's error number of the failure that Error() describes.
    int ErrorNumber() const { return errorNumber; }
    bool Commit();

private:
    QString target;
    QString staging;
    QString error;
    int errorNumber = 0;
    bool committed = false;
};

/// Finishes or undoes swaps that a crash interrupted in a folder's children and removes abandoned staging folders.
void RecoverInterruptedSwaps(const QString& parent);

} // namespace files
