#pragma once
#include "platform/HostActivity.h"
#include "platform/Multicast.h"

#include <QObject>
#include <QTranslator>

/// The host on a desktop: files under the data folder, file dialogs for the pickers and for sharing, the game as a
/// program named by QUILLMERE_GAME, and the system's browser for pages.
class DesktopHost : public QObject, public HostActivity {
    Q_OBJECT

public:
    /// Made after the application: Qt's own texts in the file dialogs follow the author's language from then on.
    DesktopHost();

    QString FilesDir() override;
    bool ShareScenario(const QString& dataPath, const QString& fileName) override;
    bool LaunchScenario(const QString& packageId, const QString& scenarioName) override;
    void DownloadMorbexInc() override;
    bool ShareTranslationFile(const QString& fileName, const QString& languageCode) override;
    void SelectImage(const QString& title, const QString& receiver, const QString& method) override;
    void SelectTranslationFile(const QString& title, const QString& receiver, const QString& method) override;
    bool LaunchGame2(const QString& packageId, const QString& scenarioFileName) override;
    void SharePlainText(const QString& title, const QString& text) override;

private:
    /// Offers to save a copy of `source` under a name the user chooses, starting from `suggested`.
    void SaveCopy(const QString& title, const QString& source, const QString& suggested);
    void TranslateQt(const QString& languageCode);

    QTranslator qtTexts;
    Subscription languageChanged;
};
