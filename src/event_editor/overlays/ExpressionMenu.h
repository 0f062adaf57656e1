#pragma once

namespace ExpressionMenu {
/// Which list an editor works for; it decides which event variables are offered.
enum class Scope { Local, Global, Outcome, Expression };
} // namespace ExpressionMenu

/// The overlays that edit one handle's tree, and the kinds an empty handle may be given.
enum class EditorOverlayType { Expression, Tech, Event, Assignment, News, Variable, Condition };
