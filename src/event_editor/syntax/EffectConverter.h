#pragma once
#include "event_editor/syntax/EventNode.h"

/// Converts an outcome's effects, its assignments and its popup and news item between trees and the event model.
/// The effects node is "do" "effects" with the news item first when there is one; an assignment is an operator
/// over the target variable and the value; an effect the trees cannot express is a preserved node.
class EffectConverter {
public:
    /// The assignments of the node; a news item in it is written into `outcome` instead.
    static std::vector<ParameterEffect> EffectsFromTree(const EventNode& effects, EventOutcome& outcome,
                                                        const SyntaxContext& context);
    static EventNode TreeFromEffects(const std::vector<ParameterEffect>& effects, const EventOutcome& outcome,
                                     const SyntaxContext& context);

    static ParameterEffect AssignmentFromTree(const EventNode& node, const SyntaxContext& context);
    static EventNode TreeFromAssignment(const ParameterEffect& effect, const SyntaxContext& context);

    /// Writes what the news item shows (popup title, message and icon, the first news message and priority) and
    /// leaves the outcome's other news messages and priorities as they are.
    static void NewsIntoOutcome(const EventNode& news, EventOutcome& outcome);
    static EventNode TreeFromNews(const EventOutcome& outcome);
    /// Takes away the popup and news that a news item showed.
    static void RemoveNews(EventOutcome& outcome);

    static EventNode TreeFromParamString(const std::optional<ParameterisedString>& text, const QString& label);
    /// The text of `node` in place of the text of `base`, whose parameters and flags stay.
    static ParameterisedString ParamStringFromTree(const EventNode* node,
                                                   const std::optional<ParameterisedString>& base);
};
