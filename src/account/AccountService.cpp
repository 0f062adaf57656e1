/*
 * Reads the service address from the environment or the build once and keeps the result, even a
 * rejected one, until Reset. Address builds on that kept base, so a changed QUILLMERE_SERVICE_URL
 * goes unseen before a Reset. An extra authority goes into Qt's default TLS configuration, which
 * the whole process shares, and Reset takes it out again.
 */
#include "account/AccountService.h"

#include "BuildConstants.h"
#include "platform/Log.h"
#include "shell/text/CLocalisationManager.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <optional>

namespace {
// Unset means not read yet; a held empty string means read and found unusable, so the warning is
// logged once and not per request.
std::optional<QString> baseUrl;
bool trusted = false;
QList<QSslCertificate> added;

// A variable that is set wins even when its text is blank, which turns the built-in address off.
QString ReadBaseUrl() {
    QString url = qEnvironmentVariableIsSet("QUILLMERE_SERVICE_URL") ? qEnvironmentVariable("QUILLMERE_SERVICE_URL")
                                                                     : QString::fromUtf8(build::serviceUrl);
    url = url.trimmed();
    if (url.isEmpty())
        return {};
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme() != u"https" || parsed.host().isEmpty() || parsed.hasQuery() ||
        parsed.hasFragment()) {
        qCWarning(logAccount) << "The account service address is not an https address; account actions are off";
        return {};
    }
    // Address joins the two texts with nothing between them, so a base ending in "/api" has to
    // become "/api/" before "login" can follow it.
    if (!url.endsWith(u'/'))
        url += u'/';
    return url;
}
} // namespace

QString AccountService::BaseUrl() {
    if (!baseUrl)
        baseUrl = ReadBaseUrl();
    return *baseUrl;
}

QUrl AccountService::Address(const QString& pathAndQuery) {
    const QString base = BaseUrl();
    if (base.isEmpty())
        return {};
    return QUrl(base + pathAndQuery, QUrl::StrictMode);
}

bool AccountService::TrustExtraAuthority() {
    if (trusted)
        return true;
    const QString path = qEnvironmentVariable("QUILLMERE_SERVICE_CA");
    if (path.isEmpty())
        return trusted = true;
    QFile file(path);
    QList<QSslCertificate> certificates;
    if (file.open(QIODevice::ReadOnly))
        certificates = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    // A failure leaves `trusted` false, so the next call reads the file again.
    if (certificates.isEmpty()) {
        qCWarning(logAccount).noquote() << "The certificate named by QUILLMERE_SERVICE_CA could not be read:" << path;
        return false;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
    added = certificates;
    return trusted = true;
}

void AccountService::Reset() {
    baseUrl.reset();
    if (!added.isEmpty()) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        QList<QSslCertificate> kept = configuration.caCertificates();
        // Takes out the authorities recorded in `added` and keeps the rest of the current list,
        // including later additions by other code.
        for (const auto& certificate : added)
            kept.removeAll(certificate);
        configuration.setCaCertificates(kept);
        QSslConfiguration::setDefaultConfiguration(configuration);
        added.clear();
    }
    trusted = false;
}

QString AccountService::NotSetUpMessage() {
    return CLocalisationManager::GetText(QStringLiteral("UI_Service_Not_Set_Up"));
}
