#include "account/User.h"
#include "shell/text/CLocalisationManager.h"

#include "document/labs/ScenarioData.h"
#include "document/properties/ValueProperties.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

const QString User::SESSION_ID_PP_KEY = QStringLiteral("sessionId");
const QString User::USEREMAIL_PP_KEY = QStringLiteral("userEmail");
const QString User::PASSWORD_PP_KEY = QStringLiteral("userPassword");
const QString User::TERMS_KEY = QStringLiteral("hasAgreedToTerms");
const QString User::RATING_PROMPT = QStringLiteral("hasSeenRatingPrompt");
const QString User::scenariosPath = QStringLiteral("/scenarios/");
const QString User::REGISTER_MESSAGE = QStringLiteral("Please check your email for activation!");
const QString User::downloadWorkPrefix = QStringLiteral(".download-");
const QString User::importWorkFolder = QStringLiteral(".import");

Multicast<QString> User::onError;
Multicast<User*> User::onLogIn;
Multicast<QString> User::onForgotPassword;
Multicast<QString> User::onForgotPasswordError;
Multicast<QString> User::onRegister;
Multicast<const User::ScenarioList&, User::UpdateType> User::onScenariosUpdated;
Multicast<User*> User::onUserStatusChange;
std::function<void()> User::logOutNavigation;
std::function<void()> User::ratingPromptPresenter;

namespace {
std::shared_ptr<User>& Shared() {
    static std::shared_ptr<User> user;
    return user;
}

bool CopyTopLevelFiles(const QString& from, const QString& to, QString* error, int* errorNumber) {
    for (const QString& name : files::FileNames(from)) {
        if (!files::CopyFile(from + u'/' + name, to + u'/' + name, errorNumber)) {
            *error = u"cannot copy " + name;
            return false;
        }
    }
    return true;
}
} // namespace

User& User::me() {
    if (!Shared())
        Init();
    return *Shared();
}

bool User::Exists() {
    return Shared() != nullptr;
}

void User::Init() {
    Shared() = std::make_shared<User>();
    User& user = *Shared();
    user.LoadLocalScenarios();
    user.StartOnRoot(user.RestoreSessionCo());
}

void User::Shutdown() {
    Shared().reset();
}

bool User::IsOnServer(const CustomScenario& scenario) const {
    return isLoggedIn() && scenario.metaData.uniqId > 0;
}

bool User::IsReservedName(const QString& filename) {
    return filename == CustomScenario::AUTOSAVE_FILENAME || filename == CustomScenario::TEMPORARY_FILENAME ||
           filename == CustomScenario::TESTER_FILENAME;
}

User::NameProblem User::CheckFilename(const QString& name) {
    if (name.trimmed().isEmpty())
        return NameProblem::Empty;
    // Length first: a name too long for the file system is no plain file name either, and that reason would
    // send the author looking for a slash.
    if (name.size() > MAX_FILENAME_LENGTH)
        return NameProblem::TooLong;
    if (!files::IsPlainFileName(name))
        return NameProblem::NotPlain;
    if (IsReservedName(name))
        return NameProblem::Reserved;
    return NameProblem::None;
}

QString User::NameProblemTag(NameProblem problem) {
    switch (problem) {
    case NameProblem::None:
        break;
    case NameProblem::Empty:
        return QStringLiteral("UI_Filename_Empty");
    case NameProblem::NotPlain:
        return QStringLiteral("UI_Filename_Not_Plain");
    case NameProblem::Reserved:
        return QStringLiteral("UI_Filename_Reserved");
    case NameProblem::TooLong:
        return QStringLiteral("UI_Filename_Too_Long");
    }
    return {};
}

