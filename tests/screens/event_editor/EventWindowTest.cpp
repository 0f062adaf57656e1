#include "account/User.h"
#include "document/CustomScenario.h"
#include "document/labs/EventsLab.h"
#include "document/properties/ValueProperties.h"
#include "editor/lists/UIScenarioEditor_ItemList_Window.h"
#include "event_editor/syntax/AuthoredEvents.h"
#include "event_editor/windows/UIScenarioEditor_EventCore_Window.h"
#include "events/EventsXml.h"
#include "screens/ScreensTest.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

namespace {
using EventCore = UIScenarioEditor_EventCore_Window;

struct EventWindow : ScreensTest {
    CustomScenario* scenario = nullptr;

    void SetUp() override {
        ScreensTest::SetUp();
        for (const char* step : {"ClickCreate", "ClickCreateNew", "ClickDiseaseLab", "ClickEventsLab"})
            Tap(QString::fromUtf8(step));
        scenario = Quillmere::instance->CurrentScenario().get();
        ASSERT_TRUE(scenario && scenario->eventsLab);
        scenario->eventsLab->Import(QString::fromUtf8(authoredEventsXml));
        scenario->isDirty = false;
        app->stage.Manager().OpenWindowByName(QStringLiteral("UIScenarioEditor_EventsList_Window"), {}, 1);
        ASSERT_TRUE(app->stage.Settle());
        ASSERT_EQ(TopName(), QStringLiteral("UIScenarioEditor_EventsList_Window"));
    }

    EventCore* Editor() { return qobject_cast<EventCore*>(Top()); }
    // Every event's record as events.txt holds it.
    QList<QByteArray> Records() {
        QList<QByteArray> records;
        for (const auto& event : scenario->eventsLab->events)
            records << eventsxml::WriteEvent(event->customEvent());
        return records;
    }
    void OpenEvent(int index) {
        Tap(scenario->eventsLab->events[std::size_t(index)]->title->value);
        Tap(QStringLiteral("ClickEdit"));
        ASSERT_TRUE(Editor());
    }
    void ShowSection(const char* tag) { Tap(CLocalisationManager::GetText(QString::fromUtf8(tag))); }
};

TEST_F(EventWindow, VisitingEverySectionOfEveryEventChangesNothing) {
    const QList<QByteArray> before = Records();
    const QString exported = scenario->eventsLab->Export();
    for (int i = 0; i < int(before.size()); ++i) {
        OpenEvent(i);
        EXPECT_EQ(Editor()->Title(), scenario->eventsLab->events[std::size_t(i)]->title->value);
        for (const char* section : {"UI_Event_Global_Conditions", "UI_Event_Local_Conditions", "UI_Event_Outcomes",
                                    "UI_Event_Advanced_Title", "UI_Event_General_Settings"})
            ShowSection(section);
        Tap(QStringLiteral("ClickBack"));
        auto* list = qobject_cast<UIScenarioEditor_ItemList_Window*>(Top());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->SelectedRow(), i) << "the list comes back with the event chosen";
    }
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(scenario->eventsLab->Export(), exported);
    EXPECT_FALSE(scenario->isDirty);
}

// What the blocks cannot show stays as a row of its own, in the author's language and the catalogue's names.
TEST_F(EventWindow, KeptRowsReadInTheAuthorsLanguage) {
    QString xml = QString::fromUtf8(authoredEventsXml);
    xml.replace(QStringLiteral(R"(Field="dnaPoints" Comp="LESS_THAN" MapOp="ALL_OTHER")"),
                QStringLiteral(R"(Field="globalAirRate" Comp="LESS_THAN" MapOp="ALL_OTHER")"));
    scenario->eventsLab->Import(xml);
    CLocalisationManager::SetActiveLanguage(QStringLiteral("German"));
    const QString air = CLocalisationManager::GetText(QStringLiteral("UI_Event_Variable_global_air_rate"));
    auto kept = [&] {
        QStringList shown;
        for (const QVariant& row : Editor()->Rows())
            if (row.toMap()[u"kept"_qs].toBool())
                shown << row.toMap()[u"summary"_qs].toString();
        return shown;
    };
    OpenEvent(0);
    ShowSection("UI_Event_Global_Conditions");
    EXPECT_EQ(kept(), (QStringList{air + u" ist kleiner als 3 (für jede andere Krankheit, über alle Krankheiten "
                                         u"summiert)"_qs,
                                   u"nicht (Eingetreten: Gamma)"_qs}));
    ShowSection("UI_Event_Outcomes");
    EXPECT_EQ(kept(),
              (QStringList{u"population auf 10 setzen"_qs, u"dnaPoints um 1 erhöhen (für jede Krankheit)"_qs,
                           u"per Zufall, Gewicht 2"_qs, u"per Zufall, Gewicht 5"_qs, u"sonst"_qs, u"sonst wenn"_qs}));
}

