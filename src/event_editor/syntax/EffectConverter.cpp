/*
 * Translates an outcome's effects to trees and back so that an unedited effect returns exactly as
 * it was read. Each tree made from an effect carries that effect as its source record. On the way
 * back the source is rendered again and compared with the tree: the same shape gives the source
 * itself, a different one builds a new effect from what the tree shows. News takes a separate
 * path, since its parts live in the outcome and not in the effect list.
 */
#include "event_editor/syntax/EffectConverter.h"

#include "event_editor/syntax/ExpressionConverter.h"
#include "event_editor/syntax/Operators.h"
#include "event_editor/syntax/RecordText.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

namespace {
// Null when the node has no source record or holds one of another type, so a caller tests one
// pointer for both cases.
template <typename T>
const T* SourceOf(const EventNode& node) {
    return node.Source ? std::get_if<T>(node.Source.get()) : nullptr;
}

// Text other than "true" in any case or "1" counts as false, including empty text.
bool Flag(const QString& text) {
    return text.compare(u"true", Qt::CaseInsensitive) == 0 || text == u"1";
}

// Tells whether the effect uses something an assignment tree has no place for. Such an effect must
// become a preserved node, or an edit would silently drop those parts. A nested effects list that
// is set but empty does not count.
bool HasHiddenParts(const ParameterEffect& effect) {
    return effect.random || effect.field || effect.mapOperation != EMapOp::SELF || effect.mapReference ||
           effect.popFrom || effect.popTo || (effect.effects && !effect.effects->empty());
}
} // namespace

std::vector<ParameterEffect> EffectConverter::EffectsFromTree(const EventNode& effects, EventOutcome& outcome,
                                                              const SyntaxContext& context) {
    std::vector<ParameterEffect> result;
    bool newsWritten = false;
    for (const auto& child : effects.Children) {
        if (child.Label && child.Label->compare(u"news", Qt::CaseInsensitive) == 0) {
            // One news item an outcome; a second one has nowhere to go.
            if (!newsWritten)
                NewsIntoOutcome(child, outcome);
            newsWritten = true;
            continue;
        }
        result.push_back(AssignmentFromTree(child, context));
    }
    return result;
}

// The popup title alone decides whether a news item is shown; an outcome with news messages but no
// title gets none. News goes in front, the place EffectBlockContainer also gives it.
EventNode EffectConverter::TreeFromEffects(const std::vector<ParameterEffect>& effects, const EventOutcome& outcome,
                                           const SyntaxContext& context) {
    EventNode node(QStringLiteral("do"), QStringLiteral("effects"), {}, QStringLiteral("effects"));
    if (outcome.popupTitle)
        node.Children.push_back(TreeFromNews(outcome));
    for (const auto& effect : effects)
        node.Children.push_back(TreeFromAssignment(effect, context));
    return node;
}

ParameterEffect EffectConverter::AssignmentFromTree(const EventNode& node, const SyntaxContext& context) {
    const ParameterEffect* source = SourceOf<ParameterEffect>(node);
    // A preserved node has no operands to read, so its record is the only way back. For other
    // nodes the comparison keeps details the tree does not show: an effect whose tree is null
    // still returns with its own operator.
    if (source && (node.IsPreserved() || TreeFromAssignment(*source, context).SameShape(node)))
        return *source;
    ParameterEffect effect;
    // A null node, or one without both operands, becomes an empty effect, which TreeFromAssignment
    // turns into a null node again.
    if (!node.Is(u"operator") || node.Children.size() < 2)
        return effect;
    const EventNode& target = node.Children[0];
    const EventNode& value = node.Children[1];
    effect.fieldName = target.Data.value_or(QString());
    // The variable node carries the field name in its data and the target's name in its label; the
    // lookup needs both, as the same field may exist on several targets.
    const QString targetName = target.Label.value_or(QString());
    const auto variable = context.FindVariable(*effect.fieldName, targetName);
    // The catalogue's target comes first, then the label parsed as a target, and SELF when neither
    // gives one.
    effect.target =
        variable ? variable->target : enums::Parse<EReflectionTarget>(targetName).value_or(EReflectionTarget::SELF);
    const QString symbol = node.Data.value_or(QString());
    const auto op = operators::Assignment(symbol);
    if (!op)
        qCWarning(logEvents).noquote() << u"operator '" + symbol + u"' not understood.";
    // An unknown symbol is logged and read as SET, so the effect is kept with its field and value.
    effect.op = op.value_or(EOperator::SET);
    // A variable the catalogue does not know keeps the form it was read in.
    const bool number = variable
                            ? variable->number
                            : !value.Is(u"literal") || (source && source->parameters && !source->parameters->empty());
    // A number is stored as an expression in `parameters` and leaves `val` unset; other values go
    // into `val` with an empty parameter list. TreeFromAssignment tells the two forms apart by
    // whether the list has entries.
    if (number) {
        effect.parameters = std::vector<ParameterCondition>{ExpressionConverter::XMLFromTree(value, context)};
    } else {
        const QString text = value.Data.value_or(QString());
        // A flag stored as a number is shown as a word: "1" appears as "True" and is written back
        // as "1", while "False" gives "0".
        effect.val =
            variable && variable->flagStoredAsNumber ? (Flag(text) ? QStringLiteral("1") : QStringLiteral("0")) : text;
        effect.parameters.emplace();
    }
    return effect;
}

