#include "document/CustomScenario.h"
#include "platform/Archive.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <QFileInfo>

QString CustomScenario::GetZipPath() const {
    return GetScenarioLocalStoragePath() + metaData.filename + SCENARIO_EXTENSION;
}

bool CustomScenario::CreateZip(bool doesNeedSave, QString* error) {
    if (!files::IsPlainFileName(metaData.filename)) {
        if (error)
            *error = QStringLiteral("not a scenario name: ") + metaData.filename;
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
            *error = QStringLiteral("the scenario has no folder yet");
        return false;
    }
    return archive::PackFolder(GetMyStoragePath(), GetZipPath(), error);
}

bool CustomScenario::CreateTestingZip(QString* error) {
    const bool wasDirty = isDirty;
    const QString previous = metaData.filename;
    const QString testArchive = GetScenarioLocalStoragePath() + TESTER_FILENAME + SCENARIO_EXTENSION;
    if (!scenarioData || !translationsData) {
        // Only listed: its folder already holds every lab, which a save of the listed part would leave out.
        return files::IsPlainFileName(previous) && archive::PackFolder(GetMyStoragePath(), testArchive, error);
    }
    metaData.filename = TESTER_FILENAME;
    const SaveResult saved = Save();
    bool packed = false;
    if (saved)
        packed = archive::PackFolder(GetMyStoragePath(), testArchive, error);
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
