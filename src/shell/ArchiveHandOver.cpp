#include "shell/ArchiveHandOver.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <memory>

namespace {
// One channel a data folder, named by a digest of its path so that the name fits a socket's short path.
QString ChannelName() {
    const QByteArray folder = QFileInfo(files::DataDir()).absoluteFilePath().toUtf8();
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex());
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("quillmere-") + digest.left(24));
}

constexpr int waitMs = 3000;
constexpr qint64 longestPath = 64 * 1024;
} // namespace

ArchiveHandOver::ArchiveHandOver(std::function<void(const QString&)> receiver) : receive(std::move(receiver)) {
    server.setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = ChannelName();
    // Only the copy that holds the data folder's lock listens, so a channel left behind is a crashed copy's.
    QLocalServer::removeServer(name);
    if (!server.listen(name)) {
        qCWarning(logApp) << "Archives opened by later copies cannot be taken:" << server.errorString();
        return;
    }
    connect(&server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->bytesAvailable() > longestPath) {
                    socket->abort();
                    return;
                }
                if (!socket->canReadLine())
                    return;
                const QString path = QString::fromUtf8(socket->readLine()).trimmed();
                socket->disconnectFromServer();
                if (!path.isEmpty() && receive)
                    receive(path);
            });
        }
    });
}

bool ArchiveHandOver::HandOver(const QString& archivePath) {
    QLocalSocket socket;
    socket.connectToServer(ChannelName());
    if (!socket.waitForConnected(waitMs))
        return false;
    socket.write(QFileInfo(archivePath).absoluteFilePath().toUtf8() + '\n');
    if (!socket.waitForBytesWritten(waitMs))
        return false;
    // The other copy hangs up once it has read the path.
    return socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(waitMs);
}
