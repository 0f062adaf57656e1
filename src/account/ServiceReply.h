#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "platform/Http.h"

/// One answer of the account service, read the same way for every request: what the transport said, the text, the
/// JSON record in it and whether the service accepted. Its messages never hold an address, a form or a secret.
struct ServiceReply {
    enum class Kind {
        NoReply,  // nothing came back
        NoRecord, // text that holds no JSON object, such as an error page
        Refused,  // a record whose "ok" is false, or any reply with a transport error
        Accepted,
    };

    Kind kind = Kind::NoReply;
    /// A network or TLS failure, a time-out or a status of 400 or more; empty when the exchange succeeded.
    QString transportError;
    QByteArray body;
    QJsonObject record;
    /// The service's own explanation of a refusal.
    QString error;

    /// `okOptional`: a record without "ok" counts as accepted, for requests whose replies may leave it out.
    static ServiceReply Classify(const HttpReply& reply, bool okOptional);

    bool IsAccepted() const { return kind == Kind::Accepted; }
    bool HasText() const { return !body.isEmpty(); }
    bool HasRecord() const { return kind == Kind::Refused ? !record.isEmpty() : kind == Kind::Accepted; }
    /// What the author reads about a failed reply; never empty.
    QString FailureMessage() const;
    /// The text of the "Please try again" tag, or the tag itself before any language is loaded.
    static QString PleaseTryAgain();
};
