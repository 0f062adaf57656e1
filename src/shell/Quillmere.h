#pragma once
#include "document/DocumentHost.h"
#include "platform/HostActivity.h"
#include "platform/Multicast.h"
#include "platform/Routine.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <memory>

class ArchiveHandOver;
class CustomScenario;
class QLockFile;
class QQuickItem;

/// The root object: it starts the UI-text catalogue, chooses the UI language, opens the boot window and runs the
/// timed autosave, and it holds what lives for the whole run: the host, the scenario being edited, the autosave
/// switch and the warning of the last save. Long-running routines of services are started on it.
class Quillmere : public QObject, public DocumentHost {
    Q_OBJECT

public:
    enum class ReleaseType { Development = 0, Release = 1 };

    explicit Quillmere(HostActivity* host);
    ~Quillmere() override;

    static Quillmere* instance;
    static inline const QString PP_KEY_LANGAUGE = QStringLiteral("appLanguage");
    static constexpr int maxCJKFontSize = 50;

    /// What the platform calls before the first frame: take the host, start the catalogue, choose the language,
    /// open the boot window and start the autosave.
    void Start();
    /// An archive the app was started with: it is imported over the main menu, once the boot has read the library.
    void OpenArchiveAtStart(const QString& archivePath) { startArchive = archivePath; }
    /// The platform's pause (true) and resume (false), and its quit.
    void OnPause(bool paused);
    void OnQuit();

    bool IsOnline() const;
    void RateApp() const;
    bool IsCJKLanguage() const;
    /// Caps the size of a label for Chinese, Japanese and Korean, and lifts the cap otherwise. The label's own size
    /// and weight stay as its template binds them, so a switch's chosen part stays the bold one.
    void CheckCJKTextField(QQuickItem* textField);
    /// False when the switch could not be stored; the stored one then applies.
    bool UpdateAutoSave(bool isOn);
    bool IsAutoSaveOn() const { return isAutoSaveOn; }

    // Editing: from EditScenario (or CreateNewScenario) to the FinishEditing of the next main menu.
    void CreateNewScenario();
    /// Loads the scenario in full and opens the editor on it; a failed load says why and changes nothing.
    void EditScenario(std::shared_ptr<CustomScenario> scenario);
    void SetEditScenario(std::shared_ptr<CustomScenario> scenario) {
        currentScenario = std::move(scenario);
        recoveredName.clear();
    }
    void FinishEditing();
    const std::shared_ptr<CustomScenario>& CurrentScenario() const { return currentScenario; }
    std::shared_ptr<CustomScenario> GetAutosaveScenario() const;
    void CheckIfAutoSaveExists();
    /// Goes on editing the autosave left by an earlier run, marked as unsaved, as the library scenario it was taken
    /// from when it was one.
    void TakeUpAutoSave(std::shared_ptr<CustomScenario> autosave);
    /// The name in the library of the scenario being edited: its own, or for an autosave taken up again, the name
    /// of the scenario it was written for. Empty for a scenario never saved under a name.
    QString LibraryName() const;
    /// Writes the scenario being edited, when it has unsaved changes or `isForce`, as the autosave. Its own folder,
    /// its name and its dirty mark stay as they were.
    void AutoSaveScenario(bool isForce);
    void ClearAutoSaveScenario();
    /// Writes what every open window still holds into the scenario, text being typed included: before a save or a
    /// test by the author, and at pause and quit.
    void CommitPendingEdits();

    // Messages of the host.
    Q_INVOKABLE void OnScenarioImported(const QString& tempPath);
    /// Unpacks a scenario archive opened from outside the app and imports it as the host would; a file that is no
    /// scenario archive gets a message and changes nothing.
    void OpenArchive(const QString& archivePath);
    Q_INVOKABLE void OnPrivateRootDir(const QString& path);
    void GoToPublishScenarioScreen();
    void GoToBackupScenarioScreen();

    HostActivity* currentActivity() const { return activity; }

    // What the scenario document asks of the app.
    QString AppVersion() const override;
    std::optional<QByteArray> BuiltInIcon(const QString& id) const override;
    HostActivity* Activity() const override { return activity; }
    QString MainGamePackageId() const override;
    void ForceAutoSave() override { AutoSaveScenario(true); }
    /// Routines of services that outlive the window that asked for them.
    Routines& LongRunning() { return routines; }

    QString lastSaveErrorMessage;
    ReleaseType releaseType = ReleaseType::Release;

private:
    /// Why the data folder could not be locked: a disk that takes no writes, or a holder that cannot be checked;
    /// neither means a copy that is running here.
    struct LockRefusal {
        int diskError = 0;
        bool unchecked = false;
        QString host;
        QDateTime taken;
    };
    /// One lock a process and data folder, which every root object of the process shares.
    static std::shared_ptr<QLockFile> LockDataFolder(LockRefusal* refusal);
    void OfferToTakeOverDataFolder(const LockRefusal& refusal);
    /// The start once this copy holds the data folder.
    void StartWithDataFolder();
    void ChooseLanguage();
    Routine DoTimedAutoSaveCo();
    void ShowMessage(const QString& message);

    static constexpr double AUTOSAVE_INTERVAL = 120.0;
    static inline const QString PP_AUTOSAVE_KEY = QStringLiteral("isAutoSaveOn");

    HostActivity* hostHandle;
    QString startArchive;
    // Held for the run: a second copy on the same data folder would overwrite this one's saves.
    std::shared_ptr<QLockFile> dataLock;
    std::unique_ptr<ArchiveHandOver> handOver;
    bool menuReached = false; // an archive handed over before the main menu waits for it, as the start's does
    std::shared_ptr<CustomScenario> currentScenario;
    QString recoveredName; // the library name of the autosave being edited, when it had one
    HostActivity* activity = nullptr;
    bool isAutoSaveOn = true;
    bool autosaveFailureShown = false; // the author hears once of failing autosaves, until one works again
    Subscription languageChanged;
    Routines routines;
};
