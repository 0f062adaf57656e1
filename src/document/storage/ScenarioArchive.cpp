#include "document/CustomScenario.h"
#include "platform/Archive.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "shell/text/CLocalisationManager.h"

#include <QFile>
#include <QFileInfo>

namespace {
// The log gets the paths; `error` gets what the author is shown.
bool Pack(const QString& folder, const QString& archivePath, QString* error) {
    QString detail;
    int errorNumber = 0;
    if (archive::PackFolder(folder, archivePath, &detail, &errorNumber))
        return true;
    if (error)
        *error = CLocalisationManager::GetText(files::WriteFailureTag(errorNumber));
    return false;
}
} // namespace

QString CustomScenario::GetZipPath() const {
    return GetScenarioLocalStoragePath() + metaData.filename + SCENARIO_EXTENSION;
}

bool CustomScenario::CreateZip(bool doesNeedSave, QString* error) {
    if (!files::IsPlainFileName(metaData.filename)) {
        qCWarning(logDocument).noquote() << "not a scenario name:" << metaData.filename;
        if (error)
            *error = CLocalisationManager::GetText(QStringLiteral("UI_Filename_Not_Plain"));
        return false;
    }
    if (doesNeedSave) {
        const SaveResult saved = Save();
        if (!saved) {
            if (error)
                *error = saved.error;
            return false;
        }
    }
    if (!QFileInfo(GetMyStoragePath()).isDir()) {
        if (error)
            *error = CLocalisationManager::GetText(QStringLiteral("UI_Scenario_Not_Saved_Yet"));
        return false;
    }
    return Pack(GetMyStoragePath(), GetZipPath(), error);
}

bool CustomScenario::CreateTestingZip(QString* error) {
    const bool wasDirty = isDirty;
    const QString previous = metaData.filename;
    const QString testArchive = GetScenarioLocalStoragePath() + TESTER_FILENAME + SCENARIO_EXTENSION;
    if (!scenarioData || !translationsData) {
        // Only listed: its folder already holds every lab, which a save of the listed part would leave out.
        return files::IsPlainFileName(previous) && Pack(GetMyStoragePath(), testArchive, error);
    }
    metaData.filename = TESTER_FILENAME;
    const SaveResult saved = Save();
    bool packed = false;
    if (saved)
        packed = Pack(GetMyStoragePath(), testArchive, error);
    else if (error)
        *error = saved.error;
    DeleteScenario(TESTER_FILENAME);
    metaData.filename = previous;
    if (wasDirty) {
        // A test copy is no save: the changes stay marked, and the autosave takes them in.
        if (auto* host = DocumentHost::Instance())
            host->ForceAutoSave();
        SetDirty();
    }
    return saved && packed;
}
