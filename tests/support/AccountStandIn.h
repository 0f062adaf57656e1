#pragma once
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

#include "support/TestEnvironment.h"

class QSslSocket;
class QTcpServer;

/// A stand-in for the account service: HTTPS on 127.0.0.1 with a certificate made when it starts, keeping accounts,
/// sessions, quotas and scenarios in memory and checking every session and owner as a real service would, its
/// connections kept open between requests. It can be told to refuse, drop, hold, garble, double or delay the next
/// replies of a path. Written from the wire alone: it shares no
/// code with the app.
class AccountStandIn : public QObject {
public:
    enum class Fault {
        Refuse,         // {"ok":false,"error":...}
        RefuseSilently, // {"ok":false}
        Drop,           // closes the connection without a word
        LoseAnswer,     // does what was asked, then closes the connection without answering
        Hold,           // never answers
        Garble,         // an HTML page where JSON belongs
        ServerError,    // status 500 with an HTML page
        AnswerTwice,    // does what was asked and answers twice: the copy comes before the next answer
        AnswerLate,     // does what was asked and holds the answer until ReleaseHeld
        Empty,          // answers 200 with no body
        Redirect,       // 302 to the same path and query under redirectBase (its own address when empty), unread
        RedirectKeep,   // the same with 307, which keeps the method and the body
    };

    struct Part {
        QString name;
        QString fileName;
        QString contentType;
        QByteArray data;
    };

    /// One request as it arrived, decoded.
    struct Request {
        QByteArray method;
        QString path;                         // without the leading "/" and the query
        QByteArray rawQuery;                  // as sent, still percent-encoded
        QMap<QString, QString> query;         // decoded
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QMap<QString, QString> form;
        QList<Part> parts;
    };

    struct Account {
        QString email;
        QString username;
        QString password;
        std::int32_t uid = 0;
        bool confirmed = true;
    };

    struct Scenario {
        std::int64_t id = 0;
        std::int32_t owner = 0;
        QJsonObject meta;
        QByteArray archive;
        QByteArray icon;
        QByteArray served; // when set, sent in place of the repacked archive
    };

    explicit AccountStandIn(QObject* parent = nullptr);
    ~AccountStandIn() override;

    /// Makes the certificate and listens on a free port of 127.0.0.1.
    bool Start(QString* error = nullptr);
    QString BaseUrl() const;
    QString CertificateFile() const;

    void AddAccount(const QString& email, const QString& username, const QString& password, bool confirmed = true);
    /// Stores a scenario of an account directly, with a flat archive holding the given files.
    std::int64_t AddScenario(const QString& email, const QJsonObject& meta, const QMap<QString, QByteArray>& files);
    /// The next `count` requests to `path` meet `fault`. An upload step is named by its type as well
    /// ("morbex/scenarios?type=icon"); every download is "files", every icon "icons".
    void FailNext(const QString& path, Fault fault, int count = 1);
    void ClearFaults() { faults.clear(); }
    /// Sends the answers held back (AnswerLate) and closes every held request.
    void ReleaseHeld();
    /// Requests being held now.
    int HeldCount() const { return int(held.size()); }
    /// Sessions of an account that are still valid.
    QStringList SessionsOf(const QString& email) const;

    /// Files of an archive by name (for tests: what a zip holds).
    static QMap<QString, QByteArray> ReadZip(const QByteArray& zip, QString* error = nullptr);
    static QByteArray WriteZip(const QMap<QString, QByteArray>& files);

    QList<Request> requests;
    QHash<QString, Account> accounts; // by e-mail
    QList<Scenario> scenarios;
    int maxPublished = 3;
    int maxUnpublished = 20;
    bool confirmNewAccounts = true;
    /// Accepts log-ins without handing out a session, as a broken service might.
    bool loginWithoutSession = false;
    /// Hands out download addresses that are plain http.
    bool plainDownloadLinks = false;
    /// Where Redirect sends a request: a base address ending with "/".
    QString redirectBase;

private:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
    };

    void Accept(qintptr descriptor);
    void Read(QSslSocket* socket);
    void Answer(QSslSocket* socket, const Request& request);
    Reply Route(const Request& request);
    const Account* SessionOwner(const Request& request, const QString& sidKey, bool fromForm = false) const;
    Scenario* Find(std::int64_t id);
    QJsonObject Listed(const Scenario& scenario) const;

    QTemporaryDir folder{testenv::ScratchTemplate()};
    QTcpServer* server = nullptr;
    QSslCertificate certificate;
    QSslKey key;
    QHash<QSslSocket*, QByteArray> buffers;
    QHash<QSslSocket*, QByteArray> stale; // a doubled answer's copy, sent before the next answer
    QList<QPointer<QSslSocket>> held;
    QHash<QSslSocket*, QByteArray> late; // answers of held requests, sent when they are released
    QHash<QString, QList<Fault>> faults;
    QHash<QString, QString> sessions;       // session id -> e-mail
    QHash<QString, std::int64_t> downloads; // token -> scenario id
    std::int32_t nextUid = 100;
    std::int64_t nextId = 0;
    std::uint64_t counter = 0;
};
