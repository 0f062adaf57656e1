/*
 * Forwards conversions between syntax trees and stored conditions, effects and news to
 * ConditionConverter and EffectConverter. The comparison and assignment parts are static and keep
 * no state. The news overlay instead reads and writes one outcome through the pointer given to
 * SetData, so SetData has to come before its tree means anything.
 */
#include "event_editor/expressions/UnopenedOverlays.h"

#include "event_editor/syntax/ConditionConverter.h"
#include "event_editor/syntax/EffectConverter.h"
#include "events/EventOutcome.h"

ParameterCondition ExpressionEditorOverlay::XMLFromTree(const EventNode& tree, const SyntaxContext& context) {
    return ConditionConverter::ComparisonFromTree(tree, context);
}

// The result is optional, so a caller has to handle a condition that yields no tree; the
// assignment counterpart below returns a node in every case.
std::optional<EventNode> ExpressionEditorOverlay::TreeFromXML(const ParameterCondition& condition,
                                                              const SyntaxContext& context) {
    return ConditionConverter::TreeFromComparison(condition, context);
}

EventNode ExpressionEditorOverlay::BlankTree() {
    return ConditionConverter::BlankComparison();
}

EventNode ExpressionEditorOverlay::RandomTree() {
    return ConditionConverter::RandomChance();
}

ParameterEffect OutcomeExpressionEditorOverlay::XMLFromTree(const EventNode& tree, const SyntaxContext& context) {
    return EffectConverter::AssignmentFromTree(tree, context);
}

EventNode OutcomeExpressionEditorOverlay::TreeFromXML(const ParameterEffect& effect, const SyntaxContext& context) {
    return EffectConverter::TreeFromAssignment(effect, context);
}

EventNode OutcomeExpressionEditorOverlay::BlankTree() {
    return EventNode(QStringLiteral("operator"), QStringLiteral("="), {EventNode::Null(), EventNode::Null()});
}

// Without an outcome the tree is the null node.
EventNode OutcomeNewsOverlay::SyntaxTree() const {
    return outcomeRoot ? TreeFromXML(*outcomeRoot) : EventNode::Null();
}

void OutcomeNewsOverlay::SetSyntaxTree(const EventNode& tree) {
    // Any tree other than the "news" function leaves the outcome as it was, yet TreeChanged still
    // runs.
    if (outcomeRoot && tree.Is(u"function", u"news"))
        XMLFromTree(tree, *outcomeRoot);
    TreeChanged();
}

EventNode OutcomeNewsOverlay::TreeFromXML(const EventOutcome& outcome) {
    return EffectConverter::TreeFromNews(outcome);
}

// News is written into an existing outcome and not returned, because it is part of that outcome.
void OutcomeNewsOverlay::XMLFromTree(const EventNode& news, EventOutcome& outcome) {
    EffectConverter::NewsIntoOutcome(news, outcome);
}
