#include "platform/Http.h"

#include "platform/Log.h"
#include "platform/Numbers.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <set>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#include <QSslSocket>
#endif

struct HttpRequest::State {
    Signal finished;
    HttpReply reply;
    bool done = false;
    bool aborted = false;
    bool gaveUp = false;
    bool acts = false;
    bool sent = false;           // the request, or a part of it, went out
    bool redirectedAway = false; // to another origin, refused
    double lastActivity = 0;
    QPointer<QNetworkReply> network;
};

namespace {
double stallTimeout = 30;

QByteArray FormEncoded(const HttpFields& fields) {
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

// The main thread's managers of requests in flight or just ended.
std::set<QNetworkAccessManager*>& MainManagers() {
    static std::set<QNetworkAccessManager*> managers;
    return managers;
}

// The main thread's managers go while the application still exists: their network threads, ending, still need it.
void DeleteMainManagers() {
    while (!MainManagers().empty())
        delete *MainManagers().begin();
}

// Every request has a manager of its own, and so connections of its own that end with it: bytes that a server or a
// proxy sends beyond its answer, such as the answer a second time, are never read as the answer to a later request.
QNetworkAccessManager* NewManager() {
    auto* manager = new QNetworkAccessManager;
    const bool mainThread =
        QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!mainThread) {
        QObject::connect(QThread::currentThread(), &QThread::finished, manager, &QObject::deleteLater);
        return manager;
    }
    static const bool cleanup = (qAddPostRoutine(DeleteMainManagers), true);
    (void)cleanup;
    MainManagers().insert(manager);
    QObject::connect(manager, &QObject::destroyed, [manager] { MainManagers().erase(manager); });
    return manager;
}

// A request body that can be read only once. The network layer sends a request again when its connection closes
// before the answer, and only a body it cannot rewind stops it: a POST that may have reached the service is never
// made a second time behind the author's back.
class OnceBody : public QIODevice {
public:
    OnceBody(QByteArray bytes) : bytes(std::move(bytes)) { open(ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return bytes.size() - at + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 most) override {
        if (at >= bytes.size())
            return -1;
        const qint64 count = std::min(most, bytes.size() - at);
        std::memcpy(data, bytes.constData() + at, std::size_t(count));
        at += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 at = 0;
};

bool IsSafeHeaderText(const QByteArray& text) {
    return !text.contains('\r') && !text.contains('\n') && !text.contains('\0');
}

// A quoted value of a Content-Disposition header: no line breaks, quotes and backslashes escaped.
QByteArray Quoted(const QString& text) {
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        if (c == '\r' || c == '\n')
            continue;
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

QString Reason(QNetworkReply::NetworkError error, int status, const QByteArray& phrase, bool aborted) {
    if (status >= 400)
        return u"The server answered " + numbers::FormatInt(status) +
               (phrase.isEmpty() ? QString() : u' ' + QString::fromUtf8(phrase));
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("The connection was refused");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("The server closed the connection");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("The server could not be found");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("The server did not answer in time");
    case QNetworkReply::OperationCanceledError:
        return aborted ? QStringLiteral("The request was cancelled") : QStringLiteral("The server stopped answering");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("The secure connection failed: the server's certificate could not be verified");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("The network is not available");
    case QNetworkReply::ContentReSendError:
        return QStringLiteral("The connection closed before the server answered; the request may have arrived, so it "
                              "was not sent again");
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("The server redirected the request too often or to an insecure address");
    default:
        return u"The request failed (" +
               QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)) + u')';
    }
}

HttpReply::Failure Kind(QNetworkReply::NetworkError error, int status) {
    if (status >= 400)
        return HttpReply::Failure::ServerError;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return HttpReply::Failure::NoConnection;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::OperationCanceledError: // the transfer time-out; a request cancelled here is not reported
        return HttpReply::Failure::Timeout;
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return HttpReply::Failure::Insecure;
    case QNetworkReply::ContentReSendError:
        return HttpReply::Failure::MayHaveArrived;
    default:
        return HttpReply::Failure::Other;
    }
}

QNetworkRequest MakeRequest(const QUrl& url, const HttpHeaders& headers, QString* invalid) {
    QNetworkRequest request(url);
    // Each redirect is checked against the address's origin when it comes (see Send).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(numbers::SaturatingToInt(stallTimeout * 1000));
#if QT_CONFIG(ssl)
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(ssl);
#endif
    for (const auto& [name, value] : headers) {
        if (name.isEmpty() || !IsSafeHeaderText(name) || !IsSafeHeaderText(value)) {
            *invalid = u"The request has an invalid header: " + QString::fromLatin1(name.left(64));
            continue;
        }
        request.setRawHeader(name, value);
    }
    return request;
}
} // namespace

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    if (this != &other) {
        Abort();
        state = std::move(other.state);
    }
    return *this;
}

