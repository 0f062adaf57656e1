#include "AccountFixture.h"
#include "document/properties/IconProperty.h"
#include "platform/Images.h"
#include "shell/text/CLocalisationManager.h"
#include "support/LoopbackRelay.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <set>

using namespace accounttest;
using Fault = AccountStandIn::Fault;

namespace {
// A new QImage has undefined pixels until it is filled. The 8 by 8 size is what the list test
// looks for once the icon has arrived.
QImage RedSquare() {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}
} // namespace

// 16 published and 9 private entries make 25, so offsets 0, 10 and 20 are needed and 5 entries are
// left for the last page. The pages run over both kinds together, and the app sorts the entries
// into its two lists.
TEST_F(AccountTest, TheListsFillPageByPageAndReachEveryEntry) {
    service->AddAccount("author@x.example", "author", "s3cret-pw");
    std::set<qint64> published;
    std::set<qint64> backedUp;
    for (int i = 0; i < 16; ++i)
        published.insert(service->AddScenario("author@x.example", {{"title", QString::number(i)}, {"visibility", 0}},
                                              {{"scenario.txt", "x"}}));
    // i = 0 gives visibility 1, i = 1 gives 3 and the other seven give 2. All of them must land
    // among the backups; of the values used here, 0 alone counts as published.
    for (int i = 0; i < 9; ++i)
        backedUp.insert(service->AddScenario("author@x.example",
                                             {{"title", QString::number(i)},
                                              {"visibility", i == 0   ? 1
                                                             : i == 1 ? 3
                                                                      : 2}},
                                             {{"scenario.txt", "x"}}));
    service->scenarios.front().icon = images::EncodePng(RedSquare());
    service->AddScenario("someone@x.example", {{"title", "Not mine"}, {"visibility", 0}}, {{"scenario.txt", "x"}});
    int iconUpdates = 0;
    Subscription onUpdate = User::onScenariosUpdated.Add([&](const User::ScenarioList& list, User::UpdateType type) {
        // An icon arrives as an update of its own with a one-entry list. The texture check keeps
        // other one-entry updates out of the count.
        if (type == User::UpdateType::Update && list.size() == 1 && !list[0]->metaData.iconTexture.isNull())
            ++iconUpdates;
    });
    SignIn();
    QStringList froms;
    for (const auto& request : RequestsTo("morbex/scenarios"))
        froms << request.query.value("from");
    EXPECT_EQ(froms, (QStringList{"0", "10", "20"}));
    std::set<qint64> gotPublished;
    std::set<qint64> gotBackedUp;
    for (const auto& entry : Me().publishedScenarios)
        gotPublished.insert(entry->metaData.uniqId);
    for (const auto& entry : Me().backupScenarios)
        gotBackedUp.insert(entry->metaData.uniqId);
    EXPECT_EQ(gotPublished, published); // exact ids above 2^53
    EXPECT_EQ(gotBackedUp, backedUp);
    EXPECT_EQ(Me().allServerIds.size(), 25);
    // Entries keep the order in which they were added, so index 3 has the title "3" and index 0 is
    // the entry that was given the icon.
    EXPECT_EQ(Me().publishedScenarios[3]->scenarioData->title->value, "3");
    EXPECT_EQ(iconUpdates, 1);
    EXPECT_EQ(Me().publishedScenarios[0]->metaData.iconTexture.size(), QSize(8, 8));
}

