#pragma once
#include "events/Arguments.h"

/// A node of a condition or arithmetic expression over event variables: a leaf compares a member with a value, an
/// inner node combines its children.
struct ParameterCondition {
    using EComparison = ::EComparison;
    using ECombinationOp = ::ECombinationOp;

    std::optional<std::vector<BaseArgument>> arguments;
    EReflectionTarget target = EReflectionTarget::SELF;
    std::optional<QString> fieldName;
    EComparison comparison = EComparison::NONE;
    ECombinationOp combinationOperation = ECombinationOp::NONE;
    EMapOp mapOperation = EMapOp::SELF;
    EMapOp sumOperation = EMapOp::SELF;
    std::optional<QString> mapReference;
    std::optional<QString> val;
    std::optional<std::vector<ParameterCondition>> parameterConditions;

    // The first argument of each kind, or null.
    const RandomVal* random() const { return First<RandomVal>(); }
    const FieldVal* field() const { return First<FieldVal>(); }
    const LiteralVal* literal() const { return First<LiteralVal>(); }
    const EventVal* eventTrigger() const { return First<EventVal>(); }
    const TechVal* techTrigger() const { return First<TechVal>(); }
    /// Replaces the first argument of the kind in place, or appends the value (making the list when absent).
    void SetEventTrigger(const EventVal& value) { Replace(value); }
    void SetTechTrigger(const TechVal& value) { Replace(value); }

    /// This node alone as a document with the root element ParameterCondition, for messages that quote it.
    QString ToXMLString() const;

private:
    template <typename A>
    const A* First() const {
        if (arguments)
            for (const auto& argument : *arguments)
                if (const auto* found = std::get_if<A>(&argument))
                    return found;
        return nullptr;
    }
    template <typename A>
    void Replace(const A& value) {
        if (!arguments)
            arguments.emplace();
        for (auto& argument : *arguments)
            if (std::holds_alternative<A>(argument)) {
                argument = value;
                return;
            }
        arguments->push_back(value);
    }
};
