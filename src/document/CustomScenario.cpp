/*
 * Keeps one scenario in memory and moves it to and from its own folder of text files and images.
 * The scenario data is the core, and the labs are optional parts whose presence decides which
 * files are written. Load reads just enough to list a scenario, and LoadFull rebuilds all of it
 * from disk. Save gathers every file in memory first, writes them to a staged folder and then
 * commits that. The folder name in the metadata ties these together, so SetFilename moves the
 * folder along with the name, and reserved names mark working copies such as the autosave.
 */
#include "document/CustomScenario.h"
#include "document/labs/ActiveAbilitiesLab.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/EventsLab.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "document/labs/WorldLab.h"
#include "document/properties/IconProperty.h"
#include "document/properties/LabText.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "shell/text/CLocalisationManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <cerrno>
#include <cstdio>

const QString CustomScenario::AUTOSAVE_FILENAME = QStringLiteral("__autosave__");
const QString CustomScenario::TEMPORARY_FILENAME = QStringLiteral("__temp__");
// Not among the names that IsReserved knows, unlike the autosave, temporary and tester names.
const QString CustomScenario::AUTOSAVE_ORIGIN_FILENAME = QStringLiteral("autosave-of");
const QString CustomScenario::TESTER_FILENAME = QStringLiteral("__tester__");
const QString CustomScenario::TEMPORARY_LANG_FILENAME = QStringLiteral("temp.txt");
const QString CustomScenario::SCENARIO_EXTENSION = QStringLiteral(".morbexinc");
// Empty unless something sets it, in which case Save asks it before each file and before the
// commit, and a false answer makes the save fail there.
std::function<bool(const QString&)> CustomScenario::saveFaultInjection;

namespace {
// Folders under these names are working copies. SetFilename will not move a stored scenario onto
// one, and saving to one leaves the autosave in place.
bool IsReserved(const QString& name) {
    return name == CustomScenario::AUTOSAVE_FILENAME || name == CustomScenario::TEMPORARY_FILENAME ||
           name == CustomScenario::TESTER_FILENAME;
}

// Empty when files::Child refuses the name, so callers must test it before use. It only builds the
// path and creates nothing.
std::optional<QString> ScenarioFolder(const QString& filename) {
    return files::Child(CustomScenario::GetDeviceStoragePath() + QStringLiteral("/scenarios"), filename);
}

bool Step(const QString& name) {
    return !CustomScenario::saveFaultInjection || CustomScenario::saveFaultInjection(name);
}

// Unbuffered, so that the write that meets a full disk fails with its own error number.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* error, int* errorNumber) {
    // The two outputs are set only on failure. The error number is taken from errno straight after
    // the failed call, before other calls can change it.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size()) {
        *errorNumber = errno;
        *error = file.errorString();
        return false;
    }
    return true;
}

// Being a ParseError, it passes through the same catch blocks as damaged text, while its own type
// lets LoadFailure pick the other message.
class UnreadableFile : public labtext::ParseError {
public:
    using ParseError::ParseError;
};

// A missing file gives an empty result, which callers take as "this part is not in the scenario".
// A file that is there but cannot be read throws instead; otherwise its lab would seem absent and
// the next save would leave it out.
std::optional<QString> ReadText(const QString& folder, const QString& name) {
    const auto path = files::Child(folder, name);
    if (!path || !QFileInfo(*path).isFile())
        return std::nullopt;
    auto bytes = files::Read(*path);
    if (!bytes)
        throw UnreadableFile(QStringLiteral("cannot read %1").arg(*path));
    return labtext::FromFile(*bytes);
}

// What the author is told of a folder that could not be read: whether the device refused a file or a file holds
// what cannot be read. The log has the file and the line.
QString LoadFailure(const std::exception& e) {
    return CLocalisationManager::GetText(dynamic_cast<const UnreadableFile*>(&e)
                                             ? QStringLiteral("UI_Load_File_Unreadable")
                                             : QStringLiteral("UI_Load_File_Damaged"));
}

// QFileInfo::fileName() is empty for a path ending in a slash, so Load needs "scenarios/Flu"
// rather than "scenarios/Flu/" to get the name "Flu". One slash at most is removed.
QString WithoutSlash(QString path) {
    if (path.endsWith(u'/'))
        path.chop(1);
    return path;
}
} // namespace

