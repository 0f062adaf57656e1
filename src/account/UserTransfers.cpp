/*
 * Moves scenarios between the account's server lists, the web service and the local library. Plain
 * methods start a coroutine through StartOnRoot; the coroutine awaits VextorWebRequest, then
 * reports through an AccountOutcome or onScenariosUpdated. An upload runs metadata, archive, icon
 * in that order, because the later steps need the id settled by the first. After an await the
 * coroutines check that the User still exists before they touch its members, and the page fetches
 * and upload bookkeeping also compare signInGeneration. An upload that may have left an entry at
 * the service is noted in unfinishedUploads, so a second try can reuse that entry.
 */
#include "account/User.h"
#include "shell/text/CLocalisationManager.h"

#include "account/VextorWebRequest.h"
#include "document/labs/ScenarioData.h"
#include "document/properties/IconProperty.h"
#include "document/properties/ValueProperties.h"
#include "platform/Archive.h"
#include "platform/Files.h"
#include "platform/Images.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
// Local time, month first, to the second. StoreScenarioOnServerCo writes it into empty metadata
// dates, and UnfinishedEntryOf later compares dateCreated as text.
QString Now() {
    return QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
}

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

QString Localised(const char* tag) {
    return CLocalisationManager::GetText(QString::fromLatin1(tag));
}

// The query values carry no names: they must stand in the order in which the call's table row
// lists its open query names.
ServiceCallArgs Args(QStringList query, HttpFields form = {}, std::vector<HttpPart> parts = {}) {
    return {std::move(query), std::move(form), std::move(parts)};
}

HttpPart Part(const QByteArray& data, const QString& fileName, const char* type) {
    return {QStringLiteral("data"), data, fileName, QString::fromLatin1(type)};
}

HttpFields Field(const char* name, const QString& value) {
    return {{QString::fromLatin1(name), value}};
}

QString Decimal(std::int64_t id) {
    return numbers::FormatInt(id);
}

// Public selects the published list and any other visibility the backup list. The result refers to
// the user's own list, so a push or erase through it changes the account.
User::ScenarioList& ListFor(User& user, MetaData::Visibility visibility) {
    return visibility == MetaData::Visibility::Public ? user.publishedScenarios : user.backupScenarios;
}

// Without the quota the number of pages is not known; they are fetched until one comes back short, up to this.
constexpr int UNCOUNTED_PAGES = 100;

// What a failed upload step leaves open at the service: nothing reached it, it refused, or it may have acted.
enum class Reached { Nothing, Refused, Maybe };

// The order of the tests matters. An explanation is set by VextorWebRequest when it sends nothing,
// so it counts as Nothing, as does a failed or insecure connection. A refusal counts as Refused
// only if the service's record came with it; everything else is Maybe, since the request could
// have been carried out although its answer was lost.
Reached WhatReached(const ServiceReply& reply) {
    if (!reply.explanation.isEmpty() || reply.failure == HttpReply::Failure::NoConnection ||
        reply.failure == HttpReply::Failure::Insecure)
        return Reached::Nothing;
    return reply.kind == ServiceReply::Kind::Refused && reply.HasRecord() ? Reached::Refused : Reached::Maybe;
}

// The message of a step after the metadata, which the service holds already: what else reached it, and why not.
QString LaterStepMessage(const char* tag, const ServiceReply& reply) {
    // With an unclear result the message must not claim that the step failed, so the tag and the
    // reason are both dropped for a text of its own.
    if (WhatReached(reply) == Reached::Maybe)
        return Localised("UI_Upload_Maybe_All");
    return Localised(tag) + u' ' + reply.FailureMessage();
}
} // namespace

