#pragma once
#include <QString>
#include <QUrl>

/// Where the account service lives: the build's address unless QUILLMERE_SERVICE_URL names another, and one more
/// certificate authority to trust when QUILLMERE_SERVICE_CA names its file (a test service signs its own).
class AccountService {
public:
    AccountService() = delete;

    static constexpr double STALL_SECONDS = 60;

    /// The base address, ending with "/"; empty when none is set up or it is not an https address.
    static QString BaseUrl();
    /// BaseUrl() followed by a path with its query; invalid while no service is set up.
    static QUrl Address(const QString& pathAndQuery);
    /// Adds the extra authority to the trusted ones, once. False when it is named but cannot be read.
    static bool TrustExtraAuthority();
    /// Forgets what was read from the environment, for tests that change it.
    static void Reset();

    /// The message for every account action while no service is set up.
    static QString NotSetUpMessage();
};