EventNode EffectConverter::TreeFromAssignment(const ParameterEffect& effect, const SyntaxContext& context) {
    const bool hasParameters = effect.parameters && !effect.parameters->empty();
    const bool hasField = effect.fieldName && !effect.fieldName->isEmpty();
    // The operator is not looked at here, so an effect with nothing but an operator also shows as
    // null. The attached source is what brings that operator back.
    if (!hasField && !hasParameters && !HasHiddenParts(effect) && !effect.val)
        return EventNode::Null().From(effect);
    // The tree has one target and one value, so a missing field or a second parameter cannot be
    // shown. Past this check `fieldName` is known to be set, which the dereferences below rely on.
    if (!hasField || HasHiddenParts(effect) || (hasParameters && effect.parameters->size() > 1))
        return EventNode::Preserved(recordtext::Effect(effect, context), effect);
    EventNode value;
    if (hasParameters) {
        auto expression = ExpressionConverter::TreeFromXML(effect.parameters->front(), context);
        // One parameter may still hold an expression with no tree form; the whole effect is then
        // preserved, not just its value.
        if (!expression)
            return EventNode::Preserved(recordtext::Effect(effect, context), effect);
        value = std::move(*expression);
    } else {
        QString text = effect.val.value_or(QString());
        if (const auto variable = context.FindVariable(*effect.fieldName, enums::Text(effect.target));
            variable && variable->flagStoredAsNumber)
            text = Flag(text) ? QStringLiteral("True") : QStringLiteral("False");
        value = ExpressionConverter::LiteralTree(text);
    }
    EventNode node(QStringLiteral("operator"), operators::AssignmentSymbol(effect.op),
                   {ExpressionConverter::VariableTree(*effect.fieldName, effect.target), std::move(value)});
    return std::move(node).From(effect);
}

// Title, message and news text start from the outcome's present strings, so only their text is
// replaced. A part missing from the tree gives empty text, except the icon, which then keeps its
// old value.
void EffectConverter::NewsIntoOutcome(const EventNode& news, EventOutcome& outcome) {
    // News that reads as the outcome's own is left as the outcome holds it, later messages and all.
    if (outcome.popupTitle && TreeFromNews(outcome).SameShape(news))
        return;
    outcome.popupTitle = ParamStringFromTree(news.Find(u"popup.title", true), outcome.popupTitle);
    outcome.popupMessage = ParamStringFromTree(news.Find(u"popup.message", true), outcome.popupMessage);
    if (const EventNode* icon = news.Find(u"popup.icon", true))
        outcome.popupIcon = icon->Data.value_or(QString());
    const ParameterisedString* first = outcome.newsMessage();
    outcome.SetNewsMessage(
        ParamStringFromTree(news.Find(u"news.message", true), first ? std::optional(*first) : std::nullopt));
    const EventNode* priority = news.Find(u"news.priority", true);
    // A missing or unreadable priority becomes 1, the same value TreeFromNews shows when there is
    // none.
    outcome.SetNewsPriority(priority ? numbers::ParseInt(priority->Data.value_or(QString())).value_or(1) : 1);
}

// Builds all five parts even when the outcome lacks some, with empty text in their place.
// NewsIntoOutcome and the summary look the parts up by these labels, and a missing one would be
// logged as critical.
EventNode EffectConverter::TreeFromNews(const EventOutcome& outcome) {
    const ParameterisedString* first = outcome.newsMessage();
    const bool hasNews = first != nullptr;
    const QString priority = hasNews && outcome.newsPriorities && !outcome.newsPriorities->empty()
                                 ? numbers::FormatInt(outcome.newsPriorities->front())
                                 : QStringLiteral("1");
    EventNode news(
        QStringLiteral("function"), QStringLiteral("news"),
        {TreeFromParamString(outcome.popupTitle, QStringLiteral("popup.title")),
         TreeFromParamString(outcome.popupMessage, QStringLiteral("popup.message")),
         EventNode(QStringLiteral("literal"), outcome.popupIcon.value_or(QString()), {}, QStringLiteral("popup.icon")),
         TreeFromParamString(hasNews ? std::optional(*first) : std::nullopt, QStringLiteral("news.message")),
         EventNode(QStringLiteral("literal"), priority, {}, QStringLiteral("news.priority"))},
        QStringLiteral("news"));
    return std::move(news).From(outcome);
}

// Clearing the title is what stops TreeFromEffects from showing the item again. The message and
// priority lists lose all their entries, later ones included, but a list that was set stays set
// and empty.
void EffectConverter::RemoveNews(EventOutcome& outcome) {
    outcome.popupTitle.reset();
    outcome.popupMessage.reset();
    outcome.popupIcon.reset();
    if (outcome.newsMessages)
        outcome.newsMessages->clear();
    if (outcome.newsPriorities)
        outcome.newsPriorities->clear();
}

EventNode EffectConverter::TreeFromParamString(const std::optional<ParameterisedString>& text, const QString& label) {
    const QString value = text ? text->text.value_or(QString()) : QString();
    return EventNode(QStringLiteral("parameter.string"), std::nullopt,
                     {EventNode(QStringLiteral("literal"), value, {}, QStringLiteral("text"))}, label);
}

ParameterisedString EffectConverter::ParamStringFromTree(const EventNode* node,
                                                         const std::optional<ParameterisedString>& base) {
    // Starting from a copy of `base` carries over its parameters and flags; without a base the
    // string starts empty. A null `node` blanks the text but still keeps the rest.
    ParameterisedString text = base ? *base : ParameterisedString(QString());
    const EventNode* literal = node ? node->Find(u"text", true) : nullptr;
    text.text = literal ? literal->Data.value_or(QString()) : QString();
    return text;
}
