#include "shell/Quillmere.h"

#include "BuildConstants.h"
#include "account/User.h"
#include "document/CustomScenario.h"
#include "editor/widgets/FieldWidgets.h"
#include "platform/Archive.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/IconProvider.h"
#include "platform/ui/Palette.h"
#include "shell/ArchiveHandOver.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/InitialLoadingWindow.h"
#include "shell/boxes/NoticeBoxes.h"
#include "shell/editing/RecoverAutoSaveWindow.h"
#include "shell/menus/MainMenuWindow.h"
#include "shell/settings/SettingsWindow.h"
#include "shell/settings/TermsWindow.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QQuickItem>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <signal.h>

Quillmere* Quillmere::instance = nullptr;

namespace {
QString LockPath() {
    return QDir(files::DataDir()).filePath(QStringLiteral("quillmere.lock"));
}

// The lock records its holder's process, application, host, machine and boot, a line each. Only a holder on this
// machine in this boot can be looked for, so a lock written anywhere else (a folder restored from a backup, a
// container) cannot be judged; one of this machine's earlier boots has ended with that boot.
struct LockHolder {
    qint64 pid = 0;
    QString host;
    bool checkable = true;
    bool earlierBoot = false;
};

LockHolder ReadHolder(const QString& path) {
    LockHolder holder;
    const QList<QByteArray> lines = files::Read(path).value_or(QByteArray()).split('\n');
    const auto line = [&](qsizetype index) { return index < lines.size() ? lines[index] : QByteArray(); };
    const auto same = [&](qsizetype index, const QByteArray& here) {
        return line(index).isEmpty() || line(index) == here;
    };
    holder.pid = line(0).toLongLong();
    holder.host = QString::fromUtf8(line(2));
    const bool thisMachine = same(2, QSysInfo::machineHostName().toUtf8()) && same(3, QSysInfo::machineUniqueId());
    holder.checkable = thisMachine && same(4, QSysInfo::bootUniqueId());
    holder.earlierBoot = thisMachine && !holder.checkable;
    return holder;
}

bool IsRunning(qint64 pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}
} // namespace

std::shared_ptr<QLockFile> Quillmere::LockDataFolder(LockRefusal* refusal) {
    *refusal = {};
    static std::weak_ptr<QLockFile> held;
    const QString path = LockPath();
    if (auto lock = held.lock(); lock && lock->fileName() == path)
        return lock;
    auto lock = std::make_shared<QLockFile>(path);
    // Only a lock whose copy has ended is stale, however long a run lasts.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held = lock;
        return lock;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        const LockHolder holder = ReadHolder(path);
        if (holder.earlierBoot) {
            // The holder ended when this machine last stopped: its lock is stale however it reads.
            lock->removeStaleLockFile();
            if (lock->tryLock(0)) {
                held = lock;
                return lock;
            }
        } else if (!holder.checkable) {
            qCWarning(logApp) << "The data folder was locked by a copy that cannot be checked, on" << holder.host;
            refusal->unchecked = true;
            refusal->host = holder.host;
            refusal->taken = QFileInfo(path).lastModified();
            return nullptr;
        } else if (IsRunning(holder.pid)) {
            qCWarning(logApp) << "Another copy of the app is using the data folder";
            return nullptr;
        }
        // The holder has ended, but its lock could not be cleared: the folder takes no writes.
    }
    // A full or read-only disk: the lock does not keep the system's reason.
    refusal->diskError = files::WriteErrorIn(files::DataDir());
    qCWarning(logApp) << "The data folder cannot be locked:" << lock->error() << std::strerror(refusal->diskError);
    return nullptr;
}

Quillmere::Quillmere(HostActivity* host) : hostHandle(host) {
    instance = this;
    DocumentHost::Set(this);
    HostMessages::Register(this, QStringLiteral("Quillmere"));
    releaseType = build::development ? ReleaseType::Development : ReleaseType::Release;
}

