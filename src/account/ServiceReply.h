#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "platform/Http.h"

/// One answer of the account service, read the same way for every request: what the transport said, the text, the
/// JSON record in it and whether the service accepted. Its messages never hold an address, a form or a secret.
struct ServiceReply {
    enum class Kind {
        NoReply,  // nothing came back, or an answer without a body
        NoRecord, // text that holds no JSON object, such as an error page
        Refused,  // a record whose "ok" is false, or any reply with a transport error
        Accepted,
    };

    Kind kind = Kind::NoReply;
    /// A network or TLS failure, a time-out or a status of 400 or more; empty when the exchange succeeded. For the
    /// log: the author is told `failure`'s reason in the author's language.
    QString transportError;
    HttpReply::Failure failure = HttpReply::Failure::None;
    /// The author's text of a request that the app refused to send itself, which FailureMessage gives as it is.
    QString explanation;
    QByteArray body;
    QJsonObject record;
    /// The service's own explanation of a refusal.
    QString error;

    /// `okOptional`: a record without "ok" counts as accepted, for requests whose replies may leave it out.
    static ServiceReply Classify(const HttpReply& reply, bool okOptional);

    bool IsAccepted() const { return kind == Kind::Accepted; }
    bool HasText() const { return !body.isEmpty(); }
    bool HasRecord() const { return kind == Kind::Refused ? !record.isEmpty() : kind == Kind::Accepted; }
    /// What the author reads about a failed reply, in the author's language, with no address or raw error in it;
    /// never empty. The service's own explanation of a refusal is given as the service wrote it.
    QString FailureMessage() const;
    /// The text of the "Please try again" tag, or the tag itself before any language is loaded.
    static QString PleaseTryAgain();
};
