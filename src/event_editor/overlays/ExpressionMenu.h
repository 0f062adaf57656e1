#pragma once

namespace ExpressionMenu {
/// Which list an editor works for; it decides which event variables are offered.
enum class Scope { Local, Global, Outcome, Expression };
} // namespace ExpressionMenu