TEST_F(AccountTest, PublishingSendsMetadataArchiveAndIconAndListsTheResult) {
    SignIn();
    auto scenario = MakeScenario("Plague");
    scenario->scenarioData->customIcon->SetTexture("badge.png", RedSquare());
    ASSERT_TRUE(Me().SaveScenario(scenario).ok);
    scenario->metaData.uniqId = 77; // left over from an account that is gone
    // A family id beyond the integers that a double holds exactly must reach the service whole.
    const qint64 family = (qint64(1) << 62) + 12345;
    scenario->metaData.scenarioFamilyId = family;
    std::vector<std::pair<std::size_t, User::UpdateType>> updates;
    Subscription onUpdate = User::onScenariosUpdated.Add(
        [&](const User::ScenarioList& list, User::UpdateType type) { updates.emplace_back(list.size(), type); });
    service->requests.clear();
    AccountOutcome outcome;
    Routine upload = Me().StoreScenarioOnServerCo(scenario, nullptr, &outcome);
    ASSERT_TRUE(Finish(upload));
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    ASSERT_EQ(service->requests.size(), 3);

    const auto meta = service->requests[0];
    ASSERT_EQ(meta.parts.size(), 1);
    EXPECT_EQ(meta.parts[0].name, "data");
    EXPECT_EQ(meta.parts[0].fileName, "data.dat");
    EXPECT_EQ(meta.parts[0].contentType, "application/octet-stream");
    const QJsonObject sent =
        QJsonDocument::fromJson(meta.parts[0].data).object().value("ScenarioMetaDataArray").toArray()[0].toObject();
    // The stale 77 goes out as 0, and the id that the service assigns replaces it in the scenario
    // further down.
    EXPECT_EQ(sent.value("uniqId").toInteger(), 0);
    EXPECT_EQ(sent.value("scenarioFamilyId").toInteger(), family);
    EXPECT_EQ(sent.value("author").toString(), "author");
    EXPECT_EQ(sent.value("title").toString(), "Plague title");
    EXPECT_TRUE(QRegularExpression(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d$)")
                    .match(sent.value("dateCreated").toString())
                    .hasMatch());
    // The raw bytes are compared because QJsonObject does not keep the order of keys; the parsed
    // copy could not show that the file name comes first and the author second.
    EXPECT_TRUE(meta.parts[0].data.startsWith(R"({"ScenarioMetaDataArray":[{"filename":"Plague","author")"));

    const auto archive = service->requests[1];
    EXPECT_EQ(archive.query.value("type"), "data");
    EXPECT_EQ(archive.parts[0].fileName, "data.zip");
    const auto files = AccountStandIn::ReadZip(archive.parts[0].data);
    EXPECT_TRUE(files.contains("scenario.txt"));
    // Uploads are flat, unlike downloads, whose files must sit under "scenario/".
    for (const QString& name : files.keys())
        EXPECT_FALSE(name.contains(u'/')) << name.toStdString();

    const auto icon = service->requests[2];
    EXPECT_EQ(icon.query.value("type"), "icon");
    EXPECT_EQ(icon.parts[0].fileName, scenario->scenarioData->customIcon->value);
    EXPECT_EQ(icon.parts[0].contentType, "image/png");
    EXPECT_TRUE(icon.parts[0].data.startsWith("\x89PNG"));

    const qint64 id = service->scenarios.back().id;
    EXPECT_EQ(scenario->metaData.uniqId, id);
    ASSERT_EQ(Me().publishedScenarios.size(), 1u);
    EXPECT_EQ(Me().publishedScenarios[0]->metaData.uniqId, id);
    EXPECT_NE(Me().publishedScenarios[0], scenario);
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].second, User::UpdateType::Update);
    // The second update carries as many entries as the local library, whose scenario has just
    // received its id.
    EXPECT_EQ(updates[1], std::make_pair(Me().scenarios.size(), User::UpdateType::Update));

    // Without a custom icon there are two requests.
    auto plain = MakeScenario("Plain");
    plain->scenarioData->customIcon->ImportValue("");
    service->requests.clear();
    Routine second = Me().StoreScenarioOnServerCo(plain, nullptr, &outcome);
    ASSERT_TRUE(Finish(second));
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(service->requests.size(), 2);
}