CustomScenario::CustomScenario() {
    metaData.visibility = Visibility::Public;
}

// The order is set here by hand so that the labs go before the scenario data, whatever the order
// of the members.
CustomScenario::~CustomScenario() {
    ClearLabs();
    scenarioData.reset();
}

// Drops the translations as well, but not scenarioData, which callers reset themselves where they
// need to.
void CustomScenario::ClearLabs() {
    // The disease lab shows properties of the active abilities lab, so it goes first.
    diseaseLab.reset();
    activeAbilitiesLab.reset();
    worldLab.reset();
    govActionsLab.reset();
    eventsLab.reset();
    translationsData.reset();
}

// Sets up a new scenario with only its core data and translations; labs are added later by
// ToggleLab.
void CustomScenario::OnCreate() {
    qCDebug(logDocument) << "CustomScenario.OnCreate()";
    scenarioData = std::make_unique<ScenarioData>();
    scenarioData->Init(this);
    translationsData = std::make_unique<ScenarioTranslationsData>();
    translationsData->Init(this);
    // The upper bound is exclusive, so the number runs from 1 to 99998.
    const int n = QRandomGenerator::global()->bounded(1, 99999);
    SetFilename(AUTOSAVE_FILENAME, true);
    madeWithTitle = QStringLiteral("MyScenario") + QString::number(n);
    scenarioData->title->ImportValue(madeWithTitle);
    const auto a = qint64(QRandomGenerator::securelySeeded().generate64());
    // The remainder lies strictly between -max and max, so negating it cannot overflow. The
    // smallest qint64, whose own negation would, leaves -1 here and ends as 1.
    const qint64 m = a % std::numeric_limits<qint64>::max();
    metaData.scenarioFamilyId = m < 0 ? -m : m;
}

// Returns true only if the name changed. When false, a non-zero moveError means that the file
// system refused the move; zero means that the name was empty, unchanged, not plain or already
// taken.
bool CustomScenario::SetFilename(const QString& newFilename, bool isDeletePrevious, int* moveError) {
    if (moveError)
        *moveError = 0;
    qCDebug(logDocument).noquote() << "SetFilename() - newFilename:" + newFilename +
                                          ", isDeleteOld:" + (isDeletePrevious ? "True" : "False");
    if (newFilename == metaData.filename || newFilename.isEmpty())
        return false;
    if (!files::IsPlainFileName(newFilename)) {
        qCWarning(logDocument).noquote() << "refusing the scenario name" << newFilename;
        return false;
    }
    const QString oldName = metaData.filename;
    // Without a folder under the old name there is nothing to move, and only the name in memory
    // changes. The same holds when the caller asks to keep the previous folder. This check also
    // guarantees that ScenarioFolder(oldName) below has a value.
    if (isDeletePrevious && !oldName.isEmpty() && DoesScenarioExist(oldName)) {
        // The scenario already stored under the new name, or a reserved folder, must not be replaced.
        if (IsReserved(newFilename) || DoesScenarioExist(newFilename)) {
            qCWarning(logDocument).noquote() << "a scenario named" << newFilename << "is in the way";
            return false;
        }
        const QString from = *ScenarioFolder(oldName);
        const QString to = *ScenarioFolder(newFilename);
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
            // errno is read first, because the logging after it may change it.
            if (moveError)
                *moveError = errno;
            qCWarning(logDocument).noquote() << "cannot move" << from << "to" << to;
            return false;
        }
        // Images read from the old folder must follow the move, or the store would point at a path
        // that is gone. A store set to some other folder is left alone.
        if (WithoutSlash(images.Folder()) == from)
            images.SetFolder(to);
    }
    // Reached only after a successful move, so a failure leaves the name matching the folder on
    // disk.
    metaData.filename = newFilename;
    return true;
}