void User::LoadLocalScenarios() {
    scenarios.clear();
    unreadableScenarios.clear();
    const QString folder = CustomScenario::GetScenarioLocalStoragePath();
    files::RecoverInterruptedSwaps(folder);
    // A download or an import cut short leaves its work folder behind; none is in use while the library is read.
    const QDir data(files::DataDir());
    for (const QString& name : data.entryList({downloadWorkPrefix + u'*', importWorkFolder},
                                              QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        files::RemoveTree(data.filePath(name));
    files::RemoveTree(folder + importWorkFolder);
    // So does an archive whose packing was cut short: its partial file, and the zip writer's own temporary one.
    for (const QString& name :
         QDir(folder).entryList({u'*' + CustomScenario::SCENARIO_EXTENSION + QStringLiteral(".part*")}, QDir::Files))
        QFile::remove(folder + name);
    for (const QString& name : files::FolderNames(folder)) {
        const QString path = folder + name;
        // A folder that cannot be read stays on disk as it is, for the author to recover; the list says so, also of
        // one whose scenario file is missing or is no plain file.
        const bool hasScenarioFile = QFileInfo(path + QStringLiteral("/scenario.txt")).isFile();
        // The app's own folders are never listed; an autosave without its file has a box of its own.
        if (!hasScenarioFile && IsReservedName(name))
            continue;
        QString reason;
        if (!hasScenarioFile)
            reason = CLocalisationManager::GetText(QStringLiteral("UI_Load_No_Scenario_File"));
        if (auto scenario = hasScenarioFile ? CustomScenario::Load(path, &reason) : nullptr) {
            AddScenario(scenario, UpdateType::None);
        } else {
            qCWarning(logAccount).noquote() << "Skipping the scenario folder" << name << "which cannot be read";
            unreadableScenarios.push_back({name, reason});
        }
    }
    // A folder whose name is no valid text cannot be opened by any name the app can make; it is named all the same.
    for (const QString& name : files::UndecodableFolderNames(folder))
        unreadableScenarios.push_back({name, CLocalisationManager::GetText(QStringLiteral("UI_Load_Name_Not_Text"))});
    onScenariosUpdated.Raise(scenarios, UpdateType::Load);
}

User::ScenarioPtr User::CreateNewScenario() {
    auto scenario = std::make_shared<CustomScenario>();
    scenario->OnCreate();
    return scenario;
}

void User::AddScenario(const ScenarioPtr& scenario, UpdateType additionType) {
    scenarios.push_back(scenario);
    if (additionType != UpdateType::None)
        onScenariosUpdated.Raise(ScenarioList{scenario}, additionType);
}

bool User::RenameScenario(const ScenarioPtr& scenario, const QString& newName, int* moveError) {
    const bool moved = CheckFilename(newName) == NameProblem::None && scenario->SetFilename(newName, true, moveError);
    onScenariosUpdated.Raise(ScenarioList{scenario}, UpdateType::Rename);
    return moved;
}

User::ScenarioPtr User::DuplicateScenario(const ScenarioPtr& scenario, const QString& presetFilename, QString* error) {
    QString failure;
    int errorNumber = 0;
    // The log has the paths; the author is told what went wrong and, when the disk refused, why.
    const auto fail = [&](const QString& why) {
        qCWarning(logAccount).noquote() << "Cannot duplicate" << scenario->metaData.filename << ":" << why;
        if (error)
            *error =
                CLocalisationManager::GetTextWithKnownWriteFailure(QStringLiteral("UI_Duplicate_Failed"), errorNumber);
        return nullptr;
    };
    const QString folder = CustomScenario::GetScenarioLocalStoragePath();
    const QString& sourceName = scenario->metaData.filename;
    const auto source = files::Child(folder, sourceName);
    if (!source || !QFileInfo(*source).isDir())
        return fail(QStringLiteral("the scenario has no folder"));
    // A name the author chose takes the name boxes' decision; the numbered names made here may run longer.
    if (!presetFilename.isEmpty() && CheckFilename(presetFilename) != NameProblem::None)
        return fail(QStringLiteral("the name is refused"));
    QString name = presetFilename;
    if (name.isEmpty()) {
        const QString base = sourceName + QStringLiteral("_Copy");
        for (int n = 1;; ++n) {
            name = base + QString::number(n);
            if (!CustomScenario::DoesScenarioExist(name))
                break;
        }
    }
    if (!files::IsPlainFileName(name))
        return fail(QStringLiteral("the name is not a plain file name"));
    if (IsUnlistedName(name)) {
        qCWarning(logAccount).noquote() << "Cannot duplicate" << sourceName << ": an unlisted folder is in the way";
        if (error)
            *error = CLocalisationManager::GetText(QStringLiteral("UI_Rename_Refused"));
        return nullptr;
    }
    if (name == sourceName)
        return fail(QStringLiteral("a copy cannot replace its own original"));

    auto copy = scenario->Clone();
    copy->metaData.filename = name;
    {
        // The copy is built beside its place and swapped in whole, so an old folder of that name stays intact
        // until the copy is complete.
        files::StagedFolder staged(folder + name);
        errorNumber = staged.ErrorNumber();
        if (staged.Path().isEmpty())
            return fail(staged.Error());
        if (!CopyTopLevelFiles(*source, staged.Path(), &failure, &errorNumber))
            return fail(failure);
        const bool committed = staged.Commit();
        errorNumber = staged.ErrorNumber();
        if (!committed)
            return fail(staged.Error());
    }
    copy->images.SetFolder(folder + name);
    std::erase_if(scenarios, [&](const ScenarioPtr& s) { return s != copy && s->metaData.filename == name; });
    AddScenario(copy, UpdateType::Duplicate);
    return copy;
}

bool User::IsUnlistedName(const QString& filename) const {
    const auto path = files::Child(CustomScenario::GetScenarioLocalStoragePath(), filename);
    if (!path)
        return false;
    const QFileInfo info(*path);
    if (!info.exists() && !info.isSymLink())
        return false;
    return std::none_of(scenarios.begin(), scenarios.end(),
                        [&](const ScenarioPtr& s) { return s->metaData.filename == filename; });
}

SaveResult User::SaveScenario(const ScenarioPtr& scenario) {
    SaveResult result = scenario->Save();
    if (result && std::find(scenarios.begin(), scenarios.end(), scenario) == scenarios.end())
        scenarios.push_back(scenario);
    return result;
}

bool User::ImportScenario(const QString& filePath, QString* reason) {
    auto scenario = CustomScenario::Load(filePath, reason);
    if (!scenario)
        return false;
    AddScenario(scenario, UpdateType::New);
    return true;
}

void User::DeleteScenario(const ScenarioPtr& scenario) {
    const bool isBackup = std::find(backupScenarios.begin(), backupScenarios.end(), scenario) != backupScenarios.end();
    if (IsOnServer(*scenario) && !isBackup)
        StartOnRoot(RemoveScenarioFromServerCo(scenario, true));
    else
        DeleteLocally(scenario);
}

bool User::DeleteLocally(const ScenarioPtr& scenario, int* errorNumber) {
    if (!scenario->Delete(errorNumber)) {
        qCWarning(logAccount).noquote() << "Cannot delete the scenario" << scenario->metaData.filename;
        return false;
    }
    std::erase(scenarios, scenario);
    onScenariosUpdated.Raise(ScenarioList{scenario}, UpdateType::Delete);
    return true;
}

User::ScenarioList User::GetUnpublishedScenarios() const {
    ScenarioList list;
    for (const auto& scenario : scenarios)
        if (!IsReservedName(scenario->metaData.filename))
            list.push_back(scenario);
    // In the order in which the library reads its folders, so that a scenario saved or copied meanwhile takes the
    // place it will have at the next reading, and every list shows one order.
    std::stable_sort(list.begin(), list.end(), [](const ScenarioPtr& a, const ScenarioPtr& b) {
        return a->metaData.filename < b->metaData.filename;
    });
    return list;
}

User::ScenarioList User::GetUnpublishedScenariosByUniqueScenarioId(std::int64_t uniqScenarioId) const {
    ScenarioList list;
    for (const auto& scenario : scenarios)
        if (scenario->metaData.scenarioFamilyId == uniqScenarioId && !IsReservedName(scenario->metaData.filename))
            list.push_back(scenario);
    return list;
}

bool User::HasAgreedToTerms() {
    return Settings::HasKey(TERMS_KEY);
}

void User::AgreeToTerms() {
    Settings::SetInt(TERMS_KEY, 1);
}

void User::UnagreeToTerms() {
    Settings::DeleteKey(TERMS_KEY);
}

bool User::HasSeenRatingPrompt() {
    return Settings::HasKey(RATING_PROMPT);
}

void User::SeenRatingPrompt() {
    Settings::SetInt(RATING_PROMPT, 1);
}

void User::UnseeRatingPrompt() {
    Settings::DeleteKey(RATING_PROMPT);
}

void User::ShowRatingPrompt() {
    SeenRatingPrompt();
    if (ratingPromptPresenter)
        ratingPromptPresenter();
}
