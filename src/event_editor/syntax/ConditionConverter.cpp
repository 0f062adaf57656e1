/*
 * Translates condition records into the operator trees that the editor shows, and back. Reading
 * descends from list to group to alternative; an alternative becomes a trigger list, a null, a
 * comparison or, where no such tree can carry its members, a preserved node. The trees keep the
 * record they came from as their source. Writing descends the same levels and first reads the
 * source again: if that gives the shape of the edited tree, the source record is returned
 * unchanged, otherwise a record is built from the tree. Both directions must therefore agree, or
 * untouched records would be rewritten.
 */
#include "event_editor/syntax/ConditionConverter.h"

#include "event_editor/syntax/ExpressionConverter.h"
#include "event_editor/syntax/Operators.h"
#include "event_editor/syntax/RecordText.h"
#include "model/vocabulary/DataListReader.h"
#include "platform/Log.h"

namespace {
// Gives null both for a node without a source and for one whose source is a record of another
// type, so callers need only one test.
template <typename T>
const T* SourceOf(const EventNode& node) {
    return node.Source ? std::get_if<T>(node.Source.get()) : nullptr;
}

bool MapsOverDiseases(const ParameterCondition& condition) {
    return condition.mapOperation != EMapOp::SELF || condition.sumOperation != EMapOp::SELF ||
           condition.mapReference.has_value();
}

bool HasSubconditions(const ParameterCondition& condition) {
    return condition.parameterConditions && !condition.parameterConditions->empty();
}

bool HasArguments(const ParameterCondition& condition) {
    return condition.arguments && !condition.arguments->empty();
}

// Empty arguments and an empty condition list count as absent, but fieldName and val count as soon
// as they are present, even with an empty text. A record that passes shows as a null alternative.
bool IsBlank(const ParameterCondition& condition) {
    return !HasArguments(condition) && !condition.fieldName && !condition.val && !HasSubconditions(condition) &&
           condition.combinationOperation == ECombinationOp::NONE && condition.comparison == EComparison::NONE &&
           condition.target == EReflectionTarget::SELF && !MapsOverDiseases(condition);
}

// Everything else reads as false, including "0", "not set" and the empty text.
bool Flag(const QString& text) {
    return text.compare(u"true", Qt::CaseInsensitive) == 0 || text == u"1";
}

EventNode Preserve(const ParameterCondition& condition, const SyntaxContext& context) {
    return EventNode::Preserved(recordtext::Condition(condition, context), condition);
}

// The members of a global condition that its list does not show.
bool HasHiddenMembers(const DiseaseCondition& condition) {
    return condition.anyTechResearched || condition.anyEventFired || condition.randomChance != 0 ||
           condition.randomRoll != 0 || condition.techNotResearched || condition.techResearched ||
           condition.preemptiveTech || condition.eventsNotFired || condition.eventsFired;
}

bool HasHiddenMembers(const LocalCondition& condition) {
    return condition.randomChance != 0 || condition.randomRoll != 0;
}

template <typename C>
std::optional<C> ConditionFromList(const EventNode& list, const SyntaxContext& context) {
    const C* source = SourceOf<C>(list);
    if (source) {
        // The source is read into a tree again to see whether the author changed anything. The
        // label is copied over first, because TreeFromList sets none while the lists of a pair
        // carry "global" or "local", and a label alone must not count as an edit.
        EventNode again = ConditionConverter::TreeFromList(
            source->parameterConditions.value_or(std::vector<ParameterCondition>{}), context);
        again.Label = list.Label;
        if (again.SameShape(list))
            return *source;
    }
    std::vector<ParameterCondition> conditions = ConditionConverter::ListFromTree(list, context);
    if (!source) {
        // Without a source there is nothing hidden to keep, so an empty list gives no record at
        // all rather than an empty one.
        if (conditions.empty())
            return std::nullopt;
        C condition;
        condition.parameterConditions = std::move(conditions);
        return condition;
    }
    C condition = *source;
    // When the last group is gone, the record goes too unless it holds something its list does not
    // show. With a randomChance of 0.5 it is kept, with its other members untouched; with all
    // hidden members at their defaults the result is nullopt.
    if (conditions.empty() && !HasHiddenMembers(condition))
        return std::nullopt;
    // A record read without a condition list keeps that form while it has none.
    if (!conditions.empty() || condition.parameterConditions)
        condition.parameterConditions = std::move(conditions);
    return condition;
}

// A missing record and a record without a list both show as an empty list, but only the second
// gets a source. ConditionFromList uses that difference: left unedited, the first is written as no
// record and the second as the same record.
template <typename C>
EventNode TreeFromCondition(const std::optional<C>& condition, const SyntaxContext& context) {
    if (!condition)
        return ConditionConverter::TreeFromList({}, context);
    return ConditionConverter::TreeFromList(condition->parameterConditions.value_or(std::vector<ParameterCondition>{}),
                                            context)
        .From(*condition);
}
} // namespace