// Returns a borrowed pointer, null when that lab is switched off. It goes stale once the lab is
// toggled or the scenario reloaded.
Lab* CustomScenario::GetLab(Lab::Type type) const {
    switch (type) {
    case Lab::Type::ScenarioData:
        return scenarioData.get();
    case Lab::Type::Translations:
        return translationsData.get();
    case Lab::Type::DiseaseLab:
        return diseaseLab.get();
    case Lab::Type::ActiveAbilitiesLab:
        return activeAbilitiesLab.get();
    case Lab::Type::WorldLab:
        return worldLab.get();
    case Lab::Type::GovActionsLab:
        return govActionsLab.get();
    case Lab::Type::EventsLab:
        return eventsLab.get();
    // The default events have no lab of their own at this level; they belong to the events lab and
    // vanish with it.
    case Lab::Type::DefaultEvents:
        return eventsLab ? eventsLab->defaultEventsData.get() : nullptr;
    default:
        return nullptr;
    }
}

// Gives a text key, not the translated name, and an empty string for a type without one. Several
// types share the disease editor's key.
QString CustomScenario::GetLabName(Lab::Type type) {
    switch (type) {
    case Lab::Type::ScenarioData:
        return QStringLiteral("UI_Scenario_Info_Editor");
    case Lab::Type::DiseaseLab:
    case Lab::Type::DefaultEvents:
    case Lab::Type::CustomEvents:
        return QStringLiteral("UI_Morbex_Editor");
    case Lab::Type::WorldLab:
        return QStringLiteral("UI_World_Editor");
    case Lab::Type::GovActionsLab:
        return QStringLiteral("UI_Government_Editor");
    case Lab::Type::EventsLab:
        return QStringLiteral("UI_Event_Editor");
    case Lab::Type::Translations:
        return QStringLiteral("UI_Scenario_Translations");
    default:
        return {};
    }
}

// Creates the lab if it is absent and destroys it with its contents if present. Scenario data and
// translations cannot be switched this way, though the scenario is marked dirty for any type.
void CustomScenario::ToggleLab(Lab::Type type) {
    switch (type) {
    case Lab::Type::DiseaseLab:
        if (diseaseLab) {
            // The scenario data lets go of the disease lab while that lab still exists, and the
            // disease lab goes before the abilities lab whose properties it shows.
            if (scenarioData)
                scenarioData->UnsetDiseaseLab();
            diseaseLab->OnDisable();
            diseaseLab.reset();
            activeAbilitiesLab.reset();
        } else {
            // Built in the reverse order of removal, so the abilities are there when the disease
            // lab starts.
            activeAbilitiesLab = std::make_unique<ActiveAbilitiesLab>();
            activeAbilitiesLab->Init(this);
            diseaseLab = std::make_unique<DiseaseLab>();
            diseaseLab->Init(this);
            // Must follow the creation of diseaseLab, since SetDiseaseType loads the defaults into
            // that lab only if it exists.
            SetDiseaseType(DiseaseType::BACTERIA);
        }
        break;
    case Lab::Type::WorldLab:
        if (worldLab) {
            worldLab->OnDisable();
            worldLab.reset();
        } else {
            worldLab = std::make_unique<WorldLab>();
            worldLab->Init(this);
        }
        break;
    case Lab::Type::GovActionsLab:
        if (govActionsLab) {
            govActionsLab->OnDisable();
            govActionsLab.reset();
        } else {
            govActionsLab = std::make_unique<GovActionsLab>();
            govActionsLab->Init(this);
        }
        break;
    case Lab::Type::EventsLab:
        if (eventsLab) {
            eventsLab->OnDisable();
            eventsLab.reset();
        } else {
            eventsLab = std::make_unique<EventsLab>();
            eventsLab->Init(this);
        }
        break;
    default:
        break;
    }
    SetDirty();
}

// Changing the type with a disease lab open also calls its LoadDefaults. LoadFull does not come
// through here, so it imports the stored values without this step.
void CustomScenario::SetDiseaseType(DiseaseType type) {
    if (!scenarioData)
        return;
    scenarioData->diseaseType->SetValue(std::vector<DiseaseType>{type});
    if (diseaseLab)
        diseaseLab->LoadDefaults();
}

bool CustomScenario::IsDisease(DiseaseType type) const {
    return scenarioData && scenarioData->diseaseType->Contains(type);
}

// True if any one type matches, so an empty list gives false.
bool CustomScenario::IsDisease(const std::vector<int>& types) const {
    for (int t : types)
        if (IsDisease(DiseaseType(t)))
            return true;
    return false;
}

