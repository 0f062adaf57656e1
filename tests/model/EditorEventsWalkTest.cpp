/*
 * Walks the whole variable catalogue in one test and puts each variable through up to three
 * checks: as a condition, as the target of a change and as the value of an expression. Each check
 * drives a ComparisonEditor, wraps the resulting syntax tree into an event with Written and hands
 * that to a new Game, which runs it once. The expected outcome is worked out here from the value
 * the variable held beforehand, not taken from the editor. Prepare, Run and Shown must follow in
 * that order on the same Game, because the check compares the state before the event with the
 * state after it.
 */
#include "document/DocumentFixture.h"
#include "document/labs/EventVariable.h"
#include "document/labs/WorldLab.h"
#include "event_editor/overlays/UIScenarioEditor_Comp_Event_Select_Variable_Window.h"
#include "event_editor/syntax/ComparisonEditor.h"
#include "event_editor/syntax/EventConverter.h"
#include "event_editor/syntax/ExpressionConverter.h"
#include "event_editor/syntax/OutcomeConverter.h"
#include "event_editor/windows/EventCatalogueContext.h"
#include "events/EventsXml.h"
#include "events/GameEventManager.h"
#include "model/MasterDataOnce.h"
#include "model/TestModel.h"
#include "platform/Numbers.h"

#include <cmath>
#include <functional>
#include <map>

// The editor and the game meet only in events.txt. Every variable of the built-in catalogue, in every place that
// offers it, is compared and changed in each way the editor's pickers offer; the event is written, read back as the
// game reads it and run by the evaluator against the model.

