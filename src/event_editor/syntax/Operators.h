#pragma once
#include "events/Effects.h"

#include <QString>

#include <optional>

/// The operator texts of the trees and the event-model values they stand for. A lookup that has no answer gives
/// nothing instead of failing, so that a converter can keep what it cannot show.
namespace operators {
/// "null", "^", "*", "/", "+", "-" and the six comparisons ("<=" and ">=" as well as "≤" and "≥").
std::optional<ECombinationOp> Combination(const QString& symbol);
/// The text of an arithmetic or comparison combination; AND, OR, NOT, MIN and MAX have none.
std::optional<QString> CombinationSymbol(ECombinationOp op);
bool IsArithmetic(const QString& symbol);
bool IsComparison(const QString& symbol);
/// The comparison of a condition leaf for a comparison text.
std::optional<EComparison> Comparison(const QString& symbol);
std::optional<QString> ComparisonSymbol(EComparison comparison);
/// "=", "+=", "-=", "*=", "/=".
std::optional<EOperator> Assignment(const QString& symbol);
QString AssignmentSymbol(EOperator op);
} // namespace operators
