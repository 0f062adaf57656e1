/*
 * Opens a list of editor pages, focuses their enabled fields without typing and checks that
 * neither the scenario nor its saved files change. Pages opens each page once, counts its
 * side-menu buttons and turns them into visits; Walk then replays one visit by opening the page,
 * tapping the group's button and stepping through the fields. The test saves before and after and
 * compares the two snapshots file by file. The scenario's isDirty flag ties the steps together: it
 * has to be clear when a walk starts, because Walk expects it still clear at the end.
 */
#include "account/User.h"
#include "document/CustomScenario.h"
#include "document/labs/EventsLab.h"
#include "document/labs/WorldLab.h"
#include "editor/EditorParams.h"
#include "screens/ScreensTest.h"
#include "shell/Quillmere.h"
#include "support/GallerySamples.h"

#include <QDir>
#include <functional>

namespace {
// One group of one page: the window, its record, and which of its side-menu buttons shows the group.
struct Visit {
    QString window;
    // Left empty for a page that takes no record; Open then passes null.
    std::function<std::shared_ptr<WindowParams>()> params;
    // The value -1 marks a page without side-menu buttons, where Walk taps no group.
    int group = -1;
};

// Returns a factory rather than a record, so a page opened several times gets a new P each time
// and no visit sees what an earlier one did to it.
template <typename P>
std::function<std::shared_ptr<WindowParams>()> With(std::function<void(P&)> fill) {
    return [fill] {
        auto params = std::make_shared<P>();
        fill(*params);
        return params;
    };
}

// The sample scenario with every lab on, saved, and the editor's pages over it.
struct FieldWalk : ScreensTest {
    std::shared_ptr<CustomScenario> scenario;

    void SetUp() override {
        // An aborted run never reaches TearDown, so leftovers are also cleared here, before the
        // base fixture starts.
        QDir(CustomScenario::GetScenarioLocalStoragePath()).removeRecursively();
        ASSERT_NO_FATAL_FAILURE(ScreensTest::SetUp());
        GalleryScenario();
        scenario = Quillmere::instance->CurrentScenario();
        ASSERT_TRUE(scenario && scenario->diseaseLab && scenario->worldLab && scenario->eventsLab);
        scenario->metaData.filename = QStringLiteral("Walk");
        if (scenario->eventsLab->events.empty())
            scenario->eventsLab->AddNewEvent();
    }
    void TearDown() override { QDir(CustomScenario::GetScenarioLocalStoragePath()).removeRecursively(); }

    QMap<QString, QByteArray> Saved() {
        EXPECT_TRUE(User::me().SaveScenario(scenario).ok);
        return testenv::Snapshot(scenario->GetMyStoragePath());
    }

    void Open(const Visit& visit) {
        app->stage.Manager().OpenWindowByName(visit.window, visit.params ? visit.params() : nullptr, 0);
        ASSERT_TRUE(app->stage.Settle());
        ASSERT_EQ(TopName(), visit.window);
    }

    // The side-menu buttons of the top window.
    std::vector<QQuickItem*> Groups() {
        // The position in this list is the group number kept in a Visit, so Controls must give the
        // same order when Pages counts and when Walk taps.
        std::vector<QQuickItem*> buttons;
        for (QQuickItem* control : app->stage.Controls())
            if (control->property("operation").toString() == QStringLiteral("Click"))
                buttons.push_back(control);
        return buttons;
    }

