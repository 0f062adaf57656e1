#pragma once
#include <QObject>
#include <QStringList>
#include <QUrl>

/// Takes the links the app hands to the system while it lives, since no test may open a browser or a mail program.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;
    Q_INVOKABLE void Open(const QUrl& url);
    QStringList urls;
};