std::optional<DiseaseCondition> ConditionConverter::GlobalFromTree(const EventNode& list,
                                                                   const SyntaxContext& context) {
    return ConditionFromList<DiseaseCondition>(list, context);
}

std::optional<LocalCondition> ConditionConverter::LocalFromTree(const EventNode& list, const SyntaxContext& context) {
    return ConditionFromList<LocalCondition>(list, context);
}

EventNode ConditionConverter::TreeFromGlobal(const std::optional<DiseaseCondition>& condition,
                                             const SyntaxContext& context) {
    return TreeFromCondition(condition, context);
}

EventNode ConditionConverter::TreeFromLocal(const std::optional<LocalCondition>& condition,
                                            const SyntaxContext& context) {
    return TreeFromCondition(condition, context);
}

std::vector<ParameterCondition> ConditionConverter::ListFromTree(const EventNode& list, const SyntaxContext& context) {
    std::vector<ParameterCondition> conditions;
    conditions.reserve(list.Children.size());
    for (const auto& group : list.Children)
        conditions.push_back(GroupFromTree(group, context));
    return conditions;
}

EventNode ConditionConverter::TreeFromList(const std::vector<ParameterCondition>& conditions,
                                           const SyntaxContext& context) {
    EventNode list(QStringLiteral("operator"), QStringLiteral("and"));
    list.Children.reserve(conditions.size());
    for (const auto& condition : conditions)
        list.Children.push_back(TreeFromGroup(condition, context));
    return list;
}

ParameterCondition ConditionConverter::GroupFromTree(const EventNode& group, const SyntaxContext& context) {
    if (const auto* source = SourceOf<ParameterCondition>(group)) {
        // A preserved node has no parts to edit, so its record goes back at once. Other groups
        // must first prove unchanged by a fresh reading of the source.
        if (group.IsPreserved() || TreeFromGroup(*source, context).SameShape(group))
            return *source;
    }
    if (!group.Is(u"operator", u"or"))
        return AlternativeFromTree(group, context);
    // A group of one is written as its alternative alone, without an OR around it; TreeFromGroup
    // puts the group back on reading. Two alternatives A and B give an OR record with two
    // sub-records, and none gives an OR with an empty list.
    if (group.Children.size() == 1)
        return AlternativeFromTree(group.Children.front(), context);
    ParameterCondition condition;
    condition.combinationOperation = ECombinationOp::OR;
    condition.parameterConditions.emplace();
    for (const auto& alternative : group.Children)
        condition.parameterConditions->push_back(AlternativeFromTree(alternative, context));
    return condition;
}

EventNode ConditionConverter::TreeFromGroup(const ParameterCondition& condition, const SyntaxContext& context) {
    EventNode group(QStringLiteral("operator"), QStringLiteral("or"));
    if (condition.combinationOperation == ECombinationOp::OR) {
        // An OR that carries anything besides its alternatives cannot be shown as a group.
        if (HasArguments(condition) || condition.fieldName || condition.val || MapsOverDiseases(condition))
            return Preserve(condition, context);
        for (const auto& alternative : condition.parameterConditions.value_or(std::vector<ParameterCondition>{}))
            group.Children.push_back(TreeFromAlternative(alternative, context));
    } else {
        // The group and its only alternative get the same record as source, so an edit inside the
        // alternative can still reach the members that its tree does not show.
        group.Children.push_back(TreeFromAlternative(condition, context));
    }
    return std::move(group).From(condition);
}

