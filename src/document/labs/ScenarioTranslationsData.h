#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "document/labs/Lab.h"
#include "document/properties/Schema.h"
#include "shell/text/LanguagePairs.h"

/// The translations of a scenario: its main language, the further languages enabled, and their language files,
/// held in memory as they were read or made and written back by every save. An enabled language has a file only
/// once a translation of it was imported: until then the scenario holds nothing that could pass for one.
class ScenarioTranslationsData : public Lab {
public:
    void Init(CustomScenario* owner) override;
    /// Reads the language files of a scenario folder and the language tags of the metadata.
    void Import(const QString& folder) override;
    QString Export() override { return {}; }
    /// The language files as file name and text: the main language's and those imported.
    std::map<QString, QString> CustomExport() const;
    std::unique_ptr<ScenarioTranslationsData> Clone(CustomScenario* newScenario);

    void AddLanguage(const QString& language, const QString& data);
    bool HasImportedLanguage(const QString& language) const;
    QStringList GetImportedLanguages() const;
    /// The file text held for a language, empty when there is none.
    QString ImportedData(const QString& language) const;
    /// Replaces the file text of a language that the author translated and brought back.
    void SetImportedData(const QString& language, const QString& data);
    /// Holds the translation of a language that the catalogue has just imported, so that every save writes it.
    void KeepImported(const QString& language);
    bool IsLocked() const;
    void SetDefaultLanguage(const QString& masterLanguage);
    /// Holds the language for a translation and hands its file to the translator; false, with `error` as for
    /// ExportLanguageFile, when the file could not be written.
    bool EnableLanguage(const QString& language, QString* error = nullptr);
    /// Writes the file a translator works on into the scenarios folder and hands it to the host. False when it
    /// could not be written, with `error` set to the author's words for why.
    bool ExportLanguageFile(const QString& language, QString* error = nullptr);
    /// Keeps the imported pairs whose tags are still in use and leaves in `current` the tags not yet translated.
    /// Tags compare lower-cased and without trailing blanks.
    static void CullLanguagePairs(LanguagePairs& imported, LanguagePairs& current);

    [[nodiscard]] Subscription AddOnMainLanguageSet(std::function<void()> handler) {
        return onMainLanguageSet.Add(std::move(handler));
    }
    [[nodiscard]] Subscription AddOnLanguageExported(std::function<void()> handler) {
        return onLanguageExported.Add(std::move(handler));
    }

    LanguageTagListProperty* languageTagList = nullptr;

private:
    Multicast<> onMainLanguageSet;
    Multicast<> onLanguageExported;
    struct HeldLanguage {
        QString language;
        /// The language file's text; none while nothing of an enabled language has been imported.
        std::optional<QString> data;
    };
    QList<HeldLanguage> importedLanguages;

    void Hold(const QString& language, std::optional<QString> data);
};
