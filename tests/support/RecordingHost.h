#pragma once
#include "platform/HostActivity.h"

#include <QStringList>
#include <deque>

/// A host that remembers every call and answers the pickers from a queue of paths that a test fills beforehand.
/// A picker with nothing queued answers nothing, as a cancelled dialog does.
class RecordingHost : public HostActivity {
public:
    QString FilesDir() override;
    bool ShareScenario(const QString& dataPath, const QString& fileName) override;
    bool LaunchScenario(const QString& packageId, const QString& scenarioName) override;
    void DownloadMorbexInc() override;
    bool ShareTranslationFile(const QString& fileName, const QString& languageCode) override;
    void SelectImage(const QString& title, const QString& receiver, const QString& method) override;
    void SelectTranslationFile(const QString& title, const QString& receiver, const QString& method) override;
    bool LaunchGame2(const QString& packageId, const QString& scenarioFileName) override;
    void SharePlainText(const QString& title, const QString& text) override;

    /// Each call as its name and arguments joined by blanks.
    QStringList calls;
    std::deque<QString> picks;
    bool gameInstalled = false;
};
