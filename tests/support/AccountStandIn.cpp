/*
 * Runs a small HTTPS service on the loopback address that answers account and scenario requests
 * from tables in memory and can be told to misbehave. A connection passes from Accept, which sets
 * up TLS, to Read, which gathers bytes until a request is whole, then to Answer, which either
 * applies a queued fault or sends what Route returns. Route alone knows the service's rules; it
 * works on the accounts, sessions, scenarios and downloads that the set-up methods also fill.
 * Start must succeed before BaseUrl or any client is used, and ReleaseHeld ends the connections
 * that a fault has parked.
 */
#include "support/AccountStandIn.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QUrl>
#include <zip.h>

namespace {
// Hands over the raw descriptor instead of letting QTcpServer build a plain QTcpSocket, so that
// Accept can put a QSslSocket on it.
class TlsServer : public QTcpServer {
public:
    // Must be set before listen(): calling an empty std::function throws.
    std::function<void(qintptr)> incoming;

protected:
    void incomingConnection(qintptr descriptor) override { incoming(descriptor); }
};

// Plus signs become spaces before the percent escapes are undone. In the other order an escaped
// plus would be lost: "a%2Bb+c" has to give "a+b c".
QString Decode(QByteArray text) {
    text.replace('+', ' ');
    return QUrl::fromPercentEncoding(text);
}

// Splits each pair at its first '=', so a value may itself contain '='. Splitting comes before
// decoding, which keeps an escaped '&' or '=' inside its value. A repeated name keeps its last
// value: "a=1&a=2" gives 2.
QMap<QString, QString> DecodePairs(const QByteArray& text) {
    QMap<QString, QString> pairs;
    for (const QByteArray& pair : text.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        pairs.insert(Decode(pair.left(eq)), eq < 0 ? QString() : Decode(pair.mid(eq + 1)));
    }
    return pairs;
}

// A quoted parameter of a Content-Disposition header, with backslash escapes undone.
QString Parameter(const QByteArray& header, const QByteArray& name) {
    const QByteArray key = name + "=\"";
    qsizetype at = -1;
    // A match counts only at the start or after a space or semicolon. Otherwise a search for
    // name=" would stop inside filename=" and return the file's name as the field's name.
    for (qsizetype from = 0; (at = header.indexOf(key, from)) >= 0; from = at + 1)
        if (at == 0 || header[at - 1] == ' ' || header[at - 1] == ';')
            break;
    if (at < 0)
        return {};
    QByteArray value;
    for (qsizetype i = at + key.size(); i < header.size() && header[i] != '"'; ++i) {
        if (header[i] == '\\' && i + 1 < header.size())
            ++i;
        value += header[i];
    }
    return QString::fromUtf8(value);
}

// Walks from delimiter to delimiter. For boundary "b" and the body "--b\r\nH\r\n\r\nxy\r\n--b--",
// the chunk runs from 5 to 12, its header block ends at 1, and the data is "xy". A part with no
// delimiter after it is dropped, and a content type without a boundary gives an empty list.
QList<AccountStandIn::Part> Multipart(const QByteArray& contentType, const QByteArray& body) {
    QList<AccountStandIn::Part> parts;
    const qsizetype at = contentType.indexOf("boundary=");
    if (at < 0)
        return parts;
    QByteArray boundary = contentType.mid(at + 9).trimmed();
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        // Two dashes straight after the delimiter mark the end of the whole body.
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF
        // The line break before a delimiter belongs to the delimiter, not to the data, so it is
        // part of the search. Without it, binary data would gain two bytes at its end.
        const qsizetype next = body.indexOf(QByteArray("\r\n" + delimiter), pos);
        if (next < 0)
            break;
        const QByteArray chunk = body.mid(pos, next - pos);
        const qsizetype split = chunk.indexOf("\r\n\r\n");
        AccountStandIn::Part part;
        for (const QByteArray& line : chunk.left(split).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.toLower().startsWith("content-disposition:")) {
                part.name = Parameter(trimmed, "name");
                part.fileName = Parameter(trimmed, "filename");
            } else if (trimmed.toLower().startsWith("content-type:")) {
                part.contentType = QString::fromUtf8(trimmed.mid(13).trimmed());
            }
        }
        part.data = chunk.mid(split + 4);
        parts.append(part);
        // Skips that line break only, so that pos stands on the dashes of the next delimiter, as
        // the top of the loop expects.
        pos = next + 2;
    }
    return parts;
}

