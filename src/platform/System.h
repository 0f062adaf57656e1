#pragma once
#include <QLocale>
#include <QNetworkInformation>
#include <QString>
#include <QUrl>

/// What the app asks of the device: whether the network can be reached, its language, and opening a page.
class System {
public:
    System() = delete;

    /// False only when the device reports that no network can be reached; unknown counts as online, and a local
    /// network as much as the internet.
    static bool IsOnline();
    static bool IsOnline(QNetworkInformation::Reachability reachability);

    /// The device's language as one of the app's language names ("German"), or "English" for any other.
    static QString SystemLanguage();
    static QString LanguageOf(const QLocale& locale);

    /// Opens a page or a mail link in the device's own application.
    static bool OpenUrl(const QUrl& url);
};
