/*
 * Turns a ServiceCall and its values into an HTTP request and delivers the classified answer as a
 * ServiceReply. A fixed table gives the method, path, query names and flags of each call; Exchange
 * reads its row, builds the address and hands the request to Await, which runs it beside a
 * watchdog for stalls. Fetch skips the table and loads an address supplied by the service. Local
 * failures arrive as a ServiceReply as well, so callers have one path to check.
 */
#include "account/VextorWebRequest.h"

#include "account/AccountService.h"
#include "platform/Log.h"
#include "shell/text/CLocalisationManager.h"

#include <array>

namespace {
using Method = ServiceCallRow::Method;
constexpr auto None = HttpRequest::Effect::None;
constexpr auto Acts = HttpRequest::Effect::Acts;

// Row looks a call up by its number, so the rows must stand in the order of the ServiceCall
// enumerators. In the query lists, a name with "=" is sent as it stands and the others take the
// caller's values in turn.
const std::array<ServiceCallRow, 14>& Table() {
    static const std::array<ServiceCallRow, 14> table{{
        {Method::PostForm, None, "account/login", {}},
        {Method::PostForm, None, "account/login", {}},
        {Method::PostForm, Acts, "account/register", {}},
        {Method::Get, Acts, "account/forgot", {"email"}},
        {Method::Get, Acts, "account/reconfirm", {"email"}},
        {Method::Get, Acts, "account/logout", {"email"}, true, true},
        {Method::PostEmpty, Acts, "account/erasure/erase", {"sid"}, false, true},
        {Method::Get, None, "morbex/scenarios/creator/info", {"sid"}, true, true},
        {Method::Get, None, "morbex/scenarios", {"uid", "sid", "full=1", "from"}, true, true},
        {Method::PostMultipart, Acts, "morbex/scenarios", {"sid"}},
        {Method::PostMultipart, Acts, "morbex/scenarios", {"type=data", "sid", "id"}},
        {Method::PostMultipart, Acts, "morbex/scenarios", {"type=icon", "sid", "id"}},
        {Method::PostForm, Acts, "morbex/scenarios_delete", {"sid"}},
        {Method::PostForm, None, "morbex/scenarios_download", {"id"}, true, true},
    }};
    return table;
}

// Waits for a request while it moves bytes; after STALL_SECONDS of silence it gives the request up.
Routine Watch(HttpRequest* request) {
    for (;;) {
        const double idle = Scheduler::Instance().Now() - request->LastActivity();
        if (idle >= AccountService::STALL_SECONDS) {
            request->GiveUp();
            co_return;
        }
        // Sleeps only for what is left: with a limit of 30 seconds and the last byte 10 seconds
        // ago, it looks again in 20. Bytes that arrive meanwhile shorten idle and extend the wait.
        co_await Seconds(AccountService::STALL_SECONDS - idle);
    }
}

// The request lives in this coroutine's frame and the watchdog holds a pointer to it, so the
// watchdog is cancelled before the frame ends.
Routine Await(HttpRequest request, bool okOptional, ServiceReply* out) {
    Routine watchdog = Watch(&request);
    co_await request.Finished();
    watchdog.Cancel();
    *out = ServiceReply::Classify(request.Reply(), okOptional);
}

Routine Failed(QString message, ServiceReply* out) {
    HttpReply reply;
    reply.error = message;
    *out = ServiceReply::Classify(reply, false);
    // Set after Classify, whose result replaces the whole reply. WhatReached reads a filled
    // explanation as a sign that nothing was sent.
    out->explanation = std::move(message);
    co_return;
}
} // namespace

const ServiceCallRow& VextorWebRequest::Row(ServiceCall call) {
    return Table()[std::size_t(call)];
}

// With the values 42, abc and 20, the names uid, sid, full=1 and from give
// "?uid=42&sid=abc&full=1&from=20". Values are percent-encoded, so "a&b" becomes "a%26b" and
// cannot start another parameter. A missing value is sent empty.
QUrl VextorWebRequest::Address(ServiceCall call, const QStringList& queryValues) {
    const ServiceCallRow& row = Row(call);
    QString query;
    qsizetype next = 0;
    for (const QString& name : row.query) {
        query += query.isEmpty() ? u'?' : u'&';
        if (name.contains(u'=')) {
            query += name;
            continue;
        }
        const QString value = next < queryValues.size() ? queryValues[next] : QString();
        ++next;
        query += name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    return AccountService::Address(row.path + query);
}

HttpHeaders VextorWebRequest::GetHeaders(HttpHeaders headers) {
    headers.emplaceBack(QByteArrayLiteral("User-Agent"), QByteArrayLiteral("quill mere android"));
    headers.emplaceBack(QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json"));
    return headers;
}

HttpRequest VextorWebRequest::GetRequest(const QUrl& url) {
    return HttpRequest::Get(url, GetHeaders());
}

HttpRequest VextorWebRequest::PostRequest(const QUrl& url, const HttpFields& form, const std::vector<HttpPart>& parts,
                                          const HttpHeaders& headers) {
    if (parts.empty())
        return HttpRequest::PostForm(url, form, headers);
    return HttpRequest::PostMultipart(url, form, parts, headers);
}

// Not a coroutine itself: it builds the request at once and returns the routine that waits for it.
// The caller must keep out alive until that routine has finished.
Routine VextorWebRequest::Exchange(ServiceCall call, ServiceCallArgs args, ServiceReply* out) {
    const ServiceCallRow& row = Row(call);
    const QUrl url = Address(call, args.query);
    if (!url.isValid())
        return Failed(AccountService::NotSetUpMessage(), out);
    AccountService::TrustExtraAuthority();
    HttpRequest::SetStallTimeout(AccountService::STALL_SECONDS);
    const HttpHeaders headers = row.commonHeaders ? GetHeaders() : HttpHeaders{};
    switch (row.method) {
    case Method::Get:
        return Await(HttpRequest::Get(url, headers, row.effect), row.okOptional, out);
    case Method::PostForm:
        return Await(HttpRequest::PostForm(url, args.form, headers, row.effect), row.okOptional, out);
    case Method::PostMultipart:
        return Await(HttpRequest::PostMultipart(url, args.form, args.parts, headers, row.effect), row.okOptional, out);
    case Method::PostEmpty:
        return Await(HttpRequest::PostEmpty(url, headers, row.effect), row.okOptional, out);
    }
    return Failed(AccountService::NotSetUpMessage(), out);
}

Routine VextorWebRequest::Fetch(QUrl url, ServiceReply* out) {
    // The address comes out of a service reply, so anything but https with a host is turned down
    // before a request is made.
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty()) {
        qCInfo(logAccount) << "The service handed out an address that is not https; it is not fetched";
        return Failed(CLocalisationManager::GetText(QStringLiteral("UI_Service_Insecure_Address")), out);
    }
    AccountService::TrustExtraAuthority();
    return Await(GetRequest(url), true, out);
}
