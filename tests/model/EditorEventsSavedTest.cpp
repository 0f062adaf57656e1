#include "document/DocumentFixture.h"
#include "document/labs/CountryData.h"
#include "document/labs/EventVariable.h"
#include "document/labs/EventsLab.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ToggleProperty.h"
#include "document/properties/ValueProperties.h"
#include "event_editor/syntax/ConditionConverter.h"
#include "event_editor/syntax/EffectConverter.h"
#include "event_editor/syntax/EventConverter.h"
#include "event_editor/syntax/ExpressionConverter.h"
#include "event_editor/syntax/OutcomeConverter.h"
#include "event_editor/windows/EventCatalogueContext.h"
#include "events/GameEventManager.h"
#include "model/DataImporter.h"
#include "model/MasterDataOnce.h"
#include "model/TestModel.h"
#include "support/TestEnvironment.h"

// Events as the author builds them in the event window, saved with the scenario, read back as the game reads them
// and played against the model. The catalogue walk compares and changes one variable at a time; these are the
// shapes around it: expressions, the outcome chain, groups of conditions, events that wait for each other, news and
// the scenario's own world.

using namespace doctest;

namespace {
EventNode Lit(const char* text) {
    return ExpressionConverter::LiteralTree(QString::fromUtf8(text));
}

EventNode Rnd(const char* low, const char* high) {
    return ExpressionConverter::RandomTree(QString::fromUtf8(low), QString::fromUtf8(high));
}

EventNode Op(const char* symbol, EventNode a, EventNode b) {
    return EventNode(QStringLiteral("operator"), QString::fromUtf8(symbol), {std::move(a), std::move(b)});
}

EventNode Var(const char* id) {
    for (const auto& variable : EventVariableCatalogue::Sorted())
        if (variable->id == QLatin1String(id))
            return ExpressionConverter::VariableTree(variable->CamelCaseID(), variable->ReflectionTarget());
    ADD_FAILURE() << "no variable " << id;
    return EventNode::Null();
}

// One group of a condition list: its alternatives, any one of which lets it pass.
EventNode AnyOf(std::vector<EventNode> alternatives) {
    return EventNode(QStringLiteral("operator"), QStringLiteral("or"), std::move(alternatives));
}

// A condition list: every group must pass.
EventNode AllOf(const char* label, std::vector<EventNode> groups) {
    return EventNode(QStringLiteral("operator"), QStringLiteral("and"), std::move(groups), QString::fromUtf8(label));
}

EventNode Outcome(const char* kind, std::vector<EventNode> effects, std::vector<EventNode> global = {}) {
    EventNode outcome = OutcomeConverter::NewOutcome(QString::fromUtf8(kind));
    outcome.Find(u"effects")->Children = std::move(effects);
    if (EventNode* condition = outcome.Find(u"condition"))
        *condition->Find(u"global") = AllOf("global", std::move(global));
    return outcome;
}

EventNode Chain(std::vector<EventNode> outcomes) {
    return EventNode(QStringLiteral("do"), std::nullopt, std::move(outcomes), QStringLiteral("outcomes"));
}

EventNode Event(std::vector<EventNode> global, std::vector<EventNode> local, std::vector<EventNode> outcomes) {
    return EventNode(
        QStringLiteral("class"), QStringLiteral("event"),
        {AllOf("global", std::move(global)), AllOf("local", std::move(local)), Chain(std::move(outcomes))});
}

class EditorEventsSaved : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        ASSERT_TRUE(MasterDataOnce());
        scenario = std::make_shared<CustomScenario>();
        scenario->OnCreate();
        scenario->SetFilename("Played", false);
        scenario->ToggleLab(Lab::Type::EventsLab);
        context = std::make_unique<EventCatalogueContext>(scenario);
    }

    // An event as the list adds it and the event window writes it; it may fire on every update.
    CustomEventData& Author(const char* title, const EventNode& tree) {
        CustomEventData& data = *scenario->eventsLab->AddNewEvent();
        data.title->SetValue(QString::fromUtf8(title));
        data.FindProperty<ToggleProperty>("resetEventCounterWhenFired")->SetValue(false);
        data.FindProperty<IntegerProperty>("timesEventCanTrigger")->SetValue(-1);
        data.FindProperty<IntegerProperty>("recentEventCounter")->SetValue(0);
        EventConverter::WriteTree(tree, data.customEvent(), *context);
        return data;
    }

    QString Saved() {
        EXPECT_TRUE(scenario->Save());
        return QString::fromUtf8(Read(Scenarios() + "Played/events.txt"));
    }

    // Loads the saved events into `world` as the game does and plays one update.
    static void Play(TestWorld& world, const QString& events) {
        QString error;
        ASSERT_TRUE(world.eventManager->LoadEvents(events, EEventDiseaseType::CUSTOM, false, std::nullopt, &error))
            << error.toStdString();
        world.DoEventUpdate(0);
    }

    std::shared_ptr<CustomScenario> scenario;
    std::unique_ptr<EventCatalogueContext> context;
};

