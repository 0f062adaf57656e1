/*
 * Tests the publish and backup windows from end to end: a click in a list leads to a choice or
 * info window, an upload, download or delete runs against the fixture's account service, and the
 * list comes back on top. The tests compare what the windows show with what the service holds.
 * Server entries carry a visibility, 0 for the publish list and 2 for the backup list. Faults are
 * armed for a request path and hit the next such request, so the place where a test arms one
 * matters.
 */
#include "WindowsFixture.h"
#include "account/windows/ScenarioInfoWindow.h"
#include "account/windows/ScenarioSlotsWindow.h"
#include "account/windows/SelectScenarioWindow.h"
#include "account/windows/TransferProgressWindows.h"
#include "document/labs/ScenarioData.h"
#include "document/properties/IconProperty.h"
#include "document/properties/ValueProperties.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "shell/text/CLocalisationManager.h"

#include <QDir>
#include <QTest>

#include <QVariantMap>

namespace {
using namespace accounttest;
using Fault = AccountStandIn::Fault;

struct SharingWindows : AccountWindows {
    void SetUp() override {
        AccountWindows::SetUp();
        // Marks the rating question as already dealt with, so that its alert does not come up over
        // the publish list in the other tests. The rating test deletes the key again.
        Settings::SetInt(User::RATING_PROMPT, 1);
    }

    User::ScenarioPtr MakeLocal(const QString& name) {
        auto scenario = User::me().CreateNewScenario();
        // Renaming is skipped when the new scenario already bears the wanted name, since a rename
        // made here is expected to succeed.
        if (name != scenario->metaData.filename) {
            EXPECT_TRUE(scenario->SetFilename(name, true));
        }
        // The lists show titles, so the title gets the same text as the file name and tests can
        // compare either.
        scenario->scenarioData->title->ImportValue(name);
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::darkCyan);
        scenario->scenarioData->customIcon->SetTexture("icon.png", icon);
        EXPECT_TRUE(User::me().SaveScenario(scenario).ok);
        return scenario;
    }
    void Open(const char* window) {
        WindowManager::instance()->OpenWindowByName(window, {}, 0);
        ASSERT_TRUE(WaitFor([this, window] { return TopName() == window; }));
    }
    // Reads the slots of whatever window is on top, and of its current page only, so the list must
    // be in front when this is called.
    QStringList SlotTitles() {
        QStringList titles;
        for (const QVariant& slot : Top()->property("slots").toList())
            titles << slot.toMap().value("title").toString();
        return titles;
    }
    /// From the backup list: a slot, the first unless told, then the first scenario offered.
    void ChooseFirstForBackup(int slot = 0) {
        Invoke("ClickSlot", slot);
        ASSERT_TRUE(WaitFor([this] { return TopName() == "SelectBackupScenarioWindow"; }));
        Invoke("ClickRow", 0);
    }
    int RequestsNamed(const QString& path) const {
        return int(std::count_if(service.requests.begin(), service.requests.end(),
                                 [&](const auto& request) { return request.path == path; }));
    }
    /// Every title a list shows, page after page.
    QStringList AllTitles() {
        // Starts from the page now shown and stops on the last one, where the list stays; later
        // steps may count on that.
        QStringList titles = SlotTitles();
        while (Top()->property("hasNext").toBool()) {
            Tap("ClickNext");
            titles += SlotTitles();
        }
        return titles;
    }
};

