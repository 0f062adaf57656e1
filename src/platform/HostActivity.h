#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

/// The app's host: the platform around the editor that owns files, sharing, pickers and the game. Calls return at
/// once; pickers answer later with a message to a named scene object (see HostMessages).
class HostActivity {
public:
    virtual ~HostActivity() = default;

    /// Absolute path of the app's private files folder.
    virtual QString FilesDir() = 0;
    /// Starts sharing `<dataPath>/<fileName>.morbexinc`.
    virtual bool ShareScenario(const QString& dataPath, const QString& fileName) = 0;
    /// Starts the game on the test archive; false when no game was started.
    virtual bool LaunchScenario(const QString& packageId, const QString& scenarioName) = 0;
    virtual void DownloadMorbexInc() = 0;
    /// Starts sharing the language file just written as `fileName`, to be named after `languageCode`.
    virtual bool ShareTranslationFile(const QString& fileName, const QString& languageCode) = 0;
    /// Lets the user pick an image; the receiver gets `method` with "width||height||path".
    virtual void SelectImage(const QString& title, const QString& receiver, const QString& method) = 0;
    /// Lets the user pick a translation file; the receiver gets `method` with its path.
    virtual void SelectTranslationFile(const QString& title, const QString& receiver, const QString& method) = 0;
    virtual bool LaunchGame2(const QString& packageId, const QString& scenarioFileName) = 0;
    /// Offers `text` to other apps under a chooser titled `title`.
    virtual void SharePlainText(const QString& title, const QString& text) = 0;
};

/// Delivers the host's answers to scene objects by name, on the main thread and never within the call that asked,
/// as Q_INVOKABLE methods taking one QString. An answer for a receiver that has gone is dropped.
class HostMessages {
public:
    static void Register(QObject* receiver, const QString& name);
    static void Unregister(const QString& name);
    static void Deliver(const QString& receiver, const QString& method, const QString& argument);
};