// Falls back to the shared default list while there is no events lab.
QString CustomScenario::CurrentDefaultEvents() const {
    return eventsLab ? eventsLab->defaultEventsData->GetCurrentDefaultEvents() : ScenarioData::defaultEventsList;
}

// Gathers the author's own texts for translation. For the main language each text maps to itself;
// for another it maps to a single space, so "Red fever" gives the pair "Red fever" and " ".
LanguagePairs CustomScenario::GetCustomLanguagePairs(bool isMain) const {
    QStringList texts;
    // The set drops repeats while the list keeps the order of first appearance. The comparison is
    // exact, so "Fever" and "fever" both get in.
    QSet<QString> seen;
    auto add = [&](const QString& text) {
        if (!text.isEmpty() && !seen.contains(text)) {
            seen.insert(text);
            texts.append(text);
        }
    };
    if (scenarioData)
        for (const char* id : {"scen_title", "scen_description", "scen_init_popup1_title", "scen_init_popup1_text",
                               "scen_init_popup2_title", "scen_init_popup2_text", "scen_end_message_title",
                               "scen_end_message_text", "scen_end_game_tagline"})
            if (auto* prop = scenarioData->FindProperty<TextProperty>(QString::fromLatin1(id)))
                add(prop->value);
    if (diseaseLab)
        for (const auto* list : {&diseaseLab->transmissions, &diseaseLab->symptoms, &diseaseLab->abilities})
            for (const auto& tech : *list) {
                add(tech->title->value);
                add(tech->description->value);
            }
    if (activeAbilitiesLab)
        for (auto* ability : activeAbilitiesLab->GetAllActiveAbilities()) {
            add(ability->title->value);
            add(ability->description->value);
        }
    if (worldLab)
        for (const auto& country : worldLab->countries) {
            add(country->title->value);
            add(country->description->value);
            add(country->extendedDescription->value);
        }
    if (govActionsLab)
        for (auto* action : govActionsLab->GetAllGovActions()) {
            add(action->title->value);
            add(action->newsContent->value);
        }
    // Outcomes, their popups and each text within them are optional, so every level is tested
    // before it is read.
    if (eventsLab)
        for (const auto& data : eventsLab->events)
            if (const auto& outcomes = data->customEvent().eventOutcomes)
                for (const auto& outcome : *outcomes) {
                    if (outcome.popupTitle && outcome.popupTitle->text)
                        add(*outcome.popupTitle->text);
                    if (outcome.popupMessage && outcome.popupMessage->text)
                        add(*outcome.popupMessage->text);
                    if (outcome.newsMessages)
                        for (const auto& news : *outcome.newsMessages)
                            if (news.text)
                                add(*news.text);
                }
    LanguagePairs pairs;
    // Texts that the localisation manager already knows as a tag are left out. The lookup wants
    // lower case, but the pair keeps the author's spelling.
    for (const auto& text : texts)
        if (!CLocalisationManager::LanguageHasLowerTag(text.toLower()))
            pairs.Insert(text, isMain ? text : QStringLiteral(" "));
    return pairs;
}

// Copies the metadata and the scenario data only; the labs and translations are not taken along.
// The clone reads its images from the same folder as the original.
std::shared_ptr<CustomScenario> CustomScenario::Clone() const {
    auto clone = std::make_shared<CustomScenario>();
    clone->metaData = metaData.Clone();
    if (scenarioData)
        clone->scenarioData = scenarioData->Clone(clone.get());
    clone->images.SetFolder(images.Folder());
    clone->isDirty = false;
    return clone;
}

QString CustomScenario::GetDeviceStoragePath() {
    return files::DataDir();
}

// Creates the folder on the way, and Save calls it for that effect alone. A failure is only
// logged, and the path is returned all the same. The path ends in a slash.
QString CustomScenario::GetScenarioLocalStoragePath() {
    const QString path = GetDeviceStoragePath() + QStringLiteral("/scenarios/");
    if (!QDir().mkpath(path))
        qCWarning(logDocument).noquote() << "cannot create" << path;
    return path;
}

