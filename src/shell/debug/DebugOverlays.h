#pragma once
class QQuickItem;

/// The frame-time display and the tap marker over the whole scene, in development builds only.
namespace debug_overlays {
/// Puts both over the scene of `sceneItem` unless they are there; gives the overlay, or none in release builds.
QQuickItem* Install(QQuickItem* sceneItem);
} // namespace debug_overlays