Quillmere::~Quillmere() {
    routines.CancelAll();
    if (instance == this)
        instance = nullptr;
    if (DocumentHost::Instance() == this)
        DocumentHost::Set(nullptr);
}

void Quillmere::Start() {
    activity = hostHandle;
    // What the account asks of the app's screens.
    User::logOutNavigation = [] {
        // Only a settings box on top goes: a box above it (the account erasure) keeps it, and shows what follows.
        auto* stack = WindowManager::instance();
        auto* settings = stack ? qobject_cast<SettingsWindow*>(stack->GetCurrentWindow()) : nullptr;
        if (!settings)
            return;
        // While a scenario is being edited the author stays where they are, and only the profile changes.
        if (instance && instance->currentScenario)
            settings->RefreshProfile();
        else
            settings->CloseToMainMenu();
    };
    User::ratingPromptPresenter = [] {
        auto params = std::make_shared<AlertWindowParams>();
        params->message = CLocalisationManager::GetText(QStringLiteral("UI_Rating_Prompt_Description"));
        params->yesText = CLocalisationManager::GetText(QStringLiteral("UI_Rating_Prompt_Yes"));
        params->noText = CLocalisationManager::GetText(QStringLiteral("UI_Rating_Prompt_No"));
        params->yesFunc = [] {
            if (instance)
                instance->RateApp();
        };
        WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
    };
    ChooseLanguage();
    LockRefusal refusal;
    dataLock = LockDataFolder(&refusal);
    if (!dataLock && !startArchive.isEmpty() && !refusal.diskError && ArchiveHandOver::HandOver(startArchive)) {
        // Opened to import an archive, this copy hands it to the one that edits the folder, and goes.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        return;
    }
    if (!dataLock && refusal.unchecked) {
        OfferToTakeOverDataFolder(refusal);
        return;
    }
    if (!dataLock) {
        ShowAlert(refusal.diskError ? CLocalisationManager::GetTextWithWriteFailure(
                                          QStringLiteral("UI_Data_Folder_Unusable"), refusal.diskError)
                                    : CLocalisationManager::GetText(QStringLiteral("UI_Already_Open")),
                  [] { QCoreApplication::quit(); });
        return;
    }
    StartWithDataFolder();
}

void Quillmere::OfferToTakeOverDataFolder(const LockRefusal& refusal) {
    auto params = std::make_shared<AlertWindowParams>();
    params->message = CLocalisationManager::GetText(QStringLiteral("UI_Lock_Unchecked"))
                          .arg(refusal.taken.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                               refusal.host.isEmpty() ? QStringLiteral("?") : refusal.host);
    params->yesText = CLocalisationManager::GetText(QStringLiteral("UI_Lock_Take_Over"));
    params->noText = CLocalisationManager::GetText(QStringLiteral("UI_Close"));
    params->destructive = true;
    params->noFunc = [] { QCoreApplication::quit(); };
    params->yesFunc = [] {
        if (!instance)
            return;
        // The author has said that no copy holds it: the old lock goes, and this copy takes the folder.
        QLockFile(LockPath()).removeStaleLockFile();
        LockRefusal again;
        instance->dataLock = LockDataFolder(&again);
        if (instance->dataLock) {
            instance->StartWithDataFolder();
            return;
        }
        const int reason = again.diskError ? again.diskError : files::WriteErrorIn(files::DataDir());
        ShowAlert(CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Data_Folder_Unusable"), reason),
                  [] { QCoreApplication::quit(); });
    };
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}

void Quillmere::StartWithDataFolder() {
    Settings::RemoveUnfinishedWrites();
    handOver = std::make_unique<ArchiveHandOver>([](const QString& archivePath) {
        if (!instance)
            return;
        if (instance->menuReached)
            instance->OpenArchive(archivePath);
        else
            instance->startArchive = archivePath;
    });
    auto params = std::make_shared<InitialLoadingWindowParams>();
    // A message about the start's archive must stand over the main menu, not over the boot window it replaces.
    params->closeFunc = [] {
        WindowManager::instance()->OpenWindow<MainMenuWindow>(0);
        if (!instance)
            return;
        instance->menuReached = true;
        if (!instance->startArchive.isEmpty())
            instance->OpenArchive(std::exchange(instance->startArchive, QString()));
    };
    WindowManager::instance()->OpenWindow<InitialLoadingWindow>(params, 0);
    isAutoSaveOn = Settings::GetInt(PP_AUTOSAVE_KEY, 1) == 1;
    routines.Start(DoTimedAutoSaveCo());
}

