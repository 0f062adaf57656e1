/*
 * Turns conditions, effects and outcomes into one-line texts. Condition and Effect gather
 * fragments (variable titles, shown values, arguments, nested records), fill them into the
 * sentences of SummaryWords and end with the words of Scope. Both walk nested records by
 * recursion: Condition through Combined, Effect through itself and, for its parameters, through
 * Condition. Nothing is kept between calls; the SyntaxContext handed down supplies the titles.
 * Outcome needs no context, as it reads just the link, the weight and the popup title.
 */
#include "event_editor/syntax/RecordText.h"

#include "event_editor/syntax/Operators.h"
#include "event_editor/syntax/SummaryWords.h"
#include "platform/Numbers.h"
#include "shell/text/CLocalisationManager.h"

#include <QStringList>

using summarywords::Fill;

namespace recordtext {
namespace {
QString Text(const char* tag) {
    return CLocalisationManager::GetText(QString::fromUtf8(tag));
}

// A missing name is looked up as the empty text. The target goes along as its enum text, the form
// in which SyntaxContext takes it.
QString Variable(const std::optional<QString>& name, EReflectionTarget target, const SyntaxContext& context) {
    return context.VariableTitle(name.value_or(QString()), enums::Text(target));
}

// The raw value stands when ValueText has no words for it, as for a variable that is no flag, no
// country and has no options.
QString Value(const QString& value, const std::optional<QString>& name, EReflectionTarget target,
              const SyntaxContext& context) {
    return context.ValueText(value, name.value_or(QString()), enums::Text(target)).value_or(value);
}

QString Random(const RandomVal& random) {
    return Fill("UI_Event_Summary_Random", numbers::FormatFloat(random.min), numbers::FormatFloat(random.max));
}

// `kind` chooses the title lookup ("event" or "tech"), while `tag` says whether the thing must
// have happened or not.
QString Trigger(const char* tag, const char* kind, const std::optional<QString>& id, const SyntaxContext& context) {
    return Fill(tag, context.TriggerText(QString::fromUtf8(kind), id.value_or(QString())));
}

// Tries the alternatives of the variant in turn; one that is none of these reads as the empty
// text.
QString Argument(const BaseArgument& argument, const SyntaxContext& context) {
    if (const auto* literal = std::get_if<LiteralVal>(&argument))
        return literal->val.value_or(QString());
    if (const auto* random = std::get_if<RandomVal>(&argument))
        return Random(*random);
    if (const auto* field = std::get_if<FieldVal>(&argument))
        return Variable(field->fieldName, field->target, context);
    if (const auto* event = std::get_if<EventVal>(&argument))
        return Trigger(event->triggered ? "UI_Event_Summary_Fired" : "UI_Event_Summary_Not_Fired", "event",
                       event->eventID, context);
    if (const auto* tech = std::get_if<TechVal>(&argument))
        return Trigger(tech->triggered ? "UI_Event_Summary_Evolved" : "UI_Event_Summary_Not_Evolved", "tech",
                       tech->techID, context);
    return {};
}

// How a record ranges over the world's diseases, as words after its text.
QString Scope(EMapOp map, EMapOp sum) {
    static const std::pair<EMapOp, const char*> maps[] = {{EMapOp::ALL, "UI_Event_Record_Map_All"},
                                                          {EMapOp::ALL_OTHER, "UI_Event_Record_Map_All_Other"},
                                                          {EMapOp::ONE_OTHER, "UI_Event_Record_Map_One_Other"},
                                                          {EMapOp::ANY_ONE, "UI_Event_Record_Map_Any_One"}};
    static const std::pair<EMapOp, const char*> sums[] = {{EMapOp::ALL, "UI_Event_Record_Sum_All"},
                                                          {EMapOp::ALL_OTHER, "UI_Event_Record_Sum_All_Other"},
                                                          {EMapOp::ONE_OTHER, "UI_Event_Record_Sum_One_Other"},
                                                          {EMapOp::ANY_ONE, "UI_Event_Record_Sum_Any_One"}};
    // Each operation can add one entry: ALL with ANY_ONE gives two, shown as " (x, y)". SELF is in
    // neither table, so a record with SELF for both gets no brackets at all.
    QStringList words;
    for (const auto& [op, tag] : maps)
        if (op == map)
            words << Text(tag);
    for (const auto& [op, tag] : sums)
        if (op == sum)
            words << Text(tag);
    return words.isEmpty() ? QString() : u" (" + words.join(u", ") + u')';
}

// Tells whether a nested condition needs brackets inside another combination. With two or more
// children it does, so "A and (B or C)" keeps its grouping; a single child reads the same without
// them.
bool Compound(const ParameterCondition& condition) {
    return condition.parameterConditions && condition.parameterConditions->size() > 1;
}

// The nested conditions joined as their combination reads: words for the logic, symbols for arithmetic.
QString Combined(const ParameterCondition& condition, const SyntaxContext& context) {
    // The list must be present and not empty, since it is dereferenced here and NOT takes the
    // first child. Condition checks both before it calls.
    QStringList children;
    for (const auto& child : *condition.parameterConditions) {
        const QString text = Condition(child, context);
        children << (Compound(child) ? u'(' + text + u')' : text);
    }
    switch (condition.combinationOperation) {
    // A list that names no combination reads like AND.
    case ECombinationOp::NONE:
    case ECombinationOp::AND:
        return children.join(u' ' + Text("UI_Event_Summary_And") + u' ');
    case ECombinationOp::OR:
        return children.join(u' ' + Text("UI_Event_Summary_Or") + u' ');
    case ECombinationOp::NOT:
        // The game negates the first condition and looks at no other.
        return Fill("UI_Event_Record_Not", children.front());
    case ECombinationOp::MIN:
        return Fill("UI_Event_Record_Lowest", children.join(u", "));
    case ECombinationOp::MAX:
        return Fill("UI_Event_Record_Highest", children.join(u", "));
    default:
        break;
    }
    // The operations left over are written with a symbol. A comparison of exactly two children
    // becomes a whole sentence; otherwise the symbol stands between the children, as in "a + b +
    // c" when it is a plus.
    const auto symbol = operators::CombinationSymbol(condition.combinationOperation);
    if (symbol && operators::IsComparison(*symbol) && children.size() == 2)
        return Fill(summarywords::ComparisonTag(*symbol), children[0], children[1]);
    return children.join(u' ' + symbol.value_or(QString()) + u' ');
}
} // namespace

// One record may hold a variable, arguments and nested conditions together. Each that is present
// adds its text, parted by "; ", and the scope words follow the whole.
QString Condition(const ParameterCondition& condition, const SyntaxContext& context) {
    QStringList parts;
    if (condition.fieldName) {
        QString leaf = Variable(condition.fieldName, condition.target, context);
        // Without a comparison symbol the variable's title stands alone. With one, title and value
        // fill the sentence, and a missing value counts as the empty text.
        if (const auto symbol = operators::ComparisonSymbol(condition.comparison))
            leaf = Fill(summarywords::ComparisonTag(*symbol), leaf,
                        Value(condition.val.value_or(QString()), condition.fieldName, condition.target, context));
        parts << leaf;
    }
    if (condition.arguments)
        for (const auto& argument : *condition.arguments)
            parts << Argument(argument, context);
    if (condition.parameterConditions && !condition.parameterConditions->empty())
        parts << Combined(condition, context);
    return parts.join(u"; ") + Scope(condition.mapOperation, condition.sumOperation);
}

QString Effect(const ParameterEffect& effect, const SyntaxContext& context) {
    // The literal, the random range, the other variable and the parameters share one list, so
    // whichever are set appear together, parted by commas, in the sentence's second slot.
    QStringList values;
    if (effect.val)
        values << Value(*effect.val, effect.fieldName, effect.target, context);
    if (effect.random)
        values << Random(*effect.random);
    if (effect.field)
        values << Variable(effect.field->fieldName, effect.field->target, context);
    if (effect.parameters)
        for (const auto& parameter : *effect.parameters)
            values << Condition(parameter, context);
    QString text;
    // The values are shown as part of a named variable's sentence; an effect without a name starts
    // straight with its nested effects.
    if (effect.fieldName && !effect.fieldName->isEmpty())
        text = Fill(summarywords::AssignmentTag(operators::AssignmentSymbol(effect.op)),
                    Variable(effect.fieldName, effect.target, context), values.join(u", "));
    if (effect.effects && !effect.effects->empty()) {
        QStringList nested;
        for (const auto& child : *effect.effects)
            nested << Effect(child, context);
        // The colon is added just when a sentence stands before the nested effects.
        text += (text.isEmpty() ? QString() : QStringLiteral(": ")) + nested.join(u"; ");
    }
    // SELF is passed for the sum because Scope has no words for it, so the map operation alone
    // decides the ending.
    return text + Scope(effect.mapOperation, EMapOp::SELF);
}

QString Outcome(const EventOutcome& outcome) {
    static const std::pair<ELogicalOp, const char*> links[] = {{ELogicalOp::ELSE, "UI_Else"},
                                                               {ELogicalOp::ALWAYS, "UI_Always"},
                                                               {ELogicalOp::IF, "UI_If"},
                                                               {ELogicalOp::ELSEIF, "UI_Else_If"}};
    // An outcome without a link is one of those drawn by their weights.
    QString text = Fill("UI_Event_Record_Weighted", numbers::FormatInt(outcome.chance));
    // A link found in the table replaces the weighted text: an IF outcome with a chance of 5 reads
    // as the UI_If text, and the 5 is not shown.
    for (const auto& [link, tag] : links)
        if (link == outcome.logicalOp)
            text = Text(tag);
    if (outcome.popupTitle && outcome.popupTitle->text && !outcome.popupTitle->text->isEmpty())
        text += u": " + *outcome.popupTitle->text;
    return text;
}
} // namespace recordtext
