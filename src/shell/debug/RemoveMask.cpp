/*
 * Moves clipping from a text area to the input around it, once. Run starts from whichever comes
 * last, the completion of this item or the setting of `updateMasks`, and looks only among the
 * children of this item's parent. Whether or not it finds the input, it then schedules this item
 * for deletion.
 */
#include "shell/debug/RemoveMask.h"

#include "platform/Log.h"
#include "platform/QmlType.h"

QML_TYPE(RemoveMask)

void RemoveMask::SetUpdateMasks(bool value) {
    updateMasks = value;
    // Before completion the value is only stored, as the siblings may not all exist yet;
    // componentComplete picks it up.
    if (updateMasks && isComponentComplete())
        Run();
}

void RemoveMask::componentComplete() {
    QQuickItem::componentComplete();
    if (updateMasks)
        Run();
}

void RemoveMask::Run() {
    // deleteLater leaves the item alive until the event loop gets to it, so setting the property
    // again in between must not repeat the work.
    if (done)
        return;
    done = true;
    const QList<QQuickItem*> siblings = parentItem() ? parentItem()->childItems() : QList<QQuickItem*>{};
    for (QQuickItem* input : siblings) {
        if (input->objectName() != QStringLiteral("MainInput"))
            continue;
        qCDebug(logWindows) << "found MainInput";
        for (QQuickItem* area : input->childItems()) {
            const QString name = area->objectName();
            // Three spellings are accepted, one of them with a trailing space, so the names must
            // match exactly.
            if (name != QStringLiteral("Text Area ") && name != QStringLiteral("Text Area") &&
                name != QStringLiteral("TextArea"))
                continue;
            qCDebug(logWindows) << "found TextArea";
            if (area->clip()) {
                area->setClip(false);
                qCDebug(logWindows) << "removed RectMask2D";
            }
        }
        if (input->clip()) {
            qCDebug(logWindows) << "Component already has a Mask!";
        } else {
            input->setClip(true);
            qCDebug(logWindows) << "adding Mask";
        }
        // Only the first sibling with the matching name is treated, even if it has no text area.
        break;
    }
    updateMasks = false;
    deleteLater();
}
