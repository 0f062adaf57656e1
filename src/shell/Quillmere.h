#pragma once
#include "platform/HostActivity.h"
#include "platform/Multicast.h"
#include "platform/Routine.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <memory>

class QQuickItem;

/// The root object: it starts the UI-text catalogue, chooses the UI language, opens the boot window and runs the
/// timed autosave, and it holds what lives for the whole run: the host, the scenario being edited, the autosave
/// switch and the warning of the last save. Long-running routines of services are started on it.
class Quillmere : public QObject {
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
    /// The platform's pause (true) and resume (false), and its quit.
    void OnPause(bool paused);
    void OnQuit();

    bool IsOnline() const;
    void RateApp() const;
    bool IsCJKLanguage() const;
    /// Caps the size and drops the bold of a label for Chinese, Japanese and Korean, and restores both otherwise.
    void CheckCJKTextField(QQuickItem* textField);
    void UpdateAutoSave(bool isOn);
    bool IsAutoSaveOn() const { return isAutoSaveOn; }

    HostActivity* currentActivity() const { return activity; }
    /// Routines of services that outlive the window that asked for them.
    Routines& LongRunning() { return routines; }

    QString lastSaveErrorMessage;
    ReleaseType releaseType = ReleaseType::Release;

private:
    void ChooseLanguage();
    Routine DoTimedAutoSaveCo();
    void AutoSaveScenario(bool force);

    static constexpr double AUTOSAVE_INTERVAL = 120.0;
    static inline const QString PP_AUTOSAVE_KEY = QStringLiteral("isAutoSaveOn");

    HostActivity* hostHandle;
    HostActivity* activity = nullptr;
    bool isAutoSaveOn = true;
    struct Remembered {
        int maxSize;
        int size;
        bool bold;
    };
    QHash<QQuickItem*, Remembered> originalFonts;
    Subscription languageChanged;
    Routines routines;
};
