#include "shell/boxes/ExternalPages.h"

#include "platform/Log.h"
#include "platform/System.h"

void OpenExternalPage(const QString& url) {
    if (!System::OpenUrl(QUrl(url)))
        qCInfo(logApp) << "No program opened" << url;
}

QString EscapeUrlParameters(const QString& text) {
    // Escaping a blank as %20 and a "+" as %2B is what form encoding followed by "+" -> "%20" gives.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