// Empties both server lists and fills them again page by page. The first problem met is kept for
// listsProblem, starting with one left by the creator info.
Routine User::FetchScenariosCo() {
    // The weak reference lets the coroutine notice after an await that the User is gone, without
    // keeping it alive while it waits.
    const auto self = weak_from_this();
    const std::uint64_t generation = signInGeneration;
    // Taking a new number makes an older fetch that is still waiting stop at its next check.
    // Without it both would push their pages into the lists cleared here, and entries would appear
    // twice.
    const std::uint64_t fetch = ++fetchGeneration;
    publishedScenarios.clear();
    backupScenarios.clear();
    QString problem = creatorInfoProblem;
    // The sum is made in long long, so two large int counts cannot overflow it, and a negative sum
    // is treated as zero.
    const long long total = scenarioInfoResp ? std::max(0LL, (long long)scenarioInfoResp->numPublishedScenarios +
                                                                 scenarioInfoResp->numUnpublishedScenarios)
                                             : 0;
    // The loop runs up to and including this number. With pages of 20 and 45 scenarios, 45 / 20 is
    // 2, so the offsets are 0, 20 and 40. A total of 40 also gives 2, and the last page then comes
    // back empty. A total of 0 still asks for one page.
    const long long fetches = scenarioInfoResp ? total / PAGE_SIZE : UNCOUNTED_PAGES - 1;
    for (long long i = 0; i <= fetches; ++i) {
        int taken = 0;
        QString pageProblem;
        co_await FetchScenarioSet(int(i * PAGE_SIZE), &taken, &pageProblem);
        // FetchScenarioSet returns without a word when it finds itself outdated, so the same test
        // is repeated here before its results are used.
        if (self.expired() || generation != signInGeneration || fetch != fetchGeneration)
            co_return;
        if (problem.isEmpty() && !pageProblem.isEmpty())
            problem = Localised("UI_List_Not_Fetched") + u' ' + pageProblem;
        // With a known total a failed page does not end the loop and the later pages are still
        // tried. Without a total a short or failed page is the end.
        if (!scenarioInfoResp && (taken < PAGE_SIZE || !pageProblem.isEmpty()))
            break;
    }
    // The pages raised their updates before the problem was known, so a changed problem, including
    // one that has gone away, needs an update of its own.
    if (problem != listsProblem) {
        listsProblem = problem;
        onScenariosUpdated.Raise(scenarios, UpdateType::Populate);
    }
}

void User::RefreshServerLists() {
    StartOnRoot(RefreshServerListsCo());
}

Routine User::RefreshServerListsCo() {
    const auto self = weak_from_this();
    const std::uint64_t generation = signInGeneration;
    if (!isLoggedIn())
        co_return;
    // The creator info comes first because FetchScenariosCo takes its page count from
    // scenarioInfoResp and its first problem from creatorInfoProblem.
    co_await GetScenarioInfoCo(generation);
    if (self.expired() || generation != signInGeneration)
        co_return;
    co_await FetchScenariosCo();
}

// Fetches one page starting at the offset from and appends its entries to the lists. Both taken
// and problem may be null; they point into the waiting caller and are left untouched if the fetch
// has become outdated.
Routine User::FetchScenarioSet(int from, int* taken, QString* problem) {
    const auto self = weak_from_this();
    const std::uint64_t generation = signInGeneration;
    // Read here but not raised: a page belongs to the fetch that FetchScenariosCo numbered.
    const std::uint64_t fetch = fetchGeneration;
    ServiceReply reply;
    const ServiceCallArgs args = Args({Decimal(mUserId), mSessionId, Decimal(from)});
    co_await VextorWebRequest::Exchange(ServiceCall::ListScenarios, args, &reply);
    if (self.expired() || generation != signInGeneration || fetch != fetchGeneration)
        co_return;
    if (!reply.HasRecord()) {
        qCInfo(logAccount).noquote() << "A page of the server list was not read:" << reply.FailureMessage();
        if (problem)
            *problem = reply.FailureMessage();
        co_return;
    }
    GetScenariosResponse page;
    page.Read(reply.record);
    if (taken)
        *taken = int(page.scenarioMetaDataArray.size());
    for (const MetaData& element : page.scenarioMetaDataArray) {
        allServerIds.append(Decimal(element.uniqId));
        auto entry = std::make_shared<CustomScenario>();
        entry->metaData = element;
        // The page brings metadata only, so the entry gets fresh scenario data in which just the
        // title is filled in.
        entry->scenarioData = std::make_unique<ScenarioData>();
        entry->scenarioData->Init(entry.get());
        entry->scenarioData->title->ImportValue(element.title);
        if (!element.iconUrl.isEmpty())
            StartOnRoot(LoadIconCo(entry));
        ListFor(*this, element.visibility).push_back(entry);
    }
    onScenariosUpdated.Raise(scenarios, UpdateType::Populate);
}

