/*
 * Rewrites event conditions and effects in place, with the variable catalogue deciding which
 * records qualify. Mend collects two sets of catalogue keys once, then walks each event: its own
 * three conditions first, then the conditions and effects of its outcomes. Conditions and effects
 * can nest, so both walkers recurse. Absent blocks and lists are passed over, and a value changes
 * only when its text and its variable both match, so a second run alters nothing.
 */
#include "document/labs/OldEventValues.h"
#include "document/labs/EventVariable.h"

#include <QSet>

namespace oldeventvalues {
namespace {
// Catalogue variables by member and target, and by member alone for a record written without a target.
struct Variables {
    QSet<QString> noValue;
    QSet<QString> numberFlags;

    // A record matches by "member/target". One whose target is SELF also matches by the bare
    // member, which Catalogue stores for a variable of whatever target, because SELF is also what
    // a record without a target carries.
    static bool Names(const QSet<QString>& set, const std::optional<QString>& field, EReflectionTarget target) {
        return field && (set.contains(*field + u'/' + enums::Text(target)) ||
                         (target == EReflectionTarget::SELF && set.contains(*field)));
    }
};

Variables Catalogue() {
    Variables found;
    for (const auto& variable : EventVariableCatalogue::Sorted()) {
        const QStringList keys{variable->CamelCaseID() + u'/' + enums::Text(variable->ReflectionTarget()),
                               variable->CamelCaseID()};
        if (variable->outcomeNoExpression == u"1")
            found.noValue.unite(QSet<QString>(keys.begin(), keys.end()));
        // Both tests are needed: a variable shown as a bool but typed as a number goes in, while
        // one that is not a number keeps its true or false text.
        if (variable->appearance != u"bool")
            continue;
        if (const auto type = variable->Type(); type && type->IsNumber())
            found.numberFlags.unite(QSet<QString>(keys.begin(), keys.end()));
    }
    return found;
}

void MendConditions(std::optional<std::vector<ParameterCondition>>& conditions, const Variables& variables) {
    if (!conditions)
        return;
    for (auto& condition : *conditions) {
        // Nested conditions are mended before the checks below, since a group without a value of
        // its own is skipped by them.
        MendConditions(condition.parameterConditions, variables);
        if (!condition.val || !Variables::Names(variables.numberFlags, condition.fieldName, condition.target))
            continue;
        if (condition.val->compare(u"true", Qt::CaseInsensitive) == 0)
            condition.val = QStringLiteral("1");
        else if (condition.val->compare(u"false", Qt::CaseInsensitive) == 0)
            condition.val = QStringLiteral("0");
    }
}

void MendEffects(std::optional<std::vector<ParameterEffect>>& effects, const Variables& variables) {
    if (!effects)
        return;
    for (auto& effect : *effects) {
        MendEffects(effect.effects, variables);
        if (effect.val == u"not set" && Variables::Names(variables.noValue, effect.fieldName, effect.target))
            effect.val = EventVariable::NoValueSetting();
    }
}

template <typename C>
void MendCondition(std::optional<C>& condition, const Variables& variables) {
    if (condition)
        MendConditions(condition->parameterConditions, variables);
}

void MendEvent(GameEvent& event, const Variables& variables) {
    MendCondition(event.diseaseCondition, variables);
    MendCondition(event.countryCondition, variables);
    MendCondition(event.localCondition, variables);
    if (!event.eventOutcomes)
        return;
    for (auto& outcome : *event.eventOutcomes) {
        MendCondition(outcome.diseaseCondition, variables);
        MendCondition(outcome.countryCondition, variables);
        MendCondition(outcome.localCondition, variables);
        if (outcome.diseaseEffect)
            MendEffects(outcome.diseaseEffect->parameterEffects, variables);
        if (outcome.countryEffect)
            MendEffects(outcome.countryEffect->parameterEffects, variables);
        if (outcome.localEffect)
            MendEffects(outcome.localEffect->parameterEffects, variables);
    }
}
} // namespace

void Mend(const std::vector<std::shared_ptr<GameEvent>>& events) {
    if (events.empty())
        return;
    const Variables variables = Catalogue();
    for (const auto& event : events)
        MendEvent(*event, variables);
}
} // namespace oldeventvalues