// The screen's title is the event's own, in the one form the item pages use, from opening through a rename.
TEST_F(EventWindow, TheTitleIsTheEventsOwnBeforeAndAfterARename) {
    const auto shownTexts = [this] {
        QStringList texts;
        for (QQuickItem* item : app->stage.Controls())
            if (item->property("operation").toString().isEmpty())
                texts << item->property("shownText").toString();
        return texts;
    };
    OpenEvent(0);
    const QString before = scenario->eventsLab->events.front()->title->value;
    EXPECT_TRUE(shownTexts().contains(before));
    ShowSection("UI_Event_General_Settings");
    QQuickItem* field = nullptr;
    for (QQuickItem* item : app->stage.Controls())
        if (item->property("multiline").isValid() && item->property("text").toString() == before)
            field = item;
    ASSERT_TRUE(field);
    app->stage.Tap(field);
    QTextStream out(stdout);
    ASSERT_TRUE(app->Run(QStringLiteral("type Harbour Spores"), out));
    Key(Qt::Key_Tab);
    ASSERT_EQ(scenario->eventsLab->events.front()->title->value, QStringLiteral("Harbour Spores"));
    for (const QString& text : shownTexts())
        EXPECT_FALSE(text.contains(QStringLiteral(" - Harbour Spores"))) << text.toStdString();
    EXPECT_EQ(Editor()->Title(), QStringLiteral("Harbour Spores"));
}

TEST_F(EventWindow, EachBlockEditIsWrittenAtOnceAndTouchesOnlyItsEvent) {
    const QList<QByteArray> before = Records();
    OpenEvent(0);
    ShowSection("UI_Event_Global_Conditions");
    ASSERT_TRUE(Editor()->IsConditionEditor());
    const int rows = int(Editor()->Rows().size());
    ASSERT_GE(rows, 3);
    EXPECT_FALSE(Editor()->CanMove()) << "nothing is selected on arrival";

    Tap(QStringLiteral("1."));
    ASSERT_EQ(Editor()->SelectedRow(), 0);
    Tap(QStringLiteral("ClickMoveUp"));
    EXPECT_FALSE(scenario->isDirty) << "the first block cannot move up";
    Tap(QStringLiteral("ClickMoveDown"));
    EXPECT_TRUE(scenario->isDirty);
    QList<QByteArray> after = Records();
    EXPECT_NE(after[0], before[0]) << "written without leaving the window";
    EXPECT_EQ(after.mid(1), before.mid(1));

    Tap(QStringLiteral("ClickMoveUp"));
    EXPECT_EQ(Records(), before) << "moving back restores the record exactly";

    Tap(QStringLiteral("ClickDelete"));
    Tap(QStringLiteral("ClickNo"));
    EXPECT_EQ(Records(), before);
    Tap(QStringLiteral("ClickDelete"));
    Tap(QStringLiteral("ClickYes"));
    ASSERT_TRUE(Editor());
    EXPECT_EQ(Editor()->SelectedRow(), -1);
    EXPECT_LT(int(Editor()->Rows().size()), rows);
    after = Records();
    EXPECT_NE(after[0], before[0]);
    EXPECT_EQ(after.mid(1), before.mid(1));
}
TEST_F(EventWindow, AScenarioSwappedUnderTheMenuIsShownAndTheOldOneIsLeftAlone) {
    OpenEvent(0);
    ShowSection("UI_Event_Global_Conditions");
    Tap(QStringLiteral("1."));
    Tap(QStringLiteral("ClickMoveDown"));
    Tap(QStringLiteral("ClickMenu"));
    // What a Save As does: the scenario being edited is replaced by a copy read back from its files.
    auto copy = User::me().CreateNewScenario();
    copy->ToggleLab(Lab::Type::EventsLab);
    copy->eventsLab->Import(scenario->eventsLab->Export());
    copy->isDirty = false;
    const QString moved = copy->eventsLab->Export();
    Quillmere::instance->SetEditScenario(copy);
    Tap(QStringLiteral("ClickClose"));
    ASSERT_TRUE(Editor());
    EXPECT_EQ(Editor()->SelectedRow(), -1);
    Tap(QStringLiteral("1."));
    Tap(QStringLiteral("ClickMoveDown"));
    EXPECT_TRUE(copy->isDirty) << "edits go to the scenario now being edited";
    EXPECT_NE(copy->eventsLab->Export(), moved);
    Tap(QStringLiteral("ClickBack"));
    EXPECT_EQ(TopName(), QStringLiteral("UIScenarioEditor_EventsList_Window"));
}
} // namespace
