/*
 * Walks one event's conditions, effects and outcomes and replaces each reference equal to one
 * event name with another. Rename starts the walk, and a Renaming object carries both names and
 * the changed flag through it. Conditions and Effects call themselves for nested nodes, and every
 * path ends in the same string comparison, the one place that writes. The event's own name is left
 * as it is.
 */
#include "events/EventReferences.h"

namespace eventreferences {
namespace {
struct Renaming {
    // Both names are held by reference, so they must outlive the walk, and from must not be one of
    // the strings the walk rewrites, or the first match would change what is being searched for.
    const QString& from;
    const QString& to;
    bool changed = false;

    void Name(QString& name) {
        if (name == from) {
            name = to;
            changed = true;
        }
    }
    void Name(std::optional<QString>& name) {
        if (name)
            Name(*name);
    }
    void Names(std::optional<std::vector<QString>>& names) {
        if (names)
            for (QString& name : *names)
                Name(name);
    }
    void Conditions(std::optional<std::vector<ParameterCondition>>& conditions) {
        if (!conditions)
            return;
        for (ParameterCondition& condition : *conditions) {
            if (condition.arguments)
                for (BaseArgument& argument : *condition.arguments)
                    if (auto* event = std::get_if<EventVal>(&argument))
                        Name(event->eventID);
            Conditions(condition.parameterConditions);
        }
    }
    void Effects(std::optional<std::vector<ParameterEffect>>& effects) {
        if (!effects)
            return;
        for (ParameterEffect& effect : *effects) {
            Conditions(effect.parameters);
            Effects(effect.effects);
        }
    }
    // Overload resolution prefers this plain function to the template below, so a disease
    // condition also has its two event lists renamed. The template would compile for it too, but
    // would pass those lists over.
    void Condition(std::optional<DiseaseCondition>& condition) {
        if (!condition)
            return;
        Conditions(condition->parameterConditions);
        Names(condition->eventsFired);
        Names(condition->eventsNotFired);
    }
    template <typename C>
    void Condition(std::optional<C>& condition) {
        if (condition)
            Conditions(condition->parameterConditions);
    }
    template <typename E>
    void Effect(std::optional<E>& effect) {
        if (effect)
            Effects(effect->parameterEffects);
    }
};
} // namespace

bool Rename(GameEvent& event, const QString& from, const QString& to) {
    // Without this test a match would be replaced by itself and still be counted as a change.
    if (from == to)
        return false;
    Renaming renaming{from, to};
    renaming.Condition(event.diseaseCondition);
    renaming.Condition(event.countryCondition);
    renaming.Condition(event.localCondition);
    if (event.eventOutcomes)
        for (EventOutcome& outcome : *event.eventOutcomes) {
            renaming.Condition(outcome.diseaseCondition);
            renaming.Condition(outcome.countryCondition);
            renaming.Condition(outcome.localCondition);
            renaming.Effect(outcome.diseaseEffect);
            renaming.Effect(outcome.countryEffect);
            renaming.Effect(outcome.localEffect);
        }
    return renaming.changed;
}
} // namespace eventreferences
