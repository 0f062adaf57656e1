#pragma once
#include <QObject>
#include <QString>
#include <QTcpServer>

/// A relay on 127.0.0.1 in front of another local port: a second address for the same server, and so another
/// origin that shares its certificate, where a faulty service can send its requests. It passes every connection's
/// bytes on unread and counts the connections.
class LoopbackRelay : public QObject {
public:
    explicit LoopbackRelay(quint16 targetPort, QObject* parent = nullptr);

    bool Start();
    /// "https://127.0.0.1:PORT/".
    QString BaseUrl() const;

    int connections = 0;

private:
    void Accept();

    quint16 target;
    QTcpServer server;
};