// The entry is held by shared pointer, so it outlives the wait even if the lists are cleared
// meanwhile. On failure the entry simply stays without a picture.
Routine User::LoadIconCo(ScenarioPtr entry) {
    const auto self = weak_from_this();
    ServiceReply reply;
    co_await VextorWebRequest::Fetch(QUrl(entry->metaData.iconUrl), &reply);
    if (self.expired())
        co_return;
    QString error;
    // After a transport error there is no body worth decoding, and error stays empty, which makes
    // the log below fall back on the reply's own message.
    const auto image = reply.transportError.isEmpty() ? images::Decode(reply.body, &error) : std::nullopt;
    if (!image) {
        qCInfo(logAccount).noquote() << "A scenario icon was not loaded:"
                                     << (error.isEmpty() ? reply.FailureMessage() : error);
        co_return;
    }
    entry->metaData.iconTexture = *image;
    onScenariosUpdated.Raise(ScenarioList{entry}, UpdateType::Update);
}

User::ScenarioList User::GetScenariosOnServer() const {
    ScenarioList list;
    for (const auto& scenario : scenarios)
        if (IsOnServer(*scenario))
            list.push_back(scenario);
    return list;
}

// The limit itself is the full state: with a limit of 10, nine stored scenarios leave room for
// another and ten do not.
bool User::CanStoreAnotherScenarioOnServer() const {
    return int(GetScenariosOnServer().size()) < scenarioServerLimit;
}

void User::StoreScenarioOnServer(const ScenarioPtr& scenario, const ScenarioPtr& replaceScenario) {
    StartOnRoot(StoreScenarioOnServerCo(scenario, replaceScenario));
}

// Finds the list entry that an earlier failed upload of this scenario left behind, or null. A note
// in unfinishedUploads is not enough; the entry must also be in the list for its visibility, which
// shows that the service holds it.
User::ScenarioPtr User::UnfinishedEntryOf(const CustomScenario& scenario) const {
    const MetaData& meta = scenario.metaData;
    for (const UnfinishedUpload& left : unfinishedUploads) {
        if (left.generation != signInGeneration || left.filename != meta.filename || left.visibility != meta.visibility)
            continue;
        const ScenarioList& list = meta.visibility == Visibility::Public ? publishedScenarios : backupScenarios;
        for (const auto& entry : list) {
            const MetaData& held = entry->metaData;
            // A note with an id matches by id alone. One with id 0 comes from a new upload whose
            // answer was lost, so the entry is recognised by file name, creation date and the
            // author name that the upload sent.
            if (left.uniqId > 0 ? held.uniqId == left.uniqId
                                : held.filename == left.filename && held.dateCreated == left.dateCreated &&
                                      held.author == mUsername)
                return entry;
        }
    }
    return nullptr;
}

void User::ForgetUnfinishedUpload(const MetaData& meta) {
    std::erase_if(unfinishedUploads, [&](const UnfinishedUpload& left) {
        return left.filename == meta.filename && left.visibility == meta.visibility;
    });
}

// Reports the failure, notes the upload for a second try and fetches the lists again, so that
// UnfinishedEntryOf can find whatever entry was left. Pass uniqId 0 if the service's id is not
// known.
void User::UploadFailed(const CustomScenario& scenario, std::int64_t uniqId, std::uint64_t generation,
                        const QString& message, AccountOutcome* outcome) {
    Fail(outcome, message);
    // The caller still hears of the failure, but after a change of sign-in the note and the
    // refresh would concern another account.
    if (generation != signInGeneration)
        return;
    const MetaData& meta = scenario.metaData;
    // The older note for the same file name and visibility goes first, so at most one remains and
    // it carries the latest id and date.
    ForgetUnfinishedUpload(meta);
    unfinishedUploads.push_back({meta.filename, meta.visibility, uniqId, meta.dateCreated, generation});
    RefreshServerLists();
}

