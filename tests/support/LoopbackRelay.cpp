/*
 * Pairs each accepted client with a new socket to the target port and copies bytes both ways as
 * the sockets signal, so the thread needs a running event loop. Start must succeed before BaseUrl,
 * which reads the port the system picked from the listening server.
 */
#include "support/LoopbackRelay.h"

#include <QHostAddress>
#include <QTcpSocket>

LoopbackRelay::LoopbackRelay(quint16 targetPort, QObject* parent) : QObject(parent), target(targetPort) {
    connect(&server, &QTcpServer::newConnection, this, &LoopbackRelay::Accept);
}

bool LoopbackRelay::Start() {
    return server.listen(QHostAddress::LocalHost);
}

QString LoopbackRelay::BaseUrl() const {
    return u"https://127.0.0.1:" + QString::number(server.serverPort()) + u'/';
}

void LoopbackRelay::Accept() {
    while (QTcpSocket* client = server.nextPendingConnection()) {
        ++connections;
        client->setParent(this);
        auto* upstream = new QTcpSocket(client);
        // What the client sends before the far side is reached waits in the client's socket.
        const auto pass = [](QTcpSocket* from, QTcpSocket* to) {
            if (to->state() == QAbstractSocket::ConnectedState)
                to->write(from->readAll());
        };
        // Passes on what the client sent during the connect; its readyRead need not fire again for
        // bytes already waiting.
        connect(upstream, &QTcpSocket::connected, client, [=] { pass(client, upstream); });
        connect(client, &QTcpSocket::readyRead, upstream, [=] { pass(client, upstream); });
        connect(upstream, &QTcpSocket::readyRead, client, [=] { pass(upstream, client); });
        connect(upstream, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
        connect(upstream, &QTcpSocket::errorOccurred, client, [client] { client->disconnectFromHost(); });
        // The upstream socket is the client's child, so deleting the client frees both.
        connect(client, &QTcpSocket::disconnected, client, [client, upstream] {
            upstream->disconnectFromHost();
            client->deleteLater();
        });
        upstream->connectToHost(QHostAddress::LocalHost, target);
    }
}