// Each comparison is saved as its own event and fires exactly when its arithmetic holds, with the first global
// variable at 3: operators by precedence, brackets (the tree's shape), random ranges that can draw one number, and
// numbers with either separator.
TEST_F(EditorEventsSaved, ExpressionsOnBothSidesMeanInTheGameWhatTheyReadAs) {
    const EventNode v = Var("custom_global_variable_1");
    const std::vector<std::pair<EventNode, bool>> cases = {
        {Op("=", Op("+", v, Op("*", Lit("2"), Lit("3"))), Lit("9")), true},
        {Op("=", Op("*", Op("+", v, Lit("2")), Lit("3")), Lit("15")), true},
        {Op("=", Op("*", Op("+", v, Lit("2")), Lit("3")), Lit("9")), false},
        {Op("<", Op("-", Lit("10"), Op("-", v, Lit("1"))), Op("/", Lit("17"), Lit("2"))), true},
        {Op(">", Op("-", Op("-", Lit("10"), v), Lit("1")), Lit("6")), false},
        {Op("=", Op("+", Rnd("4", "4"), v), Op("*", Rnd("7", "7"), Lit("1"))), true},
        {Op("≠", Op("+", Rnd("4", "4"), v), Rnd("7", "7")), false},
        {Op("=", Op("*", Rnd("1,5", "1,5"), Lit("2")), v), true},
        {Op("≥", Op("+", v, Lit("0,5")), Lit("3.5")), true},
        {Op(">", Op("+", v, Lit("0,5")), Lit("3.5")), false},
        {Op("≤", Op("+", Rnd("1", "2"), Lit("-4")), Op("-", v, Lit("1"))), true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        Author(QByteArray("case " + QByteArray::number(int(i))).constData(),
               Event({AnyOf({cases[i].first})}, {}, {Outcome("always", {})}));
    const QString events = Saved();
    RecordingModelHost host;
    TestWorld world;
    TestDisease* flu = world.Add(QStringLiteral("Flu"));
    flu->customGlobalVariable1 = 3;
    Play(world, events);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(world.firedEvents.count(u"case "_qs + QString::number(i)), cases[i].second ? 1u : 0u)
            << cases[i].first.Summary().toStdString();
}

// IF, ELSE IF and ELSE take exactly one branch, each with its own value, and an assignment computes its expression.
TEST_F(EditorEventsSaved, TheOutcomeChainTakesTheBranchTheAuthorBuilt) {
    const EventNode v1 = Var("custom_global_variable_1");
    const auto set = [](const char* value) { return Op("=", Var("custom_global_variable_2"), Lit(value)); };
    EventNode branches = Outcome("if", {set("1")}, {AnyOf({Op(">", v1, Lit("5"))})});
    branches.Find(u"elses")->Children = {Outcome("elseif", {set("2")}, {AnyOf({Op(">", v1, Lit("2"))})}),
                                         Outcome("else", {set("3")})};
    const EventNode computed = Op("+=", Var("custom_global_variable_3"), Op("*", Op("+", v1, Lit("1,5")), Lit("2")));
    Author("chain", Event({}, {}, {branches, Outcome("always", {computed})}));
    const QString events = Saved();
    for (const auto& [held, branch] : std::vector<std::pair<float, float>>{{7, 1}, {3, 2}, {1, 3}}) {
        RecordingModelHost host;
        TestWorld world;
        TestDisease* flu = world.Add(QStringLiteral("Flu"));
        flu->customGlobalVariable1 = held;
        flu->customGlobalVariable3 = 1;
        Play(world, events);
        EXPECT_EQ(flu->customGlobalVariable2, branch) << "variable 1 at " << held;
        EXPECT_EQ(flu->customGlobalVariable3, 1 + (held + 1.5f) * 2) << "variable 1 at " << held;
    }
}

// A group passes when any of its alternatives holds, and the list when every group does, globally and per country.
TEST_F(EditorEventsSaved, GroupsOfAlternativesAllHaveToPass) {
    const EventNode v1 = Var("custom_global_variable_1"), v2 = Var("custom_global_variable_2");
    const EventNode local = Var("country_custom_local_variable_1");
    Author("groups", Event({AnyOf({Op("=", v1, Lit("1")), Op("=", v1, Lit("2"))}), AnyOf({Op("=", v2, Lit("5"))})},
                           {AnyOf({Op("<", local, Lit("0")), Op(">", local, Lit("10"))})},
                           {Outcome("always", {Op("+=", Var("country_custom_local_variable_2"), Lit("1"))})}));
    const QString events = Saved();
    struct Case {
        float v1, v2;
        bool fires;
    };
    for (const Case& c : {Case{1, 5, true}, Case{2, 5, true}, Case{3, 5, false}, Case{1, 4, false}}) {
        RecordingModelHost host;
        TestWorld world;
        TestDisease* flu = world.Add(QStringLiteral("Flu"));
        flu->customGlobalVariable1 = c.v1;
        flu->customGlobalVariable2 = c.v2;
        std::map<QString, float> held = {{"chad", 5}, {"peru", 11}, {"fiji", -1}};
        for (const auto& [id, value] : held)
            flu->GetLocalDisease(world.AddTestCountry(id))->customLocalVariable1 = value;
        Play(world, events);
        EXPECT_EQ(world.firedEvents.count(QStringLiteral("groups")), c.fires ? 1u : 0u) << c.v1 << ", " << c.v2;
        // The outcome acts in one country that passes the local list, never in one that does not.
        float changed = 0;
        for (const auto& [id, value] : held) {
            const float after = flu->GetLocalDisease(world.GetCountry(id))->customLocalVariable2;
            changed += after;
            if (id == u"chad") {
                EXPECT_EQ(after, 0) << "chad fails the local list";
            }
        }
        EXPECT_EQ(changed, c.fires ? 1 : 0);
    }
}

// Events that wait for others, by the names they have when saved; the stored order is the titles' order.
TEST_F(EditorEventsSaved, AnEventWaitsForTheEventsItNames) {
    const auto triggers = [](QStringList fired, QStringList notFired) {
        EventNode tree = ConditionConverter::BlankTriggers(QStringLiteral("event"));
        for (const QString& id : fired)
            tree.Children[0].Children.emplace_back(QStringLiteral("event"), id);
        for (const QString& id : notFired)
            tree.Children[1].Children.emplace_back(QStringLiteral("event"), id);
        return AnyOf({tree});
    };
    const EventNode v1 = Var("custom_global_variable_1");
    Author("a spark", Event({AnyOf({Op("=", v1, Lit("1"))})}, {}, {Outcome("always", {})}));
    Author("b smoke", Event({AnyOf({Op("=", v1, Lit("2"))})}, {}, {Outcome("always", {})}));
    Author("c fire", Event({triggers({"a spark"}, {"b smoke"})}, {}, {Outcome("always", {})}));
    // Renamed after it was named: the trigger follows.
    scenario->eventsLab->FindEventById(QStringLiteral("a spark"))->title->SetValue(QStringLiteral("a flash"));
    const QString events = Saved();
    for (const auto& [held, fires] : std::vector<std::pair<float, bool>>{{1, true}, {2, false}, {3, false}}) {
        RecordingModelHost host;
        TestWorld world;
        TestDisease* flu = world.Add(QStringLiteral("Flu"));
        flu->customGlobalVariable1 = held;
        Play(world, events);
        world.DoEventUpdate(1);
        EXPECT_EQ(world.firedEvents.count(QStringLiteral("c fire")), fires ? 1u : 0u) << "variable 1 at " << held;
    }
}

// A popup and a news line built in the news overlay are what the game shows.
TEST_F(EditorEventsSaved, NewsIsShownAsWritten) {
    EventOutcome shown;
    shown.popupTitle = ParameterisedString(QStringLiteral("Dust storm"));
    shown.popupMessage = ParameterisedString(QStringLiteral("The wind carries it"));
    shown.popupIcon = QStringLiteral("scenario_DEFAULT");
    shown.SetNewsMessage(ParameterisedString(QStringLiteral("Sand everywhere")));
    shown.SetNewsPriority(3);
    EventNode news = EffectConverter::TreeFromNews(shown);
    news.Source.reset();
    Author("news", Event({}, {}, {Outcome("always", {news})}));
    const QString events = Saved();
    RecordingModelHost host;
    TestWorld world;
    world.Add(QStringLiteral("Flu"));
    Play(world, events);
    ASSERT_EQ(world.popupMessages.size(), 1);
    EXPECT_EQ(world.popupMessages[0]->title->text, "Dust storm");
    EXPECT_EQ(world.popupMessages[0]->message->text, "The wind carries it");
    ASSERT_EQ(world.GetNewsItems().size(), 1);
    EXPECT_EQ(world.GetNewsItems()[0]->news->text, "Sand everywhere");
}

// With its own world on, a scenario offers its own countries as values, shows its own titles for them, and the game
// finds the chosen one in the world the scenario saves.
TEST_F(EditorEventsSaved, AScenarioWithItsOwnWorldComparesItsOwnCountries) {
    scenario->ToggleLab(Lab::Type::WorldLab);
    WorldLab& lab = *scenario->worldLab;
    CountryData& chosen = *lab.countries.back();
    chosen.title->SetValue(QStringLiteral("Aaa Far Isle"));
    lab.SortCountries();
    const QString id = chosen.id->value;
    QStringList own, master;
    for (const auto& c : lab.countries)
        own << c->id->value;
    for (const auto& c : WorldLab::masterCountries)
        master << c->id->value;
    ASSERT_NE(own, master) << "the renamed country sorts first in the scenario's own list";

    context = std::make_unique<EventCatalogueContext>(scenario);
    const EventNode country = Var("country_name");
    const QString name = country.Data.value_or(QString()), target = country.Label.value_or(QString());
    const auto info = context->FindVariable(name, target);
    ASSERT_TRUE(info && info->country);
    EXPECT_EQ(info->options, own);
    EXPECT_EQ(context->ValueText(id, name, target), u"Aaa Far Isle"_qs);
    // Without a world of its own, a scenario offers the master countries.
    const auto plain = std::make_shared<CustomScenario>();
    plain->OnCreate();
    const auto offered = EventCatalogueContext(plain).FindVariable(name, target);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->options, master);

    Author("far isle", Event({}, {AnyOf({Op("=", country, EventNode(QStringLiteral("country"), id))})},
                             {Outcome("always", {Op("=", Var("country_custom_local_variable_1"), Lit("5"))})}));
    const QString events = Saved();
    RecordingModelHost host;
    SavedWorld world;
    testenv::ExpectWarning("countryorder.txt not found"); // the game ships its order apart
    DataImporter::ImportWorld(world, QString::fromUtf8(Read(Scenarios() + "Played/countries.txt")),
                              QString::fromUtf8(Read(Scenarios() + "Played/routes.txt")), QString());
    ASSERT_TRUE(world.GetCountry(id));
    TestDisease* flu = world.Add(QStringLiteral("Flu"));
    Play(world, events);
    for (Country* c : world.countries)
        EXPECT_EQ(flu->GetLocalDisease(c)->customLocalVariable1, c->id() == id ? 5.0f : 0.0f) << c->id().toStdString();
}
} // namespace
