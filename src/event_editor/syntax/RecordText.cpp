#include "event_editor/syntax/RecordText.h"

#include "event_editor/syntax/Operators.h"
#include "platform/Numbers.h"

#include <QStringList>

namespace recordtext {
namespace {
QString Argument(const BaseArgument& argument) {
    if (const auto* literal = std::get_if<LiteralVal>(&argument))
        return literal->val.value_or(QString());
    if (const auto* random = std::get_if<RandomVal>(&argument))
        return u"random(" + numbers::FormatFloat(random->min) + u", " + numbers::FormatFloat(random->max) + u')';
    if (const auto* field = std::get_if<FieldVal>(&argument))
        return field->fieldName.value_or(QString());
    if (const auto* event = std::get_if<EventVal>(&argument))
        return (event->triggered ? u"fired " : u"not fired ") + event->eventID.value_or(QString());
    if (const auto* tech = std::get_if<TechVal>(&argument))
        return (tech->triggered ? u"evolved " : u"not evolved ") + tech->techID.value_or(QString());
    return {};
}

QString Scope(EMapOp map, EMapOp sum) {
    QStringList parts;
    if (map != EMapOp::SELF)
        parts << u"map " + enums::Text(map);
    if (sum != EMapOp::SELF)
        parts << u"sum " + enums::Text(sum);
    return parts.isEmpty() ? QString() : u" [" + parts.join(u", ") + u']';
}
} // namespace

QString Condition(const ParameterCondition& condition) {
    QStringList parts;
    if (condition.fieldName) {
        QString leaf = *condition.fieldName;
        if (const auto symbol = operators::ComparisonSymbol(condition.comparison))
            leaf += u' ' + *symbol + u' ' + condition.val.value_or(QString());
        parts << leaf;
    }
    if (condition.arguments)
        for (const auto& argument : *condition.arguments)
            parts << Argument(argument);
    if (condition.parameterConditions && !condition.parameterConditions->empty()) {
        QStringList children;
        for (const auto& child : *condition.parameterConditions)
            children << Condition(child);
        parts << enums::Text(condition.combinationOperation).toLower() + u'(' + children.join(u", ") + u')';
    }
    return parts.join(u"; ") + Scope(condition.mapOperation, condition.sumOperation);
}

QString Effect(const ParameterEffect& effect) {
    QString text = effect.fieldName.value_or(QString()) + u' ' + operators::AssignmentSymbol(effect.op);
    if (effect.val)
        text += u' ' + *effect.val;
    if (effect.random)
        text += u" random(" + numbers::FormatFloat(effect.random->min) + u", " +
                numbers::FormatFloat(effect.random->max) + u')';
    if (effect.field)
        text += u' ' + effect.field->fieldName.value_or(QString());
    if (effect.effects && !effect.effects->empty()) {
        QStringList nested;
        for (const auto& child : *effect.effects)
            nested << Effect(child);
        text += u" {" + nested.join(u"; ") + u'}';
    }
    return text + Scope(effect.mapOperation, EMapOp::SELF);
}

QString Outcome(const EventOutcome& outcome) {
    QString text = enums::Text(outcome.logicalOp).toLower();
    if (outcome.logicalOp == ELogicalOp::NONE)
        text += u" (chance " + numbers::FormatInt(outcome.chance) + u')';
    if (outcome.popupTitle && outcome.popupTitle->text && !outcome.popupTitle->text->isEmpty())
        text += u": " + *outcome.popupTitle->text;
    return text;
}
} // namespace recordtext