TEST_F(SharingWindows, PublishingGoesFromAnEmptySlotThroughTheChoiceBackToTheList) {
    SignIn();
    MakeLocal("Plague");
    MakeLocal(CustomScenario::AUTOSAVE_FILENAME);
    Open("PublishScenarioWindow");
    EXPECT_EQ(SlotTitles(), (QStringList{"Empty slot", "Empty slot", "Empty slot"}));
    Invoke("ClickSlot", 0);
    ASSERT_TRUE(WaitFor([this] { return TopName() == "SelectPublishScenarioWindow"; }));
    auto* select = static_cast<SelectScenarioWindow*>(Top());
    ASSERT_EQ(select->Offered().size(), 1u);                        // the autosave is never offered
    ASSERT_TRUE(QMetaObject::invokeMethod(select, "ClickPublish")); // nothing chosen: nothing happens
    ASSERT_TRUE(WaitFor([] { return true; }));
    EXPECT_EQ(TopName(), "SelectPublishScenarioWindow");
    Invoke("ClickRow", 0);
    EXPECT_EQ(select->SelectedTitle(), "Plague");
    Tap("ClickPublish");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "PublishScenarioWindow"; }));
    EXPECT_EQ(SlotTitles(), (QStringList{"Plague", "Empty slot", "Empty slot"}));
    ASSERT_EQ(service.scenarios.size(), 1);
    EXPECT_EQ(service.scenarios[0].meta.value("visibility").toInt(), 0);
}

TEST_F(SharingWindows, TheRatingQuestionComesOnceOverAListWithSomethingPublished) {
    Settings::DeleteKey(User::RATING_PROMPT);
    SignIn();
    Open("PublishScenarioWindow");
    ASSERT_TRUE(WaitFor([] { return true; }));
    // The qualified name is needed: the fixture's own Open, which takes a window name, hides the
    // base's Open that lists the open windows.
    EXPECT_FALSE(AccountWindows::Open().contains("AlertWindow")) << "nothing published yet: nothing to rate";
    service.AddScenario("author@x.example", {{"title", "Plague"}, {"visibility", 0}}, {{"scenario.txt", "x"}});
    // The entry went straight into the service after the first sign-in, so the test signs in again
    // before it expects the question.
    SignIn();
    // The first opening brings the alert and answers No; the second must come up without it. The
    // share menu is opened before each, so that the list is opened anew both times.
    for (int opening = 0; opening < 2; ++opening) {
        Open("ShareMenuWindow");
        WindowManager::instance()->OpenWindowByName("PublishScenarioWindow", {}, 0);
        ASSERT_TRUE(WaitFor([] { return true; }));
        if (opening == 0) {
            ASSERT_EQ(TopName(), "AlertWindow");
            EXPECT_TRUE(app->stage.Find(CLocalisationManager::GetText("UI_Rating_Prompt_Yes")));
            Tap("ClickNo");
            ASSERT_TRUE(WaitFor([] { return true; }));
        }
        EXPECT_EQ(TopName(), "PublishScenarioWindow");
        EXPECT_FALSE(AccountWindows::Open().contains("AlertWindow"));
    }
}

