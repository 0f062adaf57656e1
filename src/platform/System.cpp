/*
 * Turns what Qt knows of the device into plain answers: a yes or no for the network, a language
 * name, and the hand-over of an address to the desktop. The network and language questions come in
 * pairs: the version without arguments reads the live state and passes it to one that decides from
 * its argument alone.
 */
#include "platform/System.h"

#include "platform/Log.h"

#include <QDesktopServices>

bool System::IsOnline() {
    // Tried once, at the first call, and the outcome is kept; instance() gives an object only
    // after a backend has loaded.
    static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* information = loaded ? QNetworkInformation::instance() : nullptr;
    return IsOnline(information ? information->reachability() : QNetworkInformation::Reachability::Unknown);
}

bool System::IsOnline(QNetworkInformation::Reachability reachability) {
    return reachability != QNetworkInformation::Reachability::Disconnected;
}

QString System::SystemLanguage() {
    return LanguageOf(QLocale::system());
}

QString System::LanguageOf(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::French:
        return QStringLiteral("French");
    case QLocale::German:
        return QStringLiteral("German");
    case QLocale::Italian:
        return QStringLiteral("Italian");
    case QLocale::Japanese:
        return QStringLiteral("Japanese");
    case QLocale::Korean:
        return QStringLiteral("Korean");
    case QLocale::Portuguese:
        return QStringLiteral("Portuguese");
    case QLocale::Russian:
        return QStringLiteral("Russian");
    case QLocale::Spanish:
        return QStringLiteral("Spanish");
    case QLocale::Chinese:
        // Chinese without a known script is neither.
        if (locale.script() == QLocale::SimplifiedHanScript)
            return QStringLiteral("Chinese Simplified");
        if (locale.script() == QLocale::TraditionalHanScript)
            return QStringLiteral("Chinese Traditional");
        return QStringLiteral("English");
    default:
        return QStringLiteral("English");
    }
}

bool System::OpenUrl(const QUrl& url) {
    // A default-constructed QUrl ends here too.
    if (!url.isValid()) {
        qCInfo(logApp) << "Not opening an invalid address";
        return false;
    }
    // True means that the system took the request, not that the page has opened.
    return QDesktopServices::openUrl(url);
}
