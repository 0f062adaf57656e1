#include "event_editor/syntax/Operators.h"

namespace operators {
namespace {
QString Canonical(const QString& symbol) {
    if (symbol == u"<=")
        return QStringLiteral("≤");
    if (symbol == u">=")
        return QStringLiteral("≥");
    if (symbol == u"!=")
        return QStringLiteral("≠");
    return symbol;
}
} // namespace

std::optional<ECombinationOp> Combination(const QString& given) {
    const QString symbol = Canonical(given);
    if (symbol == u"null" || symbol == u"^")
        return ECombinationOp::NONE;
    if (symbol == u"*")
        return ECombinationOp::MULTIPLY;
    if (symbol == u"/")
        return ECombinationOp::DIVIDE;
    if (symbol == u"+")
        return ECombinationOp::PLUS;
    if (symbol == u"-")
        return ECombinationOp::MINUS;
    if (symbol == u"=")
        return ECombinationOp::EQUALS;
    if (symbol == u"<")
        return ECombinationOp::LESS_THAN;
    if (symbol == u">")
        return ECombinationOp::GREATER_THAN;
    if (symbol == u"≤")
        return ECombinationOp::LESS_THAN_OR_EQUAL;
    if (symbol == u"≥")
        return ECombinationOp::GREATER_THAN_OR_EQUAL;
    if (symbol == u"≠")
        return ECombinationOp::NOT_EQUAL;
    return std::nullopt;
}

std::optional<QString> CombinationSymbol(ECombinationOp op) {
    switch (op) {
    case ECombinationOp::NONE:
        return QStringLiteral("null");
    case ECombinationOp::MULTIPLY:
        return QStringLiteral("*");
    case ECombinationOp::DIVIDE:
        return QStringLiteral("/");
    case ECombinationOp::PLUS:
        return QStringLiteral("+");
    case ECombinationOp::MINUS:
        return QStringLiteral("-");
    case ECombinationOp::EQUALS:
        return QStringLiteral("=");
    case ECombinationOp::LESS_THAN:
        return QStringLiteral("<");
    case ECombinationOp::GREATER_THAN:
        return QStringLiteral(">");
    case ECombinationOp::LESS_THAN_OR_EQUAL:
        return QStringLiteral("≤");
    case ECombinationOp::GREATER_THAN_OR_EQUAL:
        return QStringLiteral("≥");
    case ECombinationOp::NOT_EQUAL:
        return QStringLiteral("≠");
    default:
        return std::nullopt;
    }
}

bool IsArithmetic(const QString& symbol) {
    return symbol == u"+" || symbol == u"-" || symbol == u"*" || symbol == u"/";
}

bool IsComparison(const QString& symbol) {
    return Comparison(symbol).has_value();
}

std::optional<EComparison> Comparison(const QString& given) {
    const QString symbol = Canonical(given);
    if (symbol == u"=")
        return EComparison::EQUALS;
    if (symbol == u"≠")
        return EComparison::NOT_EQUAL;
    if (symbol == u"<")
        return EComparison::LESS_THAN;
    if (symbol == u">")
        return EComparison::GREATER_THAN;
    if (symbol == u"≤")
        return EComparison::LESS_THAN_OR_EQUAL;
    if (symbol == u"≥")
        return EComparison::GREATER_THAN_OR_EQUAL;
    return std::nullopt;
}

std::optional<QString> ComparisonSymbol(EComparison comparison) {
    switch (comparison) {
    case EComparison::EQUALS:
        return QStringLiteral("=");
    case EComparison::NOT_EQUAL:
        return QStringLiteral("≠");
    case EComparison::LESS_THAN:
        return QStringLiteral("<");
    case EComparison::GREATER_THAN:
        return QStringLiteral(">");
    case EComparison::LESS_THAN_OR_EQUAL:
        return QStringLiteral("≤");
    case EComparison::GREATER_THAN_OR_EQUAL:
        return QStringLiteral("≥");
    default:
        return std::nullopt;
    }
}

std::optional<EOperator> Assignment(const QString& symbol) {
    if (symbol == u"=")
        return EOperator::SET;
    if (symbol == u"+=")
        return EOperator::PLUS;
    if (symbol == u"-=")
        return EOperator::MINUS;
    if (symbol == u"*=")
        return EOperator::TIMES;
    if (symbol == u"/=")
        return EOperator::DIVIDED_BY;
    return std::nullopt;
}

QString AssignmentSymbol(EOperator op) {
    switch (op) {
    case EOperator::PLUS:
        return QStringLiteral("+=");
    case EOperator::MINUS:
        return QStringLiteral("-=");
    case EOperator::TIMES:
        return QStringLiteral("*=");
    case EOperator::DIVIDED_BY:
        return QStringLiteral("/=");
    default:
        return QStringLiteral("=");
    }
}
} // namespace operators