// Each failure of a backup says what reached the service, and the list then shows what the service kept. A second
// try of the same scenario goes to the entry that the service kept, which ends up whole, rather than to a new one.
TEST_F(SharingWindows, AFailedBackupSaysWhatReachedTheServiceAndASecondTryFinishesIt) {
    SignIn();
    MakeLocal("Plague");
    Open("BackupScenarioWindow");
    struct Case {
        const char* path;
        Fault fault;
        QString message;
    };
    const auto text = [](const char* tag) { return CLocalisationManager::GetText(tag); };
    // An upload has up to three requests: the plain path creates the entry, type=data sends the
    // archive and type=icon the icon. The message depends on how far it got and on whether the
    // outcome is known. A lost answer to the first leaves even the entry uncertain. A refused
    // archive means that the entry exists without its content, and the reason is added. A garbled
    // answer to the icon leaves open whether everything arrived.
    const std::vector<Case> cases = {
        {"morbex/scenarios", Fault::LoseAnswer, text("UI_Upload_Entry_Maybe")},
        {"morbex/scenarios", Fault::AnswerLate, text("UI_Upload_Entry_Maybe")},
        {"morbex/scenarios?type=data", Fault::LoseAnswer, text("UI_Upload_Maybe_All")},
        {"morbex/scenarios?type=data", Fault::RefuseSilently,
         text("UI_Upload_Entry_Only") + u' ' + text("UI_Service_Refused")},
        {"morbex/scenarios?type=icon", Fault::Garble, text("UI_Upload_Maybe_All")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(int(c.fault)));
        service.ClearFaults();
        // Each case starts from an empty service. The client may still list the entry of the case
        // before, so its lists are refreshed, and the refresh must end before the slots are used.
        service.scenarios.clear();
        User::me().RefreshServerLists();
        ASSERT_TRUE(WaitFor([] { return !User::me().HasRootWork(); }));
        // Cleared after the refresh, so that the count of entry-creating posts below covers this
        // one attempt.
        service.requests.clear();
        ChooseFirstForBackup();
        // Armed only now, because fetching a list uses the same plain path and could otherwise
        // take the fault meant for the upload.
        service.FailNext(c.path, c.fault);
        Tap("ClickBackup");
        if (c.fault == Fault::AnswerLate) {
            // The service must be holding the answer before time is moved on. Frames are stepped
            // by hand until that is so, for ten seconds at most; then the stage clock passes one
            // second more than the stall limit, and the client gives up on the answer.
            ASSERT_TRUE(QTest::qWaitFor(
                [this] {
                    app->stage.Time().Frames(1);
                    return service.HeldCount() == 1;
                },
                10000));
            app->stage.Time().Pass(AccountService::STALL_SECONDS + 1, 1);
        }
        ASSERT_TRUE(WaitFor([this] { return TopName() == "AccountAlertWindow"; }));
        EXPECT_EQ(AlertText(), c.message);
        service.ReleaseHeld(); // the late answer comes, and changes nothing
        DismissAlert();
        ASSERT_TRUE(WaitFor([this] { return TopName() == "BackupScenarioWindow"; }));
        ASSERT_TRUE(WaitFor([] { return !User::me().HasRootWork(); }));
        // The list names the entry even when its answer was lost, since the service did create it.
        EXPECT_EQ(SlotTitles().value(0), "Plague");
        ASSERT_EQ(service.scenarios.size(), 1);
        EXPECT_EQ(std::count_if(service.requests.begin(), service.requests.end(),
                                [](const auto& request) {
                                    return request.method == "POST" && request.path == "morbex/scenarios" &&
                                           !request.query.contains("type");
                                }),
                  1);

        // Slot 1 is used because slot 0 now shows the kept entry and is no longer empty. The
        // upload still finishes the entry in slot 0, so slot 1 stays empty and the service holds
        // one scenario with both archive and icon.
        ChooseFirstForBackup(1);
        Tap("ClickBackup");
        ASSERT_TRUE(WaitFor([this] { return TopName() == "BackupScenarioWindow"; }));
        ASSERT_TRUE(WaitFor([] { return !User::me().HasRootWork(); }));
        EXPECT_EQ(SlotTitles().value(0), "Plague");
        EXPECT_EQ(SlotTitles().value(1), "Empty slot");
        ASSERT_EQ(service.scenarios.size(), 1);
        EXPECT_FALSE(service.scenarios[0].archive.isEmpty());
        EXPECT_FALSE(service.scenarios[0].icon.isEmpty());
    }
}

// A service that sends an answer twice, on a connection kept open: each request still reads its own answer. A
// refused icon step fails the backup, the next backup succeeds, and a doubled sign-in answer spoils neither the
// quota nor the list.
TEST_F(SharingWindows, EachRequestReadsItsOwnAnswerWhenOneComesTwice) {
    service.AddScenario("author@x.example", {{"title", "Shown"}, {"visibility", 0}}, {{"scenario.txt", "x"}});
    service.FailNext("account/login", Fault::AnswerTwice);
    SignIn();
    Open("PublishScenarioWindow");
    EXPECT_EQ(SlotTitles(), (QStringList{"Shown", "Empty slot", "Empty slot"}));

    MakeLocal("Plague");
    Open("BackupScenarioWindow");
    // The order matters: the refused round leaves an entry without an icon, and the next round
    // must complete that entry. Slot 0 is empty only in the first round, so the second starts from
    // slot 1.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "icon refused" : "next backup");
        ChooseFirstForBackup(refused ? 0 : 1);
        service.FailNext("morbex/scenarios?type=data", Fault::AnswerTwice);
        if (refused)
            service.FailNext("morbex/scenarios?type=icon", Fault::Refuse);
        Tap("ClickBackup");
        if (refused) {
            ASSERT_TRUE(WaitFor([this] { return TopName() == "AccountAlertWindow"; }));
            EXPECT_EQ(AlertText(),
                      CLocalisationManager::GetText("UI_Upload_No_Icon") + u" The stand-in refuses this request");
            Tap("ClickClose");
        }
        ASSERT_TRUE(WaitFor([this] { return TopName() == "BackupScenarioWindow"; }));
        ASSERT_TRUE(WaitFor([] { return !User::me().HasRootWork(); }));
        // The service kept the backup without its icon; the next backup finishes that one.
        EXPECT_EQ(SlotTitles().value(0), "Plague");
        EXPECT_EQ(SlotTitles().value(1), "Empty slot");
    }
    EXPECT_EQ(service.scenarios.size(), 2);
}