namespace {
using Scope = ExpressionMenu::Scope;
using Browser = UIScenarioEditor_Comp_Event_Select_Variable_Window;

// Goes through the editor's converter instead of building the node by hand, so a literal in the
// walk has the shape the converter gives it.
EventNode Literal(const QString& text) {
    return ExpressionConverter::LiteralTree(text);
}

// Both sides of the numeric checks pass through this function before they are compared as text.
// Change the 15 digits and both sides change together; format one side differently and equal
// values stop matching.
QString Number(double value) {
    return numbers::FormatFloat(value, 15);
}

// The label carries the reflection target beside the camel case name, the same pair Info looks the
// variable up by.
EventNode VariableNode(EventVariable& variable) {
    return EventNode(QStringLiteral("variable"), variable.CamelCaseID(), {}, enums::Text(variable.ReflectionTarget()));
}

// Looks an entry up by its catalogue id, not by its camel case name. An unknown id throws with the
// id as the message, so a renamed marker variable stops the test instead of yielding a null
// reference.
EventVariable& Entry(const char* id) {
    for (const auto& variable : EventVariableCatalogue::Sorted())
        if (variable->id == QLatin1String(id))
            return *variable;
    throw std::runtime_error(id);
}

// Both spellings of the file name are accepted because the comparison is case-sensitive. The
// answer decides whether an event needs a local list and which marker variable WalkExpression
// uses.
bool OfCountry(const EventVariable& variable) {
    return variable.file == u"Country" || variable.file == u"country";
}

// A condition list of the event window, holding one comparison or none.
EventNode List(const QString& label, const std::optional<EventNode>& comparison) {
    // The outer "and" exists even without a comparison, so the event tree has its global and local
    // list in either case.
    EventNode list(QStringLiteral("operator"), QStringLiteral("and"), {}, label);
    // A comparison is not put under the "and" directly: it sits in an "or" group of its own, so
    // the depth is and, or, comparison.
    if (comparison)
        list.Children.push_back(EventNode(QStringLiteral("operator"), QStringLiteral("or"), {*comparison}));
    return list;
}

// A local list that every country passes: an event whose outcomes may change a country's variables has one.
EventNode AnyCountry() {
    // Compares two literals, 1 = 1, so it holds without reading any variable of the country.
    return EventNode(QStringLiteral("operator"), QStringLiteral("="), {Literal("1"), Literal("1")});
}

// The event as the event window writes it back: its two lists and one outcome that always runs.
GameEvent Written(const std::optional<EventNode>& global, const std::optional<EventNode>& local,
                  const std::vector<EventNode>& effects, const SyntaxContext& context) {
    // The effects replace whatever children the new outcome's "effects" node had. With an empty
    // vector, as for conditions, the event still has its outcome, and Run can tell from the firing
    // alone whether the conditions passed.
    EventNode outcome = OutcomeConverter::NewOutcome(QStringLiteral("always"));
    outcome.Find(u"effects")->Children = effects;
    const EventNode tree(QStringLiteral("class"), QStringLiteral("event"),
                         {List(QStringLiteral("global"), global), List(QStringLiteral("local"), local),
                          EventNode(QStringLiteral("do"), std::nullopt, {outcome}, QStringLiteral("outcomes"))});
    GameEvent event;
    // Run looks for this name among the fired events, so the two must stay the same.
    event.name = QStringLiteral("walk");
    event.limit = -1;
    event.resetRecentEventCounter = false;
    EventConverter::WriteTree(tree, event, context);
    return event;
}

// One disease in one country of the master world.
struct Game {
    // The country must be in the world before the local disease is asked for, since
    // GetLocalDisease takes the country this constructor has just added.
    explicit Game(const QString& countryId) {
        disease = world.Add(QStringLiteral("Flu"));
        country = world.AddTestCountry(countryId);
        local = disease->GetLocalDisease(country);
    }
    // Maps a variable's target to the object that owns the member. Any target other than disease
    // or country falls to the local disease.
    ModelObject& Holder(EReflectionTarget target) {
        switch (target) {
        case EReflectionTarget::DISEASE:
            return *disease;
        case EReflectionTarget::COUNTRY:
            return *country;
        default:
            return *local;
        }
    }
    /// Writes the event with the events writer, reads it back as the game does and runs it once: whether it fired.
    /// A game loads its events once.
    bool Run(const GameEvent& event) {
        QString error;
        const QByteArray xml = eventsxml::Write(AllEvents{std::vector{event}});
        // A failed load is reported with the loader's own message but does not stop the run; the
        // event then has to be judged by the firing check below.
        EXPECT_TRUE(world.eventManager->LoadEvents(QString::fromUtf8(xml), EEventDiseaseType::CUSTOM, false,
                                                   std::nullopt, &error))
            << error.toStdString();
        // One update is enough: the state was prepared before Run, and the event either passes its
        // conditions now or counts as not fired.
        world.DoEventUpdate(0);
        return world.firedEvents.count(QStringLiteral("walk")) > 0;
    }

