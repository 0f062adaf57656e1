#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

/// Built-in files, embedded in the program: "Data/..." texts, "Icons/...", "Audio/...". A name may leave out its
/// extension, as callers that name resources by their stem do.
namespace resources {
std::optional<QByteArray> Read(const QString& name);
std::optional<QString> Text(const QString& name);
bool Exists(const QString& name);
/// The full resource path, as "qrc:/Icons/x.svg", for QML images.
QString Url(const QString& name);
/// The distinct names of the folders and files directly below `folder`, as "Data" gives "Disease", "Events", ...
QStringList Directories(QString folder);
} // namespace resources