TEST_F(AccountTest, AnUpdateKeepsItsIdAndStatsAndABackupStaysPrivate) {
    service->AddAccount("author@x.example", "author", "s3cret-pw");
    const qint64 id = service->AddScenario(
        "author@x.example",
        {{"title", "Old"}, {"visibility", 2}, {"score", 4.5}, {"numPlayed", 12}, {"numDownloaded", 30}},
        {{"scenario.txt", "x"}});
    SignIn();
    ASSERT_EQ(Me().backupScenarios.size(), 1u);
    const auto entry = Me().backupScenarios[0];
    auto local = MakeScenario("Local");
    local->metaData.visibility = MetaData::Visibility::Private;
    local->scenarioData->customIcon->ImportValue("");
    AccountOutcome outcome;
    // Passing the listed entry instead of nullptr makes this a replacement: the service still
    // holds one scenario, with the old id and the new title.
    Routine update = Me().StoreScenarioOnServerCo(local, entry, &outcome);
    ASSERT_TRUE(Finish(update));
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    ASSERT_EQ(service->scenarios.size(), 1);
    EXPECT_EQ(service->scenarios[0].meta.value("visibility").toInt(), 2);
    EXPECT_EQ(service->scenarios[0].meta.value("title").toString(), "Local title");
    ASSERT_EQ(Me().backupScenarios.size(), 1u);
    EXPECT_TRUE(Me().publishedScenarios.empty());
    const MetaData& listed = Me().backupScenarios[0]->metaData;
    EXPECT_EQ(listed.uniqId, id);
    EXPECT_EQ(listed.title, "Local title");
    // The local scenario was not given these figures, so a bare copy of its metadata would lose
    // the 4.5, 12 and 30 of the entry it replaces.
    EXPECT_FLOAT_EQ(listed.score, 4.5f);
    EXPECT_EQ(listed.numPlayed, 12);
    EXPECT_EQ(listed.numDownloaded, 30);
}

TEST_F(AccountTest, RemovalDeletesTheLocalFolderOnlyOnceTheServiceAgreed) {
    SignIn();
    auto scenario = MakeScenario("Doomed");
    scenario->scenarioData->customIcon->ImportValue("");
    Routine upload = Me().StoreScenarioOnServerCo(scenario, nullptr);
    ASSERT_TRUE(Finish(upload));
    // Without a copy on the service there would be nothing for it to refuse below.
    ASSERT_TRUE(Me().IsOnServer(*scenario));

    service->FailNext("morbex/scenarios_delete", Fault::Refuse);
    // The service is asked first and the folder goes only after its consent, so a refusal leaves
    // both copies in place and the removal can be tried again.
    Me().DeleteScenario(scenario);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(CustomScenario::DoesScenarioExist("Doomed"));
    EXPECT_EQ(service->scenarios.size(), 1);

    // The armed refusal is spent, so the same call now gets through. The id returns to 0, the
    // value that a new upload sends.
    Me().DeleteScenario(scenario);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(CustomScenario::DoesScenarioExist("Doomed"));
    EXPECT_TRUE(service->scenarios.isEmpty());
    EXPECT_EQ(scenario->metaData.uniqId, 0);
    EXPECT_TRUE(std::find(Me().scenarios.begin(), Me().scenarios.end(), scenario) == Me().scenarios.end());
}

TEST_F(AccountTest, ABackupComesBackWithTheSameFiles) {
    testenv::ExpectWarning("In-built texture not found");
    SignIn();
    auto scenario = MakeScenario("Alpha");
    scenario->metaData.visibility = MetaData::Visibility::Private;
    scenario->scenarioData->customIcon->ImportValue("");
    ASSERT_TRUE(Me().SaveScenario(scenario).ok);
    const auto before = Snapshot(Scenarios() + "Alpha");
    Routine upload = Me().StoreScenarioOnServerCo(scenario, nullptr);
    ASSERT_TRUE(Finish(upload));
    const qint64 id = scenario->metaData.uniqId;
    ASSERT_TRUE(Me().DeleteLocally(scenario));
    ASSERT_FALSE(CustomScenario::DoesScenarioExist("Alpha"));

    AccountOutcome outcome;
    Routine download = Me().DownloadScenarioCo(id, "Alpha", &outcome);
    ASSERT_TRUE(Finish(download));
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(Snapshot(Scenarios() + "Alpha"), before);
    const auto loaded = std::find_if(Me().scenarios.begin(), Me().scenarios.end(),
                                     [](const auto& s) { return s->metaData.filename == "Alpha"; });
    ASSERT_NE(loaded, Me().scenarios.end());
    EXPECT_TRUE((*loaded)->LoadFull());

    // A taken or reserved name gets a time stamp; nothing else in the library changes.
    Routine again = Me().DownloadScenarioCo(id, "Alpha", &outcome);
    ASSERT_TRUE(Finish(again));
    // No folder has this name yet; it gets the stamp because it is reserved, not because it is
    // taken.
    Routine reserved = Me().DownloadScenarioCo(id, "__autosave__", &outcome);
    ASSERT_TRUE(Finish(reserved));
    QStringList names = QDir(Scenarios()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // QString sorts by character code, where "A" (65) comes before "_" (95), and a name comes
    // before a longer one that starts with it. That settles which index each pattern is checked
    // against.
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 3) << names.join(", ").toStdString();
    EXPECT_EQ(names[0], "Alpha");
    EXPECT_TRUE(QRegularExpression(R"(^Alpha - \d{14}$)").match(names[1]).hasMatch()) << names[1].toStdString();
    EXPECT_TRUE(QRegularExpression(R"(^__autosave__ - \d{14}$)").match(names[2]).hasMatch());
    EXPECT_TRUE(QDir(Scenarios()).entryList(QDir::Files).isEmpty());
}

