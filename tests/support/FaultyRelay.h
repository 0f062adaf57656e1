#pragma once
#include <QObject>
#include <QString>
#include <QTcpServer>

/// A relay on 127.0.0.1 in front of another local port: a second address for the same server, and so another
/// origin that shares its certificate. It passes every connection's bytes on unread, counts the connections, and
/// can be told to cut the next ones the moment they open, before a byte gets through.
class FaultyRelay : public QObject {
public:
    explicit FaultyRelay(quint16 targetPort, QObject* parent = nullptr);

    bool Start();
    /// "https://127.0.0.1:PORT/".
    QString BaseUrl() const;

    int connections = 0;
    /// The next this many connections are closed as soon as they are accepted.
    int cutNext = 0;

private:
    void Accept();

    quint16 target;
    QTcpServer server;
};