ParameterCondition ConditionConverter::AlternativeFromTree(const EventNode& alternative, const SyntaxContext& context) {
    if (const auto* source = SourceOf<ParameterCondition>(alternative)) {
        if (alternative.IsPreserved() || TreeFromAlternative(*source, context).SameShape(alternative))
            return *source;
    }
    // Trigger lists are functions, not operators, and have to be taken out before
    // ComparisonFromTree, which reads the node's text as a comparison symbol.
    if (alternative.Is(u"function", u"triggers.event") || alternative.Is(u"function", u"triggers.tech"))
        return TriggersFromTree(alternative);
    // A preserved node arrives here only when it holds no ParameterCondition; like a null, it
    // gives a blank record.
    if (alternative.IsNull() || alternative.IsPreserved())
        return ParameterCondition();
    return ComparisonFromTree(alternative, context);
}

EventNode ConditionConverter::TreeFromAlternative(const ParameterCondition& condition, const SyntaxContext& context) {
    if (HasSubconditions(condition)) {
        // A single trigger among the children settles the matter: the record is shown as a trigger
        // list or preserved whole, and never reaches the comparison below.
        for (const auto& child : *condition.parameterConditions) {
            if (child.eventTrigger() || child.techTrigger()) {
                auto triggers = TreeFromTriggers(condition);
                return triggers ? std::move(*triggers) : Preserve(condition, context);
            }
        }
    } else if (condition.combinationOperation == ECombinationOp::AND) {
        // A trigger that names nothing, as files may hold: the author fills it in.
        if (auto triggers = TreeFromTriggers(condition))
            return std::move(*triggers);
    }
    if (IsBlank(condition))
        return EventNode::Null().From(condition);
    // A comparison over the world's diseases would read as one about this disease alone.
    if (MapsOverDiseases(condition))
        return Preserve(condition, context);
    auto comparison = TreeFromComparison(condition, context);
    return comparison ? std::move(*comparison) : Preserve(condition, context);
}

ParameterCondition ConditionConverter::ComparisonFromTree(const EventNode& comparison, const SyntaxContext& context) {
    const ParameterCondition* source = SourceOf<ParameterCondition>(comparison);
    if (source) {
        if (const auto again = TreeFromComparison(*source, context); again && again->SameShape(comparison))
            return *source;
    }
    ParameterCondition condition;
    // What the comparison does not show stays as the record had it.
    if (source) {
        condition.mapOperation = source->mapOperation;
        condition.sumOperation = source->sumOperation;
        condition.mapReference = source->mapReference;
    }
    const QString symbol = comparison.Data.value_or(QString());
    if (comparison.Children.size() == 2 && comparison.Children.front().Is(u"variable")) {
        const EventNode& left = comparison.Children.front();
        const auto variable = context.FindVariable(left.Data.value_or(QString()), left.Label.value_or(QString()));
        // A variable the catalogue does not know keeps the form it was read in.
        const bool leaf = variable ? !variable->number : source && source->fieldName && !HasSubconditions(*source);
        if (leaf) {
            const auto compared = operators::Comparison(symbol);
            if (!compared)
                qCWarning(logEvents).noquote() << u"operator '" + symbol + u"' not understood.";
            // An unknown symbol is logged and becomes EQUALS in a leaf; in the nested form below
            // it becomes NONE.
            condition.comparison = compared.value_or(EComparison::EQUALS);
            condition.fieldName = left.Data;
            // The catalogue's target wins over the label on the tree. The label counts only for an
            // unknown variable, and one that cannot be parsed gives SELF.
            condition.target =
                variable
                    ? variable->target
                    : enums::Parse<EReflectionTarget>(left.Label.value_or(QString())).value_or(EReflectionTarget::SELF);
            const QString value = comparison.Children[1].Data.value_or(QString());
            // For such a flag "True" is stored as "1" and any other text, "not set" included, as
            // "0". TreeFromComparison turns "1" back into "True" and "0" into "False".
            condition.val = variable && variable->flagStoredAsNumber
                                ? (Flag(value) ? QStringLiteral("1") : QStringLiteral("0"))
                                : value;
            return condition;
        }
    }
    const auto op = operators::Combination(symbol);
    if (!op)
        qCWarning(logEvents).noquote() << u"operator '" + symbol + u"' not understood.";
    condition.combinationOperation = op.value_or(ECombinationOp::NONE);
    condition.parameterConditions.emplace();
    for (const auto& side : comparison.Children)
        condition.parameterConditions->push_back(ExpressionConverter::XMLFromTree(side, context));
    return condition;
}