    // Declared before the world, so it is constructed first and destroyed last.
    RecordingModelHost host;
    TestWorld world;
    TestDisease* disease = nullptr;
    TestCountry* country = nullptr;
    LocalDisease* local = nullptr;
};

// Flags are not all stored as bool. A numeric one is true for anything but 0, and a value with no
// numeric reading counts as false.
bool Truthy(const ModelValue& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    return modelvalue::ToDouble(value).value_or(0) != 0;
}

QString LastCall(const TestDisease& disease, const QString& prefix) {
    for (auto it = disease.calls.crbegin(); it != disease.calls.crend(); ++it)
        if (it->startsWith(prefix))
            return it->mid(prefix.size());
    return {};
}

// Members whose reading does not show what writing them did, and what shows it instead.
const std::map<QString, std::function<QString(Game&)>>& Observers() {
    // Keyed by camel case name, the same text Shown and WalkChanges search with. A member listed
    // here is never read through its handle in Shown.
    static const std::map<QString, std::function<QString(Game&)>> observers = {
        {"CustomCreateVampire",
         [](Game& g) {
             // The country id is part of the recorded call, so the action only shows as "True"
             // when it reached this game's country.
             return g.disease->calls.contains("CustomCreateVampire:" + g.country->id()) ? "True" : "False";
         }},
        {"CustomSpawnQellFort",
         [](Game& g) {
             return g.disease->calls.contains("CustomForceQellSpawn:" + g.country->id()) ? "True" : "False";
         }},
        {"TeleportToSafety", [](Game& g) { return g.disease->migrationCounter() != 0 ? "True" : "False"; }},
        {"CustomHealVampires",
         [](Game& g) {
             // The prefix includes the country id and its colon, leaving just the number. The
             // global variant below has no id in its prefix, so its number follows the name
             // directly.
             return Number(LastCall(*g.disease, "CustomHealVampires:" + g.country->id() + ":").toDouble());
         }},
        {"CustomHealGlobalVampires",
         [](Game& g) { return Number(LastCall(*g.disease, "CustomHealVampires:").toDouble()); }},
        {"ChangeCastleState", [](Game& g) { return enums::Text(g.local->castleState()); }},
        {"ChangeFortState", [](Game& g) { return enums::Text(g.country->fortState()); }},
        {"ChangeApeColonyState", [](Game& g) { return enums::Text(g.country->apeColonyStatus()); }},
    };
    return observers;
}

class EditorEventsWalk : public doctest::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // Master data has to be in place before the next lines, because countryId is taken from
        // the first master country. If it fails, the test body does not run.
        ASSERT_TRUE(MasterDataOnce());
        context.Reload();
        countryId = WorldLab::masterCountries.front()->id->value;
    }

    // A failed lookup is recorded and an empty info returned, so the walk carries on to the next
    // variable instead of dereferencing nothing.
    EventVariableInfo Info(EventVariable& variable) {
        const auto info = context.FindVariable(variable.CamelCaseID(), enums::Text(variable.ReflectionTarget()));
        EXPECT_TRUE(info);
        return info.value_or(EventVariableInfo{});
    }
    MemberHandle Member(EventVariable& variable, Game& game) {
        const MemberHandle member =
            modelaccess::Find(game.Holder(variable.ReflectionTarget()).Class(), variable.CamelCaseID());
        EXPECT_TRUE(member) << variable.CamelCaseID().toStdString();
        return member;
    }

    // Gives the variable a value of its own, where the model lets it be written and read, so that a comparison
    // that reads another member is caught.
    void Prepare(EventVariable& variable, Game& game, bool flagOn = true) {
        // Members that are not both readable and writable keep the state a new Game gives them.
        // Callers must therefore read the starting value with Shown and not assume it is 3.
        const MemberHandle member = Member(variable, game);
        if (!member || !member.member().readable || !member.member().writable)
            return;
        const bool flag = Info(variable).flag;
        // flagOn matters for flags only; for everything else "on" stays true and the value is the
        // fixed one below.
        const bool on = !flag || flagOn;
        ModelValue value;
        switch (member.type().kind) {
        case ValueKind::Int:
            // The numbers use 3 because it differs from 0 and 1 and from the 2 that WalkChanges
            // writes, so "= 2" cannot pass by leaving the member alone.
            value = std::int32_t(flag ? (on ? 1 : 0) : 3);
            break;
        case ValueKind::Long:
            value = std::int64_t(3);
            break;
        case ValueKind::Float:
            value = flag ? (on ? 1.0f : 0.0f) : 3.0f;
            break;
        case ValueKind::Double:
            value = 3.0;
            break;
        case ValueKind::Bool:
            value = on;
            break;
        case ValueKind::Enumeration:
            // The enumeration value carries the member's own type beside the number, so that its
            // name can be looked up again.
            value = EnumValue{&member.type(), 1};
            break;
        case ValueKind::Object:
            value = ObjectRef{game.country};
            break;
        default:
            return;
        }
        QString error;
        EXPECT_TRUE(member.Set(game.Holder(variable.ReflectionTarget()), value, &error)) << error.toStdString();
    }

    // The variable's value in the editor's terms: a number, True or False, a member's name or a country's id.
    QString Shown(EventVariable& variable, Game& game) {
        // Observers come first because the members they stand for may not be readable, and reading
        // them would fail the expectation below.
        if (const auto observer = Observers().find(variable.CamelCaseID()); observer != Observers().end())
            return observer->second(game);
        const MemberHandle member = Member(variable, game);
        QString error;
        const auto value = member ? member.Get(game.Holder(variable.ReflectionTarget()), &error) : std::nullopt;
        EXPECT_TRUE(value) << variable.CamelCaseID().toStdString() << ": " << error.toStdString()
                           << " (a member that only acts needs an observer)";
        if (!value)
            return {};
        const EventVariableInfo info = Info(variable);
        // The order of these tests matters. A flag may be stored as a number, so it is turned into
        // True or False before the numeric branch could show it as 1 or 0.
        if (info.flag)
            return Truthy(*value) ? QStringLiteral("True") : QStringLiteral("False");
        if (const auto* ref = std::get_if<ObjectRef>(&*value))
            if (const auto* country = dynamic_cast<Country*>(ref->object))
                return country->id();
        // Being convertible to a number is not enough: the catalogue must also call the variable
        // numeric. Otherwise the text form is used, to match the names in the pickers.
        if (const auto number = modelvalue::ToDouble(*value); number && info.number)
            return Number(*number);
        return modelvalue::Text(*value);
    }

    // The values the value pickers offer that the walk tries: both of a flag's, and of a list the current value and
    // one other.
    QStringList Values(const EventVariableInfo& info, const QString& current) {
        if (info.flag)
            return {QStringLiteral("True"), QStringLiteral("False")};
        // If the current value were missing from the options, no comparison with "=" could be
        // built that fires, so that is reported as a failure of its own.
        EXPECT_TRUE(info.options.contains(current)) << current.toStdString() << " is not on offer";
        QStringList values{current};
        // Stops at the first option that differs. A list whose sole option is the current value
        // yields one value.
        for (const QString& option : info.options)
            if (option != current) {
                values << option;
                break;
            }
        return values;
    }

    // Exactly one list gets the comparison and the other stays empty, so a firing depends on the
    // comparison in the chosen scope.
    GameEvent InScope(Scope scope, const EventNode& comparison) {
        return scope == Scope::Global ? Written(comparison, std::nullopt, {}, context)
                                      : Written(std::nullopt, comparison, {}, context);
    }

    void WalkConditions(EventVariable& variable, Scope scope) {
        const EventVariableInfo info = Info(variable);
        // The starting value is read in a Game of its own, prepared just like those in fires, so
        // "current" is what each later game holds when its event runs.
        const QString current = [&] {
            Game game(countryId);
            Prepare(variable, game);
            return Shown(variable, game);
        }();
        const auto fires = [&](const EventNode& comparison) {
            Game game(countryId);
            Prepare(variable, game);
            return game.Run(InScope(scope, comparison));
        };
        ComparisonEditor editor(ComparisonEditor::Purpose::Condition, context);
        editor.left.SetOperand(0, VariableNode(variable));
        if (!info.number) {
            ASSERT_EQ(editor.GetMode(), ComparisonEditor::Mode::NonNumeric);
            for (const QString& comparator : editor.Comparators())
                for (const QString& value : Values(info, current)) {
                    SCOPED_TRACE(QString(comparator + u' ' + value).toStdString());
                    ASSERT_TRUE(editor.SetComparator(comparator));
                    editor.SetValue(value);
                    EXPECT_EQ(editor.Incomplete(), QString());
                    // The event should fire when equality and comparator agree. With True held, "=
                    // True" gives true == true and fires, "≠ False" gives false == false and
                    // fires, and "= False" gives false == true and stays silent.
                    EXPECT_EQ(fires(editor.SyntaxTree()), (value == current) == (comparator == u"="))
                        << "the variable holds " << current.toStdString();
                }
            return;
        }
        ASSERT_EQ(editor.GetMode(), ComparisonEditor::Mode::Expression);
        const double held = current.toDouble();
        // One step below, at and above the held value tell all six operators apart. With 3 held,
        // "≤" fires for 3 and 4 but "<" for 4 alone.
        for (const QString& comparator : editor.Comparators())
            for (const double value : {held - 1, held, held + 1}) {
                SCOPED_TRACE(QString(comparator + u' ' + Number(value)).toStdString());
                ASSERT_TRUE(editor.SetComparator(comparator));
                editor.right.SetOperand(0, Literal(Number(value)));
                EXPECT_EQ(editor.Incomplete(), QString());
                // The final arm stands for "≥", so a comparator newly added to the editor would be
                // judged as "≥" until it gets an arm here.
                const bool holds = comparator == u"="   ? held == value
                                   : comparator == u"≠" ? held != value
                                   : comparator == u"<" ? held < value
                                   : comparator == u">" ? held > value
                                   : comparator == u"≤" ? held <= value
                                                        : held >= value;
                EXPECT_EQ(fires(editor.SyntaxTree()), holds) << "the variable holds " << held;
            }
        // On the right of a comparison as well.
        ComparisonEditor right(ComparisonEditor::Purpose::Condition, context);
        right.left.SetOperand(0, Literal(Number(held)));
        right.right.SetOperand(0, VariableNode(variable));
        // This pair pins the value down: 3 ≥ variable must fire and 3 > variable must not, which
        // together hold only if the variable reads as exactly 3.
        for (const QString& comparator : {QStringLiteral("≥"), QStringLiteral(">")}) {
            SCOPED_TRACE(QString(Number(held) + u' ' + comparator + u" variable").toStdString());
            ASSERT_TRUE(right.SetComparator(comparator));
            EXPECT_EQ(fires(right.SyntaxTree()), comparator == u"≥");
        }
    }

    // A change to a country's variable needs a local list for the event to reach a country; other
    // changes run with both lists empty.
    GameEvent Changing(EventVariable& variable, const EventNode& assignment) {
        return OfCountry(variable) ? Written(std::nullopt, AnyCountry(), {assignment}, context)
                                   : Written(std::nullopt, std::nullopt, {assignment}, context);
    }

    void WalkChanges(EventVariable& variable) {
        const EventVariableInfo info = Info(variable);
        ComparisonEditor editor(ComparisonEditor::Purpose::Assignment, context);
        editor.SetVariable(VariableNode(variable));
        if (!info.number) {
            // Values that are not numbers can only be set, so no loop over operators is needed
            // here.
            ASSERT_EQ(editor.Comparators(), QStringList{QStringLiteral("=")});
            // A nullary variable takes no argument: its one case is "True", and SetValue is
            // skipped for it below. A plain flag is set both ways, and a list goes through every
            // option, unlike in the conditions.
            const QStringList values = info.nullary ? QStringList{QStringLiteral("True")}
                                       : info.flag  ? QStringList{QStringLiteral("True"), QStringLiteral("False")}
                                                    : info.options;
            ASSERT_FALSE(values.isEmpty());
            for (const QString& value : values) {
                SCOPED_TRACE(QString("= " + value).toStdString());
                if (!info.nullary)
                    editor.SetValue(value);
                EXPECT_EQ(editor.Incomplete(), QString());
                Game game(countryId);
                // A flag starts from the other state, so that setting it shows.
                Prepare(variable, game, value != u"True");
                EXPECT_TRUE(game.Run(Changing(variable, editor.SyntaxTree())));
                EXPECT_EQ(Shown(variable, game), value);
            }
            return;
        }
        for (const QString& op : editor.Comparators()) {
            SCOPED_TRACE(QString(op + u" 2").toStdString());
            ASSERT_TRUE(editor.SetComparator(op));
            editor.right.SetOperand(0, Literal(QStringLiteral("2")));
            EXPECT_EQ(editor.Incomplete(), QString());
            Game game(countryId);
            Prepare(variable, game);
            // A member with an observer has no earlier value to read, because the observer reports
            // what an outcome did. Its results count from 0, so "+= 2" must show 2.
            const double before = Observers().count(variable.CamelCaseID()) ? 0 : Shown(variable, game).toDouble();
            EXPECT_TRUE(game.Run(Changing(variable, editor.SyntaxTree())));
            const MemberHandle member = Member(variable, game);
            const ValueKind kind = member ? member.type().kind : ValueKind::Double;
            // From 3 the results are 2, 5, 1, 6 and 1.5. The last arm takes any operator not named
            // above it as "/=".
            double expected = op == u"="    ? 2
                              : op == u"+=" ? before + 2
                              : op == u"-=" ? before - 2
                              : op == u"*=" ? before * 2
                                            : before / 2;
            // Whole-number members drop the fraction, towards zero: 3 / 2 must show 1.
            if (kind == ValueKind::Int || kind == ValueKind::Long)
                expected = std::trunc(expected);
            // Narrowing first gives the expected value the same rounding as the stored float. A
            // double that no float matches exactly would otherwise differ within the 15 digits
            // shown.
            if (kind == ValueKind::Float)
                expected = float(expected);
            EXPECT_EQ(Shown(variable, game), Number(expected)) << "from " << before;
        }
    }

    // The variable as the whole value of an assignment to a custom variable of its own object.
    void WalkExpression(EventVariable& variable) {
        const bool ofCountry = OfCountry(variable);
        EventVariable* marker = &Entry(ofCountry ? "country_custom_local_variable_1" : "custom_global_variable_1");
        // Assigning a variable to itself would pass even if nothing were carried out, so the
        // marker gives way to the second custom variable.
        if (marker == &variable)
            marker = &Entry(ofCountry ? "country_custom_local_variable_2" : "custom_global_variable_2");
        ComparisonEditor editor(ComparisonEditor::Purpose::Assignment, context);
        editor.SetVariable(VariableNode(*marker));
        editor.right.SetOperand(0, VariableNode(variable));
        EXPECT_EQ(editor.Incomplete(), QString());
        Game game(countryId);
        Prepare(variable, game);
        const double held = Shown(variable, game).toDouble();
        EXPECT_TRUE(game.Run(Changing(variable, editor.SyntaxTree())));
        // The marker was never prepared, so the held value can only have arrived through the
        // event. It is narrowed to float before the texts are compared.
        EXPECT_EQ(Shown(*marker, game), Number(float(held)));
    }

    EventCatalogueContext context;
    QString countryId;
};

