#include "platform/Archive.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <zip.h>

namespace archive {
namespace {
constexpr zip_uint64_t maxEntries = 4096;
constexpr zip_uint64_t maxTotalBytes = zip_uint64_t(1) << 30;
constexpr zip_uint8_t unixHost = 3;

void Fail(QString* error, const QString& text) {
    qCWarning(logFiles).noquote() << text;
    if (error)
        *error = text;
}

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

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

bool PackFolder(const QString& folder, const QString& archivePath, QString* error) {
    const QString partial = archivePath + u".part";
    QFile::remove(partial);
    int code = 0;
    zip_t* raw = zip_open(QFile::encodeName(partial).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!raw) {
        zip_error_t zerror;
        zip_error_init_with_code(&zerror, code);
        Fail(error,
             QStringLiteral("cannot create %1: %2").arg(archivePath, QString::fromUtf8(zip_error_strerror(&zerror))));
        zip_error_fini(&zerror);
        return false;
    }
    Archive archive(raw);
    for (const QString& name : files::FileNames(folder)) {
        const QByteArray path = QFile::encodeName(folder + u'/' + name);
        zip_source_t* source = zip_source_file(archive.get(), path.constData(), 0, -1);
        if (!source || zip_file_add(archive.get(), name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            Fail(error, QStringLiteral("cannot add %1: %2").arg(name, QString::fromUtf8(zip_strerror(archive.get()))));
            return false;
        }
    }
    if (zip_close(archive.get()) != 0) {
        Fail(error,
             QStringLiteral("cannot write %1: %2").arg(archivePath, QString::fromUtf8(zip_strerror(archive.get()))));
        QFile::remove(partial);
        return false;
    }
    archive.release();
    QFile::remove(archivePath);
    if (!QFile::rename(partial, archivePath)) {
        Fail(error, QStringLiteral("cannot move %1 into place").arg(archivePath));
        QFile::remove(partial);
        return false;
    }
    return true;
}

bool Unpack(const QString& archivePath, const QString& destination, QString* error) {
    if (QFileInfo::exists(destination)) {
        Fail(error, QStringLiteral("%1 already exists").arg(destination));
        return false;
    }
    int code = 0;
    zip_t* raw = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code);
    if (!raw) {
        Fail(error, QStringLiteral("%1 is not a readable archive").arg(archivePath));
        return false;
    }
    Archive archive(raw);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || zip_uint64_t(count) > maxEntries) {
        Fail(error, QStringLiteral("%1 holds too many entries").arg(archivePath));
        return false;
    }
    files::StagedFolder staged(destination);
    if (staged.Path().isEmpty()) {
        Fail(error, staged.Error());
        return false;
    }
    zip_uint64_t total = 0;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), i, ZIP_FL_ENC_GUESS, &stat) != 0) {
            Fail(error, QStringLiteral("entry %1 of %2 is unreadable").arg(i).arg(archivePath));
            return false;
        }
        const QString name = QString::fromUtf8(stat.name);
        QStringList parts;
        if (!IsSafeEntryName(name, parts)) {
            Fail(error, QStringLiteral("%1 holds an unsafe entry name: %2").arg(archivePath, name));
            return false;
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive.get(), i, 0, &system, &attributes) == 0 && system == unixHost &&
            ((attributes >> 16) & 0170000) == 0120000) {
            Fail(error, QStringLiteral("%1 holds a link: %2").arg(archivePath, name));
            return false;
        }
        const QString target = staged.Path() + u'/' + parts.join(u'/');
        if (name.endsWith(u'/')) {
            QDir().mkpath(target);
            continue;
        }
        total += stat.size;
        if (total > maxTotalBytes) {
            Fail(error, QStringLiteral("%1 unpacks to more than a gigabyte").arg(archivePath));
            return false;
        }
        if (parts.size() == 2)
            QDir().mkpath(staged.Path() + u'/' + parts[0]);
        zip_file_t* entry = zip_fopen_index(archive.get(), i, 0);
        if (!entry) {
            Fail(error, QStringLiteral("cannot read %1 in %2").arg(name, archivePath));
            return false;
        }
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(entry, bytes.data(), stat.size);
        zip_fclose(entry);
        if (read < 0 || zip_uint64_t(read) != stat.size) {
            Fail(error, QStringLiteral("%1 in %2 is damaged").arg(name, archivePath));
            return false;
        }
        // A buffered write only fails when it reaches the disk, so the flush is where a full disk shows.
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
            Fail(error, QStringLiteral("cannot write %1: %2").arg(target, out.errorString()));
            return false;
        }
    }
    if (!staged.Commit()) {
        Fail(error, staged.Error());
        return false;
    }
    return true;
}

} // namespace archive
