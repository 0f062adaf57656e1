/*
 * Keeps a scenario's language files in memory as pairs of language and optional text, and moves
 * them between the scenario folder, the localisation catalogue and the translator. Import fills
 * the list from disk and CustomExport turns it back into file names and texts. In between,
 * additions go through Hold, which also extends the tag list the author sees. Choosing the main
 * language, enabling another one and exporting its file build on that list and on the language
 * pairs the scenario supplies. Init has to run first, because it creates the tag list that Import
 * and Hold use without a null check.
 */
#include "document/labs/ScenarioTranslationsData.h"
#include "document/CustomScenario.h"
#include "document/labs/ScenarioData.h"
#include "document/properties/LabText.h"
#include "platform/Files.h"
#include "platform/HostActivity.h"
#include "platform/Log.h"
#include "shell/text/CLocalisationManager.h"

#include <QFileInfo>
#include <QSet>

using namespace schema;
using R = Requirement;

namespace {
// Strips blanks at the end only, so " Intro \t" becomes " intro" and still differs from "intro".
// The empty check comes first because back() must not be called on an empty string, which a tag of
// blanks becomes.
QString TagKey(const QString& tag) {
    QString key = tag.toLower();
    while (!key.isEmpty() && key.back().isSpace())
        key.chop(1);
    return key;
}
} // namespace

void ScenarioTranslationsData::Init(CustomScenario* owner) {
    Lab::Init(owner);
    type = Type::Translations;
    Build({Section("UI_Scenario_Translations", {
                                                   Make<MainLanguageProperty>("main_language")
                                                       .Title("UI_Select_Main_Language")
                                                       .Help("Help_Select_Main_Language")
                                                       .Default(QStringLiteral("English")),
                                                   Make<DefaultLanguageProperty>("default_language")
                                                       .Title("UI_Select_Default_Language")
                                                       .Help("Help_Select_Default_Language")
                                                       .ShowWhen({R::LanguageLocked()}),
                                               })});
    // One entry a UI language, then the tag list, in the same subsection.
    auto& section = subSections.front();
    // The position in this list becomes part of the property id, so the first language gets
    // "scen_lang_0". The ids therefore follow the catalogue's order at the time of Init.
    const QStringList languages = CLocalisationManager::GetLanguages();
    // ownedProperties owns the objects, while this vector and the section hold plain pointers,
    // taken before each unique_ptr is moved away. Growing ownedProperties moves only the
    // unique_ptrs, so the pointers stay valid.
    std::vector<Property*> added;
    for (int i = 0; i < languages.size(); ++i) {
        auto entry = std::make_unique<LanguageEntryProperty>(QStringLiteral("scen_lang_") + QString::number(i));
        entry->language = languages[i];
        entry->isExport = false;
        entry->showRequirements = {R::LanguageLocked(), R::NotMainLanguage(languages[i])};
        added.push_back(entry.get());
        ownedProperties.push_back(std::move(entry));
    }
    auto tags = std::make_unique<LanguageTagListProperty>(QStringLiteral("scen_lang_tags"));
    tags->textId = QStringLiteral("UI_Language_Tag_Title");
    tags->helpId = QStringLiteral("UI_Language_Tags_Select_Instructions_01");
    tags->isExport = false;
    tags->showRequirements = {R::LanguageLocked()};
    added.push_back(tags.get());
    ownedProperties.push_back(std::move(tags));
    // These properties were made after Build ran, so each is attached to the section and
    // initialised here.
    for (auto* prop : added) {
        section.properties.push_back(prop);
        InitProperty(prop);
    }
    languageTagList = FindProperty<LanguageTagListProperty>("scen_lang_tags");
}

void ScenarioTranslationsData::Import(const QString& folder) {
    importedLanguages.clear();
    // The catalogue may still hold another scenario's languages; this one has those whose files it holds.
    QSet<QString> present;
    // Child may give no path, so it is tested before it is dereferenced; a folder that bears the
    // file's name does not count either.
    for (const auto& language : CLocalisationManager::GetLanguages())
        if (const auto path = files::Child(folder, CLocalisationManager::GetLanguageCode(language) + ".txt");
            path && QFileInfo(*path).isFile())
            present.insert(language);
    for (const auto& [language, text] : CLocalisationManager::LoadLocalCustomLanguages(folder))
        if (present.contains(language))
            importedLanguages.append({language, text});
    // The tags come from the metadata and not from the files found, so a language that was enabled
    // but never translated is still listed.
    languageTagList->ImportValue(scenario ? scenario->metaData.languageTags : QString());
}

std::map<QString, QString> ScenarioTranslationsData::CustomExport() const {
    std::map<QString, QString> out;
    for (const auto& [language, data] : importedLanguages) {
        // Tests whether there is a text, not whether it has content: a language held with an empty
        // text gets a file, one held with none does not.
        if (!data)
            continue;
        const QString name = CLocalisationManager::GetLanguageCode(language) + QStringLiteral(".txt");
        if (files::IsPlainFileName(name))
            out[name] = *data;
    }
    return out;
}

std::unique_ptr<ScenarioTranslationsData> ScenarioTranslationsData::Clone(CustomScenario* newScenario) {
    auto clone = std::make_unique<ScenarioTranslationsData>();
    clone->Init(newScenario);
    // Init must come first, as it creates the properties that receive the values. The held texts
    // are no property and are copied separately.
    clone->CopyValuesFrom(*this, true);
    clone->importedLanguages = importedLanguages;
    return clone;
}

void ScenarioTranslationsData::AddLanguage(const QString& language, const QString& data) {
    Hold(language, data);
}

