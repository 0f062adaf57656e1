#include "platform/Http.h"
#include "support/TestEnvironment.h"

#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {
/// A one-request-at-a-time HTTP server on 127.0.0.1 that records what it was sent and answers as told.
class LocalServer {
public:
    LocalServer() {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                    stale.remove(socket);
                    socket->deleteLater();
                });
            }
        });
    }

    QUrl Url(const QString& pathAndQuery) const {
        return QUrl(u"http://127.0.0.1:" + QString::number(server.serverPort()) + pathAndQuery);
    }

    QByteArray status = "200 OK";
    QByteArray body = "hello";
    bool answer = true;
    bool hangUp = false;     // closes the connection once a request has arrived, without answering
    bool halfAnswer = false; // sends the head and a part of the body, then closes the connection
    bool twice = false;      // keeps connections open and answers "answer N" twice: the copy before the next answer
    QByteArray head;         // request line and headers of the last request
    QByteArray requestBody;  // its body
    int requests = 0;

private:
    void Read(QTcpSocket* socket) {
        QByteArray& buffer = buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        qsizetype length = 0;
        for (const QByteArray& line : buffer.left(end).split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (buffer.size() < end + 4 + length)
            return;
        head = buffer.left(end);
        requestBody = buffer.mid(end + 4, length);
        buffers.remove(socket);
        ++requests;
        if (hangUp) {
            socket->abort();
            return;
        }
        if (!answer)
            return;
        if (halfAnswer) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
            socket->disconnectFromHost();
            return;
        }
        if (twice) {
            const QByteArray numbered = "answer " + QByteArray::number(requests);
            const QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(numbered.size()) +
                                      "\r\nConnection: keep-alive\r\n\r\n" + numbered;
            socket->write(stale.take(socket) + answer);
            stale.insert(socket, answer);
            return;
        }
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QHash<QTcpSocket*, QByteArray> stale; // before the server, whose sockets use it as they go
    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> buffers;
};

// A self-signed certificate for 127.0.0.1, made for this test alone: no one vouches for it.
const char* selfSignedCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUeACsVQ+67VdTi+QGz6euVTRbGmwwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTAxMDU1NFoYDzIxMjYxMjA1
MDEwNTU0WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAATuElVZGPGPCuahDMwparQ90dumvTjNPODd56m0uDTswyMvxU3h+WZw
GK4+X5IWErrqLNienq++FYeuwqmUM3tYo2QwYjAdBgNVHQ4EFgQU941oFKFYDzZT
ZKwB6Jbn8LhQlB8wHwYDVR0jBBgwFoAU941oFKFYDzZTZKwB6Jbn8LhQlB8wDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQDezKScOveOiXNYzxsZ3f8UYAe+y1BQc4oxftCzqZdpMgIhAMJYefdu4VHJrh2v
Hd/mfHOx6LdfrmRxdH7ncW1HQZOv
-----END CERTIFICATE-----)";
const char* selfSignedKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg20aa8IVEIoCfEz6o
WlUZNh1zKUqyhd1DJeS2/OXH03+hRANCAATuElVZGPGPCuahDMwparQ90dumvTjN
PODd56m0uDTswyMvxU3h+WZwGK4+X5IWErrqLNienq++FYeuwqmUM3tY
-----END PRIVATE KEY-----)";

HttpReply Wait(HttpRequest& request) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return request.Done(); }, 10000));
    return request.Reply();
}

Routine Fetch(QUrl url, HttpReply* out) {
    HttpRequest request = HttpRequest::Get(url, {{"X-Session", "abc123"}});
    co_await request.Finished();
    *out = request.Reply();
}
} // namespace

TEST(Http, ARoutineAwaitsAGetWithItsHeaders) {
    LocalServer server;
    HttpReply reply;
    Routine routine = Fetch(server.Url("/account/info?x=1"), &reply);
    EXPECT_FALSE(routine.Done());
    ASSERT_TRUE(QTest::qWaitFor([&] { return routine.Done(); }, 10000));
    EXPECT_TRUE(reply.Succeeded()) << reply.error.toStdString();
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.bytes, "hello");
    EXPECT_EQ(reply.Text(), "hello");
    EXPECT_TRUE(server.head.startsWith("GET /account/info?x=1 HTTP/1.1\r\n"));
    EXPECT_TRUE(server.head.contains("\r\nX-Session: abc123")) << server.head.constData();
}

