/*
 * Logs calls as text in the order they come and shares, launches or downloads nothing itself;
 * FilesDir is answered without a log entry. The share calls that return a result report success,
 * LaunchGame2 reports failure, and LaunchScenario reports what gameInstalled holds. A picker logs
 * first, then uses up the front path and answers through HostMessages.
 */
#include "support/RecordingHost.h"

#include "platform/Files.h"

#include <QImageReader>

QString RecordingHost::FilesDir() {
    return files::DataDir();
}

bool RecordingHost::ShareScenario(const QString& dataPath, const QString& fileName) {
    calls << QStringLiteral("shareScenario ") + dataPath + u' ' + fileName;
    return true;
}

bool RecordingHost::LaunchScenario(const QString& packageId, const QString& scenarioName) {
    calls << QStringLiteral("launchScenario ") + packageId + u' ' + scenarioName;
    return gameInstalled;
}

void RecordingHost::DownloadMorbexInc() {
    calls << QStringLiteral("downloadMorbexInc");
}

bool RecordingHost::ShareTranslationFile(const QString& fileName, const QString& languageCode) {
    calls << QStringLiteral("shareTranslationFile ") + fileName + u' ' + languageCode;
    return true;
}

void RecordingHost::SelectImage(const QString& title, const QString& receiver, const QString& method) {
    calls << QStringLiteral("selectImage ") + title + u' ' + receiver + u' ' + method;
    if (picks.empty())
        return;
    // Copied, because pop_front destroys the queued string and the path is still needed below.
    const QString path = picks.front();
    picks.pop_front();
    const QSize size = QImageReader(path).size();
    // A 640 by 480 image at /tmp/a.png is answered as "640||480||/tmp/a.png"; a file whose size
    // can't be read gives "-1||-1||" and its path.
    HostMessages::Deliver(receiver, method,
                          QString::number(size.width()) + QStringLiteral("||") + QString::number(size.height()) +
                              QStringLiteral("||") + path);
}

void RecordingHost::SelectTranslationFile(const QString& title, const QString& receiver, const QString& method) {
    calls << QStringLiteral("selectTranslationFile ") + title + u' ' + receiver + u' ' + method;
    if (picks.empty())
        return;
    // The answer is the bare path, with no size in front.
    HostMessages::Deliver(receiver, method, picks.front());
    picks.pop_front();
}

bool RecordingHost::LaunchGame2(const QString& packageId, const QString& scenarioFileName) {
    calls << QStringLiteral("launchGame2 ") + packageId + u' ' + scenarioFileName;
    return false;
}

void RecordingHost::SharePlainText(const QString& title, const QString& text) {
    calls << QStringLiteral("sharePlainText ") + title + u' ' + text;
}
