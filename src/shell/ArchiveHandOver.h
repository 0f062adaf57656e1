#pragma once

#include <QLocalServer>
#include <QString>
#include <functional>

/// Lets a copy of the app that is started to open an archive, while another copy edits the same data folder, hand
/// the archive to that copy instead of opening a second editor. The channel lies in the user's own runtime folder
/// and admits the same user only.
class ArchiveHandOver : public QObject {
    Q_OBJECT

public:
    /// Listens for the archives that later copies hand over, and gives each path to `receive`.
    explicit ArchiveHandOver(std::function<void(const QString&)> receive);

    /// Gives the archive's path to the copy that edits the data folder; false when no copy takes it.
    static bool HandOver(const QString& archivePath);

private:
    QLocalServer server;
    std::function<void(const QString&)> receive;
};