std::optional<EventNode> ConditionConverter::TreeFromComparison(const ParameterCondition& condition,
                                                                const SyntaxContext& context) {
    if (HasSubconditions(condition)) {
        const auto symbol = operators::CombinationSymbol(condition.combinationOperation);
        // Only two sub-records joined by a comparison symbol, with nothing else beside them, can
        // be shown. An arithmetic operation at the top or a third sub-record gives nullopt, and
        // TreeFromAlternative then preserves the record.
        if (!symbol || !operators::IsComparison(*symbol) || condition.parameterConditions->size() != 2 ||
            HasArguments(condition) || condition.fieldName || condition.val)
            return std::nullopt;
        EventNode node(QStringLiteral("operator"), *symbol);
        for (const auto& side : *condition.parameterConditions) {
            auto tree = ExpressionConverter::TreeFromXML(side, context);
            // One side that cannot be shown rejects the whole comparison; a tree with only the
            // other side would lose part of the record.
            if (!tree)
                return std::nullopt;
            node.Children.push_back(std::move(*tree));
        }
        return std::move(node).From(condition);
    }
    const auto symbol = operators::ComparisonSymbol(condition.comparison);
    if (!condition.fieldName || condition.fieldName->isEmpty() || !symbol || HasArguments(condition) ||
        condition.combinationOperation != ECombinationOp::NONE)
        return std::nullopt;
    QString value = condition.val.value_or(QString());
    // A flag without a value shows as False. The source goes through the same reading when it is
    // compared, so an untouched record that holds "true" keeps that text and is not rewritten as
    // "1".
    const QString targetName = enums::Text(condition.target);
    if (const auto variable = context.FindVariable(*condition.fieldName, targetName);
        variable && variable->flagStoredAsNumber)
        value = Flag(value) ? QStringLiteral("True") : QStringLiteral("False");
    EventNode node(QStringLiteral("operator"), *symbol,
                   {ExpressionConverter::VariableTree(*condition.fieldName, condition.target),
                    ExpressionConverter::LiteralTree(value)});
    return std::move(node).From(condition);
}

ParameterCondition ConditionConverter::TriggersFromTree(const EventNode& triggers) {
    const bool events = triggers.Data == u"triggers.event";
    ParameterCondition condition;
    condition.combinationOperation = ECombinationOp::AND;
    condition.parameterConditions.emplace();
    // Triggered entries come first because TreeFromTriggers accepts no other order. Triggered A
    // and untriggered B become two sub-records under an AND: true with A, then false with B.
    for (const QString& part : {QStringLiteral("triggered"), QStringLiteral("untriggered")}) {
        const EventNode* list = triggers.Find(part, true);
        // A part missing from the tree adds no entries and is no error.
        if (!list)
            continue;
        for (const auto& item : list->Children) {
            ParameterCondition trigger;
            if (events)
                trigger.SetEventTrigger(EventVal{part == u"triggered", item.Data.value_or(QString())});
            else
                trigger.SetTechTrigger(TechVal{part == u"triggered", item.Data.value_or(QString())});
            condition.parameterConditions->push_back(std::move(trigger));
        }
    }
    return condition;
}