TEST_F(EditorEventsWalk, EveryOfferedComparisonAndChangeOfTheCatalogueIsOneTheGameCarriesOut) {
    int conditions = 0, changes = 0, expressions = 0;
    for (const auto& shared : EventVariableCatalogue::Sorted()) {
        EventVariable& variable = *shared;
        SCOPED_TRACE(variable.id.toStdString() + " (" + variable.CamelCaseID().toStdString() + ")");
        // Each scope a variable is offered in gets its own walk, so one variable can add two to
        // the count of conditions.
        for (const Scope scope : {Scope::Global, Scope::Local})
            if (Browser::OfferedIn(variable, scope, true)) {
                SCOPED_TRACE(scope == Scope::Global ? "global condition" : "local condition");
                WalkConditions(variable, scope);
                ++conditions;
            }
        // The last argument is true for conditions but here follows the variable's file, in step
        // with Changing, which adds a local list for country variables alone.
        if (Browser::OfferedIn(variable, Scope::Outcome, OfCountry(variable))) {
            SCOPED_TRACE("outcome");
            WalkChanges(variable);
            ++changes;
        }
        if (Browser::OfferedIn(variable, Scope::Expression, OfCountry(variable))) {
            SCOPED_TRACE("expression");
            WalkExpression(variable);
            ++expressions;
        }
    }
    // These floors keep the test from passing on an empty catalogue or a browser that offers next
    // to nothing. The counts include walks that failed, since a failed ASSERT leaves only its own
    // helper.
    EXPECT_GT(conditions, 200);
    EXPECT_GT(changes, 80);
    EXPECT_GT(expressions, 100);
}
} // namespace