void Quillmere::ChooseLanguage() {
    CLocalisationManager::Initialise();
    ui::LabelTexts::lookup = [](const QString& tag) { return CLocalisationManager::GetText(tag, false, {}); };
    ui::LabelTexts::withoutBestFit = [] {
        return !CLocalisationManager::SupportsBestFit(CLocalisationManager::ActiveLanguage());
    };
    ui::LabelTexts::adjustFont = [](QQuickItem* label) {
        if (instance)
            instance->CheckCJKTextField(label);
    };
    languageChanged = CLocalisationManager::LanguageChanged().Add([](const QString&, const QString&) {
        ui::LabelTexts::changed.Raise();
        if (auto* stack = WindowManager::instance())
            stack->RefreshAll();
    });
    CLocalisationManager::SetActiveLanguage(CLocalisationManager::FALLBACK_LANGUAGE);
    const QString stored = Settings::GetString(PP_KEY_LANGAUGE, QStringLiteral("English"));
    // A stored "English" counts as not chosen yet, so the system's language wins at every start.
    if (stored != QStringLiteral("English")) {
        CLocalisationManager::SetActiveLanguage(stored);
        return;
    }
    const QString system = System::LanguageOf(QLocale::system());
    if (!system.isEmpty())
        CLocalisationManager::SetActiveLanguage(system);
    Settings::SetString(PP_KEY_LANGAUGE, CLocalisationManager::ActiveLanguage());
}

// Text still being typed counts: the app may not come back from a pause, and does not from a quit.
void Quillmere::OnPause(bool paused) {
    if (!paused)
        return;
    CommitPendingEdits();
    AutoSaveScenario(false);
}

void Quillmere::OnQuit() {
    CommitPendingEdits();
    AutoSaveScenario(false);
}

void Quillmere::CommitPendingEdits() {
    UIScenarioEditor_Comp_Field::CommitAllPending();
    if (auto* stack = WindowManager::instance())
        for (Window* window : stack->GetCurrentWindows())
            window->WritePending();
}

bool Quillmere::IsOnline() const {
    return System::IsOnline();
}

void Quillmere::RateApp() const {
    System::OpenUrl(QUrl(QString::fromUtf8(build::storePage)));
}

bool Quillmere::IsCJKLanguage() const {
    static const QStringList cjk = {QStringLiteral("Korean"), QStringLiteral("Chinese Simplified"),
                                    QStringLiteral("Chinese Traditional"), QStringLiteral("Japanese")};
    return cjk.contains(CLocalisationManager::ActiveLanguage());
}

void Quillmere::CheckCJKTextField(QQuickItem* textField) {
    if (!textField)
        return;
    // The bold stays: the CJK fonts that the app installs have a bold face of their own.
    textField->setProperty("scriptMaxFontSize", IsCJKLanguage() ? maxCJKFontSize : 0);
}

bool Quillmere::UpdateAutoSave(bool isOn) {
    const bool stored = Settings::SetInt(PP_AUTOSAVE_KEY, isOn ? 1 : 0);
    isAutoSaveOn = Settings::GetInt(PP_AUTOSAVE_KEY, 1) == 1;
    return stored;
}

Routine Quillmere::DoTimedAutoSaveCo() {
    for (;;) {
        co_await Seconds(AUTOSAVE_INTERVAL);
        if (isAutoSaveOn)
            AutoSaveScenario(false);
    }
}

void Quillmere::ShowMessage(const QString& message) {
    ShowAlert(message);
}

