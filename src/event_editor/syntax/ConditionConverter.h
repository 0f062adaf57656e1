#pragma once
#include "event_editor/syntax/EventNode.h"

/// Converts condition lists between trees and the event model. A list is an "and" of groups, a group an "or" of
/// alternatives, an alternative a comparison, a trigger list or "null". What a tree cannot express (a map or sum
/// over diseases, NOT, an AND of comparisons...) is kept as a preserved node that writes its record back unchanged,
/// and what a list does not show (random gates, technology and event lists) is taken from the record it was read
/// from.
class ConditionConverter {
public:
    static std::optional<DiseaseCondition> GlobalFromTree(const EventNode& list, const SyntaxContext& context);
    static std::optional<LocalCondition> LocalFromTree(const EventNode& list, const SyntaxContext& context);
    static EventNode TreeFromGlobal(const std::optional<DiseaseCondition>& condition, const SyntaxContext& context);
    static EventNode TreeFromLocal(const std::optional<LocalCondition>& condition, const SyntaxContext& context);

    static std::vector<ParameterCondition> ListFromTree(const EventNode& list, const SyntaxContext& context);
    static EventNode TreeFromList(const std::vector<ParameterCondition>& conditions, const SyntaxContext& context);
    static ParameterCondition GroupFromTree(const EventNode& group, const SyntaxContext& context);
    static EventNode TreeFromGroup(const ParameterCondition& condition, const SyntaxContext& context);
    static ParameterCondition AlternativeFromTree(const EventNode& alternative, const SyntaxContext& context);
    /// A comparison, a trigger list, "null", or a preserved node.
    static EventNode TreeFromAlternative(const ParameterCondition& condition, const SyntaxContext& context);

    static ParameterCondition ComparisonFromTree(const EventNode& comparison, const SyntaxContext& context);
    static std::optional<EventNode> TreeFromComparison(const ParameterCondition& condition,
                                                       const SyntaxContext& context);
    /// An AND with one event (or technology) trigger for each listed id, the triggered ones first.
    static ParameterCondition TriggersFromTree(const EventNode& triggers);
    static std::optional<EventNode> TreeFromTriggers(const ParameterCondition& condition);

    /// An outcome's condition pair ("and" labelled "condition" over the lists "global" and "local") written into
    /// `outcome`, or read from it.
    static void PairIntoOutcome(const EventNode& pair, EventOutcome& outcome, const SyntaxContext& context);
    static EventNode TreeFromPair(const EventOutcome& outcome, const SyntaxContext& context);

    /// "=" over two empty operands.
    static EventNode BlankComparison();
    /// random(0, 1) > 0.5, a 50 % chance.
    static EventNode RandomChance();
    /// Both trigger lists empty; `kind` is "event" or "tech".
    static EventNode BlankTriggers(const QString& kind);
    static EventNode BlankPair();
};
