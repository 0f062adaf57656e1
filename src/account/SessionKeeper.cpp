/*
 * Keeps the session id in the credential store through one replaceable keeper, made on first use.
 * A keeper given to Set before that is used instead.
 */
#include "account/SessionKeeper.h"

namespace {
const QString key = QStringLiteral("sessionId");

class KeyringKeeper : public SessionKeeper {
public:
    Routine Read(CredentialResult* out) override { return Await(CredentialRequest::Read(key), out); }
    Routine Store(QString sessionId, CredentialResult* out) override {
        return Await(CredentialRequest::Store(key, sessionId), out);
    }
    Routine Delete(CredentialResult* out) override { return Await(CredentialRequest::Delete(key), out); }

private:
    // The request is taken by value so that it lives in the coroutine across the wait. `out` is
    // written only after that, so it must outlive the routine.
    static Routine Await(CredentialRequest request, CredentialResult* out) {
        co_await request.Finished();
        *out = request.Result();
    }
};

std::unique_ptr<SessionKeeper>& Current() {
    static std::unique_ptr<SessionKeeper> keeper;
    return keeper;
}
} // namespace

SessionKeeper& SessionKeeper::Instance() {
    auto& keeper = Current();
    if (!keeper)
        keeper = std::make_unique<KeyringKeeper>();
    return *keeper;
}

// Destroys the previous keeper, so references from Instance end here; after a null, Instance makes
// a KeyringKeeper again.
void SessionKeeper::Set(std::unique_ptr<SessionKeeper> keeper) {
    Current() = std::move(keeper);
}
