/*
 * Replaces and removes files and folders by renaming, so that a name does not show half-finished
 * content. A new folder is built under a hidden staging name beside its target, synced to disk,
 * then exchanged or renamed into place; a folder to be removed is renamed away first and emptied
 * afterwards. What a crash leaves behind is recognised by its name prefix in
 * RecoverInterruptedSwaps, which deletes it or puts it back. Failures travel as errno values,
 * which WriteFailureTag turns into the tag of a text.
 */
#include "platform/Files.h"

#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/syscall.h>
#endif

namespace files {
namespace {
// RecoverInterruptedSwaps finds leftovers of earlier runs by these prefixes, so changing one
// strands the folders already on disk under the former prefix.
const QString stagingPrefix = QStringLiteral(".staging-");
const QString oldPrefix = QStringLiteral(".old-");

QString Errno() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Syncing a folder makes the names in it durable, which is what lets a rename survive a crash;
// syncing a file covers only its content.
bool SyncPath(const QString& path, bool directory) {
    const int fd = ::open(QFile::encodeName(path).constData(), (directory ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Works from the bottom up: the content of a folder is synced before the folder itself, and the
// first failure ends the walk.
bool SyncTree(const QString& dir) {
    for (const auto& info : QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (info.isDir() ? !SyncTree(info.filePath()) : !SyncPath(info.filePath(), false))
            return false;
    }
    return SyncPath(dir, true);
}

// Atomically exchanges two paths where the system can; otherwise reports that it cannot.
bool Exchange(const QString& a, const QString& b, bool& unsupported) {
    unsupported = false;
#if defined(__linux__) && defined(SYS_renameat2)
    const long result = ::syscall(SYS_renameat2, AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD,
                                  QFile::encodeName(b).constData(), RENAME_EXCHANGE);
    if (result == 0)
        return true;
    // These numbers mean that the kernel or file system has no exchange, and Commit then falls
    // back to two renames. Any other number is a real refusal, which Commit reports without trying
    // further.
    unsupported = errno == EINVAL || errno == ENOSYS || errno == ENOTSUP;
    return false;
#else
    unsupported = true;
    return false;
#endif
}

bool Rename(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Removes a folder and everything in it, links as links; false at the first entry the system refuses, with its
// reason in errno, and `removedAny` telling whether anything had gone before it.
bool RemoveTreeOrSay(const QString& path, bool* removedAny) {
    // The nftw callback gets no pointer of the caller's, so it reports through these variables.
    // They are one set per thread and keep their values between calls, hence the reset.
    thread_local int refusal = 0;
    thread_local bool removed = false;
    refusal = 0;
    removed = false;
    const auto removeOne = [](const char* entry, const struct stat*, int, struct FTW*) {
        if (::remove(entry) == 0) {
            removed = true;
            return 0;
        }
        refusal = errno;
        // A nonzero return stops the walk at this entry and becomes the result of nftw.
        return 1;
    };
    // FTW_DEPTH hands over a folder after its content, when it is empty enough to be removed.
    // FTW_PHYS keeps the walk from following links out of the tree.
    const int walked = ::nftw(QFile::encodeName(path).constData(), removeOne, 16, FTW_DEPTH | FTW_PHYS);
    *removedAny = removed;
    if (walked == 0)
        return true;
    // Without a refusal from the callback it was nftw itself that failed, and errno already holds
    // its reason.
    errno = refusal ? refusal : errno;
    return false;
}
} // namespace

QString WriteFailureTag(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("UI_Disk_Full");
    case EROFS:
    case EACCES:
    case EPERM:
        return QStringLiteral("UI_Disk_Read_Only");
    // A name held by something else: a link, a file where a folder goes, a folder that is not empty.
    case EEXIST:
    case ENOTEMPTY:
    case ENOTDIR:
    case EISDIR:
        return QStringLiteral("UI_Disk_Name_Taken");
    // Also the answer for EIO, which WriteErrorIn gives when it finds no better reason, and for 0.
    default:
        return QStringLiteral("UI_Disk_Failed");
    }
}

bool CopyFile(const QString& from, const QString& to, int* errorNumber) {
    QFile in(from);
    QFile out(to);
    // Unbuffered, so that the write that meets a full disk fails with its own error number.
    bool ok =
        in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
    // The copy goes through one block of 65536 bytes, so memory use does not grow with the file.
    QByteArray buffer(qsizetype(1) << 16, Qt::Uninitialized);
    while (ok) {
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read <= 0) {
            // Zero bytes read is the end of the file, a negative count a read error.
            ok = read == 0;
            break;
        }
        ok = out.write(buffer.constData(), read) == read;
    }
    if (!ok && errorNumber)
        *errorNumber = errno;
    return ok;
}

QString DataDir() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + u"/.local/share";
    const QString dir = base + u"/quillmere";
    QDir().mkpath(dir);
    return dir;
}

bool IsPlainFileName(const QString& name) {
    // The length counts UTF-8 bytes, not characters: 130 letters "é" take 260 bytes and are
    // refused.
    if (name.isEmpty() || name.startsWith(u'.') || name.toUtf8().size() > 255)
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

std::optional<QString> Child(const QString& dir, const QString& name) {
    if (!IsPlainFileName(name))
        return std::nullopt;
    return dir + u'/' + name;
}

std::optional<QByteArray> Read(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    // An empty file gives an empty array; nullopt means that the file could not be opened.
    return file.readAll();
}

bool WriteDurably(const QString& path, const QByteArray& bytes, QString* error, int* errorNumber) {
    QSaveFile file(path);
    // The order matters: flush hands Qt's buffer to the system, fsync brings it to the disk, and
    // only then does commit rename it over the target. A failure at any step skips the rest, and
    // QSaveFile drops its temporary file, leaving the old target as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
        ::fsync(file.handle()) == 0 && file.commit())
        return true;
    // Taken before anything else runs: the failed call's own number.
    const int failure = errno;
    if (errorNumber)
        *errorNumber = failure;
    if (error)
        *error = file.errorString();
    return false;
}

int WriteErrorIn(const QString& folder) {
    const QString probe = folder + QStringLiteral("/.write-probe");
    int failure = 0;
    // A write that works, or one that fails without a number, explains nothing, so both become
    // EIO.
    if (WriteDurably(probe, "-", nullptr, &failure) || failure == 0)
        failure = EIO;
    QFile::remove(probe);
    return failure;
}

QStringList FileNames(const QString& dir) {
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    names.removeIf([](const QString& name) { return !IsPlainFileName(name); });
    return names;
}

QStringList FolderNames(const QString& dir) {
    QStringList names = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    names.removeIf([](const QString& name) { return !IsPlainFileName(name); });
    return names;
}

QStringList UndecodableFolderNames(const QString& dir) {
    QStringList names;
    DIR* folder = ::opendir(QFile::encodeName(dir).constData());
    if (!folder)
        return names;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray raw(entry->d_name);
        const QString shown = QFile::decodeName(raw);
        // A name is sound when decoding and encoding it gives the same bytes back. In UTF-8 a lone
        // byte E9 decodes to the replacement character, which encodes as EF BF BD, so that folder
        // is listed.
        if (QFile::encodeName(shown) == raw)
            continue;
        struct stat info {};
        // Asked with the raw bytes relative to the open folder, since the decoded name would not
        // reach the entry. A link to a folder counts as a folder here.
        if (::fstatat(::dirfd(folder), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode))
            names << shown;
    }
    ::closedir(folder);
    names.sort();
    return names;
}

bool RemoveTree(const QString& path) {
    QFileInfo info(path);
    // A path that is not there counts as removed. exists() follows links, so a link whose target
    // is gone needs the second test.
    if (!info.exists() && !info.isSymLink())
        return true;
    // A link to a folder falls through to the plain removal, which takes the link and leaves its
    // target alone.
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

bool RemoveWhole(const QString& path, int* errorNumber) {
    if (errorNumber)
        *errorNumber = 0;
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink()) {
        // Cleared so that a failure that sets no number is reported as 0 and not as a leftover of
        // some earlier call.
        errno = 0;
        const bool removed = RemoveTree(path);
        if (!removed && errorNumber)
            *errorNumber = errno;
        return removed;
    }
    const QString parent = info.absolutePath();
    // The same parent keeps the rename within one folder, and the random ending keeps it clear of
    // leftovers from other removals.
    const QString aside = parent + u'/' + stagingPrefix + QStringLiteral("removed-") +
                          QString::number(QRandomGenerator::global()->generate(), 36);
    if (!Rename(path, aside)) {
        if (errorNumber)
            *errorNumber = errno;
        return false;
    }
    // Makes the move durable before anything is deleted, so that a crash does not bring the old
    // name back over a half-emptied folder.
    SyncPath(parent, true);
    bool removedAny = false;
    if (RemoveTreeOrSay(aside, &removedAny))
        return true;
    // Kept at once, because the logging and the rename below may change errno.
    const int refusal = errno;
    if (removedAny) {
        // Gone in part, it is no longer what it was; the next start clears the rest.
        qCWarning(logFiles) << "Could not clear" << aside << "; the next start removes it";
        return true;
    }
    // Nothing of it would go, as in a folder the user may not write: it goes back whole under its name, so that
    // nothing stands hidden, and the caller says why.
    if (errorNumber)
        *errorNumber = refusal;
    qCWarning(logFiles) << "Could not remove" << path << ":" << std::strerror(refusal);
    if (!Rename(aside, path))
        qCWarning(logFiles) << "Could not put" << aside << "back as" << path;
    return false;
}

StagedFolder::StagedFolder(QString targetPath) : target(std::move(targetPath)) {
    const QFileInfo info(target);
    const QString parent = info.absolutePath();
    if (!QDir().mkpath(parent)) {
        errorNumber = errno;
        error = QStringLiteral("cannot create %1").arg(parent);
        return;
    }
    // For a target "/a/b" this gives something like "/a/.staging-b-k3f9". Being in the target's
    // own parent, it can be put in place by renaming.
    const QString candidate = parent + u'/' + stagingPrefix + info.fileName() + u'-' +
                              QString::number(QRandomGenerator::global()->generate(), 36);
    // mkdir fails on a name already in use, so two staged folders cannot share one.
    if (!QDir().mkdir(candidate)) {
        errorNumber = errno;
        error = QStringLiteral("cannot create %1").arg(candidate);
        return;
    }
    staging = candidate;
}

StagedFolder::~StagedFolder() {
    // This also clears up after a failed Commit, once the caller gives up on it.
    if (!committed && !staging.isEmpty())
        RemoveTree(staging);
}

bool StagedFolder::Commit() {
    // Succeeds once at most: a second call, or one without a staging folder, returns false and
    // leaves Error() as it was. After a failure it may be tried again.
    if (staging.isEmpty() || committed)
        return false;
    // The content must be on disk before the new name is, or a crash after the rename could leave
    // the target with empty or partial files.
    if (!SyncTree(staging)) {
        errorNumber = errno;
        error = QStringLiteral("cannot sync %1: %2").arg(staging, Errno());
        return false;
    }
    const QFileInfo info(target);
    const QString parent = info.absolutePath();
    if (!info.exists()) {
        if (!Rename(staging, target)) {
            errorNumber = errno;
            error = QStringLiteral("cannot move %1 into place: %2").arg(target, Errno());
            return false;
        }
    } else {
        bool unsupported = false;
        if (Exchange(staging, target, unsupported)) {
            // The old folder now sits at the staging path.
            SyncPath(parent, true);
            // From here the staging path holds the old folder. If its removal is cut short, the
            // prefix lets the next recovery finish it.
            committed = true;
            RemoveTree(staging);
            return true;
        }
        if (!unsupported) {
            errorNumber = errno;
            error = QStringLiteral("cannot replace %1: %2").arg(target, Errno());
            return false;
        }
        // Two renames; RecoverInterruptedSwaps puts the old folder back if a crash falls between them.
        const QString old = parent + u'/' + oldPrefix + info.fileName();
        // A folder left here by an earlier swap would make the rename below fail, as rename does
        // not replace a folder that has content.
        RemoveTree(old);
        if (!Rename(target, old)) {
            errorNumber = errno;
            error = QStringLiteral("cannot move %1 aside: %2").arg(target, Errno());
            return false;
        }
        // Until this succeeds no folder stands under the target's name, so on failure the old one
        // goes straight back.
        if (!Rename(staging, target)) {
            errorNumber = errno;
            error = QStringLiteral("cannot move %1 into place: %2").arg(target, Errno());
            Rename(old, target);
            return false;
        }
        SyncPath(parent, true);
        committed = true;
        // The old folder goes only after the new name has been synced, so one complete version
        // exists at every moment.
        RemoveTree(old);
        return true;
    }
    SyncPath(parent, true);
    committed = true;
    return true;
}

// Must not run while a StagedFolder is in use in the same parent: its staging folder looks just
// like an abandoned one and would be deleted.
void RecoverInterruptedSwaps(const QString& parent) {
    const QDir dir(parent);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        if (name.startsWith(stagingPrefix)) {
            qCInfo(logFiles) << "Removing an unfinished folder" << path;
            RemoveTree(path);
        } else if (name.startsWith(oldPrefix)) {
            const QString original = dir.filePath(name.mid(oldPrefix.size()));
            // For ".old-Maps" the original is "Maps". If it exists, the new folder reached its
            // place and the old one is surplus; if not, the crash fell between the two renames and
            // the old folder is put back.
            if (QFileInfo::exists(original)) {
                RemoveTree(path);
            } else {
                qCWarning(logFiles) << "Restoring" << original << "after an interrupted save";
                Rename(path, original);
            }
        }
    }
}

} // namespace files
