/*
 * Looks up embedded files by full name or by stem and hands out their bytes, text or URL. Reading,
 * the existence check and the URL go through the same lookup, so they agree on which file a name
 * means.
 */
#include "platform/Resources.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace resources {
namespace {
std::optional<QString> Resolve(const QString& name) {
    const QString exact = u":/" + name;
    if (QFileInfo(exact).isFile())
        return exact;
    // By stem: the first file of the folder whose name without extension matches.
    const QFileInfo info(exact);
    QDirIterator it(info.path(), QDir::Files);
    while (it.hasNext()) {
        const QFileInfo candidate(it.next());
        // completeBaseName cuts only the last extension: a.b.svg answers to a.b, not to a.
        if (candidate.completeBaseName() == info.fileName())
            return candidate.filePath();
    }
    return std::nullopt;
}
} // namespace

std::optional<QByteArray> Read(const QString& name) {
    const auto path = Resolve(name);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QString> Text(const QString& name) {
    auto bytes = Read(name);
    if (!bytes)
        return std::nullopt;
    if (bytes->startsWith("\xEF\xBB\xBF"))
        bytes->remove(0, 3);
    return QString::fromUtf8(*bytes);
}

bool Exists(const QString& name) {
    return Resolve(name).has_value();
}

QString Url(const QString& name) {
    const auto path = Resolve(name);
    // The resolved path already starts with a colon and slash, so only the scheme's name goes in
    // front; an unknown name gives an empty string.
    return path ? u"qrc" + *path : QString();
}
QStringList Directories(QString folder) {
    if (!folder.endsWith(u'/'))
        folder += u'/';
    QStringList names;
    for (QDirIterator it(QStringLiteral(":/") + folder); it.hasNext();) {
        it.next();
        names << it.fileName();
    }
    names.sort();
    return names;
}

} // namespace resources
