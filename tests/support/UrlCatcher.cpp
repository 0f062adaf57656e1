/*
 * Registers Open for mailto and https links opened through QDesktopServices, so they are collected
 * in `urls` as fully encoded text instead of starting a program.
 */
#include "support/UrlCatcher.h"

#include <QDesktopServices>

namespace {
const char* const schemes[] = {"mailto", "https"};
}

UrlCatcher::UrlCatcher() {
    for (const char* scheme : schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
}

UrlCatcher::~UrlCatcher() {
    for (const char* scheme : schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlCatcher::Open(const QUrl& url) {
    urls << url.toString(QUrl::FullyEncoded);
}