Routine User::StoreScenarioOnServerCo(ScenarioPtr scenario, ScenarioPtr replaceScenario, AccountOutcome* outcome) {
    const auto self = weak_from_this();
    const std::uint64_t generation = signInGeneration;
    // A second try after a failure that left an entry at the service goes to that entry.
    if (!replaceScenario)
        replaceScenario = UnfinishedEntryOf(*scenario);
    // Decided after the search for an unfinished entry: a retry that found one counts as a
    // replacement, and OnScenarioUploadComplete then swaps that entry instead of adding a second.
    const bool isNew = !replaceScenario;
    existingMetaData.reset();
    MetaData& meta = scenario->metaData;
    if (!isNew) {
        // Kept so that the score and counters of the replaced entry can be carried over when the
        // upload completes.
        existingMetaData = replaceScenario->metaData.Clone();
        meta.uniqId = replaceScenario->metaData.uniqId;
    } else if (meta.uniqId > 0) {
        // A scenario that goes up as new may still carry an id from an earlier upload; it is
        // cleared so that the metadata does not name that old entry.
        meta.uniqId = 0;
    }
    const QString now = Now();
    // The date is written into the scenario itself and only if empty, so a second try sends the
    // same dateCreated and UnfinishedEntryOf can match on it.
    if (meta.dateCreated.isEmpty())
        meta.dateCreated = now;
    if (meta.dateUpdated.isEmpty())
        meta.dateUpdated = now;
    // The user name is set on a copy; the author held by the scenario stays as it was.
    MetaData sent = meta.Clone();
    sent.author = mUsername;

    ServiceReply reply;
    const ServiceCallArgs args =
        Args({mSessionId}, {}, {Part(metadata_json::WriteList(sent), Text("data.dat"), "application/octet-stream")});
    co_await VextorWebRequest::Exchange(ServiceCall::StoreMetaData, args, &reply);
    if (self.expired())
        co_return;
    if (!reply.IsAccepted()) {
        // Only an unclear result is noted for a second try. A clear refusal, or a request that was
        // not sent, left nothing new at the service to go back to.
        if (WhatReached(reply) == Reached::Maybe)
            UploadFailed(*scenario, isNew ? 0 : meta.uniqId, generation, Localised("UI_Upload_Entry_Maybe"), outcome);
        else
            Fail(outcome, reply.FailureMessage());
        co_return;
    }
    CreateScenarioResponse created;
    created.Read(reply.record);
    // When the reply names no id, the one set above stays; for a replacement that is the id of the
    // replaced entry.
    if (!created.createdIds.isEmpty())
        meta.uniqId = created.createdIds.first();
    co_await StoreScenarioZipFileOnServerCo(scenario, meta.uniqId, isNew, generation, outcome);
    if (self.expired())
        co_return;
    onScenariosUpdated.Raise(scenarios, UpdateType::Update);
}

// Second step of an upload: packs the scenario, sends the archive under the id from the metadata
// step, then either hands over to the icon step or completes the upload.
Routine User::StoreScenarioZipFileOnServerCo(ScenarioPtr scenario, std::int64_t uniqId, bool isNew,
                                             std::uint64_t generation, AccountOutcome* outcome) {
    const auto self = weak_from_this();
    QString error;
    std::optional<QByteArray> bytes;
    // The archive's own failure is the author's text already: the disk's reason, or why there was nothing to pack.
    const bool packed = scenario->CreateZip(false, &error);
    if (packed)
        bytes = files::Read(scenario->GetZipPath());
    if (!bytes) {
        qCWarning(logAccount).noquote() << "The scenario archive could not be made:" << error;
        // The text in error comes from CreateZip, so it is added only if the packing itself
        // failed, not if the finished archive could not be read back.
        const QString why = packed || error.isEmpty() ? Localised("UI_Upload_Pack_Failed")
                                                      : Localised("UI_Upload_Pack_Failed") + u' ' + error;
        // The metadata is at the service already, so even a purely local failure is noted with its
        // id.
        UploadFailed(*scenario, uniqId, generation, Localised("UI_Upload_Entry_Only") + u' ' + why, outcome);
        co_return;
    }
    ServiceReply reply;
    const ServiceCallArgs args =
        Args({mSessionId, Decimal(uniqId)}, {}, {Part(*bytes, Text("data.zip"), "application/zip")});
    co_await VextorWebRequest::Exchange(ServiceCall::StoreArchive, args, &reply);
    if (self.expired())
        co_return;
    if (!reply.IsAccepted()) {
        UploadFailed(*scenario, uniqId, generation, LaterStepMessage("UI_Upload_Entry_Only", reply), outcome);
        co_return;
    }
    // Both the scenario data and the icon may be null. Either case, or an empty icon value, ends
    // the upload here without an icon step.
    const IconProperty* icon = scenario->scenarioData ? scenario->scenarioData->customIcon : nullptr;
    if (icon && !icon->value.isEmpty()) {
        co_await StoreScenarioIconOnServerCo(scenario, uniqId, isNew, generation, outcome);
        co_return;
    }
    OnScenarioUploadComplete(scenario, uniqId, isNew, generation);
    Succeed(outcome);
}

