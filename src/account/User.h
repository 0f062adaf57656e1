#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "account/ServiceRecords.h"
#include "account/ServiceReply.h"
#include "document/CustomScenario.h"
#include "platform/Multicast.h"
#include "platform/Routine.h"

/// What an account operation came to, for the window that started it and waits: the window judges by this rather
/// than by whatever message another request raised meanwhile.
struct AccountOutcome {
    bool done = false;
    bool ok = false;
    QString message; // never empty on failure
};

/// The app's one keeper of scenarios and the account: the library of scenario folders on the device, the session
/// with the account service, and the account's scenarios there. Main thread only; it lives for the whole run.
class User : public std::enable_shared_from_this<User> {
public:
    using ScenarioPtr = std::shared_ptr<CustomScenario>;
    using ScenarioList = std::vector<ScenarioPtr>;
    using UpdateType = CustomScenario::UpdateType;
    using Visibility = MetaData::Visibility;

    static const QString SESSION_ID_PP_KEY;
    static const QString USEREMAIL_PP_KEY;
    static const QString PASSWORD_PP_KEY;
    static const QString TERMS_KEY;
    static const QString RATING_PROMPT;
    static const QString scenariosPath;
    static const QString REGISTER_MESSAGE;
    static constexpr int DEFAULT_SERVER_LIMIT = 3;
    static constexpr int PAGE_SIZE = 10;

    /// The shared object; runs Init when there is none yet.
    static User& me();
    static bool Exists();
    /// Makes a new shared object, reads the library and starts signing in again with what was stored.
    static void Init();
    /// Drops the shared object and its routines (tests restart the app this way).
    static void Shutdown();

    // Events. Handlers run in the order they subscribed, synchronously, with the lists already changed.
    static Multicast<QString> onError; // the download also raises it with a null text after a good reply
    static Multicast<User*> onLogIn;
    static Multicast<QString> onForgotPassword;
    static Multicast<QString> onForgotPasswordError;
    static Multicast<QString> onRegister;
    static Multicast<const ScenarioList&, UpdateType> onScenariosUpdated;
    static Multicast<User*> onUserStatusChange;

    // What the shell provides: whether the app may leave the settings for the main menu after a log-out, and the
    // rating question. Unset, nothing happens.
    static std::function<void()> logOutNavigation;
    static std::function<void()> ratingPromptPresenter;

    const QString& email() const { return mEmail; }
    const QString& username() const { return mUsername; }
    std::int32_t userId() const { return mUserId; }
    const QString& sessionId() const { return mSessionId; }
    bool isLoggedIn() const { return !mSessionId.isNull(); }
    /// Signed in and stored on the service.
    bool IsOnServer(const CustomScenario& scenario) const;

    int scenarioServerLimit = DEFAULT_SERVER_LIMIT;
    ScenarioList scenarios;
    /// The scenario folders that the last reading of the library could not read, each with why; left on disk.
    struct Unreadable {
        QString name;
        QString reason;
    };
    std::vector<Unreadable> unreadableScenarios;
    ScenarioList publishedScenarios;
    ScenarioList backupScenarios;
    QStringList allServerIds;

