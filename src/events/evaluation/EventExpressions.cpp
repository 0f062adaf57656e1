/*
 * Evaluates the condition trees and the value arithmetic of events against model objects.
 * CheckParameters and GetDoubleOperand call each other down a tree: the first combines a list of
 * nodes, the second turns one node into a number, and plain field comparisons end in
 * ResolveCondition. There the member's value and a target, which is drawn, read from another field
 * or converted from a literal, meet in Compare. While a node visits other diseases, the current
 * disease and local disease are swapped and must be put back afterwards. Two caches keyed by node
 * address link the steps, so a node must not move or change while its entry is in use.
 */
#include "events/LiteralNumber.h"
#include "events/evaluation/EvaluationText.h"
#include "events/evaluation/EventEvaluator.h"
#include "model/Country.h"
#include "model/Disease.h"
#include "model/LocalDisease.h"
#include "model/ModelUtils.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <cmath>
#include <limits>

// The values of an event's conditions and effects: operands, comparisons, operations and conversions.

using namespace evaluation;

namespace {
// Gives -1, 0 or 1 for two values holding the same alternative. The result means something only
// when `ok` is true; a failed comparison also returns 0, which would otherwise read as equal.
int Compare(const ModelValue& a, const ModelValue& b, bool* ok) {
    *ok = a.index() == b.index();
    // The std::get calls below rely on this check, as they throw if `b` holds another alternative.
    // Nothing is converted here: an int 3 and a float 3 do not compare, so callers must bring both
    // sides to one type first.
    if (!*ok)
        return 0;
    const auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (const auto* v = std::get_if<std::int32_t>(&a))
        return order(*v, std::get<std::int32_t>(b));
    if (const auto* v = std::get_if<std::int64_t>(&a))
        return order(*v, std::get<std::int64_t>(b));
    if (const auto* v = std::get_if<float>(&a))
        return order(*v, std::get<float>(b));
    if (const auto* v = std::get_if<double>(&a))
        return order(*v, std::get<double>(b));
    // Flags are ordered as numbers, so false sorts before true.
    if (const auto* v = std::get_if<bool>(&a))
        return order(int(*v), int(std::get<bool>(b)));
    if (const auto* v = std::get_if<QString>(&a))
        return order(QString::compare(*v, std::get<QString>(b), Qt::CaseSensitive), 0);
    if (const auto* v = std::get_if<EnumValue>(&a)) {
        // Two enum values compare by number, but only within one enum type; with different types
        // the number is still returned while `ok` turns false.
        const auto& w = std::get<EnumValue>(b);
        *ok = *v->type == *w.type;
        return order(v->value, w.value);
    }
    *ok = false; // references and records have no order
    return 0;
}

// `a` and `b` combined by one of the four arithmetic operators in R's precision; a division by 0 gives 0.
template <typename R>
R Arithmetic(EOperator op, R a, R b) {
    // ApplyOperation lets through only the four arithmetic operators, so the default branch stands
    // for division.
    switch (op) {
    case EOperator::PLUS:
        return a + b;
    case EOperator::MINUS:
        return a - b;
    case EOperator::TIMES:
        return a * b;
    default:
        return b == 0 ? R(0) : a / b;
    }
}

std::optional<std::int32_t> DoubleToInt(double d) {
    // Casting a double outside the target range is undefined behaviour, so NaN and out-of-range
    // values are turned away first. Both int limits are exact as doubles and are allowed.
    if (std::isnan(d) || d < -2147483648.0 || d > 2147483647.0)
        return std::nullopt;
    return static_cast<std::int32_t>(d);
}

std::optional<std::int64_t> DoubleToLong(double d) {
    // The upper bound is excluded, unlike in DoubleToInt: the largest 64-bit integer has no exact
    // double, and the nearest one, 2^63, no longer fits.
    if (std::isnan(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return std::nullopt;
    // The cast drops the fraction, so 3.5 becomes 3 and -3.5 becomes -3; callers that want
    // rounding do it before the call.
    return static_cast<std::int64_t>(d);
}
} // namespace

// The result depends on `parent`: arithmetic, MIN and MAX give a number, while comparisons and
// logical groups give 1 or 0. Callers that need a truth value test for a result other than 0.
double EventEvaluator::CheckParameters(const std::optional<std::vector<ParameterCondition>>& conditions,
                                       ModelObject* ob, bool test, ECombinationOp parent) {
    const QString name = Name();
    if (currentEvent && currentEvent->debug)
        Debug(QStringLiteral("[%1/%2] %3 EVALUATE: %4 PARENT: %5 D: %6 C: %7 LD: %8")
                  .arg(numbers::FormatInt(world.DiseaseTurn()), numbers::FormatInt(world.eventTurn), name,
                       numbers::FormatInt(conditions ? qint64(conditions->size()) : 0), enums::Text(parent),
                       currentDisease ? currentDisease->name : QStringLiteral("NULL"),
                       currentCountry ? currentCountry->id() : QStringLiteral("none"),
                       numbers::FormatInt(currentLocal ? currentLocal->diseaseID() : -1)));
    const std::size_t count = conditions ? conditions->size() : 0;
    switch (parent) {
    case ECombinationOp::PLUS:
    case ECombinationOp::MINUS:
    case ECombinationOp::MULTIPLY:
    case ECombinationOp::DIVIDE: {
        if (count == 0)
            return 0;
        // Operands are folded from left to right, starting with the first: MINUS over 10, 3 and 2
        // gives 5, and DIVIDE over 12, 3 and 2 gives 2. A divisor of 0 ends the whole group with
        // 0, and the remaining operands are not evaluated.
        double result = GetDoubleOperand(*conditions, ob, test, 0);
        for (std::size_t i = 1; i < count; ++i) {
            const double operand = GetDoubleOperand(*conditions, ob, test, i);
            if (parent == ECombinationOp::PLUS)
                result += operand;
            else if (parent == ECombinationOp::MINUS)
                result -= operand;
            else if (parent == ECombinationOp::MULTIPLY)
                result *= operand;
            else if (operand == 0)
                return 0;
            else
                result /= operand;
        }
        return result;
    }
    case ECombinationOp::MIN:
    case ECombinationOp::MAX: {
        if (count == 0)
            return 0;
        double result = GetDoubleOperand(*conditions, ob, test, 0);
        for (std::size_t i = 1; i < count; ++i) {
            const double operand = GetDoubleOperand(*conditions, ob, test, i);
            result = parent == ECombinationOp::MIN ? std::min(result, operand) : std::max(result, operand);
        }
        return result;
    }
    case ECombinationOp::LESS_THAN:
    case ECombinationOp::GREATER_THAN:
    case ECombinationOp::LESS_THAN_OR_EQUAL:
    case ECombinationOp::GREATER_THAN_OR_EQUAL:
    case ECombinationOp::NOT_EQUAL:
    case ECombinationOp::EQUALS: {
        // A relation has a left and a right side, so any other number of nodes is logged and
        // counts as not holding, even for NOT_EQUAL.
        if (count != 2) {
            Error(name + ": CheckParameters had a " + enums::Text(parent) + " with " +
                  numbers::FormatInt(qint64(count)) + " conditions, needs exactly 2");
            return 0;
        }
        const double a = GetDoubleOperand(*conditions, ob, test, 0);
        const double b = GetDoubleOperand(*conditions, ob, test, 1);
        bool holds = false;
        switch (parent) {
        case ECombinationOp::LESS_THAN:
            holds = a < b;
            break;
        case ECombinationOp::GREATER_THAN:
            holds = a > b;
            break;
        case ECombinationOp::LESS_THAN_OR_EQUAL:
            holds = a <= b;
            break;
        case ECombinationOp::GREATER_THAN_OR_EQUAL:
            holds = a >= b;
            break;
        case ECombinationOp::NOT_EQUAL:
            holds = a != b;
            break;
        // EQUALS is exact on doubles: a PLUS group of 0.1 and 0.2 does not equal a literal 0.3.
        default:
            holds = a == b;
            break;
        }
        return holds ? 1 : 0;
    }
    default:
        break;
    }

    // A group with no operator starts a test run afresh, so that a random draw left over from an
    // earlier tree cannot make its first node pass.
    if (parent == ECombinationOp::NONE && test)
        testRandomEncountered = false;
    // An absent list sets no requirement and holds, whereas a list that is present but empty does
    // not hold.
    if (!conditions)
        return 1;
    if (conditions->empty())
        return 0;
    for (const auto& node : *conditions) {
        // Must come before ResolveCondition, which only searches memberCache for this node and
        // reports a missing field if it finds no entry.
        TryCacheLookupData(node, ob);
        bool value = false;
        // A node with children is a nested group; one without children, or with an empty list, is
        // a plain condition.
        if (node.parameterConditions && !node.parameterConditions->empty()) {
            Disease* savedDisease = currentDisease;
            LocalDisease* savedLocal = currentLocal;
            // Picks the object on the visited disease that matches the kind of `ob`: the disease
            // itself, its local disease, or the current country for anything else. The children
            // thus look up their fields on the same class as before.
            const auto nodeObject = [&](Disease* visited) -> ModelObject* {
                if (dynamic_cast<Disease*>(ob))
                    return visited;
                if (dynamic_cast<LocalDisease*>(ob))
                    return LocalOf(visited);
                return currentCountry;
            };
            // Makes `d` current before the children run, because tech and event conditions read
            // currentDisease and not the object passed in. The local disease follows only when
            // there is a current country.
            const auto visit = [&](Disease* d) {
                currentDisease = d;
                if (currentCountry)
                    currentLocal = d->GetLocalDisease(currentCountry);
                return CheckParameters(node.parameterConditions, nodeObject(d), test, node.combinationOperation) != 0;
            };
            const int n = int(world.diseases.size());
            switch (node.mapOperation) {
            case EMapOp::SELF:
                value = CheckParameters(node.parameterConditions, ob, test, node.combinationOperation) != 0;
                break;
            case EMapOp::ALL:
            case EMapOp::ALL_OTHER:
                // Starts true and stops at the first disease that fails, so with no disease to
                // visit the node holds.
                value = true;
                for (Disease* d : world.diseases) {
                    if (node.mapOperation == EMapOp::ALL_OTHER && d == savedDisease)
                        continue;
                    if (!visit(d)) {
                        value = false;
                        break;
                    }
                }
                break;
            case EMapOp::ONE_OTHER:
            case EMapOp::ANY_ONE:
                value = false;
                for (int i = 0; i < n; ++i) {
                    // The search starts at a place that moves on each turn, so the same disease is
                    // not favoured every time. With 3 diseases on turn 7 the order is 1, 2, 0.
                    // Adding n keeps the index in range if the turn is negative: turn -1 starts at
                    // 2. With no diseases the loop body, and so the division by n, is never
                    // reached.
                    Disease* d = world.diseases[(world.DiseaseTurn() % n + n + i) % n];
                    if (node.mapOperation == EMapOp::ONE_OTHER && d == savedDisease)
                        continue;
                    if (visit(d)) {
                        value = true;
                        // Remembers the disease that matched under the node's reference name. A
                        // field operand with the same reference reads it later, so the recording
                        // node has to be evaluated first; a later match under that name replaces
                        // the entry.
                        if (node.mapReference && !node.mapReference->isEmpty())
                            diseaseMapReference.insert(*node.mapReference, d);
                        break;
                    }
                }
                break;
            default:
                value = false;
                break;
            }
            // The following nodes and the caller expect the disease they started with, whichever
            // one the search stopped at.
            currentDisease = savedDisease;
            currentLocal = savedLocal;
        } else {
            value = ResolveCondition(node, ob, false);
        }
        // In test mode a node that drew a random number counts as met, so chance does not hide the
        // conditions after it. The flag may have been set deep inside a nested comparison;
        // clearing it here lets the next node be judged on its own.
        if (test && testRandomEncountered) {
            value = true;
            testRandomEncountered = false;
        }
        // NOT is decided by the first node, as both outcomes return at once.
        if (parent == ECombinationOp::NOT)
            return value ? 0 : 1;
        // OR returns at the first node that holds. Operators other than OR and NOT that reach this
        // loop act as AND and return at the first node that fails.
        if (parent == ECombinationOp::OR) {
            if (value)
                return 1;
        } else if (!value) {
            return 0;
        }
    }
    return parent == ECombinationOp::OR ? 0 : 1;
}

// Turns one node into a number: a nested group is evaluated, otherwise the first argument is read.
// A position past the end, a value that cannot be read as a number, or a node with neither group
// nor arguments gives 0.
double EventEvaluator::GetDoubleOperand(const std::vector<ParameterCondition>& conditions, ModelObject* ob, bool test,
                                        std::size_t position) {
    const QString name = Name();
    if (position >= conditions.size())
        return 0;
    const ParameterCondition& node = conditions[position];
    ModelObject* object = TargetObject(node.target, ob, true);
    if (node.parameterConditions) {
        if (node.sumOperation == EMapOp::SELF)
            return CheckParameters(node.parameterConditions, object, test, node.combinationOperation);
        Debug(name + " SUM OP: " + enums::Text(node.sumOperation));
        // Without an operator CheckParameters would return a truth value of 0 or 1, so a missing
        // one becomes PLUS to give an amount that can be summed.
        const ECombinationOp operation =
            node.combinationOperation == ECombinationOp::NONE ? ECombinationOp::PLUS : node.combinationOperation;
        Disease* savedDisease = currentDisease;
        LocalDisease* savedLocal = currentLocal;
        const auto nodeObject = [&](Disease* visited) -> ModelObject* {
            if (dynamic_cast<Disease*>(object))
                return visited;
            if (dynamic_cast<LocalDisease*>(object))
                return LocalOf(visited);
            return currentCountry;
        };
        const auto enter = [&](Disease* d) {
            currentDisease = d;
            if (currentCountry)
                currentLocal = d->GetLocalDisease(currentCountry);
        };
        // Stays 0 if no disease is visited or if the sum operation matches neither branch.
        double result = 0;
        const int n = int(world.diseases.size());
        if (node.sumOperation == EMapOp::ALL || node.mapOperation == EMapOp::ALL_OTHER) {
            for (Disease* d : world.diseases) {
                if (node.mapOperation == EMapOp::ALL_OTHER && d == savedDisease)
                    continue;
                enter(d);
                result += CheckParameters(node.parameterConditions, nodeObject(d), test, operation);
            }
            Debug(name + " - SUM ALL: " + numbers::FormatFloat(result, 15));
        } else if (node.sumOperation == EMapOp::ONE_OTHER || node.sumOperation == EMapOp::ANY_ONE) {
            // Uses the same turn-based starting place as the search in CheckParameters, but asks
            // for no match: the first disease not skipped supplies the result and ends the loop.
            for (int i = 0; i < n; ++i) {
                Disease* d = world.diseases[(world.DiseaseTurn() % n + n + i) % n];
                if (node.mapOperation == EMapOp::ONE_OTHER && d == savedDisease)
                    continue;
                enter(d);
                result = CheckParameters(node.parameterConditions, nodeObject(d), test, operation);
                if (node.mapReference && !node.mapReference->isEmpty()) {
                    diseaseMapReference.insert(*node.mapReference, d);
                    qCInfo(logEvents).noquote() << "TARGET FOR: " + *node.mapReference + " is " + d->name;
                }
                break;
            }
            Debug(name + " - SUM ONE: " + numbers::FormatFloat(result, 15));
        }
        currentDisease = savedDisease;
        currentLocal = savedLocal;
        return result;
    }
    if (node.arguments && !node.arguments->empty()) {
        const auto& arguments = *node.arguments;
        if (arguments.size() > 1)
            qCWarning(logEvents).noquote() << name +
                                                  " has multiple arguments inside a parameter condition - only first "
                                                  "is used: " +
                                                  node.ToXMLString() +
                                                  " CONDITION: " + numbers::FormatInt(qint64(position));
        const BaseArgument& first = arguments.front();
        if (const auto* random = std::get_if<RandomVal>(&first)) {
            const auto value = GetRandom(*random);
            return value ? LooseDouble(*value).value_or(0) : 0;
        }
        // A field argument may name a disease recorded earlier by a map operation. That disease is
        // made current while the field is read and the old one is restored straight after; an
        // unknown reference leaves the current disease in place.
        if (const auto* field = std::get_if<FieldVal>(&first)) {
            Disease* savedDisease = currentDisease;
            LocalDisease* savedLocal = currentLocal;
            bool referenced = false;
            if (field->reference && !field->reference->isEmpty()) {
                if (Disease* d = diseaseMapReference.value(*field->reference)) {
                    currentDisease = d;
                    currentLocal = LocalOf(d);
                    referenced = true;
                }
            }
            ModelObject* read = object;
            if (field->target != EReflectionTarget::SELF) {
                read = TargetObject(field->target, object, true);
            } else if (referenced) {
                // `object` was found before the swap and still belongs to the old disease, so it
                // is exchanged for the same kind of object on the referenced one. Other kinds,
                // such as a country, stay as they are.
                if (dynamic_cast<Disease*>(object))
                    read = currentDisease;
                else if (dynamic_cast<LocalDisease*>(object))
                    read = currentLocal;
            }
            // Asking for a double keeps fractions in the field's own arithmetic: an int member of
            // 5 TIMES 1.5 gives 7.5 here, but 10 when the output type is int.
            const auto value = GetOtherField(*field, read, mt::Double::info);
            currentDisease = savedDisease;
            currentLocal = savedLocal;
            return value ? LooseDouble(*value).value_or(0) : 0;
        }
        if (const auto* literal = std::get_if<LiteralVal>(&first))
            return CustomDoubleParse(Str(literal->val));
        // A tech argument is worth 1 when its evolved state equals `triggered` and 0 otherwise, so
        // such operands can be added up to count techs.
        if (const auto* tech = std::get_if<TechVal>(&first))
            return (currentDisease && currentDisease->IsTechEvolved(Str(tech->techID))) == tech->triggered ? 1 : 0;
        return 0;
    }
    qCInfo(logEvents) << "GetDoubleOperand - failed to parse argument";
    return 0;
}

// Tries the kinds of condition in order: tech, then event, then field comparison. A missing
// object, an unreadable field or values that cannot be compared make the condition false, also for
// NOT_EQUAL.
bool EventEvaluator::ResolveCondition(const ParameterCondition& cond, ModelObject* ob, bool) {
    const QString name = Name();
    ModelObject* object = TargetObject(cond.target, ob, true);
    if (!object)
        return false;
    // The state is compared with `triggered`, so a condition with `triggered` false holds while
    // the tech is not evolved, and also when there is no current disease.
    if (const TechVal* tech = cond.techTrigger())
        return (currentDisease && currentDisease->IsTechEvolved(Str(tech->techID))) == tech->triggered;
    if (const EventVal* event = cond.eventTrigger()) {
        // An event counts as fired only for the current disease's id; a firing for another disease
        // does not satisfy this.
        const auto it = world.firedEvents.find(Str(event->eventID));
        const bool fired =
            it != world.firedEvents.end() && currentDisease && it->second.count(currentDisease->id()) > 0;
        return fired == event->triggered;
    }
    const auto cached = memberCache.find(&cond);
    if (cached == memberCache.end()) {
        Error(name + " CONDITION: " + ObjectText(object) + " does not have field named: " + Str(cond.fieldName));
        return false;
    }
    const MemberHandle& member = cached->second;
    QString failure;
    auto current = member.Get(*object, &failure);
    if (!current) {
        Error(name + " CONDITION: " + ObjectText(object) + " does not have field named: " + Str(cond.fieldName) + " (" +
              failure + ")");
        return false;
    }
    // A missing text counts as empty so that it can still be compared; for other types a missing
    // value is an error.
    if (member.type().kind == ValueKind::String && modelvalue::IsAbsent(*current))
        current = ModelValue(QStringLiteral(""));
    if (modelvalue::IsAbsent(*current)) {
        Error(name + " field: " + MemberText(member, MemberKind::Field) +
              " prop: " + MemberText(member, MemberKind::Property) + " on " + ObjectText(object) + " is null");
        return false;
    }
    const auto fail = [&](const ModelValue* target, const QString& why) {
        Error(name + " - Error comparing " + Str(cond.fieldName) + " on " + ObjectText(object) + " to '" +
              Str(cond.val) + "' " + modelvalue::Text(*current) + " " + enums::Text(cond.comparison) + " " +
              (target ? modelvalue::Text(*target) : QStringLiteral("null")) + "\n" + why);
        return false;
    };
    std::optional<ModelValue> target;
    // Random draws and field reads are taken anew on each call, since they can change. Only a
    // literal is looked up in the cache, and converted on its first use.
    if (const RandomVal* random = cond.random()) {
        target = GetRandom(*random);
    } else if (const FieldVal* field = cond.field()) {
        target = GetOtherField(*field, object, member.type());
    } else if (auto it = targetCache.find(&cond); it != targetCache.end()) {
        target = it->second;
    } else {
        QString why;
        // Converting to the member's own type gives both sides the same alternative, as Compare
        // requires.
        target = ConvertTo(ModelValue(Str(cond.val)), member.type(), &why);
        if (!target)
            return fail(nullptr, why);
        // Only a successful conversion is stored, so a literal that cannot be converted is tried
        // and logged again on each evaluation.
        targetCache.emplace(&cond, *target);
    }
    if (!target)
        return fail(nullptr, QStringLiteral("no value to compare with"));
    bool ok = false;
    const int order = Compare(*current, *target, &ok);
    if (!ok)
        return fail(&*target, QStringLiteral("values of different types cannot be compared"));
    switch (cond.comparison) {
    case EComparison::EQUALS:
        return order == 0;
    case EComparison::LESS_THAN:
        return order < 0;
    case EComparison::GREATER_THAN:
        return order > 0;
    case EComparison::LESS_THAN_OR_EQUAL:
        return order <= 0;
    case EComparison::GREATER_THAN_OR_EQUAL:
        return order >= 0;
    case EComparison::NOT_EQUAL:
        return order != 0;
    default:
        Error(name + " effect on " + ObjectText(object) + " field: " + Str(cond.fieldName) +
              ": Unsupported comparison: " + enums::Text(cond.comparison));
        return false;
    }
}

std::optional<ModelValue> EventEvaluator::GetRandom(const RandomVal& r) {
    // Tells CheckParameters that chance took part in the current node. It is set on each draw, in
    // normal runs too, but is read only in test mode.
    testRandomEncountered = true;
    if (r.isFloat)
        return ModelValue(ModelUtils::FloatRand(r.min, r.max));
    return ModelValue(std::int32_t(ModelUtils::IntRand(ModelUtils::TruncToInt(r.min), ModelUtils::TruncToInt(r.max))));
}

// Reads a field and optionally combines it with a literal, or with random draws and further
// fields. `outputType` sets the arithmetic used; with nothing to combine, the member's value is
// returned as stored, without conversion to that type.
std::optional<ModelValue> EventEvaluator::GetOtherField(const FieldVal& field, ModelObject* ob,
                                                        const TypeInfo& outputType) {
    const QString name = Name();
    ModelObject* object = TargetObject(field.target, ob, true);
    const MemberHandle* member = object ? LookUp(&field, object->Class(), Str(field.fieldName)) : nullptr;
    if (!member) {
        Error(name + " comparison field " + Str(field.fieldName) + " on " + ObjectText(object) + " not found");
        return std::nullopt;
    }
    QString failure;
    auto start = member->Get(*object, &failure);
    if (!start) {
        Error(name + " comparison field " + Str(field.fieldName) + " on " + ObjectText(object) + " not found (" +
              failure + ")");
        return std::nullopt;
    }
    // An absent value is logged but not refused here, so the steps below and the caller still have
    // to deal with it.
    if (modelvalue::IsAbsent(*start))
        Error(name + " Comparison field value for " + Str(field.fieldName) + " on " + ObjectText(object) + " is null");
    // A literal operand takes precedence: the method returns from this block, and any random draws
    // and nested fields are ignored.
    if (field.val) {
        if (field.op == EOperator::SET) {
            Error(name + " Cannot use SET on a comparison field: " + Str(field.fieldName));
            return std::nullopt;
        }
        // An error text does not always mean there is no result: for an unsupported operator
        // ApplyOperation may return the start value along with a message.
        QString error;
        auto result = ApplyOperation(*start, field.op, ModelValue(*field.val), outputType, &error);
        if (!error.isEmpty())
            Error(error);
        return result;
    }
    ModelValue value = *start;
    // Each change is applied to the running value with the same operator: a start of 10 with PLUS,
    // a draw of 3 and a nested field of 4 gives 17. A nested field that could not be read is
    // skipped, while a failed operation resets the running value to a default ModelValue.
    const auto combine = [&](const std::optional<ModelValue>& change) {
        if (!change)
            return;
        QString error;
        auto result = ApplyOperation(value, field.op, *change, outputType, &error);
        if (!error.isEmpty())
            Error(error);
        value = result.value_or(ModelValue{});
    };
    if (field.randoms)
        for (const auto& r : *field.randoms)
            combine(GetRandom(r));
    // Nested fields start from the object this field was read on, not from the one passed in, so
    // their targets are relative to it.
    if (field.fields)
        for (const auto& f : *field.fields)
            combine(GetOtherField(f, object, outputType));
    return value;
}

// The output type picks the rules. Int and Long need a start value of exactly that type, while
// Float and Double take a start that LooseDouble can read. `error` may be null and is written only
// when there is something to report.
std::optional<ModelValue> EventEvaluator::ApplyOperation(const ModelValue& start, EOperator op,
                                                         const ModelValue& change, const TypeInfo& outputType,
                                                         QString* error) {
    const auto failWith = [&](const QString& why) -> std::optional<ModelValue> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const bool arithmetic =
        op == EOperator::PLUS || op == EOperator::MINUS || op == EOperator::TIMES || op == EOperator::DIVIDED_BY;
    const QString opName = enums::Text(op);
    switch (outputType.kind) {
    case ValueKind::Int: {
        const auto* s = std::get_if<std::int32_t>(&start);
        if (!s)
            return failWith("Unable to use: " + opName + " on a start value of type other than int");
        // The start value is handed back with the message, so a caller that goes on leaves the
        // number unchanged.
        if (!arithmetic) {
            if (error)
                *error = "Unsupported operator: " + opName;
            return start;
        }
        const auto d = LooseDouble(change);
        // The change is rounded before it is used, not the result. In the default rounding mode
        // halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4. TIMES 0.5 therefore gives
        // 0, and TIMES 1.5 doubles the value.
        const auto c = d ? DoubleToInt(std::nearbyint(*d)) : std::nullopt;
        if (!c)
            return failWith("Unable to convert '" + modelvalue::Text(change) + "' to int");
        // Signed overflow is undefined behaviour, so the sums are done unsigned and wrap round:
        // 2147483647 plus 1 gives -2147483648.
        const std::uint32_t a = std::uint32_t(*s), b = std::uint32_t(*c);
        switch (op) {
        case EOperator::PLUS:
            return ModelValue(std::int32_t(a + b));
        case EOperator::MINUS:
            return ModelValue(std::int32_t(a - b));
        case EOperator::TIMES:
            return ModelValue(std::int32_t(a * b));
        default:
            if (*c == 0)
                return ModelValue(std::int32_t(0));
            // The one quotient that does not fit: the lowest int divided by -1 would be one above
            // the highest int, and the division itself would be undefined.
            if (*s == std::numeric_limits<std::int32_t>::min() && *c == -1)
                return failWith(QStringLiteral("the result is out of range"));
            return ModelValue(std::int32_t(*s / *c));
        }
    }
    case ValueKind::Float:
    case ValueKind::Double: {
        const bool single = outputType.kind == ValueKind::Float;
        if (!arithmetic) {
            if (error)
                *error = "Unsupported operator: " + opName;
            return start;
        }
        const auto s = LooseDouble(start);
        const auto c = LooseDouble(change);
        if (!s || !c)
            return failWith("Unable to convert '" + modelvalue::Text(s ? change : start) + "' to a number");
        // Both operands are narrowed before the operation, so a float member is worked out in
        // float precision throughout.
        if (single)
            return ModelValue(Arithmetic(op, float(*s), float(*c)));
        return ModelValue(Arithmetic(op, *s, *c));
    }
    case ValueKind::Long: {
        const auto* s = std::get_if<std::int64_t>(&start);
        if (!s)
            return failWith("Unable to use: " + opName + " on a start value of type other than long");
        if (!arithmetic) {
            if (error)
                *error = "Unsupported operator: " + opName;
            return start;
        }
        const auto c = LooseDouble(change);
        if (!c)
            return failWith("Unable to convert '" + modelvalue::Text(change) + "' to a number");
        // Unlike for Int, the change keeps its fraction and the result is cut: 5 TIMES 1.5 is 7.5
        // and gives 7. Working in double also means that values beyond 2^53 may lose their last
        // digits.
        const auto result = DoubleToLong(Arithmetic(op, double(*s), *c));
        if (!result)
            return failWith("the result is out of range");
        return ModelValue(*result);
    }
    default:
        return failWith("Unable to use: " + opName + " on variable of type: " + TypeText(outputType));
    }
}

// The kind of `type` picks the rules, and text is treated more strictly than numbers.
// ResolveCondition uses this for the literals of its comparisons.
std::optional<ModelValue> EventEvaluator::ConvertTo(const ModelValue& value, const TypeInfo& type, QString* error) {
    const auto failWith = [&](const QString& why) -> std::optional<ModelValue> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QString text = modelvalue::Text(value);
    const auto* asText = std::get_if<QString>(&value);
    switch (type.kind) {
    case ValueKind::Int:
    case ValueKind::Long: {
        std::optional<double> d;
        // Text goes through the integer parser and is not rounded, whereas a numeric value is: a
        // double 2.6 becomes 3.
        if (asText) {
            if (type.kind == ValueKind::Int) {
                if (auto i = numbers::ParseInt(asText->trimmed()))
                    return ModelValue(std::int32_t(*i));
            } else if (auto l = numbers::ParseLong(asText->trimmed())) {
                return ModelValue(std::int64_t(*l));
            }
            return failWith("'" + *asText + "' is not a whole number");
        }
        d = LooseDouble(value);
        if (!d)
            return failWith("Unable to convert " + text);
        const double rounded = std::nearbyint(*d);
        if (type.kind == ValueKind::Int) {
            if (auto i = DoubleToInt(rounded))
                return ModelValue(*i);
        } else if (auto l = DoubleToLong(rounded)) {
            return ModelValue(*l);
        }
        return failWith(text + " is out of range");
    }
    case ValueKind::Float:
    case ValueKind::Double: {
        const auto d = asText ? numbers::ParseDouble(asText->trimmed()) : LooseDouble(value);
        if (!d)
            return failWith("'" + text + "' is not a number");
        if (type.kind == ValueKind::Float)
            return ModelValue(float(*d));
        return ModelValue(*d);
    }
    case ValueKind::Bool: {
        // Text must spell true or false, in any case, so the text "1" is refused; a numeric value
        // is true when it is not 0.
        if (asText) {
            const QString t = asText->trimmed();
            if (t.compare("true", Qt::CaseInsensitive) == 0)
                return ModelValue(true);
            if (t.compare("false", Qt::CaseInsensitive) == 0)
                return ModelValue(false);
            return failWith("'" + *asText + "' is not a flag");
        }
        if (const auto* b = std::get_if<bool>(&value))
            return ModelValue(*b);
        if (const auto d = modelvalue::ToDouble(value))
            return ModelValue(*d != 0);
        return failWith("Unable to convert " + text + " to bool");
    }
    case ValueKind::String:
        // An absent value becomes a null string and not the text that would describe it.
        return ModelValue(modelvalue::IsAbsent(value) ? QString() : text);
    case ValueKind::Enumeration: {
        const QString name = asText ? asText->trimmed() : text;
        // Names are tried first and must match in case; the position in the name list becomes the
        // value.
        const int index = enums::FindName(type.enumNames, name, Qt::CaseSensitive);
        if (index >= 0)
            return ModelValue(EnumValue{&type, index});
        // A number is accepted in place of a name and is not checked against the list of names.
        // The result points to `type`, which must therefore outlive it, including copies held in
        // targetCache.
        if (auto number = numbers::ParseInt(name))
            return ModelValue(EnumValue{&type, *number});
        return failWith("'" + name + "' names no member");
    }
    default:
        return failWith("Unable to convert " + text + " to " + TypeText(type));
    }
}

double EventEvaluator::CustomPow(int num, int exp) {
    return literalnumber::Pow(num, exp);
}

// Literal operands in GetDoubleOperand come through here, not through ConvertTo. A malformed one
// becomes NaN, and with NaN every relation in CheckParameters is false except NOT_EQUAL.
double EventEvaluator::CustomDoubleParse(QStringView input) {
    return literalnumber::Parse(input);
}