QByteArray Json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Carries no HTTP status; the caller chooses one. Many refusals go out with status 200, so a
// client has to look at "ok" as well.
QByteArray Refusal(const QString& error) {
    return Json({{"ok", false}, {"error", error}});
}

// Gives 48 hex digits, used both as session ids and as names of downloads. The byte count has to
// stay a multiple of 4: the array starts uninitialized and is filled as six 32-bit numbers, so a
// remainder would keep whatever was in memory.
QString Token() {
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toHex());
}

// A status without a case of its own gets the text for 500, so a new status used in Route or
// Answer needs a case here.
QString Reason(int status) {
    switch (status) {
    case 200:
        return QStringLiteral("OK");
    case 302:
        return QStringLiteral("Found");
    case 307:
        return QStringLiteral("Temporary Redirect");
    case 400:
        return QStringLiteral("Bad Request");
    case 403:
        return QStringLiteral("Forbidden");
    case 404:
        return QStringLiteral("Not Found");
    default:
        return QStringLiteral("Internal Server Error");
    }
}
} // namespace

// The first id is 9007199254740993, which a double rounds to 9007199254740992. Requests that carry
// no id are read as 0, which is never handed out when counting up from here.
AccountStandIn::AccountStandIn(QObject* parent) : QObject(parent) {
    // Ids above 2^53, so that a client that reads them as doubles gets them wrong.
    nextId = (std::int64_t(1) << 53) + 1;
}

// Clients still waiting on a parked connection are answered or cut off before the members go away.
AccountStandIn::~AccountStandIn() {
    ReleaseHeld();
}

// Makes a fresh key and self-signed certificate with the openssl command, which must be on the
// path, then listens. On failure it returns false and, if error is not null, says why there.
bool AccountStandIn::Start(QString* error) {
    if (!folder.isValid()) {
        if (error)
            *error = u"cannot make a folder for the certificate: " + folder.errorString();
        return false;
    }
    const QString keyFile = folder.filePath(QStringLiteral("key.pem"));
    const QString certFile = folder.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    // The address is given as a subjectAltName because clients connect to an IP address and check
    // it against that entry. -nodes leaves the key without a passphrase, so that QSslKey can read
    // it unaided.
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                   keyFile, "-out", certFile, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1"});
    // waitForFinished also returns false when the program could not be started, so a missing
    // openssl ends here too, perhaps with no error output to show.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        if (error)
            *error = u"openssl failed: " + QString::fromUtf8(openssl.readAllStandardError());
        return false;
    }
    QFile certIn(certFile);
    QFile keyIn(keyFile);
    if (!certIn.open(QIODevice::ReadOnly) || !keyIn.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read the certificate");
        return false;
    }
    // Both are loaded before listening, since Accept gives them to each new socket. QSsl::Ec has
    // to match the key type asked of openssl above.
    certificate = QSslCertificate(certIn.readAll(), QSsl::Pem);
    key = QSslKey(keyIn.readAll(), QSsl::Ec, QSsl::Pem);
    auto* tls = new TlsServer;
    tls->setParent(this);
    tls->incoming = [this](qintptr descriptor) { Accept(descriptor); };
    server = tls;
    // No port is given, so the system picks a free one and several instances can run side by side.
    // BaseUrl reports which it was.
    if (!server->listen(QHostAddress::LocalHost)) {
        if (error)
            *error = server->errorString();
        return false;
    }
    return true;
}

