#pragma once
#include "platform/Routine.h"

#include <QString>
#include <memory>

/// What a credentials request came to. `missing` tells a key that was never stored from a failure.
struct CredentialResult {
    bool ok = false;
    bool missing = false;
    QString secret;
    QString error;
};

/// Secrets kept in the device's keyring, never in a file of the app's own. Without a keyring every request fails at
/// once with a clear error, and the caller carries on without. A routine waits with `co_await request.Finished()`.
class CredentialRequest {
public:
    static CredentialRequest Store(const QString& key, const QString& secret);
    static CredentialRequest Read(const QString& key);
    static CredentialRequest Delete(const QString& key);

    Signal Finished() const;
    bool Done() const;
    const CredentialResult& Result() const;

    struct State;

private:
    explicit CredentialRequest(std::shared_ptr<State> state) : state(std::move(state)) {}
    std::shared_ptr<State> state;
};
