/*
 * Converts expression trees into ParameterCondition records and back. TreeFromXML returns nothing
 * for a record that a tree cannot show in full, and otherwise attaches the record to the node it
 * builds. XMLFromTree depends on that attachment: it hands the record back untouched while the
 * node still matches it, and builds a new record only for a changed or new node. Both recurse
 * through the operands of an operator, so one edited operand leaves its siblings' records alone.
 * The number tests further up decide whether a random range is one of whole numbers or of floats.
 */
#include "event_editor/syntax/ExpressionConverter.h"

#include "event_editor/syntax/Operators.h"
#include "events/LiteralNumber.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {
QString TargetName(EReflectionTarget target) {
    return enums::Text(target);
}

// A tree has no place for a map or sum over diseases, so TreeFromXML tests this before anything
// else and refuses the record.
bool MapsOverDiseases(const ParameterCondition& condition) {
    return condition.mapOperation != EMapOp::SELF || condition.sumOperation != EMapOp::SELF ||
           condition.mapReference.has_value();
}

bool HasSubconditions(const ParameterCondition& condition) {
    return condition.parameterConditions && !condition.parameterConditions->empty();
}

std::size_t ArgumentCount(const ParameterCondition& condition) {
    return condition.arguments ? condition.arguments->size() : 0;
}

// A variable node carries only a name and a target, so a field with a value, randoms, nested
// fields, a reference or an operator other than SET would lose them in the tree.
bool PlainField(const FieldVal& field) {
    return !field.val && (!field.randoms || field.randoms->empty()) && (!field.fields || field.fields->empty()) &&
           field.op == EOperator::SET && !field.reference && field.fieldName && !field.fieldName->isEmpty();
}