// A list that could not be fetched says so above its slots, with the reason, and Try again fetches it.
TEST_F(SharingWindows, AListThatCouldNotBeFetchedSaysSoOnThePage) {
    service.AddScenario("author@x.example", {{"title", "Shown"}, {"visibility", 0}}, {{"scenario.txt", "x"}});
    service.FailNext("morbex/scenarios", Fault::ServerError);
    SignIn();
    Open("PublishScenarioWindow");
    // The same item is looked at before and after the retry, so the window has to update in place.
    auto* problem = Top()->findChild<QQuickItem*>("listProblemLbl");
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->property("shownText").toString(), CLocalisationManager::GetText("UI_List_Not_Fetched") + u' ' +
                                                             CLocalisationManager::GetText("UI_Net_Service_Error"));
    // In the slots a failed fetch looks just like an empty list, so only the line above them tells
    // the two apart.
    EXPECT_EQ(SlotTitles().value(0), "Empty slot");
    Tap("ClickRetry");
    ASSERT_TRUE(WaitFor([this] { return SlotTitles().value(0) == "Shown"; }));
    EXPECT_FALSE(problem->isVisible());
}

TEST_F(SharingWindows, EveryEntryOfEachListCanBeReached) {
    for (int i = 0; i < 16; ++i)
        service.AddScenario("author@x.example", {{"title", QString("P" + QString::number(i))}, {"visibility", 0}},
                            {{"scenario.txt", "x"}});
    for (int i = 0; i < 9; ++i)
        service.AddScenario("author@x.example", {{"title", QString("B" + QString::number(i))}, {"visibility", 2}},
                            {{"scenario.txt", "x"}});
    SignIn();
    Open("PublishScenarioWindow");
    QStringList published;
    for (int i = 0; i < 16; ++i)
        published << "P" + QString::number(i);
    // The match is exact, so no empty slot is added once there are more entries than the three
    // slots a short list shows.
    EXPECT_EQ(AllTitles(), published);
    // AllTitles has left the list on its last page. Sixteen entries at seven a page make 7 + 7 +
    // 2, so the third page has two, and its slot 1 is entry 14 + 1, P15.
    EXPECT_EQ(Top()->property("pageText").toString(), "Page 3/3");
    Invoke("ClickSlot", 1); // the last page's second slot is the last entry
    ASSERT_TRUE(WaitFor([this] { return TopName() == "PublishedScenarioInfoWindow"; }));
    EXPECT_EQ(Top()->property("title").toString(), "P15");
    Tap("ClickBack");
    Open("BackupScenarioWindow");
    QStringList backups;
    for (int i = 0; i < 9; ++i)
        backups << "B" + QString::number(i);
    EXPECT_EQ(AllTitles(), backups);
}

