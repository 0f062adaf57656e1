#pragma once
#include <cstdint>

/// Where an expression is edited, which decides the event variables it may use: a global or local condition, the
/// target of an outcome's assignment, or a value computed inside an outcome.
struct ExpressionMenu {
    enum class Scope : std::int32_t { Local = 0, Global = 1, Outcome = 2, Expression = 3 };
};