// Needs a successful Start, as it asks the server for its port. The closing slash matters: request
// paths are kept without a leading one and are appended directly.
QString AccountStandIn::BaseUrl() const {
    return u"https://127.0.0.1:" + QString::number(server->serverPort()) + u'/';
}

// Start writes this file. A client has to be told to trust it, as no authority has signed the
// certificate.
QString AccountStandIn::CertificateFile() const {
    return folder.filePath(QStringLiteral("certificate.pem"));
}

// Accounts are keyed by address, so adding one a second time replaces it under a new uid.
// Scenarios refer to the uid and would stay with the old one.
void AccountStandIn::AddAccount(const QString& email, const QString& username, const QString& password,
                                bool confirmed) {
    accounts.insert(email, {email, username, password, nextUid++, confirmed});
}

// Add the account first, because the owner is looked up by address here. The id overwrites any
// "uniqId" in meta, and the limit on published scenarios is not applied, so a caller can go beyond
// it.
std::int64_t AccountStandIn::AddScenario(const QString& email, const QJsonObject& meta,
                                         const QMap<QString, QByteArray>& files) {
    Scenario scenario;
    scenario.id = nextId++;
    scenario.owner = accounts.value(email).uid;
    scenario.meta = meta;
    scenario.meta.insert("uniqId", qint64(scenario.id));
    scenario.archive = WriteZip(files);
    scenarios.append(scenario);
    return scenario.id;
}

// Queues faults that matching requests use up one by one, in order. The path has no leading slash;
// a request with a "type" in its query is matched with it, as in "morbex/scenarios?type=icon", and
// all downloads share the key "files", all icons "icons". GET and POST to one path draw on the
// same queue.
void AccountStandIn::FailNext(const QString& path, Fault fault, int count) {
    for (int i = 0; i < count; ++i)
        faults[path].append(fault);
}

// Connections with a prepared answer get it and are then closed in good order; the others are cut
// off without a reply. An entry may be null by now, if its socket was deleted while parked.
void AccountStandIn::ReleaseHeld() {
    for (const auto& socket : held) {
        if (!socket)
            continue;
        if (late.contains(socket)) {
            socket->write(late.take(socket));
            socket->disconnectFromHost();
        } else {
            socket->abort();
        }
    }
    held.clear();
    late.clear();
}

// Returns a list of its own, so callers can remove from sessions while they walk through it.
QStringList AccountStandIn::SessionsOf(const QString& email) const {
    QStringList list;
    for (auto it = sessions.begin(); it != sessions.end(); ++it)
        if (it.value() == email)
            list.append(it.key());
    return list;
}

void AccountStandIn::Accept(qintptr descriptor) {
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        socket->deleteLater();
        return;
    }
    socket->setLocalCertificate(certificate);
    socket->setPrivateKey(key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    // Connected before encryption starts, so that no data or early disconnect is missed.
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { Read(socket); });
    // The tables are keyed by the socket's address, so entries must go before the socket does: a
    // later socket could get the same address and inherit old bytes. deleteLater is needed because
    // the signal can arrive in the middle of a call on this very socket, such as abort() in
    // Answer.
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        buffers.remove(socket);
        stale.remove(socket);
        socket->deleteLater();
    });
    socket->startServerEncryption();
}