void Quillmere::CreateNewScenario() {
    EditScenario(User::me().CreateNewScenario());
}

void Quillmere::EditScenario(std::shared_ptr<CustomScenario> scenario) {
    auto* stack = WindowManager::instance();
    // A busy stack would drop the editor's window and leave the scenario half taken up.
    if (!scenario || stack->Busy())
        return;
    QString error;
    if (!scenario->LoadFull(&error)) {
        ShowMessage(CLocalisationManager::GetText(QStringLiteral("UI_Load_Failed")) + QStringLiteral("\n\n") + error);
        return;
    }
    currentScenario = std::move(scenario);
    recoveredName.clear();
    stack->OpenWindow<LoadingWindow>(
        WithCloseFunc(
            [] { WindowManager::instance()->OpenWindowByName(QStringLiteral("UIScenarioEditor_Home_Window"), {}, 0); }),
        0);
    if (AudioManager::instance)
        AudioManager::instance->SwitchMusic(AudioManager::MusicMode::Scenario);
}

void Quillmere::FinishEditing() {
    if (currentScenario) {
        currentScenario.reset();
        recoveredName.clear();
        ClearAutoSaveScenario();
        CLocalisationManager::Clear();
    }
    User::me().LoadLocalScenarios();
    if (AudioManager::instance)
        AudioManager::instance->SwitchMusic(AudioManager::MusicMode::Menu);
}

std::shared_ptr<CustomScenario> Quillmere::GetAutosaveScenario() const {
    for (const auto& scenario : User::me().scenarios)
        if (scenario->metaData.filename == CustomScenario::AUTOSAVE_FILENAME)
            return scenario;
    return nullptr;
}

void Quillmere::CheckIfAutoSaveExists() {
    if (CustomScenario::DoesScenarioExist(CustomScenario::AUTOSAVE_FILENAME))
        WindowManager::instance()->OpenWindowOverlay<RecoverAutoSaveWindow>();
}

void Quillmere::TakeUpAutoSave(std::shared_ptr<CustomScenario> autosave) {
    if (!autosave)
        return;
    EditScenario(autosave);
    if (currentScenario != autosave)
        return;
    autosave->SetDirty();
    // Written by the autosave beside the scenario's files; a name that no save would take is not followed.
    const auto origin = files::Read(autosave->GetMyStoragePath() + CustomScenario::AUTOSAVE_ORIGIN_FILENAME);
    const QString name = origin ? QString::fromUtf8(*origin) : QString();
    if (User::CheckFilename(name) == User::NameProblem::None)
        recoveredName = name;
}

QString Quillmere::LibraryName() const {
    if (!currentScenario)
        return {};
    const QString& own = currentScenario->metaData.filename;
    return own == CustomScenario::AUTOSAVE_FILENAME ? recoveredName : User::IsReservedName(own) ? QString() : own;
}

