#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class CustomScenario;

/// Tag-to-text pairs in insertion order with unique tags: how translations are read, held and written.
using LanguagePairs = QList<QPair<QString, QString>>;

/// What the document needs of the app around it: the version, the built-in icons, the UI languages and their
/// file format, the host activity and the autosave. The root object provides it; tests provide a stand-in.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    static DocumentHost* Instance();
    static void Set(DocumentHost* host);

    virtual QString AppVersion() const = 0;
    /// The PNG bytes of a built-in icon, nothing for an unknown id.
    virtual std::optional<QByteArray> BuiltInIcon(const QString& id) const = 0;

    /// The app's UI language names in registration order ("English", "German", ...).
    virtual QStringList Languages() const = 0;
    virtual QString LanguageCode(const QString& language) const = 0;
    /// True when the lower-cased text is a UI-text tag of the current UI language.
    virtual bool LanguageHasLowerTag(const QString& lowerTag) const = 0;
    /// A language file holding `kept`, then `added` under the new-strings heading.
    virtual QString LanguagePairsToData(const QString& language, const LanguagePairs& kept,
                                        const LanguagePairs* added) const = 0;
    virtual LanguagePairs LanguageDataToPairs(const QString& data) const = 0;

    /// The game that test runs are handed to.
    virtual QString MainGamePackageId() const = 0;
    /// Host activity calls; each answers whether the host took it.
    virtual bool LaunchScenario(const QString& packageId, const QString& filename) = 0;
    virtual bool ShareScenario(const QString& dataDir, const QString& filename) = 0;
    virtual bool ShareTranslationFile(const QString& tempFilename, const QString& code) = 0;
    /// Saves the scenario being edited as the autosave, whatever the autosave setting.
    virtual void ForceAutoSave() = 0;
};