    // The local library.
    void LoadLocalScenarios();
    ScenarioPtr CreateNewScenario();
    void AddScenario(const ScenarioPtr& scenario, UpdateType additionType);
    /// False when the folder did not move (a reserved or taken name, or a name that is no plain file name).
    /// `moveError` as in CustomScenario::SetFilename.
    bool RenameScenario(const ScenarioPtr& scenario, const QString& newName, int* moveError = nullptr);
    /// A copy of the scenario's folder as last saved, under presetFilename or the first free "<name>_CopyN". A
    /// folder of that name is replaced whole, and its entry leaves the library. Null on failure, with `error` set to
    /// the text the author sees.
    ScenarioPtr DuplicateScenario(const ScenarioPtr& scenario, const QString& presetFilename, QString* error = nullptr);
    /// True when something stands under this name in the scenario storage that the library does not list, such as a
    /// folder it could not read: the author's to recover, so no copy replaces it.
    bool IsUnlistedName(const QString& filename) const;
    /// Lists the scenario only once it has been saved.
    SaveResult SaveScenario(const ScenarioPtr& scenario);
    /// Adds the scenario folder at filePath; false, with why in `reason`, when it cannot be read as a scenario.
    bool ImportScenario(const QString& filePath, QString* reason = nullptr);
    void DeleteScenario(const ScenarioPtr& scenario);
    /// `errorNumber`, when given, receives the system's reason of a failure (0 when it gave none).
    bool DeleteLocally(const ScenarioPtr& scenario, int* errorNumber = nullptr);
    ScenarioList GetUnpublishedScenarios() const;
    ScenarioList GetUnpublishedScenariosByUniqueScenarioId(std::int64_t uniqScenarioId) const;
    /// The scenario storage's hidden child where an opened archive is unpacked before it joins the library.
    static const QString importWorkFolder;
    static bool IsReservedName(const QString& filename);
    /// The longest file name an author may give a scenario, which leaves room for the names of its archive and of
    /// the folders that a save stages beside it.
    static constexpr qsizetype MAX_FILENAME_LENGTH = 50;
    /// Why a name that the author typed for a scenario would be refused. The name boxes offer their button only for
    /// NameProblem::None, and a save, rename or copy under that name takes the same decision.
    enum class NameProblem : std::uint8_t { None, Empty, NotPlain, Reserved, TooLong };
    static NameProblem CheckFilename(const QString& name);
    /// The text tag that tells the author of the problem; empty for None.
    static QString NameProblemTag(NameProblem problem);

    static bool HasAgreedToTerms();
    static void AgreeToTerms();
    static void UnagreeToTerms();
    static bool HasSeenRatingPrompt();
    static void SeenRatingPrompt();
    static void UnseeRatingPrompt();
    static void ShowRatingPrompt();

    // The session. Each routine sends its request before it first waits.
    Routine LogIn(QString email, QString password, AccountOutcome* outcome = nullptr);
    Routine LogInSessionId(QString email, QString sessionId, AccountOutcome* outcome = nullptr);
    Routine Register(QString email, QString username, QString password, AccountOutcome* outcome = nullptr);
    Routine ForgotPassword(QString email, AccountOutcome* outcome = nullptr);
    void ResendConfirmation(const QString& email);
    Routine ResendConfirmationCo(QString email, AccountOutcome* outcome = nullptr);
    void GetScenarioInfo();
    void LogOut();
    /// Asks the service to erase the account, waits for its answer and signs out whatever it was: on failure the
    /// outcome tells the author what the service answered.
    Routine DeleteAccountCo(AccountOutcome* outcome);
    const std::optional<ScenarioInfoResponse>& scenarioInfo() const { return scenarioInfoResp; }

    // The account's scenarios on the service.
    Routine FetchScenariosCo();
    /// One page of the lists; `taken` receives how many entries it held, `problem` why it could not be read.
    Routine FetchScenarioSet(int from, int* taken = nullptr, QString* problem = nullptr);
    /// Why the lists of the account's scenarios may not be whole (its quota or a page could not be fetched), in
    /// the author's language with the reason; empty while they are whole or nobody is signed in.
    const QString& serverListsProblem() const { return listsProblem; }
    /// Asks for the quota and then both lists again, on the app root.
    void RefreshServerLists();
    ScenarioList& GetPublishedScenarios() { return publishedScenarios; }
    ScenarioList& GetBackedupScenarios() { return backupScenarios; }
    ScenarioList GetScenariosOnServer() const;
    bool CanStoreAnotherScenarioOnServer() const;
    void StoreScenarioOnServer(const ScenarioPtr& scenario, const ScenarioPtr& replaceScenario);
    /// Publishes or backs up (by the scenario's visibility) a scenario of the library, or updates the server entry
    /// `replaceScenario`: metadata, then the archive, then the custom icon.
    Routine StoreScenarioOnServerCo(ScenarioPtr scenario, ScenarioPtr replaceScenario,
                                    AccountOutcome* outcome = nullptr);
    void RemoveScenarioFromServer(const ScenarioPtr& scenario);
    Routine RemoveScenarioFromServerCo(ScenarioPtr scenario, bool isDeleteLocally, AccountOutcome* outcome = nullptr);
    void ForceRemoveScenarioFromServer(const QString& uniqId);
    Routine ForceRemoveScenarioFromServerCo(QString uniqId, bool isDeleteLocally, AccountOutcome* outcome = nullptr);
    void ForceRemoveAllMyScenariosFromServer() {}
    void DownloadScenario(const ScenarioPtr& scenario);
    /// Fetches a scenario's archive and adds it to the library under `title`, or under a stamped name when that
    /// is reserved or taken.
    Routine DownloadScenarioCo(std::int64_t uniqId, QString title, AccountOutcome* outcome = nullptr);