void Quillmere::AutoSaveScenario(bool isForce) {
    qCInfo(logApp) << "AutoSaveScenario()";
    qCInfo(logApp).noquote() << QStringLiteral("----currentScenario:") +
                                    (currentScenario ? QStringLiteral("CustomScenario") : QString()) +
                                    QStringLiteral(", isDirty:") +
                                    (currentScenario
                                         ? (currentScenario->isDirty ? QStringLiteral("True") : QStringLiteral("False"))
                                         : QStringLiteral("-"));
    if (!currentScenario || (!currentScenario->isDirty && !isForce))
        return;
    // The save builds the autosave folder beside the old one and swaps it in, so a failure keeps the last one;
    // the scenario's own name and dirty mark are put back whatever happens.
    // The autosave remembers which scenario of the library it holds, so that taken up again it is saved there.
    const QString filename = currentScenario->metaData.filename;
    const QString libraryName = LibraryName();
    std::map<QString, QByteArray> alongside;
    if (!libraryName.isEmpty())
        alongside.emplace(CustomScenario::AUTOSAVE_ORIGIN_FILENAME, libraryName.toUtf8());
    const bool dirty = currentScenario->isDirty;
    currentScenario->SetFilename(CustomScenario::AUTOSAVE_FILENAME, false);
    const SaveResult result = currentScenario->Save(std::move(alongside));
    currentScenario->metaData.filename = filename;
    currentScenario->isDirty = dirty;
    if (result) {
        autosaveFailureShown = false;
        return;
    }
    qCWarning(logApp).noquote() << "Autosave failed:" << result.error;
    if (!autosaveFailureShown && WindowManager::instance()) {
        autosaveFailureShown = true;
        ShowMessage(
            CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Autosave_Failed"), result.errorNumber));
    }
}

void Quillmere::ClearAutoSaveScenario() {
    qCInfo(logApp) << "ClearAutoSaveScenario()";
    if (CustomScenario::DoesScenarioExist(CustomScenario::AUTOSAVE_FILENAME))
        CustomScenario::DeleteScenario(CustomScenario::AUTOSAVE_FILENAME);
}

void Quillmere::OnScenarioImported(const QString& tempPath) {
    qCInfo(logApp).noquote() << "Quillmere.OnScenarioImported - filename:" << tempPath;
    const QString name = QFileInfo(QDir::cleanPath(tempPath)).fileName();
    qCInfo(logApp).noquote() << "Quillmere.OnScenarioImported - scenarioId:" << name;
    const QString destination = CustomScenario::GetScenarioLocalStoragePath() + name;
    qCInfo(logApp).noquote() << "Quillmere.OnScenarioImported - destinationPath:" << destination;
    QString refusal;
    QString unreadable;
    if (!files::IsPlainFileName(name) || User::IsReservedName(name))
        refusal = CLocalisationManager::GetText(QStringLiteral("UI_Import_Bad_Name"));
    else if (!QFileInfo(QDir(tempPath).filePath(QStringLiteral("scenario.txt"))).isFile())
        refusal = CLocalisationManager::GetText(QStringLiteral("UI_Import_Not_A_Scenario"));
    // Read as the library reads it, so that nothing joins the scenarios folder that My scenarios would not list.
    else if (!CustomScenario::Load(tempPath, &unreadable))
        refusal = CLocalisationManager::GetTextWithReason(QStringLiteral("UI_Import_Unreadable"), unreadable);
    else if (QFileInfo::exists(destination))
        refusal = CLocalisationManager::GetText(QStringLiteral("UI_Import_Name_Taken"));
    else if (std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(destination).constData()) != 0)
        refusal = CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Import_Failed"), errno);
    if (!refusal.isEmpty()) {
        qCWarning(logApp).noquote() << "Not imported:" << name << refusal;
        files::RemoveTree(tempPath);
        ShowMessage(refusal);
        return;
    }
    QString failure;
    if (!User::me().ImportScenario(destination, &failure)) {
        qCWarning(logApp).noquote() << "Not imported:" << name << failure;
        files::RemoveWhole(destination);
        ShowMessage(CLocalisationManager::GetTextWithReason(QStringLiteral("UI_Import_Unreadable"), failure));
    }
}

namespace {
QString ArchiveRefusal(const archive::Outcome& outcome) {
    switch (outcome.refusal) {
    case archive::Refusal::Unsafe:
        return CLocalisationManager::GetText(QStringLiteral("UI_Import_Unsafe"));
    case archive::Refusal::TooLarge:
        return CLocalisationManager::GetText(QStringLiteral("UI_Import_Too_Large"));
    case archive::Refusal::WriteFailed:
        return CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Import_Failed"), outcome.errorNumber);
    case archive::Refusal::None:
    case archive::Refusal::Unreadable:
        break;
    }
    return CLocalisationManager::GetText(QStringLiteral("UI_Import_Not_A_Scenario"));
}
} // namespace