TEST(Http, FormFieldsArePercentEncodedWholly) {
    LocalServer server;
    HttpRequest request = HttpRequest::PostForm(
        server.Url("/account/login"), {{"email", "a+b@example.org"}, {"password", "p&ss=wörd 1"}, {"empty", ""}});
    EXPECT_TRUE(Wait(request).Succeeded());
    EXPECT_TRUE(server.head.startsWith("POST /account/login "));
    EXPECT_TRUE(server.head.contains("Content-Type: application/x-www-form-urlencoded"));
    EXPECT_EQ(server.requestBody, "email=a%2Bb%40example.org&password=p%26ss%3Dw%C3%B6rd%201&empty=");
}

TEST(Http, QueryFieldsArriveAsThemselves) {
    LocalServer server;
    const QUrl url =
        HttpRequest::WithQuery(server.Url("/morbex/scenarios?type=icon"), {{"sid", "a+b/c=d&e f"}, {"id", "7"}});
    HttpRequest request = HttpRequest::Get(url);
    EXPECT_TRUE(Wait(request).Succeeded());
    EXPECT_TRUE(server.head.startsWith("GET /morbex/scenarios?type=icon&sid=a%2Bb%2Fc%3Dd%26e%20f&id=7 HTTP/1.1"))
        << server.head.constData();
}

TEST(Http, MultipartCarriesFieldsAndFiles) {
    LocalServer server;
    const QByteArray png("\x89PNG\r\n\x1a\n\x00\x01", 10);
    HttpRequest request = HttpRequest::PostMultipart(server.Url("/upload"), {{"id", "42"}},
                                                     {{"data", png, "my \"icon\"\r\n.png", "image/png"}});
    EXPECT_TRUE(Wait(request).Succeeded());
    EXPECT_TRUE(server.head.contains("Content-Type: multipart/form-data; boundary=")) << server.head.constData();
    const QByteArray& body = server.requestBody;
    EXPECT_TRUE(body.contains("Content-Disposition: form-data; name=\"id\"\r\n\r\n42\r\n")) << body.constData();
    // A file name cannot break out of its header.
    EXPECT_TRUE(body.contains("form-data; name=\"data\"; filename=\"my \\\"icon\\\".png\"")) << body.constData();
    EXPECT_TRUE(body.contains("Content-Type: image/png"));
    EXPECT_TRUE(body.contains(png));
}

TEST(Http, FailuresKeepTheBodyAndNeverShowTheQuery) {
    LocalServer server;
    server.status = "404 Not Found";
    server.body = R"({"error":"no such scenario"})";
    HttpRequest missing = HttpRequest::Get(server.Url("/scenarios?sid=SECRET-SESSION"));
    const HttpReply notFound = Wait(missing);
    EXPECT_FALSE(notFound.Succeeded());
    EXPECT_EQ(notFound.status, 404);
    EXPECT_EQ(notFound.bytes, server.body);
    EXPECT_EQ(notFound.error, "The server answered 404 Not Found (127.0.0.1)");

    // A port nobody listens on: take one from a server and close it.
    QUrl closed;
    {
        LocalServer gone;
        closed = gone.Url("/x?sid=SECRET-SESSION");
    }
    HttpRequest refused = HttpRequest::Get(closed);
    const HttpReply noAnswer = Wait(refused);
    EXPECT_FALSE(noAnswer.Succeeded());
    EXPECT_EQ(noAnswer.status, 0);
    EXPECT_EQ(noAnswer.error, "The connection was refused (127.0.0.1)");

    for (const auto& message : testenv::Messages())
        EXPECT_FALSE(message.contains("SECRET")) << message.toStdString();
}