Routine User::StoreScenarioIconOnServerCo(ScenarioPtr scenario, std::int64_t uniqId, bool isNew,
                                          std::uint64_t generation, AccountOutcome* outcome) {
    const auto self = weak_from_this();
    // Dereferenced without a test: the archive step calls this method only after it has found both
    // pointers set.
    IconProperty* icon = scenario->scenarioData->customIcon;
    const QByteArray png = images::EncodePng(icon->GetTexture());
    if (png.isEmpty()) {
        // An icon without a picture is left out; the scenario itself is stored.
        qCInfo(logAccount).noquote() << "The scenario's icon has no picture and is not uploaded:" << icon->value;
        OnScenarioUploadComplete(scenario, uniqId, isNew, generation);
        Succeed(outcome);
        co_return;
    }
    ServiceReply reply;
    const ServiceCallArgs args = Args({mSessionId, Decimal(uniqId)}, {}, {Part(png, icon->value, "image/png")});
    co_await VextorWebRequest::Exchange(ServiceCall::StoreIcon, args, &reply);
    if (self.expired())
        co_return;
    if (!reply.IsAccepted()) {
        UploadFailed(*scenario, uniqId, generation, LaterStepMessage("UI_Upload_No_Icon", reply), outcome);
        co_return;
    }
    OnScenarioUploadComplete(scenario, uniqId, isNew, generation);
    Succeed(outcome);
}

// Brings the local lists in line with a finished upload, without another fetch. A new upload adds
// a clone; a replacement puts a clone in the place of the entry with the same id.
void User::OnScenarioUploadComplete(const ScenarioPtr& scenario, std::int64_t uniqId, bool isNew,
                                    std::uint64_t generation) {
    if (generation != signInGeneration)
        return; // the account changed meanwhile: its lists are not this upload's
    ForgetUnfinishedUpload(scenario->metaData);
    if (isNew) {
        auto clone = scenario->Clone();
        clone->metaData.uniqId = uniqId;
        ListFor(*this, clone->metaData.visibility).push_back(clone);
    } else {
        ScenarioList& list =
            scenario->metaData.visibility == Visibility::Private ? backupScenarios : publishedScenarios;
        for (auto i = qsizetype(list.size()) - 1; i >= 0; --i) {
            if (list[i]->metaData.uniqId != uniqId)
                continue;
            auto clone = scenario->Clone();
            // These figures belong to the entry at the service, not to the author's scenario. If
            // the replaced entry had been played 120 times, the clone shows 120 as well.
            if (existingMetaData) {
                clone->metaData.score = existingMetaData->score;
                clone->metaData.numPlayed = existingMetaData->numPlayed;
                clone->metaData.numDownloaded = existingMetaData->numDownloaded;
            }
            list[i] = clone;
        }
    }
    onScenariosUpdated.Raise(publishedScenarios, UpdateType::Update);
}

void User::RemoveScenarioFromServer(const ScenarioPtr& scenario) {
    StartOnRoot(RemoveScenarioFromServerCo(scenario, false));
}

