/*
 * Packs the files of a folder into a zip archive and unpacks such an archive into a new folder,
 * using libzip. Both directions work on a temporary place first: PackFolder writes a .part file
 * and renames it, and Unpack fills a staged folder and commits it at the end. Unpack checks each
 * entry's name, type and real size before it writes the data concerned, and the first problem ends
 * the whole run. Failures are logged and passed back as text, with a system error number where
 * there is one. The unpack limit is shared by all calls.
 */
#include "platform/Archive.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <zip.h>

namespace archive {
namespace {
constexpr zip_uint64_t maxEntries = 4096;
// A scenario is text and a few pictures; far more than that is a mistake or an attack on the disk.
constexpr qint64 usualLimit = qint64(256) << 20;
qint64 limit = usualLimit;
constexpr zip_uint8_t unixHost = 3;

// The text is always logged; error may be null and is left untouched on success.
void Fail(QString* error, const QString& text) {
    qCWarning(logFiles).noquote() << text;
    if (error)
        *error = text;
}

// Discards without writing, so an early return never saves a half-built archive.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Accepts a file or folder at most one folder deep and leaves the split name in parts. "a/b.txt"
// gives two parts, "a/" gives just "a", while "a/b/c" has three and is refused. An empty name ends
// up with no parts and is refused too.
bool IsSafeEntryName(const QString& name, QStringList& parts) {
    parts = name.split(u'/');
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast(); // a folder entry
    if (parts.isEmpty() || parts.size() > 2)
        return false;
    for (const auto& part : parts)
        if (!files::IsPlainFileName(part))
            return false;
    return true;
}
} // namespace

qint64 UnpackLimit() {
    return limit;
}

// Zero or a negative number brings back the usual limit of 268435456 bytes.
void SetUnpackLimit(qint64 bytes) {
    limit = bytes > 0 ? bytes : usualLimit;
}

// Writes errorNumber only when creating, closing or renaming fails, so the caller should set it
// beforehand.
bool PackFolder(const QString& folder, const QString& archivePath, QString* error, int* errorNumber) {
    int ignored = 0;
    int& failure = errorNumber ? *errorNumber : ignored;
    const QString partial = archivePath + u".part";
    // Clears what an interrupted run may have left under this name.
    QFile::remove(partial);
    int code = 0;
    zip_t* raw = zip_open(QFile::encodeName(partial).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!raw) {
        zip_error_t zerror;
        zip_error_init_with_code(&zerror, code);
        // Gives the errno behind a libzip error, or 0 if the system was not the cause.
        failure = zip_error_code_system(&zerror);
        Fail(error,
             QStringLiteral("cannot create %1: %2").arg(archivePath, QString::fromUtf8(zip_error_strerror(&zerror))));
        zip_error_fini(&zerror);
        return false;
    }
    Archive archive(raw);
    for (const QString& name : files::FileNames(folder)) {
        const QByteArray path = QFile::encodeName(folder + u'/' + name);
        zip_source_t* source = zip_source_file(archive.get(), path.constData(), 0, -1);
        // On success the archive takes over the source; only after a failure is it still ours to
        // free.
        if (!source || zip_file_add(archive.get(), name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            Fail(error, QStringLiteral("cannot add %1: %2").arg(name, QString::fromUtf8(zip_strerror(archive.get()))));
            return false;
        }
    }
    // libzip reads the added files and writes the archive only now, so a missing file or a full
    // disk can show up here. After a failure the handle is still valid, which lets the error be
    // read and the archive discarded.
    if (zip_close(archive.get()) != 0) {
        failure = zip_error_code_system(zip_get_error(archive.get()));
        Fail(error,
             QStringLiteral("cannot write %1: %2").arg(archivePath, QString::fromUtf8(zip_strerror(archive.get()))));
        QFile::remove(partial);
        return false;
    }
    // A successful zip_close has already freed the handle; discarding it again would be a double
    // free.
    archive.release();
    // On Windows std::rename does not replace an existing file.
    QFile::remove(archivePath);
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(archivePath).constData()) != 0) {
        failure = errno;
        Fail(error, QStringLiteral("cannot move %1 into place").arg(archivePath));
        QFile::remove(partial);
        return false;
    }
    return true;
}

