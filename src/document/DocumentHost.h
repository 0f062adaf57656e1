#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

class HostActivity;

/// What the document needs of the app around it: the version, the built-in icons, the host activity, the game that
/// test runs go to, and the autosave. The root object provides it; tests provide a stand-in.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    static DocumentHost* Instance();
    static void Set(DocumentHost* host);

    virtual QString AppVersion() const = 0;
    /// The PNG bytes of a built-in icon, nothing for an unknown id.
    virtual std::optional<QByteArray> BuiltInIcon(const QString& id) const = 0;
    /// Null while there is no host activity.
    virtual HostActivity* Activity() const = 0;
    virtual QString MainGamePackageId() const = 0;
    /// Saves the scenario being edited as the autosave, whatever the autosave setting.
    virtual void ForceAutoSave() = 0;
};
