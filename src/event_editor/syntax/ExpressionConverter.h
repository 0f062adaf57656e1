#pragma once
#include "event_editor/syntax/EventNode.h"

/// Converts arithmetic expressions and their operands (literals, random ranges, event variables) between trees and
/// condition nodes. A node that still reads as the record it came from is written back as that record.
class ExpressionConverter {
public:
    static ParameterCondition XMLFromTree(const EventNode& tree, const SyntaxContext& context);
    /// The tree of an expression, or nothing when the record holds what an expression tree cannot show (a map or
    /// sum over diseases, an AND, a nested field, several arguments...).
    static std::optional<EventNode> TreeFromXML(const ParameterCondition& condition, const SyntaxContext& context);

    static EventNode LiteralTree(const QString& text) { return EventNode(QStringLiteral("literal"), text); }
    static EventNode RandomTree(const QString& minimum, const QString& maximum);
    static EventNode VariableTree(const QString& name, EReflectionTarget target);
    /// Blank operands: a literal not yet typed, and the range 0 to 2000.
    static EventNode BlankLiteral() { return LiteralTree(QStringLiteral("not set")); }
    static EventNode BlankRandom() { return RandomTree(QStringLiteral("0"), QStringLiteral("2000")); }

    /// A whole-number range when both bounds are whole numbers, a float range when both are numbers and one is
    /// not whole (or written with a decimal point), else the float range 0 to 1.
    static RandomVal RandomFromTree(const EventNode& tree);
    /// The bounds as texts; a float range keeps a decimal point, so that it reads back as a float range.
    static EventNode TreeFromRandom(const RandomVal& random);

    /// Whether the literal text is a number in the one form that the game reads.
    static bool IsNumber(const QString& text);
    /// A number that a random range, which holds its bounds in single precision, writes to the file as it shows.
    static bool IsRangeBound(const QString& text);
    /// Whether a number is typed without a separator, as the game reads a whole number.
    static bool IsWholeText(const QString& text);
    /// False for a range of whole numbers, which the game draws between its bounds cut to ints, with a bound that an
    /// int does not hold; a range with a fraction is drawn in floats and holds any bound.
    static bool IsHeldAsWholeRange(const QString& minimum, const QString& maximum);
};