TEST_F(AccountTest, ADownloadThatCouldHarmTheLibraryIsRefused) {
    testenv::ExpectWarning("is not a readable archive");
    testenv::ExpectWarning("holds an unsafe entry name");
    SignIn();
    // A local scenario named "scenario" and another scenario's folder must come through untouched.
    MakeScenario("scenario");
    // Both names also occur as folders inside archives served below, so unpacking straight into
    // the library would overwrite them.
    MakeScenario("Other");
    const auto keptScenario = Snapshot(Scenarios() + "scenario");
    const auto keptOther = Snapshot(Scenarios() + "Other");
    const qint64 id = service->AddScenario("author@x.example", {{"title", "T"}, {"visibility", 2}},
                                           {{"scenario.txt", "Scenario Information:\n"}});
    struct Case {
        const char* name;
        QByteArray served;
        QString title;
        bool succeeds = false;
    };
    // The false zip starts with the usual signature bytes, so recognising those is not enough. The
    // flat archive fails although it holds scenario.txt, because that file is expected under
    // "scenario/".
    const std::vector<Case> cases = {
        {"escaping entry", AccountStandIn::WriteZip({{"scenario/scenario.txt", "x"}, {"../evil.txt", "x"}}), "New"},
        // Only the plain files under "scenario/" are taken.
        {"another folder", AccountStandIn::WriteZip({{"scenario/scenario.txt", "x"}, {"Other/scenario.txt", "y"}}),
         "New", true},
        {"no scenario.txt", AccountStandIn::WriteZip({{"scenario/notes.txt", "x"}}), "New"},
        {"flat archive", AccountStandIn::WriteZip({{"scenario.txt", "x"}}), "New"},
        {"not a zip", "PK\x03\x04 but not really", "New"},
        {"parent title", {}, ".."},
        {"path title", {}, "a/b"},
        {"blank title", {}, "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service->scenarios.back().served = c.served;
        AccountOutcome outcome;
        Routine download = Me().DownloadScenarioCo(id, c.title, &outcome);
        ASSERT_TRUE(Finish(download));
        EXPECT_EQ(outcome.ok, c.succeeds) << outcome.message.toStdString();
        if (c.succeeds) {
            // The entry under "Other/" is skipped without failing the download. The new folder is
            // then removed so that the listing below is the same for each case.
            EXPECT_EQ(Snapshot(Scenarios() + "New").keys(), QStringList{"scenario.txt"});
            files::RemoveTree(Scenarios() + "New");
        } else {
            EXPECT_FALSE(outcome.message.isEmpty());
        }
        // Hidden entries are included so that a leftover work folder with a dot name would be
        // noticed too, after a refusal as well as a success.
        EXPECT_EQ(QDir(Scenarios()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
                  (QStringList{"Other", "scenario"}));
        EXPECT_TRUE(QDir(Scenarios()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    EXPECT_EQ(Snapshot(Scenarios() + "scenario"), keptScenario);
    EXPECT_EQ(Snapshot(Scenarios() + "Other"), keptOther);

    // "v1..2" is a plain name, and a download address must be https.
    service->scenarios.back().served.clear();
    AccountOutcome outcome;
    // Two dots are refused as a whole title, where they name the parent folder, but not inside a
    // longer one.
    Routine dots = Me().DownloadScenarioCo(id, "v1..2", &outcome);
    ASSERT_TRUE(Finish(dots));
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    service->plainDownloadLinks = true;
    Routine plain = Me().DownloadScenarioCo(id, "Plain", &outcome);
    ASSERT_TRUE(Finish(plain));
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(CustomScenario::DoesScenarioExist("Plain"));
    EXPECT_FALSE(RequestsTo("files").size());
}

// A quota or a page of the lists that could not be fetched, in any way, says so with the reason until a fetch
// succeeds; without the quota the lists are still fetched.
TEST_F(AccountTest, ListsThatCouldNotBeFetchedSayWhyUntilAFetchSucceeds) {
    // A second loopback server on another port, and so another origin. Redirect faults point to it
    // while redirectBase holds its address, and its connection count shows whether one was
    // followed.
    LoopbackRelay elsewhere(QUrl(service->BaseUrl()).port());
    ASSERT_TRUE(elsewhere.Start());
    service->redirectBase = elsewhere.BaseUrl();
    service->AddAccount("author@x.example", "author", "s3cret-pw");
    service->AddScenario("author@x.example", {{"title", "Kept"}, {"visibility", 0}}, {{"scenario.txt", "x"}});
    SignIn();
    ASSERT_TRUE(Me().serverListsProblem().isEmpty());
    const std::vector<std::pair<const char*, const char*>> requests = {
        {"morbex/scenarios/creator/info", "UI_Quota_Not_Fetched"}, {"morbex/scenarios", "UI_List_Not_Fetched"}};
    for (const auto& [path, tag] : requests) {
        for (const Fault fault : {Fault::Drop, Fault::Garble, Fault::ServerError, Fault::Empty, Fault::Redirect}) {
            SCOPED_TRACE(std::string(path) + " " + std::to_string(int(fault)));
            // At a log-in, so that no earlier quota stands in. The network layer asks for a read again when its
            // connection drops.
            Me().LogOut();
            ASSERT_TRUE(Settle());
            // A single drop would be used up by the first try and the repeated read would succeed,
            // so ten are armed.
            service->FailNext(path, fault, fault == Fault::Drop ? 10 : 1);
            SignIn();
            const QString lead = CLocalisationManager::GetText(tag) + u' ';
            EXPECT_TRUE(Me().serverListsProblem().startsWith(lead)) << Me().serverListsProblem().toStdString();
            EXPECT_GT(Me().serverListsProblem().size(), lead.size() + 10);
            // A failed list fetch leaves 0 entries, while a failed quota still lets the 1 planted
            // entry in. The std::string is needed because == on two const char* compares
            // addresses.
            EXPECT_EQ(Me().publishedScenarios.size(), path == std::string("morbex/scenarios") ? 0u : 1u);
            // Leftover drops would otherwise hit the refresh. The quota problem must vanish as
            // well, so a refresh has to ask for the quota along with the lists.
            service->ClearFaults();
            Me().RefreshServerLists();
            ASSERT_TRUE(Settle());
            EXPECT_TRUE(Me().serverListsProblem().isEmpty());
            EXPECT_EQ(Me().publishedScenarios.size(), 1u);
        }
    }
    EXPECT_EQ(elsewhere.connections, 0);
    // A redirect within the service's own origin is followed.
    service->redirectBase.clear();
    service->FailNext("morbex/scenarios", Fault::Redirect);
    Me().RefreshServerLists();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Me().serverListsProblem().isEmpty()) << Me().serverListsProblem().toStdString();
    EXPECT_EQ(Me().publishedScenarios.size(), 1u);
    // Two fetches at once: only the later one fills the lists.
    Me().RefreshServerLists();
    // Nothing settles between the two calls, so they overlap. If both filled the lists, the one
    // scenario would be there twice and the size would be 2.
    Me().RefreshServerLists();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Me().publishedScenarios.size(), 1u);
}