// The first entry for a language stays: a second call changes neither its text nor the tag list.
// SetImportedData is the way to replace a text.
void ScenarioTranslationsData::Hold(const QString& language, std::optional<QString> data) {
    if (HasImportedLanguage(language))
        return;
    importedLanguages.append({language, std::move(data)});
    languageTagList->values.append(language);
}

bool ScenarioTranslationsData::HasImportedLanguage(const QString& language) const {
    for (const auto& entry : importedLanguages)
        if (entry.language == language)
            return true;
    return false;
}

QStringList ScenarioTranslationsData::GetImportedLanguages() const {
    QStringList names;
    for (const auto& entry : importedLanguages)
        names.append(entry.language);
    return names;
}

// An unknown language and one held without a text both give an empty string; HasImportedLanguage
// tells them apart.
QString ScenarioTranslationsData::ImportedData(const QString& language) const {
    for (const auto& entry : importedLanguages)
        if (entry.language == language)
            return entry.data.value_or(QString());
    return {};
}

void ScenarioTranslationsData::SetImportedData(const QString& language, const QString& data) {
    for (auto& entry : importedLanguages)
        if (entry.language == language) {
            entry.data = data;
            if (scenario)
                scenario->SetDirty();
            return;
        }
    AddLanguage(language, data);
    if (scenario)
        scenario->SetDirty();
}

void ScenarioTranslationsData::KeepImported(const QString& language) {
    if (!CLocalisationManager::LanguageExists(language))
        return;
    const auto pairs = CLocalisationManager::GetImportedLanguagePairs(language);
    // The pointer refers to the local optional and is used only during the call.
    SetImportedData(language,
                    pairs ? CLocalisationManager::LanguagePairsToData(language, &*pairs, nullptr).value_or("") : "");
}

bool ScenarioTranslationsData::IsLocked() const {
    // The choice itself is stored in the settings lab; any non-empty main language counts as
    // locked.
    return scenario && scenario->scenarioData && !scenario->scenarioData->masterLanguage->value.isEmpty();
}

void ScenarioTranslationsData::SetDefaultLanguage(const QString& masterLanguage) {
    if (!scenario || !scenario->scenarioData)
        return;
    const LanguagePairs pairs = scenario->GetCustomLanguagePairs(true);
    // A language already held keeps its text, because AddLanguage goes through Hold.
    AddLanguage(masterLanguage,
                CLocalisationManager::LanguagePairsToData(masterLanguage, &pairs, nullptr).value_or(""));
    CLocalisationManager::SetMainCustomLanguage(masterLanguage, pairs);
    scenario->scenarioData->masterLanguage->SetValue(masterLanguage);
    scenario->scenarioData->defaultLanguage->SetValue(masterLanguage);
    qCDebug(logDocument) << "main language" << masterLanguage << CLocalisationManager::GetLanguageCode(masterLanguage);
    scenario->SetDirty();
    // Raised last, so that handlers find the text held, the catalogue switched and IsLocked
    // already true.
    onMainLanguageSet.Raise();
}

bool ScenarioTranslationsData::EnableLanguage(const QString& language, QString* error) {
    if (!scenario)
        return false;
    // The translator gets the file; the scenario gets a translation only when one comes back.
    Hold(language, std::nullopt);
    scenario->SetDirty();
    return ExportLanguageFile(language, error);
}

bool ScenarioTranslationsData::ExportLanguageFile(const QString& language, QString* error) {
    if (!scenario || !scenario->scenarioData)
        return false;
    const QString code = CLocalisationManager::GetLanguageCode(language);
    const bool isMain = language == scenario->scenarioData->masterLanguage->value;
    // Without imported pairs this is empty, and the culling below then leaves every current pair
    // as still to be translated.
    LanguagePairs imported = CLocalisationManager::GetImportedLanguagePairs(language).value_or(LanguagePairs());
    LanguagePairs current = scenario->GetCustomLanguagePairs(isMain);
    CullLanguagePairs(imported, current);
    const QString data = CLocalisationManager::LanguagePairsToData(language, &imported, &current).value_or("");
    const auto path = files::Child(CustomScenario::GetScenarioLocalStoragePath(), code + QStringLiteral(".txt"));
    QString detail;
    int errorNumber = 0;
    if (!path || !files::WriteDurably(*path, data.toUtf8(), &detail, &errorNumber)) {
        qCWarning(logDocument).noquote() << "cannot write the language file" << code << detail;
        if (error)
            *error = CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Translation_Export_Failed"),
                                                                   errorNumber);
        return false;
    }
    // The file is already written here, so a missing host or activity only skips the sharing and
    // the result is still true.
    if (auto* host = DocumentHost::Instance(); host && host->Activity())
        host->Activity()->ShareTranslationFile(CustomScenario::TEMPORARY_LANG_FILENAME, code);
    onLanguageExported.Raise();
    return true;
}

// With imported tags "Title " and "old" and current tags "title" and "intro", imported keeps
// "Title " and current keeps "intro": "old" is no longer in use and "title" is already translated.
// Afterwards no tag is in both.
void ScenarioTranslationsData::CullLanguagePairs(LanguagePairs& imported, LanguagePairs& current) {
    QSet<QString> currentTags;
    for (const auto& [tag, text] : current)
        currentTags.insert(TagKey(tag));
    QSet<QString> importedTags;
    for (const auto& [tag, text] : imported)
        importedTags.insert(TagKey(tag));
    LanguagePairs kept;
    for (const auto& [tag, text] : imported)
        if (currentTags.contains(TagKey(tag)))
            kept.Insert(tag, text);
    LanguagePairs added;
    for (const auto& [tag, text] : current)
        if (!importedTags.contains(TagKey(tag)))
            added.Insert(tag, text);
    // Assigned only now, because both loops above read the full lists.
    imported = std::move(kept);
    current = std::move(added);
}