TEST(Http, RefusesWhatCannotBeSentSafely) {
    LocalServer server;
    HttpRequest injected = HttpRequest::Get(server.Url("/"), {{"X-Session", "abc\r\nX-Evil: 1"}});
    EXPECT_TRUE(injected.Done());
    EXPECT_EQ(injected.Reply().error, "The request has an invalid header: X-Session");
    HttpRequest file = HttpRequest::Get(QUrl("file:///etc/passwd"));
    EXPECT_TRUE(file.Done());
    EXPECT_FALSE(file.Reply().Succeeded());
    QTest::qWait(50);
    EXPECT_EQ(server.requests, 0);
}

TEST(Http, AStalledOrAbandonedRequestEnds) {
    LocalServer server;
    server.answer = false;
    HttpRequest::SetStallTimeout(0.2);
    HttpRequest stalled = HttpRequest::Get(server.Url("/slow"));
    EXPECT_EQ(Wait(stalled).error, "The server stopped answering (127.0.0.1)");
    HttpRequest::SetStallTimeout(30);

    HttpRequest cancelled = HttpRequest::Get(server.Url("/slow"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests == 2; }, 10000));
    cancelled.Abort();
    EXPECT_TRUE(cancelled.Done());
    EXPECT_EQ(cancelled.Reply().error, "The request was cancelled (127.0.0.1)");

    // Dropped while in flight, with a routine waiting on it: nothing is left behind to call back.
    HttpReply reply;
    {
        Routine waiting = Fetch(server.Url("/slow"), &reply);
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests == 3; }, 10000));
    }
    QTest::qWait(50);
    EXPECT_EQ(reply.status, 0);
    EXPECT_TRUE(reply.bytes.isEmpty());
}

// The network layer would send the request again on a new connection; a POST that may have arrived must not be.
TEST(Http, AConnectionClosedBeforeTheAnswerSendsAPostOnce) {
    LocalServer server;
    server.hangUp = true;
    HttpRequest form = HttpRequest::PostForm(server.Url("/account/login"), {{"email", "a@example.org"}});
    EXPECT_EQ(Wait(form).error, "The connection closed before the server answered; the request may have arrived, "
                                "so it was not sent again (127.0.0.1)");
    EXPECT_EQ(server.requests, 1);
    HttpRequest multipart =
        HttpRequest::PostMultipart(server.Url("/upload"), {{"id", "7"}}, {{"data", QByteArray(300000, '#'), "a.zip"}});
    EXPECT_FALSE(Wait(multipart).Succeeded());
    EXPECT_EQ(server.requests, 2);
    EXPECT_EQ(server.requestBody.count('#'), 300000);
    HttpRequest empty = HttpRequest::PostEmpty(server.Url("/erase?sid=x"));
    EXPECT_FALSE(Wait(empty).Succeeded());
    EXPECT_EQ(server.requests, 3);
    EXPECT_FALSE(server.head.contains("Content-Type")) << server.head.constData();
}