std::optional<EventNode> ConditionConverter::TreeFromTriggers(const ParameterCondition& condition) {
    if (condition.combinationOperation != ECombinationOp::AND || HasArguments(condition) || condition.fieldName ||
        condition.val || MapsOverDiseases(condition))
        return std::nullopt;
    // An empty list names no kind; it reads as events.
    const bool events = !HasSubconditions(condition) || condition.parameterConditions->front().eventTrigger();
    EventNode tree = BlankTriggers(events ? QStringLiteral("event") : QStringLiteral("tech"));
    bool untriggeredSeen = false;
    for (const auto& child : condition.parameterConditions.value_or(std::vector<ParameterCondition>{})) {
        // Each entry is exactly one trigger of the list's kind and nothing else.
        if (!child.arguments || child.arguments->size() != 1 || HasSubconditions(child) || child.fieldName ||
            child.val || child.target != EReflectionTarget::SELF || child.comparison != EComparison::NONE ||
            child.combinationOperation != ECombinationOp::NONE || MapsOverDiseases(child))
            return std::nullopt;
        // The id stays empty when the child is not of the kind set by the first one, so a list of
        // an event followed by a tech is rejected below.
        std::optional<QString> id;
        bool triggered = false;
        if (const auto* event = child.eventTrigger(); events && event) {
            id = event->eventID;
            triggered = event->triggered;
        } else if (const auto* tech = child.techTrigger(); !events && tech) {
            id = tech->techID;
            triggered = tech->triggered;
        }
        // The lists are written triggered ones first; a record in another order is kept as it is.
        if (!id || (triggered && untriggeredSeen))
            return std::nullopt;
        // With triggered A, untriggered B and triggered C, this is set at B and the list is
        // refused at C. Shown as a tree it would be written back as A, C, B.
        untriggeredSeen = untriggeredSeen || !triggered;
        tree.Children[triggered ? 0 : 1].Children.emplace_back(
            events ? QStringLiteral("event") : QStringLiteral("tech"), *id);
    }
    return std::move(tree).From(condition);
}

// A side missing from the pair leaves the outcome's member as it was. A side that is present but
// empty can clear it, since the conversion may return no record.
void ConditionConverter::PairIntoOutcome(const EventNode& pair, EventOutcome& outcome, const SyntaxContext& context) {
    if (const EventNode* global = pair.Find(u"global", true))
        outcome.diseaseCondition = GlobalFromTree(*global, context);
    if (const EventNode* local = pair.Find(u"local", true))
        outcome.localCondition = LocalFromTree(*local, context);
}

EventNode ConditionConverter::TreeFromPair(const EventOutcome& outcome, const SyntaxContext& context) {
    // The label is added after the conversion, so each side keeps its source; PairIntoOutcome
    // finds the two sides by these names.
    EventNode global = TreeFromGlobal(outcome.diseaseCondition, context);
    global.Label = QStringLiteral("global");
    EventNode local = TreeFromLocal(outcome.localCondition, context);
    local.Label = QStringLiteral("local");
    return EventNode(QStringLiteral("operator"), QStringLiteral("and"), {std::move(global), std::move(local)},
                     QStringLiteral("condition"));
}

EventNode ConditionConverter::BlankComparison() {
    return EventNode(QStringLiteral("operator"), QStringLiteral("="), {EventNode::Null(), EventNode::Null()});
}

// The literal sets the odds, and raising it makes the condition rarer: with evenly spread draws
// from 0 to 1, 0.5 is exceeded half the time and 0.8 a fifth of the time.
EventNode ConditionConverter::RandomChance() {
    return EventNode(QStringLiteral("operator"), QStringLiteral(">"),
                     {ExpressionConverter::RandomTree(QStringLiteral("0"), QStringLiteral("1")),
                      ExpressionConverter::LiteralTree(QStringLiteral("0.5"))});
}

// The order of these two children matters: TreeFromTriggers fills them by position, triggered at 0
// and untriggered at 1, whereas TriggersFromTree looks them up by name.
EventNode ConditionConverter::BlankTriggers(const QString& kind) {
    return EventNode(
        QStringLiteral("function"), u"triggers." + kind,
        {EventNode(QStringLiteral("function"), QStringLiteral("triggered"), {}, QStringLiteral("triggered")),
         EventNode(QStringLiteral("function"), QStringLiteral("untriggered"), {}, QStringLiteral("untriggered"))});
}

// The null sides have neither children nor a source, so a blank pair written without edits gives
// the outcome no condition on either side.
EventNode ConditionConverter::BlankPair() {
    return EventNode(QStringLiteral("operator"), QStringLiteral("and"),
                     {EventNode::Null(QStringLiteral("global")), EventNode::Null(QStringLiteral("local"))},
                     QStringLiteral("condition"));
}
