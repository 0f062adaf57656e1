/*
 * Drives a language row whose object name doubles as its address: Init registers the row under
 * that name and Reset withdraws it. Importing is a round trip, in which ClickImport gives the name
 * to the host, and the host's later call to OnProcessTranslationFile brings the file into the
 * scenario. Enabling waits for a confirmation box and may finish after the row is gone. An empty
 * `language` marks a row bound to no language, and the click handlers then do nothing.
 */
#include "editor/widgets/UIScenarioEditor_Comp_LanguageEntry.h"

#include "document/CustomScenario.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "document/properties/ToggleProperty.h"
#include "platform/Files.h"
#include "platform/HostActivity.h"
#include "platform/Log.h"
#include "shell/Quillmere.h"
#include "shell/text/CExtraUtils.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

#include <QFileInfo>
#include <QPointer>

QML_TYPE(UIScenarioEditor_Comp_LanguageEntry)

namespace {
// The pointer is borrowed from the shell and may be null. Callers fetch it at the moment of use
// and do not keep it, since another scenario may be current by the time a box or the host answers.
CustomScenario* Current() {
    return Quillmere::instance ? Quillmere::instance->CurrentScenario().get() : nullptr;
}

QString TrueFalse(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

void UIScenarioEditor_Comp_LanguageEntry::Init(Property* root) {
    // A root of another type, or null, leaves `property` null and `language` empty.
    property = dynamic_cast<LanguageEntryProperty*>(root);
    language = property ? property->language : QString();
    // The old name has to be unregistered while objectName() still returns it. With the order
    // reversed, a row bound a second time without a Reset would leave its former name registered.
    HostMessages::Unregister(objectName());
    setObjectName(NAME_PREFIX + language);
    HostMessages::Register(this, objectName());
    UIScenarioEditor_CompCore::Init(root);
}

QString UIScenarioEditor_Comp_LanguageEntry::TitleTag() const {
    return language.isEmpty() ? QString()
                              : QStringLiteral("UI_Language_Button_") + CExtraUtils::ToUnderscores(language);
}

void UIScenarioEditor_Comp_LanguageEntry::Refresh() {
    const CustomScenario* scenario = property ? property->scenario : nullptr;
    // Worked out before the base refresh, so that the refresh already runs with the new value.
    isEnabled = scenario && scenario->translationsData && scenario->translationsData->HasImportedLanguage(language);
    UIScenarioEditor_CompCore::Refresh();
}

void UIScenarioEditor_Comp_LanguageEntry::Reset() {
    qCDebug(logWindows) << "Reset";
    // Comes before the name is cleared, for the name is the key under which the row was
    // registered.
    HostMessages::Unregister(objectName());
    setObjectName(QString());
    property = nullptr;
    language.clear();
    UIScenarioEditor_CompCore::Reset();
}

void UIScenarioEditor_Comp_LanguageEntry::ClickEnable() {
    if (language.isEmpty())
        return;
    auto params = std::make_shared<AlertWindowParams>();
    params->message = CLocalisationManager::GetText(QStringLiteral("UI_Language_Enable_Confirmation_Text"));
    params->yesText = CLocalisationManager::GetText(QStringLiteral("UI_Language_Enable_Confirmation_Now_Button"));
    params->noText = CLocalisationManager::GetText(QStringLiteral("UI_Language_Enable_Confirmation_Cancel_Button"));
    // The box may be answered after the row was destroyed or given another language, hence the
    // guarded pointer and the copied language. If a French row shows German by then, French is
    // still enabled, but the German row is not refreshed.
    params->yesFunc = [row = QPointer(this), chosen = language] {
        CustomScenario* scenario = Current();
        // Enabling what is already enabled is no change, and marks nothing.
        QString error;
        // EnableLanguage runs inside this condition, and the order of the terms matters: `row` is
        // tested after the call, so a vanished row costs only the error message, not the enabling.
        if (scenario && scenario->translationsData && !scenario->translationsData->HasImportedLanguage(chosen) &&
            !scenario->translationsData->EnableLanguage(chosen, &error) && row && !error.isEmpty())
            row->ShowMessage(error);
        if (row && row->language == chosen)
            row->Refresh();
    };
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}

void UIScenarioEditor_Comp_LanguageEntry::ClickReExport() {
    QString error;
    // The export itself is a term of this condition. Success shows nothing here, and so does a
    // failure that leaves `error` empty.
    if (CustomScenario* scenario = Current(); scenario && scenario->translationsData && !language.isEmpty() &&
                                              !scenario->translationsData->ExportLanguageFile(language, &error) &&
                                              !error.isEmpty())
        ShowMessage(error);
}

void UIScenarioEditor_Comp_LanguageEntry::ClickImport() {
    HostActivity* host = Quillmere::instance ? Quillmere::instance->currentActivity() : nullptr;
    if (!host || language.isEmpty())
        return;
    // The method is named by a string, so renaming OnProcessTranslationFile means changing this
    // text too; the compiler will not notice a mismatch.
    host->SelectTranslationFile(QStringLiteral("Choose a translation file"), objectName(),
                                QStringLiteral("OnProcessTranslationFile"));
}

void UIScenarioEditor_Comp_LanguageEntry::OnProcessTranslationFile(const QString& filePath) {
    // isFile() is false for a folder as well as for a path that does not exist.
    const bool exists = QFileInfo(filePath).isFile();
    qCDebug(logWindows).noquote() << "[QMR] [LanguageEntry].OnProcessTranslationFile - filePath:" + filePath +
                                         ", File.Exists(filePath):" + TrueFalse(exists);
    CustomScenario* scenario = Current();
    // Everything used below is checked here, and each failed check gives the same message, even
    // when the file exists but no scenario is open.
    if (!exists || !scenario || !scenario->translationsData || language.isEmpty()) {
        ShowMessage(CLocalisationManager::GetText(QStringLiteral("UI_Translation_File_Missing")));
        return;
    }
    const QString code = CLocalisationManager::GetLanguageCode(language);
    // A language whose code is "fr" gets the target "fr.txt" in the scenario's own storage. The
    // result is optional and may hold no path.
    const auto target = files::Child(scenario->GetMyStoragePath(), code + QStringLiteral(".txt"));
    qCDebug(logWindows).noquote() << "[QMR]---------------- filename:" + QFileInfo(filePath).fileName();
    qCDebug(logWindows).noquote() << "[QMR]---------------- fromPath:" + filePath;
    qCDebug(logWindows).noquote() << "[QMR]---------------- targetPath:" + target.value_or(QString());
    qCDebug(logWindows).noquote() << "[QMR]---------------- language:" + language;
    // `instance` needs no check of its own: Current() returned a scenario, which it does only when
    // the instance is set.
    Quillmere::instance->AutoSaveScenario(true);
    // The store of translations changes only when the file held pairs and its copy was written; the scenario
    // then holds the same text, so that the next save writes the translation again.
    QString failure = CLocalisationManager::TranslationImportFailure(
        CLocalisationManager::GetText(QStringLiteral("UI_Filename_Not_Plain")));
    // `target` is tested first, so that an empty one is never dereferenced; `failure` then keeps
    // the text it was given above. Otherwise the import receives `failure` and can put its own
    // reason there.
    const bool imported =
        target && CLocalisationManager::ImportCustomLanguageFile(language, *target, filePath, &failure);
    if (imported)
        scenario->translationsData->KeepImported(language);
    ShowMessage(imported ? CLocalisationManager::GetText(QStringLiteral("UI_Import_Successful")) : failure);
}

void UIScenarioEditor_Comp_LanguageEntry::ShowMessage(const QString& message) {
    auto params = std::make_shared<AccountAlertWindowParams>();
    params->message = message;
    WindowManager::instance()->OpenWindowOverlay<AccountAlertWindow>(params);
}
