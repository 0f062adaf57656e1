#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "document/DocumentHost.h"
#include "document/labs/Lab.h"
#include "document/properties/DiseaseType.h"
#include "document/storage/ImageStore.h"
#include "document/storage/MetaData.h"
#include "shell/text/LanguagePairs.h"

class ActiveAbilitiesLab;
class DiseaseLab;
class EventsLab;
class GovActionsLab;
class WorldLab;
class IconProperty;
class ScenarioData;
class ScenarioTranslationsData;

/// What a save collects from the labs on the way: the images to write beside the text files and a warning for
/// the author (an icon that could not be written leaves its key empty, the save goes on).
struct SaveSession {
    std::map<QString, QByteArray> images;
    QString warning;
};

/// The outcome of a save. `warning` may be set on success; `error` is the text the author sees on failure.
struct SaveResult {
    bool ok = false;
    QString error;
    int errorNumber = 0; // the system's, when the disk refused
    QString warning;
    explicit operator bool() const { return ok; }
};

/// The scenario document: its publishing metadata and its labs, and the scenario folder they are read from and
/// written to. A save builds the whole folder beside the old one and swaps it in, so the old folder stays whole
/// until the new one is complete.
class CustomScenario {
public:
    using Visibility = MetaData::Visibility;
    enum class UpdateType : std::int32_t {
        None = 0,
        New = 1,
        Delete = 2,
        Duplicate = 3,
        Load = 4,
        Populate = 5,
        Rename = 6,
        Update = 7
    };

    static const QString AUTOSAVE_FILENAME;
    static const QString TEMPORARY_FILENAME;
    /// The file of the autosave folder that names the library scenario it was written for; the game never reads it.
    static const QString AUTOSAVE_ORIGIN_FILENAME;
    static const QString TESTER_FILENAME;
    static const QString TEMPORARY_LANG_FILENAME;
    static const QString SCENARIO_EXTENSION;

    CustomScenario();
    ~CustomScenario();
    CustomScenario(const CustomScenario&) = delete;
    CustomScenario& operator=(const CustomScenario&) = delete;

    // Declared before the labs, so that it outlives the icons that leave it as they go.
    std::vector<IconProperty*> iconProperties;
    ImageStore images;
    SaveSession* saving = nullptr;

    MetaData metaData;
    /// The stand-in title that a new scenario is made with, until the author gives it one; empty for one read from
    /// its folder.
    QString madeWithTitle;
    std::unique_ptr<ScenarioData> scenarioData;
    std::unique_ptr<ScenarioTranslationsData> translationsData;
    std::unique_ptr<DiseaseLab> diseaseLab;
    std::unique_ptr<ActiveAbilitiesLab> activeAbilitiesLab;
    std::unique_ptr<WorldLab> worldLab;
    std::unique_ptr<GovActionsLab> govActionsLab;
    std::unique_ptr<EventsLab> eventsLab;
    bool isDirty = false;

    /// Sets up a brand-new scenario: settings and translations, the autosave name and a numbered title.
    void OnCreate();
    /// Renames the scenario. With `isDeletePrevious` its folder moves too; a move onto a reserved or an existing
    /// scenario is refused, and the name changes only once the folder has moved. False when nothing changed.
    /// `moveError`, when given, receives the system's error number of a folder move that failed (0 otherwise).
    bool SetFilename(const QString& newFilename, bool isDeletePrevious, int* moveError = nullptr);
    void SetDirty() { isDirty = true; }
    Lab* GetLab(Lab::Type type) const;
    static QString GetLabName(Lab::Type type);
    void ToggleLab(Lab::Type type);
    void SetDiseaseType(DiseaseType type);
    bool IsDisease(DiseaseType type) const;
    bool IsDisease(const std::vector<int>& types) const;
    bool HasDiseaseLab() const { return diseaseLab != nullptr; }
    bool eventsLabOn() const { return eventsLab != nullptr; }
    /// The default-event categories that are on, as scenario.txt lists them.
    QString CurrentDefaultEvents() const;
    /// The author's texts that a translation must cover, each mapped to itself (main language) or to " ".
    LanguagePairs GetCustomLanguagePairs(bool isMain) const;
    /// The metadata and the settings of this scenario, for duplication and upload bookkeeping.
    std::shared_ptr<CustomScenario> Clone() const;

    static QString GetDeviceStoragePath();
    /// The scenarios folder, ending with "/", created when missing.
    static QString GetScenarioLocalStoragePath();
    static bool DoesScenarioExist(const QString& filename);
    /// `errorNumber`, when given, receives the system's reason of a failure (0 when it gave none).
    static bool DeleteScenario(const QString& filename, int* errorNumber = nullptr);
    /// Reads a folder for the library: metadata and settings only. Null for a folder that is no scenario or
    /// cannot be read (logged, and said in `error` when given).
    static std::shared_ptr<CustomScenario> Load(QString scenarioPath, QString* error = nullptr);

    QString GetMyStoragePath() const;
    /// Reads every lab of the folder afresh. On failure the document keeps no half-read lab and the folder is
    /// untouched; a scenario that was never saved keeps what it has.
    bool LoadFull(QString* error = nullptr);
    /// Writes the whole folder anew; `alongside` are further files that it holds, written with the labs' in one go.
    SaveResult Save(std::map<QString, QByteArray> alongside = {});
    /// Removes the folder and its archive; `errorNumber`, when given, receives the system's reason of a failure.
    bool Delete(int* errorNumber = nullptr);

    /// Archive and hand-offs.
    QString GetZipPath() const;
    bool CreateZip(bool doesNeedSave, QString* error = nullptr);
    bool CreateTestingZip(QString* error = nullptr);

    /// A seam for tests: called before each step of a save (every file by name, then "commit"); returning false
    /// fails that step.
    static std::function<bool(const QString& step)> saveFaultInjection;

    /// What a save would write now, file by file.
    std::map<QString, QByteArray> CollectFiles();

private:
    void ClearLabs();
};