// A request that acts (every POST unless told otherwise, a GET when told) and went out, then met a silent or a
// closed connection, may have been acted on: it says so and is not sent again. Any other says what happened.
TEST(Http, ARequestThatActsAndMayHaveArrivedSaysSo) {
    struct Case {
        const char* name;
        void (*set)(LocalServer&);
    };
    const std::vector<Case> cases = {
        {"silent", [](LocalServer& s) { s.answer = false; }},
        {"closed", [](LocalServer& s) { s.hangUp = true; }},
        {"half an answer", [](LocalServer& s) { s.halfAnswer = true; }},
    };
    HttpRequest::SetStallTimeout(0.3);
    using Effect = HttpRequest::Effect;
    struct Kind {
        const char* name;
        std::function<HttpRequest(LocalServer&)> make;
        bool acts;
    };
    const std::vector<Kind> kinds = {
        {"GET", [](LocalServer& s) { return HttpRequest::Get(s.Url("/list")); }, false},
        {"GET that acts", [](LocalServer& s) { return HttpRequest::Get(s.Url("/mail"), {}, Effect::Acts); }, true},
        {"POST",
         [](LocalServer& s) {
             return HttpRequest::PostForm(s.Url("/store"), {{"id", "7"}});
         },
         true},
        {"POST that does not act",
         [](LocalServer& s) {
             return HttpRequest::PostForm(s.Url("/login"), {{"id", "7"}}, {}, Effect::None);
         },
         false},
    };
    for (const Case& c : cases) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(std::string(c.name) + ", " + kind.name);
            LocalServer server;
            c.set(server);
            HttpRequest request = kind.make(server);
            const HttpReply reply = Wait(request);
            EXPECT_FALSE(reply.Succeeded());
            // Silent servers are given up on by the stall time, which cannot tell whether a bodiless request went
            // out.
            const bool sentForSure = kind.acts && (std::string(kind.name) == "POST" || c.set != cases[0].set);
            if (sentForSure) {
                EXPECT_EQ(reply.failure, HttpReply::Failure::MayHaveArrived) << reply.error.toStdString();
            }
            if (!kind.acts) {
                EXPECT_NE(reply.failure, HttpReply::Failure::MayHaveArrived) << reply.error.toStdString();
            }
            if (kind.acts) {
                EXPECT_EQ(server.requests, 1);
            }
        }
    }
    HttpRequest::SetStallTimeout(30);

    // Given up by its caller's clock, the same: a read timed out, a POST that went out may have arrived.
    LocalServer silent;
    silent.answer = false;
    HttpRequest read = HttpRequest::Get(silent.Url("/list"));
    HttpRequest post = HttpRequest::PostMultipart(silent.Url("/store"), {}, {{"data", "{}", "data.dat"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.requests == 2; }, 10000));
    read.GiveUp();
    post.GiveUp();
    EXPECT_EQ(read.Reply().failure, HttpReply::Failure::Timeout);
    EXPECT_EQ(read.Reply().error, "The server did not answer in time (127.0.0.1)");
    EXPECT_EQ(post.Reply().failure, HttpReply::Failure::MayHaveArrived);
    EXPECT_EQ(post.Reply().error, "The server did not answer in time; the request may have arrived (127.0.0.1)");
}

// A server that answers twice on a connection that it keeps open: no request of any kind reads an answer that
// was left over from an earlier one.
TEST(Http, EachRequestReadsOnlyItsOwnAnswer) {
    LocalServer server;
    server.twice = true;
    const std::vector<std::function<HttpRequest()>> kinds = {
        [&] { return HttpRequest::Get(server.Url("/list")); },
        [&] {
            return HttpRequest::PostForm(server.Url("/login"), {{"email", "a@example.org"}});
        },
        [&] {
            return HttpRequest::PostMultipart(server.Url("/store"), {}, {{"data", "{}", "data.dat"}});
        },
        [&] { return HttpRequest::PostEmpty(server.Url("/erase")); },
    };
    for (int round = 0; round < 2; ++round) {
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            SCOPED_TRACE(kind);
            HttpRequest request = kinds[kind]();
            const HttpReply reply = Wait(request);
            EXPECT_TRUE(reply.Succeeded()) << reply.error.toStdString();
            EXPECT_EQ(reply.bytes, QByteArray("answer " + QByteArray::number(server.requests)));
        }
    }
    EXPECT_EQ(server.requests, 8);
}

TEST(Http, AnUntrustedCertificateIsRefused) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(QByteArray(selfSignedCertificate)));
    tls.setPrivateKey(QSslKey(QByteArray(selfSignedKey), QSsl::Ec));
    QSslServer server;
    server.setSslConfiguration(tls);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    bool requested = false;
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [&] { requested = true; });
    });
    HttpRequest request =
        HttpRequest::Get(QUrl(u"https://127.0.0.1:" + QString::number(server.serverPort()) + u"/account?sid=SECRET"));
    const HttpReply reply = Wait(request);
    EXPECT_EQ(reply.error, "The secure connection failed: the server's certificate could not be verified (127.0.0.1)");
    EXPECT_FALSE(requested);
}
