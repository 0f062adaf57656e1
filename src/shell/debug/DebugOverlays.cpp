/*
 * Builds the developer's overlay from a QML template held in the code and lays it over the
 * window's content. Install does so only in development builds and hands back the existing overlay
 * while it lives. Failures return null and leave nothing remembered, so a later call can try
 * again.
 */
#include "shell/debug/DebugOverlays.h"

#include "platform/Log.h"
#include "shell/Quillmere.h"
#include "shell/windows/WindowManager.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {
// Layout only: the behaviour is in FPSDisplay and DebugCanvas.
constexpr char overlayTemplate[] = R"(
import QtQuick
import Quillmere

Item {
    anchors.fill: parent
    z: 100000

    FPSDisplay {
        id: fps

        x: Theme.unit
        y: Theme.unit
        width: readout.implicitWidth + Theme.unit * 2
        height: readout.implicitHeight + Theme.unit

        Rectangle {
            anchors.fill: parent
            radius: Theme.unit
            color: Theme.dim
        }
        Text {
            id: readout

            anchors.centerIn: parent
            text: fps.text
            color: Theme.focus
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(12, Math.floor(fps.parent.height * 2 / 100))
        }
    }
    DebugCanvas {
        anchors.fill: parent
        debugTap: marker

        Rectangle {
            id: marker

            visible: false
            width: Theme.unit * 5
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: Theme.accent
        }
    }
}
)";

// The QPointer turns null when the overlay is destroyed, so the next Install builds a new one
// instead of returning a dangling pointer.
QPointer<QQuickItem>& Installed() {
    static QPointer<QQuickItem> installed;
    return installed;
}
} // namespace

QQuickItem* debug_overlays::Install(QQuickItem* sceneItem) {
    if (!Quillmere::instance || Quillmere::instance->releaseType != Quillmere::ReleaseType::Development)
        return nullptr;
    if (Installed())
        return Installed();
    QQmlEngine* engine = sceneItem ? qmlEngine(sceneItem) : nullptr;
    if (!engine || !sceneItem->window())
        return nullptr;
    QQmlComponent component(engine);
    component.setData(overlayTemplate, QUrl(QStringLiteral("qrc:/UI/Debug/Overlay.qml")));
    // beginCreate puts off the bindings until completeCreate, which gives the overlay its parent
    // before anchors.fill: parent is evaluated.
    auto* overlay = qobject_cast<QQuickItem*>(component.beginCreate(engine->rootContext()));
    if (!overlay) {
        qCWarning(logWindows) << "The debug overlay did not load:" << component.errorString();
        return nullptr;
    }
    // The visual parent places the overlay in the scene; the QObject parent set next owns it and
    // deletes it with the content item.
    overlay->setParentItem(sceneItem->window()->contentItem());
    overlay->setParent(sceneItem->window()->contentItem());
    component.completeCreate();
    Installed() = overlay;
    return overlay;
}