HttpRequest::~HttpRequest() {
    Abort();
}

QUrl HttpRequest::WithQuery(const QUrl& url, const HttpFields& fields) {
    QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    const QByteArray added = FormEncoded(fields);
    if (!query.isEmpty() && !added.isEmpty())
        query += '&';
    query += added;
    QUrl result = url;
    result.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return result;
}

void HttpRequest::SetStallTimeout(double seconds) {
    stallTimeout = seconds;
}

Signal HttpRequest::Finished() const {
    return state->finished;
}

bool HttpRequest::Done() const {
    return state->done;
}

const HttpReply& HttpRequest::Reply() const {
    return state->reply;
}

double HttpRequest::LastActivity() const {
    return state->lastActivity;
}

void HttpRequest::Abort() {
    if (!state || state->done)
        return;
    state->aborted = true;
    // A reply that has failed already is on its way to finishing; aborting it would report a second error.
    if (state->network && state->network->error() == QNetworkReply::NoError)
        state->network->abort(); // finishes the reply at once
}

void HttpRequest::GiveUp() {
    if (state && state->network && state->network->error() == QNetworkReply::NoError)
        state->gaveUp = true;
    Abort();
}

namespace {
// Whether a failure leaves open that the server acted on the request: one that acts went out and then met a silent
// or a closed connection. Such a request is not sent again, and the author is told that it may have arrived. One
// that does not act is only as lost as its connection.
HttpReply::Failure Judged(const HttpRequest::State& state, QNetworkReply::NetworkError error, int status) {
    const HttpReply::Failure kind = Kind(error, status);
    if (state.aborted && !state.gaveUp)
        return kind;
    if (!state.acts)
        return kind == HttpReply::Failure::MayHaveArrived ? HttpReply::Failure::Other : kind;
    const bool open = kind == HttpReply::Failure::Timeout || error == QNetworkReply::RemoteHostClosedError;
    return state.sent && open ? HttpReply::Failure::MayHaveArrived : kind;
}

bool SameOrigin(const QUrl& a, const QUrl& b) {
    const int port = a.scheme() == u"https" ? 443 : 80;
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(port) == b.port(port);
}

// Sends the request and ties the reply's end to the shared state, which outlives the HttpRequest only while Qt
// still holds the reply.
std::shared_ptr<HttpRequest::State> Send(HttpRequest::Effect effect, const QString& invalid, const QUrl& url,
                                         const std::function<QNetworkReply*()>& send) {
    auto state = std::make_shared<HttpRequest::State>();
    state->acts = effect == HttpRequest::Effect::Acts;
    state->lastActivity = Scheduler::Instance().Now();
    const QString host = url.host().isEmpty() ? url.scheme() : url.host();
    if (!invalid.isEmpty() || !url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http")) {
        state->reply.error = invalid.isEmpty() ? u"The address is not a web address (" + host + u')' : invalid;
        state->reply.failure = HttpReply::Failure::Other;
        state->done = true;
        state->finished.Fire();
        return state;
    }
    QNetworkReply* reply = send();
    QObject::connect(reply, &QObject::destroyed, reply->manager(), &QObject::deleteLater);
    state->network = reply;
    const auto moved = [weak = std::weak_ptr(state)] {
        if (const auto state = weak.lock())
            state->lastActivity = Scheduler::Instance().Now();
    };
    const auto sent = [weak = std::weak_ptr(state)] {
        if (const auto state = weak.lock())
            state->sent = true;
    };
    // A request without a body shows no progress of its own: it goes out as soon as its connection is secured, and
    // an answer that began shows it too.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [moved, sent](qint64 bytes, qint64) {
        moved();
        if (bytes > 0)
            sent();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, sent] {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            sent();
    });
#if QT_CONFIG(ssl)
    QObject::connect(reply, &QNetworkReply::encrypted, reply, sent);
