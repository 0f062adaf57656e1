/*
 * Sorts an HTTP answer into one of four kinds and words the failures for the author. Classify goes
 * from the least readable answer to the most, so the record is filled only for Refused and
 * Accepted. FailureMessage then picks the most specific text it has: the app's own explanation,
 * the service's, the transport's reason, or a general one.
 */
#include "account/ServiceReply.h"

#include "shell/text/CLocalisationManager.h"

#include <QJsonDocument>
#include <QJsonParseError>

QString ServiceReply::PleaseTryAgain() {
    const QString tag = QStringLiteral("Please try again");
    const QString text = CLocalisationManager::GetText(tag, true);
    return text.isEmpty() ? tag : text;
}

ServiceReply ServiceReply::Classify(const HttpReply& reply, bool okOptional) {
    ServiceReply result;
    result.transportError = reply.error;
    result.failure = reply.failure;
    // An error without a reason becomes Other, so `failure` is not None whenever transportError
    // holds text.
    if (!reply.error.isEmpty() && result.failure == HttpReply::Failure::None)
        result.failure = HttpReply::Failure::Other;
    result.body = reply.bytes;
    // A body of blanks alone counts as no reply, though HasText is still true for it.
    if (reply.bytes.trimmed().isEmpty()) {
        result.kind = Kind::NoReply;
        return result;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(reply.bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        result.kind = Kind::NoRecord;
        return result;
    }
    result.record = document.object();
    const QJsonValue error = result.record.value(u"error");
    if (error.isString())
        result.error = error.toString();
    const QJsonValue ok = result.record.value(u"ok");
    // okOptional excuses only a missing or null "ok". One of another type, such as the text
    // "true", is refused either way.
    const bool accepted = ok.isBool() ? ok.toBool() : (ok.isUndefined() || ok.isNull()) && okOptional;
    // A transport error overrules the record: a status of 500 with "ok": true is Refused, yet its
    // record and error text stay available.
    result.kind = accepted && reply.error.isEmpty() ? Kind::Accepted : Kind::Refused;
    return result;
}

namespace {
QString Text(const char* tag) {
    return CLocalisationManager::GetText(QString::fromLatin1(tag));
}

QString TransportReason(HttpReply::Failure failure) {
    switch (failure) {
    case HttpReply::Failure::NoConnection:
        return Text("UI_Net_No_Connection");
    case HttpReply::Failure::Timeout:
        return Text("UI_Net_Timeout");
    case HttpReply::Failure::ServerError:
        return Text("UI_Net_Service_Error");
    case HttpReply::Failure::Insecure:
        return Text("UI_Net_Insecure");
    case HttpReply::Failure::MayHaveArrived:
        return Text("UI_Net_May_Have_Arrived");
    case HttpReply::Failure::Redirected:
        return Text("UI_Net_Redirected");
    case HttpReply::Failure::None:
    case HttpReply::Failure::Other:
        break;
    }
    return Text("UI_Net_Failed");
}
} // namespace

QString ServiceReply::FailureMessage() const {
    if (!explanation.isEmpty())
        return explanation;
    const bool transportFailed = !transportError.isEmpty();
    switch (kind) {
    case Kind::NoReply: // an answer without a body came, which is no more readable than a garbled one
    case Kind::NoRecord:
        // The request to try again belongs to the unreadable case alone; a transport reason is
        // given without it.
        return transportFailed ? TransportReason(failure) : Text("UI_Service_Unreadable") + u' ' + PleaseTryAgain();
    case Kind::Refused:
        // Trimming serves only the test, so blank text falls through to a general reason while
        // real text is returned unchanged.
        if (!error.trimmed().isEmpty())
            return error;
        return transportFailed ? TransportReason(failure) : Text("UI_Service_Refused");
    case Kind::Accepted:
        break;
    }
    return {};
}
