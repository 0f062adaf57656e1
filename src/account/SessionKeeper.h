#pragma once
#include <QString>
#include <memory>

#include "platform/Credentials.h"
#include "platform/Routine.h"

/// Where the session id waits between runs: the device's keyring. Tests put a keeper of their own in its place.
class SessionKeeper {
public:
    virtual ~SessionKeeper() = default;
    static SessionKeeper& Instance();
    /// Null restores the keyring.
    static void Set(std::unique_ptr<SessionKeeper> keeper);

    // Each lands its result in `out`, which the caller keeps until the routine is done.
    virtual Routine Read(CredentialResult* out) = 0;
    virtual Routine Store(QString sessionId, CredentialResult* out) = 0;
    virtual Routine Delete(CredentialResult* out) = 0;
};