// Any directory of that name counts, even without a scenario.txt in it; a plain file does not. A
// refused name counts as not existing.
bool CustomScenario::DoesScenarioExist(const QString& filename) {
    const auto folder = ScenarioFolder(filename);
    return folder && QFileInfo(*folder).isDir();
}

bool CustomScenario::DeleteScenario(const QString& filename, int* errorNumber) {
    if (errorNumber)
        *errorNumber = 0;
    const auto folder = ScenarioFolder(filename);
    if (!folder) {
        qCWarning(logDocument).noquote() << "refusing to delete the scenario" << filename;
        return false;
    }
    // A folder that is already gone counts as deleted. False with an error number of 0 can
    // therefore mean a refused name.
    return !QFileInfo::exists(*folder) || files::RemoveWhole(*folder, errorNumber);
}

// A folder without scenario.txt gives null and leaves error untouched; a folder that fails to read
// gives null and sets it. No labs are loaded, so LoadFull must run before the scenario is edited
// in full.
std::shared_ptr<CustomScenario> CustomScenario::Load(QString scenarioPath, QString* error) {
    scenarioPath = WithoutSlash(scenarioPath);
    if (!QFileInfo(scenarioPath + QStringLiteral("/scenario.txt")).isFile())
        return nullptr;
    auto scenario = std::make_shared<CustomScenario>();
    try {
        if (auto publish = ReadText(scenarioPath, QStringLiteral("publish.txt")))
            scenario->metaData.Import(*publish);
        // Set after the import, so the folder's real name wins over anything publish.txt may have
        // set.
        scenario->metaData.filename = QFileInfo(scenarioPath).fileName();
        scenario->scenarioData = std::make_unique<ScenarioData>();
        scenario->scenarioData->Init(scenario.get());
        scenario->scenarioData->Import(ReadText(scenarioPath, QStringLiteral("scenario.txt")).value_or(QString()));
    } catch (const std::exception& e) {
        qCWarning(logDocument).noquote() << "cannot read the scenario" << scenarioPath << ":" << e.what();
        if (error)
            *error = LoadFailure(e);
        return nullptr;
    }
    scenario->metaData.title = scenario->scenarioData->title->value;
    scenario->metaData.description = scenario->scenarioData->description->value;
    scenario->images.SetFolder(scenarioPath);
    scenario->isDirty = false;
    return scenario;
}

QString CustomScenario::GetMyStoragePath() const {
    return GetScenarioLocalStoragePath() + metaData.filename + u'/';
}