// Runs whenever bytes arrive and returns early until a whole request is there, leaving the bytes
// in the buffer for the next call.
void AccountStandIn::Read(QSslSocket* socket) {
    QByteArray& buffer = buffers[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    Request request;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    QByteArray target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // The body is measured by Content-Length alone, and a request without one has an empty body.
    // With the headers ending at 100 and a length of 20, parsing goes on once 124 bytes are there,
    // 4 being the blank line.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (buffer.size() < end + 4 + length)
        return;
    request.body = buffer.mid(end + 4, length);
    // Taken out before Answer is called, because Answer may call Read again for the next request.
    // It may also abort the socket, which removes this buffer's entry, so the reference must not
    // be used after that call.
    buffer.remove(0, end + 4 + length);

    if (target.startsWith('/'))
        target = target.mid(1);
    // The query is cut off before decoding, so an escaped question mark stays part of the path.
    const qsizetype question = target.indexOf('?');
    request.path = QUrl::fromPercentEncoding(question < 0 ? target : target.left(question));
    if (question >= 0) {
        request.rawQuery = target.mid(question + 1);
        request.query = DecodePairs(request.rawQuery);
    }
    // Compared by prefix, as a charset or boundary may follow the type.
    const QByteArray type = request.headers.value("content-type");
    if (type.startsWith("application/x-www-form-urlencoded"))
        request.form = DecodePairs(request.body);
    else if (type.startsWith("multipart/form-data"))
        request.parts = Multipart(type, request.body);
    // Recorded before any fault is applied, so requests that are dropped or held show up here as
    // well.
    requests.append(request);
    Answer(socket, request);
}

// Sends one answer, or parks or cuts the connection. A fault takes the place of Route unless its
// case calls Route itself, and only those cases change the tables.
void AccountStandIn::Answer(QSslSocket* socket, const Request& request) {
    Reply reply;
    QString key = request.path;
    if (key.startsWith(u"files/") || key.startsWith(u"icons/"))
        key = key.section(u'/', 0, 0);
    else if (request.query.contains("type"))
        key += u"?type=" + request.query.value("type");
    auto& pending = faults[key];
    int copies = 1;
    bool answerLate = false;
    QByteArray location;
    if (!pending.isEmpty()) {
        const Fault fault = pending.takeFirst();
        switch (fault) {
        case Fault::Refuse:
            reply.body = Refusal(QStringLiteral("The stand-in refuses this request"));
            break;
        case Fault::RefuseSilently:
            reply.body = Json({{"ok", false}});
            break;
        // The request takes full effect and only the answer is lost, so a client that simply
        // repeats it may, for example, create a second scenario. Drop below cuts the connection
        // with nothing done.
        case Fault::LoseAnswer:
            Route(request);
            [[fallthrough]];
        case Fault::Drop:
            socket->abort();
            return;
        // Route has not run: the request has no effect, and ReleaseHeld will abort the connection.
        case Fault::Hold:
            held.append(socket);
            return;
        case Fault::Garble:
            reply.body = "<html><body>Service temporarily unavailable</body></html>";
            reply.contentType = "text/html";
            break;
        case Fault::ServerError:
            reply.status = 500;
            reply.body = "<html><body>Internal error</body></html>";
            reply.contentType = "text/html";
            break;
        // The request takes effect once; only its answer is doubled, further down.
        case Fault::AnswerTwice:
            reply = Route(request);
            copies = 2;
            break;
        case Fault::AnswerLate:
            reply = Route(request);
            answerLate = true;
            break;
        case Fault::Empty:
            reply.body.clear();
            break;
        case Fault::Redirect:
        case Fault::RedirectKeep:
            // With 302 clients commonly turn a POST into a GET, while 307 obliges them to repeat
            // method and body.
            reply.status = fault == Fault::Redirect ? 302 : 307;
            // redirectBase must end in a slash, because the path is appended without one.
            location = (redirectBase.isEmpty() ? BaseUrl() : redirectBase).toUtf8() + request.path.toUtf8() +
                       (request.rawQuery.isEmpty() ? QByteArray() : '?' + request.rawQuery);
            reply.body = Refusal(QStringLiteral("Moved"));
            break;
        }
    } else {
        reply = Route(request);
    }
    // Connections are kept open between requests, as HTTP/1.1 has it, unless the client asks to close. A doubled
    // answer keeps its connection open whatever the client asked, and its copy comes before the next answer on it.
    const bool close = copies == 1 && request.headers.value("connection").toLower().contains("close");
    const QByteArray answer =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + Reason(reply.status).toLatin1() +
        "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
        (location.isEmpty() ? QByteArray() : "\r\nLocation: " + location) +
        (close ? "\r\nConnection: close" : "\r\nConnection: keep-alive") + "\r\n\r\n" + reply.body;
    // The request has already taken effect, but its answer waits for ReleaseHeld, which sends it
    // and then closes the connection.
    if (answerLate) {
        held.append(socket);
        late.insert(socket, answer);
        return;
    }
    // If the last answer A was to be doubled, its copy goes out ahead of the present answer B. The
    // client then reads A as the reply to its second request and finds B left over.
    socket->write(stale.take(socket) + answer);
    if (copies > 1)
        stale.insert(socket, answer);
    // A client may send its next request before this answer. Those bytes are in the buffer already
    // and readyRead need not fire for them again, so Read is called directly; it returns once no
    // whole request is left.
    if (close)
        socket->disconnectFromHost();
    else if (!buffers.value(socket).isEmpty())
        Read(socket);
}

// Returns null when the session id is absent or unknown, or when its account is gone. The pointer
// leads into accounts and is good only until that table changes.
const AccountStandIn::Account* AccountStandIn::SessionOwner(const Request& request, const QString& sidKey,
                                                            bool fromForm) const {
    const QString sid = fromForm ? request.form.value(sidKey) : request.query.value(sidKey);
    if (sid.isEmpty() || !sessions.contains(sid))
        return nullptr;
    const auto it = accounts.find(sessions.value(sid));
    return it == accounts.end() ? nullptr : &it.value();
}

// The pointer leads into the scenarios list, so it must not be used after anything is added or
// removed.
AccountStandIn::Scenario* AccountStandIn::Find(std::int64_t id) {
    for (auto& scenario : scenarios)
        if (scenario.id == id)
            return &scenario;
    return nullptr;
}

// Works on a copy, so the stored data never holds the icon's address. That is built anew each
// time, since it depends on the port.
QJsonObject AccountStandIn::Listed(const Scenario& scenario) const {
    QJsonObject meta = scenario.meta;
    meta.insert("uniqId", qint64(scenario.id));
    if (!scenario.icon.isEmpty())
        meta.insert("iconUrl", QString(BaseUrl() + u"icons/" + QString::number(scenario.id) + u".png"));
    return meta;
}

// Matches path and method together, so a known path with the wrong method falls through to the 404
// at the end. Anything but POST counts as a read. Refusals differ in status: a wrong password gets
// 200 with "ok" false, a missing session 403, and clients have to cope with both.
AccountStandIn::Reply AccountStandIn::Route(const Request& request) {
    const QString& path = request.path;
    const bool post = request.method == "POST";
    if (path == u"account/login" && post) {
        const auto it = accounts.find(request.form.value("email"));
        if (it == accounts.end())
            return {200, Refusal(QStringLiteral("Wrong e-mail address or password"))};
        const Account& account = it.value();
        QString sid;
        // A login with a token resumes that session, provided it belongs to the same address;
        // neither password nor confirmation is looked at, and no new id is made. A login by
        // password adds a session and leaves earlier ones valid.
        if (request.form.contains("token")) {
            sid = request.form.value("token");
            if (sessions.value(sid) != account.email)
                return {200, Refusal(QStringLiteral("The session has ended"))};
        } else {
            if (request.form.value("password") != account.password)
                return {200, Refusal(QStringLiteral("Wrong e-mail address or password"))};
            if (!account.confirmed)
                return {200, Refusal(QStringLiteral("Please confirm your e-mail address first"))};
            sid = Token();
            sessions.insert(sid, account.email);
        }
        // The session exists in either case; this only leaves its id out of the reply.
        if (loginWithoutSession)
            return {200, Json({{"ok", true}, {"username", account.username}, {"uid", account.uid}})};
        return {200, Json({{"ok", true}, {"username", account.username}, {"uid", account.uid}, {"sid", sid}})};
    }
    if (path == u"account/register" && post) {
        const QString email = request.form.value("email");
        if (email.isEmpty() || !email.contains(u'@') || request.form.value("password").isEmpty())
            return {200, Refusal(QStringLiteral("Please give an e-mail address and a password"))};
        if (accounts.contains(email))
            return {200, Refusal(QStringLiteral("This e-mail address is already registered"))};
        // AddAccount would replace an existing account, hence the check before it. No session is
        // opened, which is why the reply has uid 0 and an empty sid.
        AddAccount(email, request.form.value("username"), request.form.value("password"), confirmNewAccounts);
        return {200, Json({{"ok", true}, {"username", request.form.value("username")}, {"uid", 0}, {"sid", ""}})};
    }
    // Both only check that the address is known. Nothing is changed, so an unconfirmed account
    // stays unconfirmed.
    if ((path == u"account/forgot" || path == u"account/reconfirm") && !post) {
        if (!accounts.contains(request.query.value("email")))
            return {200, Refusal(QStringLiteral("There is no account with this e-mail address"))};
        return {200, Json({{"ok", true}, {"error", ""}})};
    }
    if (path == u"account/logout" && !post) {
        // Ends every session of the address, not just one, and an address without sessions is
        // answered with "ok" too.
        const QString email = request.query.value("email");
        for (const QString& sid : SessionsOf(email))
            sessions.remove(sid);
        return {200, Json({{"ok", true}})};
    }
    if (path == u"account/erasure/erase" && post) {
        const Account* owner = SessionOwner(request, "sid");
        if (!owner)
            return {403, Refusal(QStringLiteral("Not signed in"))};
        // A copy, because owner points into accounts and the entry is removed below while its
        // address is still in use.
        const Account account = *owner;
        scenarios.removeIf([&](const Scenario& s) { return s.owner == account.uid; });
        for (const QString& sid : SessionsOf(account.email))
            sessions.remove(sid);
        accounts.remove(account.email);
        return {200, Json({{"ok", true}})};
    }
    if (path == u"morbex/scenarios/creator/info" && !post) {
        const Account* owner = SessionOwner(request, "sid");
        if (!owner)
            return {403, Refusal(QStringLiteral("Not signed in"))};
        int published = 0;
        int unpublished = 0;
        // Visibility 0 means published, and a scenario without the field counts as published too,
        // since toInt() then gives 0.
        for (const auto& s : scenarios)
            if (s.owner == owner->uid)
                (s.meta.value("visibility").toInt() == 0 ? published : unpublished)++;
        return {200, Json({{"ok", true},
                           {"maxPublishedScenarios", maxPublished},
                           {"maxUnpublishedScenarios", maxUnpublished},
                           {"numPublishedScenarios", published},
                           {"numUnpublishedScenarios", unpublished}})};
    }
    if (path == u"morbex/scenarios" && !post) {
        const Account* owner = SessionOwner(request, "sid");
        if (!owner || request.query.value("uid") != QString::number(owner->uid))
            return {403, Refusal(QStringLiteral("Not signed in"))};
        const int from = request.query.value("from").toInt();
        QJsonArray page;
        int index = 0;
        int total = 0;
        // "from" counts the caller's own scenarios, not places in the whole list. With 23 of them
        // and from=20, the page holds the last three and total is still 23; a page never exceeds
        // ten.
        for (const auto& s : scenarios) {
            if (s.owner != owner->uid)
                continue;
            ++total;
            if (index++ >= from && page.size() < 10)
                page.append(Listed(s));
        }
        return {200, Json({{"ok", true}, {"totalResults", total}, {"scenarioMetaDataArray", page}})};
    }
    if (path == u"morbex/scenarios" && post) {
        const Account* owner = SessionOwner(request, "sid");
        if (!owner)
            return {403, Refusal(QStringLiteral("Not signed in"))};
        const Part* data = nullptr;
        // Without a break, the last part named "data" is the one used.
        for (const auto& part : request.parts)
            if (part.name == u"data")
                data = &part;
        if (!data)
            return {400, Refusal(QStringLiteral("No data"))};
        const QString type = request.query.value("type");
        // No type means metadata, which creates or updates a scenario; "data" and "icon" then fill
        // in the files of an existing one.
        if (type.isEmpty()) {
            const QJsonArray list =
                QJsonDocument::fromJson(data->data).object().value("ScenarioMetaDataArray").toArray();
            if (list.size() != 1 || !list[0].isObject())
                return {400, Refusal(QStringLiteral("Expected one scenario"))};
            const QJsonObject meta = list[0].toObject();
            const qint64 id = meta.value("uniqId").toInteger();
            if (id > 0) {
                Scenario* existing = Find(id);
                if (!existing || existing->owner != owner->uid)
                    return {403, Refusal(QStringLiteral("This scenario is not yours"))};
                // Replaces the metadata as a whole, so fields the client leaves out are gone.
                // Archive and icon are kept.
                existing->meta = meta;
                return {200, Json({{"ok", true}, {"updated", 1}, {"created", 0}, {"createdIds", QJsonArray{}}})};
            }
            int published = 0;
            for (const auto& s : scenarios)
                if (s.owner == owner->uid && s.meta.value("visibility").toInt() == 0)
                    ++published;
            // Only published scenarios count towards this limit. With maxPublished at 3 and three
            // published, a new one with visibility 0 is refused, while one with visibility 1 goes
            // through.
            if (meta.value("visibility").toInt() == 0 && published >= maxPublished)
                return {200, Refusal(QStringLiteral("You have published as many scenarios as you may"))};
            // Starts without an archive and cannot be downloaded until one is uploaded under the
            // id returned in createdIds.
            Scenario scenario;
            scenario.id = nextId++;
            scenario.owner = owner->uid;
            scenario.meta = meta;
            scenario.meta.insert("uniqId", qint64(scenario.id));
            scenarios.append(scenario);
            return {
                200,
                Json({{"ok", true}, {"updated", 0}, {"created", 1}, {"createdIds", QJsonArray{qint64(scenario.id)}}})};
        }
        Scenario* target = Find(request.query.value("id").toLongLong());
        if (!target || target->owner != owner->uid)
            return {403, Refusal(QStringLiteral("This scenario is not yours"))};
        if (type == u"data") {
            QString error;
            // An archive that opens but holds no files is refused as well, with no reason after
            // the colon. A good one is stored byte for byte as it came.
            if (ReadZip(data->data, &error).isEmpty())
                return {400, Refusal(u"The archive cannot be read: " + error)};
            target->archive = data->data;
        } else if (type == u"icon") {
            target->icon = data->data;
        } else {
            return {400, Refusal(QStringLiteral("Unknown type"))};
        }
        return {200, Json({{"ok", true}, {"updated", 1}, {"created", 0}, {"createdIds", QJsonArray{}}})};
    }
    if (path == u"morbex/scenarios_delete" && post) {
        const Account* owner = SessionOwner(request, "sid");
        if (!owner)
            return {403, Refusal(QStringLiteral("Not signed in"))};
        Scenario* target = Find(request.form.value("id").toLongLong());
        if (!target || target->owner != owner->uid)
            return {200, Refusal(QStringLiteral("This scenario is not yours"))};
        // Copied first, since target points into the list that removeIf is about to rearrange.
        const std::int64_t id = target->id;
        scenarios.removeIf([id](const Scenario& s) { return s.id == id; });
        return {200, Json({{"ok", true}, {"updated", 0}, {"created", 0}, {"createdIds", QJsonArray{}}})};
    }
    if (path == u"morbex/scenarios_download" && post) {
        // Here the session id is in the form and the scenario id in the query, unlike in the
        // delete request, where it is the other way round.
        const Account* owner = SessionOwner(request, "sid", true);
        if (!owner)
            return {403, Refusal(QStringLiteral("Not signed in"))};
        Scenario* target = Find(request.query.value("id").toLongLong());
        // Any signed-in user may fetch a published scenario; an unpublished one is for its owner
        // alone.
        const bool isPublic = target && target->meta.value("visibility").toInt() == 0;
        if (!target || (!isPublic && target->owner != owner->uid) || target->archive.isEmpty())
            return {200, Refusal(QStringLiteral("No such scenario"))};
        const QString token = Token();
        // The token stands for the scenario, not for its bytes: an archive uploaded later is what
        // the link then delivers. It is not used up by a download.
        downloads.insert(token, target->id);
        return {200,
                Json({{"ok", true},
                      {"downloadUrl", QString((plainDownloadLinks ? BaseUrl().replace("https:", "http:") : BaseUrl()) +
                                              u"files/" + token + u".zip")},
                      {"dateUpdated", target->meta.value("dateUpdated")}})};
    }
    if (path.startsWith(u"files/") && !post) {
        // Cuts "files/" and ".zip" away, so "files/ab12.zip" gives "ab12". An unknown token
        // becomes -1, which matches no scenario and ends in 404, as does a scenario deleted since.
        Scenario* target = Find(downloads.value(path.mid(6).chopped(4), -1));
        if (!target)
            return {404, "not found", "text/plain"};
        // When set, these bytes go out untouched, so they need not be a proper archive.
        if (!target->served.isEmpty())
            return {200, target->served, "application/zip"};
        // The service hands a scenario out inside one folder named "scenario".
        QMap<QString, QByteArray> repacked;
        const auto flat = ReadZip(target->archive);
        for (auto it = flat.begin(); it != flat.end(); ++it)
            repacked.insert(u"scenario/" + it.key(), it.value());
        return {200, WriteZip(repacked), "application/zip"};
    }
    if (path.startsWith(u"icons/") && !post) {
        Scenario* target = Find(path.mid(6).chopped(4).toLongLong());
        if (!target || target->icon.isEmpty())
            return {404, "not found", "text/plain"};
        return {200, target->icon, "image/png"};
    }
    return {404, Refusal(QStringLiteral("Unknown request")), "application/json"};
}

// Returns the files by full name, leaving out folders and entries that cannot be opened. An empty
// result can mean failure or an archive without files; error is written only when opening fails.
QMap<QString, QByteArray> AccountStandIn::ReadZip(const QByteArray& bytes, QString* error) {
    QMap<QString, QByteArray> files;
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 tells libzip not to take over the memory, so bytes must stay unchanged until the
    // archive is discarded.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &zipError);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr;
    // Once opened, the archive owns the source and frees it. Only after a failed open does it have
    // to be freed here.
    if (!archive) {
        if (error)
            *error = QString::fromUtf8(zip_error_strerror(&zipError));
        if (source)
            zip_source_free(source);
        zip_error_fini(&zipError);
        return files;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0)
            continue;
        const QString name = QString::fromUtf8(stat.name);
        if (name.endsWith(u'/'))
            continue;
        QByteArray content(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!file)
            continue;
        zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        files.insert(name, content);
    }
    // Closes without trying to write anything back, and frees the source as well.
    zip_discard(archive);
    zip_error_fini(&zipError);
    return files;
}

// Builds the archive in a temporary folder and reads it back before the folder is deleted on
// return. Failure gives empty bytes, and so does an empty map, as libzip writes no file for an
// archive without entries.
QByteArray AccountStandIn::WriteZip(const QMap<QString, QByteArray>& files) {
    QTemporaryDir dir(testenv::ScratchTemplate());
    const QString path = dir.filePath(QStringLiteral("out.zip"));
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return {};
    for (auto it = files.begin(); it != files.end(); ++it) {
        // The contents are not copied, and libzip reads them only in zip_close, so files has to
        // stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, it.value().constData(), zip_uint64_t(it.value().size()), 0);
        // A source that was added belongs to the archive; one that was not must be freed here.
        if (source && zip_file_add(archive, it.key().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0)
            zip_source_free(source);
    }
    // This is where the file is written, so it can be read only afterwards. A failed close leaves
    // the archive open, hence the discard.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
