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
    result.body = reply.bytes;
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
    const bool accepted = ok.isBool() ? ok.toBool() : (ok.isUndefined() || ok.isNull()) && okOptional;
    result.kind = accepted && reply.error.isEmpty() ? Kind::Accepted : Kind::Refused;
    return result;
}

QString ServiceReply::FailureMessage() const {
    switch (kind) {
    case Kind::NoReply:
        return transportError.isEmpty() ? QStringLiteral("The account service did not answer. Please try again.")
                                        : transportError;
    case Kind::NoRecord:
        return transportError.isEmpty() ? PleaseTryAgain() : transportError;
    case Kind::Refused:
        if (!error.trimmed().isEmpty())
            return error;
        return transportError.isEmpty() ? QStringLiteral("The account service refused the request.") : transportError;
    case Kind::Accepted:
        break;
    }
    return {};
}