// Replaces the whole in-memory state with what is on disk, so pointers to labs or properties
// obtained earlier are invalid afterwards.
bool CustomScenario::LoadFull(QString* error) {
    const auto folderPath = ScenarioFolder(metaData.filename);
    if (!folderPath) {
        qCWarning(logDocument).noquote() << "not a scenario name:" << metaData.filename;
        if (error)
            *error = CLocalisationManager::GetText(QStringLiteral("UI_Filename_Not_Plain"));
        return false;
    }
    const QString folder = *folderPath;
    if (!QFileInfo(folder + QStringLiteral("/scenario.txt")).isFile()) {
        // Never saved: what OnCreate gave is all there is.
        if (!translationsData) {
            translationsData = std::make_unique<ScenarioTranslationsData>();
            translationsData->Init(this);
        }
        return true;
    }
    try {
        // Afresh, so that edits discarded since the last save do not come back.
        ClearLabs();
        scenarioData.reset();
        images = ImageStore();
        images.SetFolder(folder);
        // These few fields are carried over from memory, and publish.txt is then imported over
        // them. Everything else starts from its default, so no unsaved value lingers.
        MetaData fresh;
        fresh.filename = metaData.filename;
        fresh.author = metaData.author;
        fresh.dateCreated = metaData.dateCreated;
        fresh.dateUpdated = metaData.dateUpdated;
        fresh.iconUrl = metaData.iconUrl;
        fresh.iconTexture = metaData.iconTexture;
        if (auto publish = ReadText(folder, QStringLiteral("publish.txt")))
            fresh.Import(*publish);
        metaData = fresh;
        scenarioData = std::make_unique<ScenarioData>();
        scenarioData->Init(this);
        scenarioData->Import(ReadText(folder, QStringLiteral("scenario.txt")).value_or(QString()));
        metaData.title = scenarioData->title->value;
        metaData.description = scenarioData->description->value;

        translationsData = std::make_unique<ScenarioTranslationsData>();
        translationsData->Init(this);
        translationsData->Import(folder);

        if (auto disease = ReadText(folder, QStringLiteral("disease.txt"))) {
            // The abilities lab comes first here too, because the disease lab shows its
            // properties.
            activeAbilitiesLab = std::make_unique<ActiveAbilitiesLab>();
            activeAbilitiesLab->Init(this);
            diseaseLab = std::make_unique<DiseaseLab>();
            diseaseLab->Init(this);
            diseaseLab->Import(*disease);
        }
        if (auto abilities = ReadText(folder, QStringLiteral("aa.txt"))) {
            // aa.txt may exist without disease.txt, and then the abilities lab is made here;
            // otherwise the one made for the disease lab is filled.
            if (!activeAbilitiesLab) {
                activeAbilitiesLab = std::make_unique<ActiveAbilitiesLab>();
                activeAbilitiesLab->Init(this);
            }
            activeAbilitiesLab->Import(*abilities);
        }
        const auto countries = ReadText(folder, QStringLiteral("countries.txt"));
        const auto routes = ReadText(folder, QStringLiteral("routes.txt"));
        // Either file alone is enough to open the world lab; the missing half keeps what Init gave
        // it.
        if (countries || routes) {
            worldLab = std::make_unique<WorldLab>();
            worldLab->Init(this);
            if (countries)
                worldLab->ImportCountries(*countries);
            if (routes)
                worldLab->ImportRoutes(*routes);
        }
        for (auto group : GovAction::subGroups) {
            const QString word = GovActionsLab::GetSubTypeFilename(group);
            auto text = ReadText(folder, QStringLiteral("govactions_") + word + QStringLiteral(".txt"));
            // Both spellings of the file name are accepted, and the one without the underscore is
            // preferred when both exist.
            if (!text)
                text = ReadText(folder, QStringLiteral("gov_actions_") + word + QStringLiteral(".txt"));
            if (!text)
                continue;
            // Created at the first group that has a file; later groups are imported into the same
            // lab.
            if (!govActionsLab) {
                govActionsLab = std::make_unique<GovActionsLab>();
                govActionsLab->Init(this);
            }
            govActionsLab->CustomImport(*text, group);
        }
        if (auto events = ReadText(folder, QStringLiteral("events.txt"))) {
            eventsLab = std::make_unique<EventsLab>();
            eventsLab->Init(this);
            eventsLab->Import(*events);
        }
    } catch (const std::exception& e) {
        qCWarning(logDocument).noquote() << "cannot read the scenario" << folder << ":" << e.what();
        if (error)
            *error = LoadFailure(e);
        // Labs read before the failure are dropped, so a half-loaded set is not left open for
        // editing.
        ClearLabs();
        isDirty = false;
        return false;
    }
    isDirty = false;
    return true;
}

// Builds every text file in memory, keyed by file name, and writes nothing itself. A lab that is
// switched off adds no entry. Exports may throw, which Save turns into a failed result.
std::map<QString, QByteArray> CustomScenario::CollectFiles() {
    std::map<QString, QByteArray> out;
    out[QStringLiteral("publish.txt")] = metaData.Export(*this).toUtf8();
    if (scenarioData)
        out[QStringLiteral("scenario.txt")] = scenarioData->Export().toUtf8();
    if (translationsData)
        for (const auto& [name, text] : translationsData->CustomExport())
            out[name] = text.toUtf8();
    if (diseaseLab)
        out[QStringLiteral("disease.txt")] = diseaseLab->Export().toUtf8();
    if (govActionsLab)
        for (const auto& [name, text] : govActionsLab->CustomExport())
            out[name] = text.toUtf8();
    if (worldLab) {
        out[QStringLiteral("countries.txt")] = worldLab->ExportCountries().toUtf8();
        out[QStringLiteral("routes.txt")] = worldLab->ExportRoutes().toUtf8();
    }
    if (eventsLab)
        out[QStringLiteral("events.txt")] = eventsLab->Export().toUtf8();
    // Every family with active abilities keeps its changes, the VAMPIRE family too.
    if (activeAbilitiesLab &&
        (IsDisease(DiseaseType::GREVIK) || IsDisease(DiseaseType::FENDOR_FLU) || IsDisease(DiseaseType::VAMPIRE)))
        out[QStringLiteral("aa.txt")] = activeAbilitiesLab->Export().toUtf8();
    return out;
}