// A bound as the number format writes it; a float bound that happens to be whole keeps ".0".
QString BoundText(float value, bool isFloat) {
    QString text = numbers::FormatFloat(value);
    // Without the added ".0" a float range from 0 to 2 would show as "0" and "2", and
    // RandomFromTree would read it back as a range of whole numbers. Infinities and NaN take no
    // suffix.
    if (isFloat && std::isfinite(value) && !text.contains(u'.') && !text.contains(u'E') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

// Looks a bound up by its label rather than its position. A missing node and an empty text are
// treated alike: both are logged and read as "0".
QString Bound(const EventNode& tree, QStringView label) {
    const EventNode* node = tree.Find(label);
    QString text = node ? node->Data.value_or(QString()) : QString();
    if (text.isEmpty()) {
        qCWarning(logEvents).noquote() << label.toString() + u"Value is empty in :" + tree.ToString() +
                                              u" defaulting to 0";
        text = QStringLiteral("0");
    }
    return text;
}

template <typename T>
const T* SourceOf(const EventNode& node) {
    // Gives null both for a node without a record and for a record of another kind.
    return node.Source ? std::get_if<T>(node.Source.get()) : nullptr;
}
} // namespace

// The labels are what RandomFromTree searches for, while ExpressionParser::Incomplete takes the
// bounds by position, so minimum has to stay in front of maximum.
EventNode ExpressionConverter::RandomTree(const QString& minimum, const QString& maximum) {
    return EventNode(QStringLiteral("function"), QStringLiteral("random"),
                     {EventNode(QStringLiteral("literal"), minimum, {}, QStringLiteral("minimum")),
                      EventNode(QStringLiteral("literal"), maximum, {}, QStringLiteral("maximum"))});
}

// The target travels in the label; XMLFromTree reads it back from there.
EventNode ExpressionConverter::VariableTree(const QString& name, EReflectionTarget target) {
    return EventNode(QStringLiteral("variable"), name, {}, TargetName(target));
}

bool ExpressionConverter::IsNumber(const QString& text) {
    return literalnumber::Readable(text);
}

// Looks for separators only: "5" is whole, while "5.0" and "5,0" are not, although their value is.
bool ExpressionConverter::IsWholeText(const QString& text) {
    return !text.contains(u'.') && !text.contains(u',');
}

bool ExpressionConverter::IsRangeBound(const QString& text) {
    if (!IsNumber(text))
        return false;
    // The file holds the float's shortest text, which must read as the number typed: 0.1 does, 16777217 and
    // 0.123456789 do not.
    const double value = literalnumber::Parse(text);
    char buffer[32];
    // to_chars writes no terminator, so the read back has to stop at written.ptr. The text is read
    // as a double because a float would round both sides alike and hide the lost digits.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, float(value));
    double read = 0;
    const auto parsed = std::from_chars(buffer, written.ptr, read);
    return written.ec == std::errc() && parsed.ec == std::errc() && read == value;
}

bool ExpressionConverter::IsHeldAsWholeRange(const QString& minimum, const QString& maximum) {
    // A range of two whole bounds is one of whole numbers.
    if (!IsWholeText(minimum) || !IsWholeText(maximum))
        return true;
    // Parses without checking, so both texts should have passed IsNumber. "1" with "3000000000"
    // gives false, while "1.0" with "3000000000" has already returned true as a float range.
    const auto held = [](const QString& text) {
        const double value = literalnumber::Parse(text);
        return value >= INT_MIN && value <= INT_MAX;
    };
    return held(minimum) && held(maximum);
}

RandomVal ExpressionConverter::RandomFromTree(const EventNode& tree) {
    const QString minimum = Bound(tree, u"minimum");
    const QString maximum = Bound(tree, u"maximum");
    RandomVal random;
    // One unreadable bound discards the other too; only the maximum and the float flag are set,
    // and the minimum keeps its default.
    if (!IsNumber(minimum) || !IsNumber(maximum)) {
        random.isFloat = true;
        random.max = 1;
        return random;
    }
    // Bounds are read as a literal is, so that "1,5" is the same number in a range as in a comparison.
    const double low = literalnumber::Parse(minimum);
    const double high = literalnumber::Parse(maximum);
    const auto whole = [](const QString& text, double value) {
        return IsWholeText(text) && value >= INT_MIN && value <= INT_MAX;
    };
    // One bound that is not whole makes the range a float range: "0" and "2000" stay whole, "0"
    // and "1.5" do not. A whole text beyond an int, such as "3000000000", also counts as float
    // here.
    random.isFloat = !whole(minimum, low) || !whole(maximum, high);
    random.min = static_cast<float>(low);
    random.max = static_cast<float>(high);
    return random;
}

EventNode ExpressionConverter::TreeFromRandom(const RandomVal& random) {
    return RandomTree(BoundText(random.min, random.isFloat), BoundText(random.max, random.isFloat));
}

ParameterCondition ExpressionConverter::XMLFromTree(const EventNode& tree, const SyntaxContext& context) {
    if (const auto* source = SourceOf<ParameterCondition>(tree)) {
        // A preserved node is returned before any comparison, since its content lives in the
        // record alone.
        if (tree.IsPreserved())
            return *source;
        // Converting the record again shows whether the node was edited since it was read. If not,
        // the record goes back as it is, with whatever details the tree does not show. When only
        // one operand of an operator changed, the operator is rebuilt, but the recursion below
        // still returns the records of the other operands.
        if (const auto again = TreeFromXML(*source, context); again && again->SameShape(tree))
            return *source;
    }
    ParameterCondition condition;
    if (tree.Is(u"operator")) {
        const QString symbol = tree.Data.value_or(QString());
        const auto op = operators::Combination(symbol);
        if (!op)
            qCWarning(logEvents).noquote() << u"operator '" + symbol + u"' not understood.";
        // An unknown symbol is logged and written as NONE; the operands are still converted and
        // kept.
        condition.combinationOperation = op.value_or(ECombinationOp::NONE);
        condition.parameterConditions.emplace();
        for (const auto& child : tree.Children)
            condition.parameterConditions->push_back(XMLFromTree(child, context));
    } else if (tree.Is(u"literal")) {
        LiteralVal literal;
        // The tree holds only the literal's text, so an edited literal takes its data type from
        // the record it came from.
        if (const auto* source = SourceOf<ParameterCondition>(tree); source && source->literal())
            literal.dataType = source->literal()->dataType;
        literal.val = tree.Data.value_or(QString());
        condition.arguments = std::vector<BaseArgument>{literal};
    } else if (tree.Is(u"function", u"random")) {
        condition.arguments = std::vector<BaseArgument>{RandomFromTree(tree)};
    } else if (tree.Is(u"variable")) {
        const QString name = tree.Data.value_or(QString());
        const QString targetName = tree.Label.value_or(QString());
        // A variable the catalogue does not know is still written: its name and target are all the file needs.
        if (const auto variable = context.FindVariable(name, targetName))
            condition.target = variable->target;
        else
            condition.target = enums::Parse<EReflectionTarget>(targetName).value_or(EReflectionTarget::SELF);
        // The target goes on the condition and the field gets just its name, a form that
        // TreeFromXML accepts again.
        FieldVal field;
        field.fieldName = name;
        condition.arguments = std::vector<BaseArgument>{field};
    }
    // A "null" node matches no branch and comes out as a default condition.
    return condition;
}

std::optional<EventNode> ExpressionConverter::TreeFromXML(const ParameterCondition& condition,
                                                          const SyntaxContext& context) {
    if (MapsOverDiseases(condition))
        return std::nullopt;
    if (condition.combinationOperation != ECombinationOp::NONE) {
        const auto symbol = operators::CombinationSymbol(condition.combinationOperation);
        // An operator is shown only when it is arithmetic, has two or more operands and the
        // condition holds nothing beside them.
        if (!symbol || !operators::IsArithmetic(*symbol) || ArgumentCount(condition) > 0 || condition.fieldName ||
            condition.val || !condition.parameterConditions || condition.parameterConditions->size() < 2)
            return std::nullopt;
        EventNode node(QStringLiteral("operator"), *symbol);
        for (const auto& child : *condition.parameterConditions) {
            auto tree = TreeFromXML(child, context);
            // One operand that cannot be shown refuses the whole expression, so no part of it is
            // dropped unnoticed.
            if (!tree)
                return std::nullopt;
            node.Children.push_back(std::move(*tree));
        }
        return std::move(node).From(condition);
    }
    if (HasSubconditions(condition) || condition.val || ArgumentCount(condition) > 1)
        return std::nullopt;
    if (ArgumentCount(condition) == 1) {
        if (condition.fieldName)
            return std::nullopt;
        const BaseArgument& argument = condition.arguments->front();
        if (const auto* literal = std::get_if<LiteralVal>(&argument))
            return LiteralTree(literal->val.value_or(QString())).From(condition);
        if (const auto* random = std::get_if<RandomVal>(&argument))
            return TreeFromRandom(*random).From(condition);
        // The node is labelled with the condition's target, so the field's own target must be SELF
        // or the same; a differing one would be lost.
        if (const auto* field = std::get_if<FieldVal>(&argument);
            field && PlainField(*field) &&
            (field->target == EReflectionTarget::SELF || field->target == condition.target))
            return VariableTree(*field->fieldName, condition.target).From(condition);
        return std::nullopt;
    }
    // The name may also stand on the condition itself, without an argument; it gives the same
    // variable node as the argument form.
    if (condition.fieldName && !condition.fieldName->isEmpty())
        return VariableTree(*condition.fieldName, condition.target).From(condition);
    if (condition.fieldName)
        return std::nullopt;
    // A condition with no content is an operand not chosen yet, not a refusal, so the surrounding
    // expression can still be shown.
    return EventNode::Null().From(condition);
}