TEST_F(SharingWindows, UpdatingABackupKeepsItPrivateAndItsId) {
    auto local = MakeLocal("Mine");
    // The entry shares the local scenario's family id, which is what makes that scenario the one
    // offered for the update.
    const qint64 id = service.AddScenario(
        "author@x.example",
        {{"title", "Old"}, {"visibility", 2}, {"scenarioFamilyId", qint64(local->metaData.scenarioFamilyId)}},
        {{"scenario.txt", "x"}});
    MakeLocal("Stranger"); // another family: not offered for the update
    SignIn();
    Open("BackupScenarioWindow");
    Invoke("ClickSlot", 0);
    ASSERT_TRUE(WaitFor([this] { return TopName() == "BackupScenarioInfoWindow"; }));
    Tap("ClickUpdate");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "SelectBackupScenarioWindow"; }));
    auto* select = static_cast<SelectScenarioWindow*>(Top());
    ASSERT_EQ(select->Offered().size(), 1u);
    EXPECT_EQ(select->Offered()[0], local);
    Invoke("ClickRow", 0);
    Tap("ClickBackup");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "BackupScenarioWindow"; }));
    // One entry with the same id: the update changed it in place, took the new title and left the
    // visibility at 2.
    ASSERT_EQ(service.scenarios.size(), 1);
    EXPECT_EQ(service.scenarios[0].id, id);
    EXPECT_EQ(service.scenarios[0].meta.value("visibility").toInt(), 2);
    EXPECT_EQ(service.scenarios[0].meta.value("title").toString(), "Mine");
    EXPECT_TRUE(User::me().publishedScenarios.empty());
    EXPECT_EQ(SlotTitles().value(0), "Mine");
}

TEST_F(SharingWindows, ManageDownloadsAndInfoUnpublishes) {
    service.AddScenario("author@x.example", {{"title", "Kept"}, {"filename", "Kept"}, {"visibility", 2}},
                        {{"scenario.txt", "Scenario Information:\n scen_title:Kept\n"}});
    service.AddScenario("author@x.example", {{"title", "Shown"}, {"visibility", 0}}, {{"scenario.txt", "x"}});
    SignIn();
    Open("BackupScenarioWindow");
    Invoke("ClickSlot", 0);
    ASSERT_TRUE(WaitFor([this] { return TopName() == "BackupScenarioInfoWindow"; }));
    Tap("ClickManage");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "UIScenarioEditor_Backup_Manage_Window"; }));
    Tap("ClickDownload");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "BackupScenarioWindow"; }));
    EXPECT_TRUE(CustomScenario::DoesScenarioExist("Kept"));

    Open("PublishScenarioWindow");
    Invoke("ClickSlot", 0);
    ASSERT_TRUE(WaitFor([this] { return TopName() == "PublishedScenarioInfoWindow"; }));
    Tap("ClickUnpublish");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "AlertWindow"; }));
    Tap("ClickYes");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "PublishScenarioWindow"; }));
    EXPECT_EQ(SlotTitles().value(0), "Empty slot");
    // Only the backup is left: the unpublished entry is gone from the service, not just hidden in
    // the list.
    EXPECT_EQ(service.scenarios.size(), 1);

    // A delete of a scenario that lives only on the device sends nothing.
    const auto before = service.requests.size();
    auto params = std::make_shared<DeleteWindowParams>();
    WindowManager::instance()->OpenWindowOverlay<DeleteWindow>(params);
    ASSERT_TRUE(WaitFor([this] { return TopName() == "PublishScenarioWindow"; }));
    EXPECT_EQ(service.requests.size(), before);
}