// A failure at any step up to the commit returns early with the scenario still marked as it was,
// so unsaved work stays known as unsaved. The files in alongside are written together with the
// scenario's own.
SaveResult CustomScenario::Save(std::map<QString, QByteArray> alongside) {
    qCDebug(logDocument) << "CustomScenario.Save()";
    SaveResult result;
    auto fail = [&result](const QString& why, int errorNumber = 0) {
        qCWarning(logDocument).noquote() << "save failed:" << why;
        result.ok = false;
        result.error = CLocalisationManager::GetTextWithKnownWriteFailure(QStringLiteral("UI_Save_Error"), errorNumber);
        result.errorNumber = errorNumber;
        return result;
    };
    const auto target = ScenarioFolder(metaData.filename);
    if (!target)
        return fail(QStringLiteral("not a scenario name: ") + metaData.filename);
    // Must come before CollectFiles, which exports the metadata first and would otherwise write
    // the previous title, description and languages.
    if (scenarioData) {
        metaData.title = scenarioData->title->value;
        metaData.description = scenarioData->description->value;
    }
    if (translationsData)
        metaData.languageTags = translationsData->languageTagList->GetExportValue(true);

    SaveSession session;
    std::map<QString, QByteArray> contents;
    // The session is a local that is reachable through this member only while the files are
    // collected. Both the normal path and the catch clear the pointer, or it would dangle after
    // the return.
    saving = &session;
    try {
        contents = CollectFiles();
    } catch (const std::exception& e) {
        saving = nullptr;
        return fail(QString::fromStdString(e.what()));
    }
    saving = nullptr;
    for (const auto& [name, bytes] : session.images)
        if (ImageStore::IsImageName(name))
            contents.emplace(name, bytes);
    // Neither emplace nor merge replaces an existing key, so the scenario's own files win: a
    // "scenario.txt" in alongside would be ignored.
    contents.merge(alongside);

    GetScenarioLocalStoragePath();
    // The files are written under the staged path and reach the target through Commit, so an early
    // return on a full disk does not commit half a scenario.
    files::StagedFolder staged(*target);
    if (staged.Path().isEmpty())
        return fail(staged.Error(), staged.ErrorNumber());
    QString error;
    int errorNumber = 0;
    for (const auto& [name, bytes] : contents)
        if (!Step(name) || !WriteFile(staged.Path() + u'/' + name, bytes, &error, &errorNumber))
            return fail(name + QStringLiteral(": ") + error, errorNumber);
    // The hook is asked first, so a refused "commit" step means that Commit is not called at all.
    if (!Step(QStringLiteral("commit")) || !staged.Commit())
        return fail(staged.Error(), staged.ErrorNumber());

    // The autosave goes only once the author's own folder holds the work: never by the autosave itself, nor by
    // the test copy or the first half of Save As, after which the work is still in no folder of its own.
    if (!IsReserved(metaData.filename) && DoesScenarioExist(AUTOSAVE_FILENAME) && !DeleteScenario(AUTOSAVE_FILENAME))
        qCWarning(logDocument) << "cannot remove the autosave";
    // By now the work is on disk, so a leftover autosave is only logged and does not fail the
    // save.
    isDirty = false;
    result.ok = true;
    result.warning = session.warning;
    return result;
}

// The name is checked before any path is built from it. The archive goes first: if it cannot be
// removed, the scenario's folder is still whole and the deletion can be tried again.
bool CustomScenario::Delete(int* errorNumber) {
    if (errorNumber)
        *errorNumber = 0;
    if (!ScenarioFolder(metaData.filename))
        return false;
    const QString zip = GetZipPath();
    if (QFileInfo::exists(zip) && !files::RemoveWhole(zip, errorNumber))
        return false;
    return DeleteScenario(metaData.filename, errorNumber);
}