// Nothing changes locally until the service has accepted the removal, so a refused call leaves the
// list, the id and the local files alone.
Routine User::RemoveScenarioFromServerCo(ScenarioPtr scenario, bool isDeleteLocally, AccountOutcome* outcome) {
    const auto self = weak_from_this();
    ServiceReply reply;
    const ServiceCallArgs args = Args({mSessionId}, Field("id", Decimal(scenario->metaData.uniqId)));
    co_await VextorWebRequest::Exchange(ServiceCall::RemoveScenario, args, &reply);
    if (self.expired())
        co_return;
    if (!reply.IsAccepted()) {
        Fail(outcome, reply.FailureMessage());
        co_return;
    }
    if (isDeleteLocally)
        DeleteLocally(scenario);
    // Compares pointers, not ids: the scenario passed in must be the list's own object for its
    // entry to go.
    std::erase(ListFor(*this, scenario->metaData.visibility), scenario);
    // Cleared only now, because the request above was built from this id.
    scenario->metaData.uniqId = 0;
    Succeed(outcome);
    onScenariosUpdated.Raise(ScenarioList{scenario}, UpdateType::Update);
}

void User::ForceRemoveScenarioFromServer(const QString& uniqId) {
    StartOnRoot(ForceRemoveScenarioFromServerCo(uniqId, false));
}

// Works from a bare id, so it needs no scenario object, and it leaves the lists as they are. The
// bool has no effect.
Routine User::ForceRemoveScenarioFromServerCo(QString uniqId, bool, AccountOutcome* outcome) {
    const auto self = weak_from_this();
    ServiceReply reply;
    const ServiceCallArgs args = Args({mSessionId}, Field("id", uniqId));
    co_await VextorWebRequest::Exchange(ServiceCall::RemoveScenario, args, &reply);
    if (self.expired())
        co_return;
    if (!reply.IsAccepted())
        Fail(outcome, reply.FailureMessage());
    else
        Succeed(outcome);
}

Routine User::ForceRemoveAllScenariosFromServerCo() {
    const auto self = weak_from_this();
    while (!allServerIds.isEmpty()) {
        co_await ForceRemoveScenarioFromServerCo(allServerIds.first(), false);
        if (self.expired())
            co_return;
        // The id is dropped whether or not its removal was accepted; otherwise one refusal would
        // repeat the same call forever.
        allServerIds.removeFirst();
    }
}

void User::DownloadScenario(const ScenarioPtr& scenario) {
    StartOnRoot(DownloadScenarioCo(scenario->metaData.uniqId, scenario->metaData.filename));
}

// A title that is neither reserved nor taken stays as it is. If "Maze" is taken, the result is
// "Maze - " with a 14-digit time stamp, and if that exists too, the same with "-2", then "-3".
QString User::FinalDownloadName(const QString& title) const {
    if (!IsReservedName(title) && !CustomScenario::DoesScenarioExist(title))
        return title;
    const QString stamped = title + QStringLiteral(" - ") + QDateTime::currentDateTime().toString("yyyyMMddHHmmss");
    QString name = stamped;
    for (int n = 2; CustomScenario::DoesScenarioExist(name) || !files::IsPlainFileName(name); ++n)
        name = stamped + u'-' + QString::number(n);
    return name;
}