// The destination must not exist yet. If given, outcome is filled on success and on every refusal.
bool Unpack(const QString& archivePath, const QString& destination, QString* error, Outcome* outcome) {
    Outcome result;
    const auto refuse = [&](Refusal refusal, const QString& text) {
        result.refusal = refusal;
        result.error = text;
        Fail(error, text);
        if (outcome)
            *outcome = result;
        return false;
    };
    if (QFileInfo::exists(destination))
        return refuse(Refusal::WriteFailed, QStringLiteral("%1 already exists").arg(destination));
    int code = 0;
    zip_t* raw = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code);
    if (!raw)
        return refuse(Refusal::Unreadable, QStringLiteral("%1 is not a readable archive").arg(archivePath));
    Archive archive(raw);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || zip_uint64_t(count) > maxEntries)
        return refuse(Refusal::TooLarge, QStringLiteral("%1 holds too many entries").arg(archivePath));
    files::StagedFolder staged(destination);
    if (staged.Path().isEmpty()) {
        result.errorNumber = staged.ErrorNumber();
        return refuse(Refusal::WriteFailed, staged.Error());
    }
    qint64 total = 0;
    QByteArray buffer(qsizetype(1) << 16, Qt::Uninitialized);
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        // libzip converts older name encodings to UTF-8 with this flag, which is what fromUtf8
        // expects.
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), i, ZIP_FL_ENC_GUESS, &stat) != 0)
            return refuse(Refusal::Unreadable, QStringLiteral("entry %1 of %2 is unreadable").arg(i).arg(archivePath));
        const QString name = QString::fromUtf8(stat.name);
        QStringList parts;
        if (!IsSafeEntryName(name, parts))
            return refuse(Refusal::Unsafe, QStringLiteral("%1 holds an unsafe entry name: %2").arg(archivePath, name));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // For entries made on Unix the upper 16 bits hold the file mode. Mode 0120777 masks to
        // 0120000, a symbolic link, and is refused; 0100644 masks to 0100000, a regular file, and
        // passes.
        if (zip_file_get_external_attributes(archive.get(), i, 0, &system, &attributes) == 0 && system == unixHost &&
            ((attributes >> 16) & 0170000) == 0120000)
            return refuse(Refusal::Unsafe, QStringLiteral("%1 holds a link: %2").arg(archivePath, name));
        const QString target = staged.Path() + u'/' + parts.join(u'/');
        if (name.endsWith(u'/')) {
            QDir().mkpath(target);
            continue;
        }
        // An archive need not hold an entry for the folder itself, or may list it after its files.
        if (parts.size() == 2)
            QDir().mkpath(staged.Path() + u'/' + parts[0]);
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive.get(), i, 0), zip_fclose);
        if (!entry)
            return refuse(Refusal::Unreadable, QStringLiteral("cannot read %1 in %2").arg(name, archivePath));
        QFile out(target);
        // NewOnly makes a second entry with the same path fail instead of overwriting the first.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            // Taken before the message is built, since later calls may change errno.
            result.errorNumber = errno;
            return refuse(Refusal::WriteFailed, QStringLiteral("cannot write %1: %2").arg(target, out.errorString()));
        }
        // What the entry declares is not trusted: the bytes are counted as they come out. Unbuffered, so that a
        // full disk fails the write that meets it, with its own error number.
        for (;;) {
            const zip_int64_t read = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
            if (read < 0)
                return refuse(Refusal::Unreadable, QStringLiteral("%1 in %2 is damaged").arg(name, archivePath));
            if (read == 0)
                break;
            // Counts over all entries, and is checked before the write. With a limit of 100000,
            // one full buffer of 65536 bytes passes and a second makes 131072, which is refused
            // unwritten.
            total += read;
            if (total > limit)
                return refuse(Refusal::TooLarge,
                              QStringLiteral("%1 unpacks to more than %2 bytes").arg(archivePath).arg(limit));
            if (out.write(buffer.constData(), read) != read) {
                result.errorNumber = errno;
                return refuse(Refusal::WriteFailed,
                              QStringLiteral("cannot write %1: %2").arg(target, out.errorString()));
            }
        }
    }
    // Each output file was closed at the end of its loop pass, so none is open here.
    if (!staged.Commit()) {
        result.errorNumber = staged.ErrorNumber();
        return refuse(Refusal::WriteFailed, staged.Error());
    }
    if (outcome)
        *outcome = result;
    return true;
}

} // namespace archive