void Quillmere::OpenArchive(const QString& archivePath) {
    // Unpacked inside the library's own folder, so that the import is a rename on the same file system even when
    // the library lives on another disk than the data folder.
    const QString staging = CustomScenario::GetScenarioLocalStoragePath() + User::importWorkFolder;
    files::RemoveTree(staging);
    QDir().mkpath(staging);
    const QString unpacked = QDir(staging).filePath(QStringLiteral("unpacked"));
    archive::Outcome outcome;
    if (!archive::Unpack(archivePath, unpacked, nullptr, &outcome)) {
        files::RemoveTree(staging);
        ShowMessage(ArchiveRefusal(outcome));
        return;
    }
    // A downloaded archive holds its files in one folder named "scenario".
    QString folder = unpacked;
    const QStringList entries = QDir(unpacked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (entries == QStringList{QStringLiteral("scenario")} && QFileInfo(unpacked + QStringLiteral("/scenario")).isDir())
        folder = unpacked + QStringLiteral("/scenario");
    QString name = QFileInfo(archivePath).fileName();
    if (name.endsWith(CustomScenario::SCENARIO_EXTENSION))
        name.chop(CustomScenario::SCENARIO_EXTENSION.size());
    const QString named = QDir(staging).filePath(files::IsPlainFileName(name) ? name : QStringLiteral("scenario"));
    if (std::rename(QFile::encodeName(folder).constData(), QFile::encodeName(named).constData()) != 0) {
        const int failure = errno;
        files::RemoveTree(staging);
        ShowMessage(CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Import_Failed"), failure));
        return;
    }
    OnScenarioImported(named);
    files::RemoveTree(staging);
}

void Quillmere::OnPrivateRootDir(const QString& path) {
    qCInfo(logApp).noquote() << "QMR - OnPrivateRootDir:" << path;
}

namespace {
void OpenAfterTerms(const QString& screen) {
    auto* stack = WindowManager::instance();
    if (!User::HasAgreedToTerms()) {
        auto params = std::make_shared<TermsWindowParams>();
        params->doesRequireConfirm = true;
        stack->OpenWindow<TermsWindow>(params, 0);
    } else if (resources::Exists(QStringLiteral("UI/Windows/") + screen + QStringLiteral(".qml"))) {
        stack->OpenWindowByName(screen, {}, 0);
    } else {
        stack->OpenWindowOverlay<BetaUnavailableFeatureWindow>();
    }
}
} // namespace

void Quillmere::GoToPublishScenarioScreen() {
    OpenAfterTerms(QStringLiteral("PublishScenarioWindow"));
}

void Quillmere::GoToBackupScenarioScreen() {
    OpenAfterTerms(QStringLiteral("BackupScenarioWindow"));
}

QString Quillmere::AppVersion() const {
    return QString::fromUtf8(build::version);
}

QString Quillmere::MainGamePackageId() const {
    return QString::fromUtf8(build::gamePackage);
}

std::optional<QByteArray> Quillmere::BuiltInIcon(const QString& id) const {
    // The built-in icons are vector art; a scenario folder holds them as pictures.
    // A scenario's icon stands alone in lists, so it becomes a badge: the glyph dark on the accent colour. Other
    // icons sit on the editor's and the game's dark tiles, so their glyph is light.
    if (!files::IsPlainFileName(id))
        return std::nullopt;
    // Every save writes the scenario's icon again, and drawing it costs more than writing the rest of the folder.
    // Only ids that name a built-in icon are kept, so this stays as small as the icon set.
    static QHash<QString, QByteArray> builtInIcons;
    if (const auto drawn = builtInIcons.constFind(id); drawn != builtInIcons.constEnd())
        return *drawn;
    const bool badge = id.startsWith(QStringLiteral("scenario_"));
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (badge) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::accent());
        painter.drawRoundedRect(QRectF(0, 0, 256, 256), 56, 56);
    }
    if (!ui::PaintIcon(painter, id, badge ? Palette::inkOnAccent() : Palette::ink(),
                       badge ? QRectF(52, 52, 152, 152) : QRectF(0, 0, 256, 256)))
        return std::nullopt;
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    builtInIcons.insert(id, png);
    return png;
}