    std::vector<Visit> Pages() {
        std::vector<Visit> pages;
        for (Lab::Type lab :
             {Lab::Type::ScenarioData, Lab::Type::DiseaseLab, Lab::Type::Translations, Lab::Type::DefaultEvents})
            pages.push_back({QStringLiteral("UIScenarioEditor_LabCore_Window"),
                             With<UIScenarioEditor_LabCore_WindowParams>([lab](auto& p) { p.labType = lab; })});
        for (int kind = 0; kind < 3; ++kind)
            pages.push_back({QStringLiteral("UIScenarioEditor_TechCore_Window"),
                             With<UIScenarioEditor_TechCore_WindowParams>([kind](auto& p) {
                                 p.techType = kind;
                                 p.isGrid = true;
                             })});
        pages.push_back({QStringLiteral("UIScenarioEditor_CountryCore_Window"), {}});
        pages.push_back({QStringLiteral("UIScenarioEditor_GovActionCore_Window"), {}});
        pages.push_back({QStringLiteral("UIScenarioEditor_EventCore_Window"), {}});
        // The route pages of a country that has sea routes.
        int country = 0;
        // Takes the first match; with no sea route in the world the index stays 0.
        for (std::size_t i = 0; i < scenario->worldLab->countries.size(); ++i)
            if (!scenario->worldLab->GetSeaRoutes(*scenario->worldLab->countries[i]).empty()) {
                country = int(i);
                break;
            }
        for (int subType : {1, 2})
            pages.push_back({QStringLiteral("UIScenarioEditor_WorldRouteCore_Window"),
                             With<UIScenarioEditor_WorldRouteCore_WindowParams>([subType, country](auto& p) {
                                 p.subType = subType;
                                 p.countryIndex = country;
                             })});
        // Every group of each page is a visit of its own.
        std::vector<Visit> visits;
        for (const Visit& page : pages) {
            Open(page);
            // A page with three buttons gives visits with groups 0, 1 and 2; a page with none is
            // added once and keeps group -1.
            const int groups = int(Groups().size());
            if (groups == 0)
                visits.push_back(page);
            for (int group = 0; group < groups; ++group)
                visits.push_back({page.window, page.params, group});
        }
        return visits;
    }

    // Focuses every field of the visit and leaves it without typing; Return in each one-line field.
    void Walk(const Visit& visit) {
        ASSERT_NO_FATAL_FAILURE(Open(visit));
        if (visit.group >= 0) {
            // Looked up again because the page has been reopened since Pages counted its buttons.
            const auto groups = Groups();
            ASSERT_LT(std::size_t(visit.group), groups.size());
            ASSERT_TRUE(app->TapItem(groups[std::size_t(visit.group)]));
            ASSERT_TRUE(app->stage.Settle());
        }
        const auto controls = app->stage.Controls();
        for (QQuickItem* field : controls) {
            if (!Stage::IsField(field) || !field->isEnabled())
                continue;
            const QString before = Stage::Shown(field);
            ASSERT_TRUE(app->TapItem(field)) << app->error.toStdString();
            ASSERT_TRUE(app->stage.Settle());
            // In a multi-line field Return would add a line break and so change the text.
            if (!field->property("multiline").toBool())
                Key(Qt::Key_Return);
            EXPECT_EQ(Stage::Shown(field), before) << visit.window.toStdString() << " " << visit.group;
        }
        // Tapping the next field takes the focus from the one before; the last field has no next
        // one, so Tab makes it lose the focus before the flag is read.
        Key(Qt::Key_Tab);
        EXPECT_FALSE(scenario->isDirty) << visit.window.toStdString() << " " << visit.group;
        // Cleared after a failure too, so one bad page is not reported again by the visits after
        // it.
        scenario->isDirty = false;
    }
};

TEST_F(FieldWalk, VisitingEveryFieldOfEveryPageChangesNothing) {
    const auto before = Saved();
    // Two empty snapshots would compare equal and prove nothing.
    ASSERT_FALSE(before.isEmpty());
    const std::vector<Visit> visits = Pages();
    // The twelve pages alone give twelve visits, so more than 20 shows that side-menu groups were
    // found.
    ASSERT_GT(visits.size(), 20u);
    scenario->isDirty = false;
    // Forwards and backwards, so that each page follows pages of other kinds, whose pooled widgets it inherits.
    for (const Visit& visit : visits)
        ASSERT_NO_FATAL_FAILURE(Walk(visit));
    for (auto visit = visits.rbegin(); visit != visits.rend(); ++visit)
        ASSERT_NO_FATAL_FAILURE(Walk(*visit));
    app->stage.Manager().CloseAllWindows();
    ASSERT_TRUE(app->stage.Settle());
    EXPECT_FALSE(scenario->isDirty);
    const auto after = Saved();
    // The loop below walks the old files, so a file that is new after the walks shows up just in
    // this comparison of names.
    EXPECT_EQ(after.keys(), before.keys());
    for (auto file = before.constBegin(); file != before.constEnd(); ++file)
        EXPECT_EQ(after.value(file.key()), file.value()) << file.key().toStdString();
}
} // namespace