#endif
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [moved, sent](qint64 bytes, qint64) {
        moved();
        if (bytes > 0)
            sent();
    });
    QObject::connect(reply, &QNetworkReply::requestSent, reply, sent);
    // Another origin's answer is not the server's: the redirect fails before anything of it is read.
    QObject::connect(reply, &QNetworkReply::redirected, reply,
                     [weak = std::weak_ptr(state), reply, url](const QUrl& to) {
                         if (SameOrigin(url, url.resolved(to))) {
                             Q_EMIT reply->redirectAllowed();
                             return;
                         }
                         if (const auto state = weak.lock())
                             state->redirectedAway = true;
                         reply->abort();
                     });
    QObject::connect(reply, &QNetworkReply::finished, reply, [weak = std::weak_ptr(state), reply, host] {
        reply->deleteLater();
        const auto state = weak.lock();
        if (!state || state->done)
            return;
        auto& result = state->reply;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->isOpen()) // an aborted reply is closed already
            result.bytes = reply->readAll();
        if (state->redirectedAway) {
            result.bytes.clear();
            result.failure = HttpReply::Failure::Redirected;
            result.error =
                u"The server redirected the request to another address, which was not followed (" + host + u')';
            qCInfo(logNet).noquote() << "A request failed: " + result.error;
        } else if (reply->error() != QNetworkReply::NoError) {
            const QByteArray phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
            const QNetworkReply::NetworkError error = state->gaveUp ? QNetworkReply::TimeoutError : reply->error();
            result.failure = Judged(*state, error, result.status);
            result.error = Reason(error, result.status, phrase, state->aborted);
            if (result.failure == HttpReply::Failure::MayHaveArrived && error != QNetworkReply::ContentReSendError)
                result.error += u"; the request may have arrived";
            result.error += u" (" + host + u')';
            qCInfo(logNet).noquote() << "A request failed: " + result.error;
        }
        state->done = true;
        state->network = nullptr;
        state->finished.Fire();
    });
    return state;
}
} // namespace

namespace {
// Sends a request whose body goes out once (see OnceBody); an empty body is sent as no body at all.
QNetworkReply* SendOnce(QNetworkRequest request, const QByteArray& verb, const QByteArray& body) {
    // With its length known the body is not buffered, and so cannot be rewound.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    auto* device = new OnceBody(body);
    QNetworkReply* reply = NewManager()->sendCustomRequest(request, verb, device);
    device->setParent(reply);
    return reply;
}

QNetworkReply* PostOnce(const QNetworkRequest& request, const QByteArray& body) {
    return SendOnce(request, "POST", body);
}
} // namespace

HttpRequest HttpRequest::Get(const QUrl& url, const HttpHeaders& headers, Effect effect) {
    QString invalid;
    const QNetworkRequest request = MakeRequest(url, headers, &invalid);
    // A read that acts (a mail sent, a session ended) carries an empty body that cannot be read twice, so that the
    // network layer cannot send it again behind the author's back.
    return HttpRequest(Send(effect, invalid, url, [&] {
        return effect == Effect::Acts ? SendOnce(request, "GET", {}) : NewManager()->get(request);
    }));
}

namespace {

QByteArray MultipartBody(const QByteArray& boundary, const HttpFields& fields, const std::vector<HttpPart>& parts) {
    QByteArray body;
    for (const auto& [name, value] : fields)
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=" + Quoted(name) + "\r\n\r\n" +
                value.toUtf8() + "\r\n";
    for (const auto& file : parts) {
        QByteArray type = file.mimeType.toUtf8();
        if (!IsSafeHeaderText(type))
            type = "application/octet-stream";
        body += "--" + boundary + "\r\nContent-Type: " + type +
                "\r\nContent-Disposition: form-data; name=" + Quoted(file.name) +
                "; filename=" + Quoted(file.fileName) + "\r\n\r\n" + file.data + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}
} // namespace

HttpRequest HttpRequest::PostForm(const QUrl& url, const HttpFields& fields, const HttpHeaders& headers,
                                  Effect effect) {
    QString invalid;
    QNetworkRequest request = MakeRequest(url, headers, &invalid);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    const QByteArray body = FormEncoded(fields);
    return HttpRequest(Send(effect, invalid, url, [&] { return PostOnce(request, body); }));
}

HttpRequest HttpRequest::PostEmpty(const QUrl& url, const HttpHeaders& headers, Effect effect) {
    QString invalid;
    const QNetworkRequest request = MakeRequest(url, headers, &invalid);
    return HttpRequest(Send(effect, invalid, url, [&] { return PostOnce(request, {}); }));
}

HttpRequest HttpRequest::PostMultipart(const QUrl& url, const HttpFields& fields, const std::vector<HttpPart>& parts,
                                       const HttpHeaders& headers, Effect effect) {
    QString invalid;
    QNetworkRequest request = MakeRequest(url, headers, &invalid);
    // A boundary that no body holds, since the bodies are known before it is chosen.
    QByteArray boundary;
    do
        boundary = "quillmere-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    while (
        std::any_of(parts.begin(), parts.end(), [&](const HttpPart& part) { return part.data.contains(boundary); }) ||
        std::any_of(fields.begin(), fields.end(), [&](const auto& field) { return field.second.contains(boundary); }));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("multipart/form-data; boundary=" + boundary));
    const QByteArray body = MultipartBody(boundary, fields, parts);
    return HttpRequest(Send(effect, invalid, url, [&] { return PostOnce(request, body); }));
}
