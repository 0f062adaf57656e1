#pragma once
#include "platform/Routine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <memory>
#include <utility>
#include <vector>

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;
using HttpFields = QList<std::pair<QString, QString>>;

/// One file of a multipart form.
struct HttpPart {
    QString name;
    QByteArray data;
    QString fileName;
    QString mimeType = QStringLiteral("application/octet-stream");
};

/// What came back. The body is kept whatever the status, since services explain their refusals in it.
struct HttpReply {
    /// What kind of failure `error` describes, so that a caller can tell the author why in the author's language.
    enum class Failure {
        None,
        NoConnection,   // refused, host unknown, network down, or the server closed before any answer
        Timeout,        // no progress for the stall time
        ServerError,    // a status of 400 or more
        Insecure,       // the certificate could not be verified, or a redirect to an insecure address
        MayHaveArrived, // a request that acts went out, then its connection closed or its time ran out
        Redirected,     // the server sent the request to another origin, which is not followed
        Other,
    };

    int status = 0; // 0 when no answer arrived
    QByteArray bytes;
    /// Empty on success. Names the host but never the whole address, whose query can carry secrets. For the log:
    /// English and technical.
    QString error;
    Failure failure = Failure::None;

    bool Succeeded() const { return error.isEmpty(); }
    QString Text() const { return QString::fromUtf8(bytes); }
};

/// One HTTP request in flight, on connections of its own that no later request reuses. Certificates are always
/// validated, and redirects are followed only within the address's own origin (scheme, host and port): any other
/// fails, unread. A routine waits for it with `co_await request.Finished()`; destroying the request aborts it.
class HttpRequest {
public:
    /// Whether the server acts on a request, so that a second copy could do harm. Such a request goes out once,
    /// whatever its method, and when it went out and met a closed or silent connection it fails as one that may
    /// have arrived. Any other may be asked for again: its failures say what happened to the connection.
    enum class Effect { None, Acts };

    static HttpRequest Get(const QUrl& url, const HttpHeaders& headers = {}, Effect effect = Effect::None);
    /// An application/x-www-form-urlencoded POST, every character outside the unreserved set percent-encoded.
    static HttpRequest PostForm(const QUrl& url, const HttpFields& fields, const HttpHeaders& headers = {},
                                Effect effect = Effect::Acts);
    /// A POST with neither a body nor a content type.
    static HttpRequest PostEmpty(const QUrl& url, const HttpHeaders& headers = {}, Effect effect = Effect::Acts);
    static HttpRequest PostMultipart(const QUrl& url, const HttpFields& fields, const std::vector<HttpPart>& parts,
                                     const HttpHeaders& headers = {}, Effect effect = Effect::Acts);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// Fires once the reply is complete, failed or aborted.
    Signal Finished() const;
    bool Done() const;
    const HttpReply& Reply() const;
    /// The scheduler's time when the request was sent or last moved a byte either way, for callers that give up on
    /// a silent server by the routines' clock.
    double LastActivity() const;
    void Abort();
    /// Aborts the request as one that waited too long: it fails as a time-out, or as a POST that may have arrived.
    void GiveUp();

    /// The address with these fields appended to its query, every character outside the unreserved set
    /// percent-encoded, so that a "+" or "&" in a value arrives as itself.
    static QUrl WithQuery(const QUrl& url, const HttpFields& fields);

    /// Seconds without any progress after which a request fails; 30 unless changed.
    static void SetStallTimeout(double seconds);

    struct State;

private:
    explicit HttpRequest(std::shared_ptr<State> state) : state(std::move(state)) {}
    std::shared_ptr<State> state;
};