// Returns true once the scenario stands in the library. On each return of false, failure holds the
// text for the user.
bool User::InstallDownload(const QByteArray& archiveBytes, const QString& title, QString* failure) const {
    // Everything is unpacked and checked outside the library; only a whole scenario folder moves in.
    const QString library = CustomScenario::GetScenarioLocalStoragePath();
    // QTemporaryDir deletes its folder when it goes out of scope, so the early returns below leave
    // no half-unpacked files behind.
    QTemporaryDir work(files::DataDir() + u'/' + downloadWorkPrefix + QStringLiteral("XXXXXX"));
    QString error;
    const QString zipPath = work.path() + QStringLiteral("/download.zip");
    const QString unpacked = work.path() + QStringLiteral("/unpacked");
    archive::Outcome outcome;
    int writeError = 0;
    // The folder is tested first, so nothing is written if it could not be made; writeError is
    // then still 0.
    const bool written = work.isValid() && files::WriteDurably(zipPath, archiveBytes, &error, &writeError);
    if (!written) {
        qCWarning(logAccount).noquote() << "A downloaded scenario could not be kept:" << error;
        *failure = CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Download_Save_Failed"),
                                                                 work.isValid() ? writeError : 0);
        return false;
    }
    const bool unpackedOk = archive::Unpack(zipPath, unpacked, &error, &outcome);
    const QString scenarioDir = unpacked + QStringLiteral("/scenario");
    // The archive must hold a folder named scenario with a scenario.txt in it; one that unpacks
    // well but lacks it is turned down too.
    if (!unpackedOk || !QFileInfo(scenarioDir + QStringLiteral("/scenario.txt")).isFile()) {
        qCInfo(logAccount).noquote() << "A downloaded scenario was not added:"
                                     << (error.isEmpty() ? QStringLiteral("it holds no scenario") : error);
        *failure = outcome.refusal == archive::Refusal::WriteFailed
                       ? CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Download_Save_Failed"),
                                                                       outcome.errorNumber)
                       : Localised("UI_Download_Unreadable");
        return false;
    }
    // Read as the library reads it: a scenario that My scenarios could not list does not join the library.
    QString unreadable;
    if (!CustomScenario::Load(scenarioDir, &unreadable)) {
        qCInfo(logAccount).noquote() << "A downloaded scenario cannot be read:" << unreadable;
        *failure = CLocalisationManager::GetTextWithReason(QStringLiteral("UI_Download_Unreadable"), unreadable);
        return false;
    }
    // Chosen after the checks, so the look at which names are taken comes right before the folder
    // is staged.
    const QString name = FinalDownloadName(title);
    files::StagedFolder staged(library + name);
    bool copied = !staged.Path().isEmpty();
    int errorNumber = staged.ErrorNumber();
    // After the first failed copy the remaining files are skipped, so errorNumber still describes
    // that failure.
    for (const QString& file : copied ? files::FileNames(scenarioDir) : QStringList())
        copied = copied && files::CopyFile(scenarioDir + u'/' + file, staged.Path() + u'/' + file, &errorNumber);
    const bool committed = copied && staged.Commit();
    // Taken from the commit only if the copying went well, so that it does not overwrite the error
    // of a failed copy.
    if (copied && !committed)
        errorNumber = staged.ErrorNumber();
    if (!committed) {
        qCWarning(logAccount).noquote() << "A downloaded scenario could not be moved into place:" << staged.Error();
        *failure =
            CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Download_Save_Failed"), errorNumber);
        return false;
    }
    return true;
}

// Asks the service for a download address, fetches the archive from it and installs it. The title
// is checked before the first request, so a bad name costs no traffic.
Routine User::DownloadScenarioCo(std::int64_t uniqId, QString title, AccountOutcome* outcome) {
    const auto self = weak_from_this();
    // The title names a folder of the library: it must be one plain name ("v1..2" is, "..", "a/b" are not).
    if (title.trimmed().isEmpty() || !files::IsPlainFileName(title)) {
        Fail(outcome, Localised("UI_Download_Bad_Name"));
        co_return;
    }
    ServiceReply link;
    const ServiceCallArgs args = Args({Decimal(uniqId)}, Field("sid", mSessionId));
    co_await VextorWebRequest::Exchange(ServiceCall::DownloadLink, args, &link);
    if (self.expired())
        co_return;
    DownloadResponse response;
    if (link.HasRecord())
        response.Read(link.record);
    // An accepted reply can still lack an address, which gets its own message because the reply
    // has no failure to report.
    if (!link.IsAccepted() || response.downloadUrl.isEmpty()) {
        Fail(outcome, link.IsAccepted() ? Localised("UI_Download_No_Address") : link.FailureMessage());
        co_return;
    }
    onError.Raise(QString());

    ServiceReply archiveReply;
    co_await VextorWebRequest::Fetch(QUrl(response.downloadUrl), &archiveReply);
    if (self.expired())
        co_return;
    if (!archiveReply.transportError.isEmpty() || !archiveReply.HasText() ||
        archiveReply.kind == ServiceReply::Kind::Refused) {
        Fail(outcome, archiveReply.FailureMessage());
        co_return;
    }

    QString failure;
    if (!InstallDownload(archiveReply.body, title, &failure)) {
        Fail(outcome, failure);
        co_return;
    }
    onError.Raise(QString());
    Succeed(outcome);
    // Called last, when the new folder is already in place in the library.
    LoadLocalScenarios();
}