TEST_F(SharingWindows, ABackupDeletedOnTheDeviceComesBackWhole) {
    SignIn();
    auto local = MakeLocal("Alpha");
    const QString folder = CustomScenario::GetScenarioLocalStoragePath() + "Alpha";
    // File names with their bytes, taken before the upload, to compare with the folder after the
    // download. An unreadable file counts as empty.
    QMap<QString, QByteArray> before;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        before[name] = files::Read(folder + u'/' + name).value_or("");
    Open("BackupScenarioWindow");
    Invoke("ClickSlot", 0);
    ASSERT_TRUE(WaitFor([this] { return TopName() == "SelectBackupScenarioWindow"; }));
    Invoke("ClickRow", 0);
    Tap("ClickBackup");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "BackupScenarioWindow"; }));
    ASSERT_EQ(service.scenarios.size(), 1);
    // Only the names are compared here; the contents are checked once the files are back on the
    // device.
    EXPECT_EQ(AccountStandIn::ReadZip(service.scenarios[0].archive).keys(), before.keys());

    ASSERT_TRUE(User::me().DeleteLocally(local));
    ASSERT_FALSE(CustomScenario::DoesScenarioExist("Alpha"));
    // The slot now holds a backup, so the same click leads to its info window; while the slot was
    // empty it led to the choice.
    Invoke("ClickSlot", 0);
    ASSERT_TRUE(WaitFor([this] { return TopName() == "BackupScenarioInfoWindow"; }));
    Tap("ClickManage");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "UIScenarioEditor_Backup_Manage_Window"; }));
    Tap("ClickDownload");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "BackupScenarioWindow"; }));
    QMap<QString, QByteArray> after;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        after[name] = files::Read(folder + u'/' + name).value_or("");
    EXPECT_EQ(after, before);
    const auto& library = User::me().scenarios;
    // The library is searched by file name because local points to the scenario deleted above.
    const auto back =
        std::find_if(library.begin(), library.end(), [](const auto& s) { return s->metaData.filename == "Alpha"; });
    ASSERT_NE(back, library.end());
    // Equal files are not enough: the scenario that came back must also load in full.
    EXPECT_TRUE((*back)->LoadFull());
}

TEST_F(SharingWindows, ManageDeletesABackupAndAFailedDownloadSaysWhy) {
    service.AddScenario("author@x.example", {{"title", "Gone"}, {"filename", "Gone"}, {"visibility", 2}},
                        {{"scenario.txt", "x"}});
    service.AddScenario("author@x.example", {{"title", "Kept"}, {"filename", "Kept"}, {"visibility", 2}},
                        {{"scenario.txt", "x"}});
    SignIn();
    Open("BackupScenarioWindow");
    // Goes from the backup list to the manage window of one slot, and leaves that window on top
    // for the next tap.
    const auto manage = [this](int slot) {
        Invoke("ClickSlot", slot);
        ASSERT_TRUE(WaitFor([this] { return TopName() == "BackupScenarioInfoWindow"; }));
        Tap("ClickManage");
        ASSERT_TRUE(WaitFor([this] { return TopName() == "UIScenarioEditor_Backup_Manage_Window"; }));
    };
    manage(0);
    Tap("ClickDelete");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "AlertWindow"; }));
    Tap("ClickYes");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "BackupScenarioWindow"; }));
    // The second entry has moved up into slot 0, so the next manage(0) opens Kept.
    EXPECT_EQ(SlotTitles(), (QStringList{"Kept", "Empty slot", "Empty slot"}));
    ASSERT_EQ(service.scenarios.size(), 1);
    EXPECT_EQ(RequestsNamed("morbex/scenarios_delete"), 1);

    // The box tells the failure; closing it leaves the list with nothing new in the library.
    manage(0);
    service.FailNext("morbex/scenarios_download", Fault::Refuse);
    Tap("ClickDownload");
    ASSERT_TRUE(WaitFor([this] { return TopName() == "AccountAlertWindow"; }));
    EXPECT_EQ(AlertText(), "The stand-in refuses this request");
    DismissAlert();
    EXPECT_EQ(AccountWindows::Open(), (QStringList{"BackupScenarioWindow"}));
    EXPECT_FALSE(CustomScenario::DoesScenarioExist("Kept"));
}

TEST(ScenarioInfo, DatesAndScoresReadShortly) {
    // Slashes become dashes, the year keeps its last two digits and the time is dropped. Text that
    // is not such a date comes back as it was.
    EXPECT_EQ(PublishedScenarioInfoWindow::ShortDate("03/03/2024 10:20:30"), "03-03-24");
    EXPECT_EQ(PublishedScenarioInfoWindow::ShortDate("yesterday"), "yesterday");
    EXPECT_EQ(PublishedScenarioInfoWindow::Score(3.5f), "3.5");
    EXPECT_EQ(PublishedScenarioInfoWindow::Score(4.f), "4");
    // Two decimals at most, rounded, and no trailing zeros: 2.456 gives 2.46, while 4 stays 4.
    EXPECT_EQ(PublishedScenarioInfoWindow::Score(2.456f), "2.46");
}
} // namespace