    /// Starts a routine that lives as long as this object.
    void StartOnRoot(Routine routine) { rootRoutines.Start(std::move(routine)); }
    bool HasRootWork() { return rootRoutines.Busy(); }

private:
    Routine RestoreSessionCo();
    Routine HandleLoginResponse(QString email, ServiceReply reply, std::uint64_t generation, AccountOutcome* outcome);
    Routine GetScenarioInfoCo(std::uint64_t generation);
    Routine RefreshServerListsCo();
    /// The server entry that an upload which failed after its metadata went out may have left for this scenario.
    ScenarioPtr UnfinishedEntryOf(const CustomScenario& scenario) const;
    /// Forgets what an earlier failed upload of this scenario may have left at the service.
    void ForgetUnfinishedUpload(const MetaData& meta);
    /// Reports an upload that failed once its metadata may have reached the service, remembers what it may have
    /// left there and fetches the lists again, so that the author sees what the service holds.
    void UploadFailed(const CustomScenario& scenario, std::int64_t uniqId, std::uint64_t generation,
                      const QString& message, AccountOutcome* outcome);
    Routine StoreScenarioZipFileOnServerCo(ScenarioPtr scenario, std::int64_t uniqId, bool isNew,
                                           std::uint64_t generation, AccountOutcome* outcome);
    Routine StoreScenarioIconOnServerCo(ScenarioPtr scenario, std::int64_t uniqId, bool isNew, std::uint64_t generation,
                                        AccountOutcome* outcome);
    Routine ForceRemoveAllScenariosFromServerCo();
    Routine LoadIconCo(ScenarioPtr entry);
    Routine ForgetStoredSession();
    Routine KeepSession(QString sessionId);
    void OnScenarioUploadComplete(const ScenarioPtr& scenario, std::int64_t uniqId, bool isNew,
                                  std::uint64_t generation);
    void Fail(AccountOutcome* outcome, const QString& message, bool raise = true);
    static void Succeed(AccountOutcome* outcome);
    QString FinalDownloadName(const QString& title) const;
    bool InstallDownload(const QByteArray& archiveBytes, const QString& title, QString* failure) const;
    /// The start of the name of a download's work folder in the app's files directory.
    static const QString downloadWorkPrefix;

    QString mEmail;
    QString mUsername;
    std::int32_t mUserId = 0;
    QString mSessionId;
    std::optional<ScenarioInfoResponse> scenarioInfoResp;
    QString creatorInfoProblem;
    QString listsProblem;
    // Changes at every fetch of the lists, so that an older fetch still in flight adds nothing to a newer one's.
    std::uint64_t fetchGeneration = 0;
    // Uploads that failed after their metadata went out, by scenario folder and list: a second try of the same
    // scenario updates the entry that the service kept rather than making another.
    struct UnfinishedUpload {
        QString filename;
        Visibility visibility;
        std::int64_t uniqId; // 0 when the service's answer, and so the id, was lost
        QString dateCreated;
        std::uint64_t generation;
    };
    std::vector<UnfinishedUpload> unfinishedUploads;
    std::optional<MetaData> existingMetaData;
    // Changes at every log-in and log-out, so that replies meant for an earlier session are dropped.
    std::uint64_t signInGeneration = 0;
    Routines rootRoutines;
};
