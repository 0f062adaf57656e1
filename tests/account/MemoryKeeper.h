/*
 * Replaces the system keyring with static variables that outlast any one keeper object, so tests
 * can replace the keeper, keep the session and simulate a missing keyring.
 */
#pragma once
#include <optional>

#include "account/SessionKeeper.h"

namespace accounttest {

/// A keyring that lives in memory and survives a restart of the app within one test program.
class MemoryKeeper : public SessionKeeper {
public:
    static std::optional<QString>& Stored() {
        static std::optional<QString> stored;
        return stored;
    }
    static bool& Broken() {
        static bool broken = false;
        return broken;
    }
    // A missing session and a broken keyring both clear the first flag; only the missing session
    // sets the second, so callers can tell them apart.
    Routine Read(CredentialResult* out) override {
        *out = Broken() ? CredentialResult{false, false, {}, "no keyring"}
                        : CredentialResult{Stored().has_value(), !Stored().has_value(), Stored().value_or(""), {}};
        co_return;
    }
    // While broken, an earlier stored session stays as it was.
    Routine Store(QString sessionId, CredentialResult* out) override {
        if (!Broken())
            Stored() = sessionId;
        *out = {!Broken(), false, {}, Broken() ? "no keyring" : ""};
        co_return;
    }
    // Succeeds even while broken.
    Routine Delete(CredentialResult* out) override {
        Stored().reset();
        *out = {true, false, {}, {}};
        co_return;
    }
};

} // namespace accounttest
