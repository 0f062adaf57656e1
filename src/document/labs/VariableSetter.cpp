/*
 * Looks a property up by name once, when an object is bound, then reads and writes it through the
 * stored index; an unbound setter reads as an invalid QVariant and ignores writes.
 */
#include "document/labs/VariableSetter.h"

#include "platform/Log.h"

#include <QMetaProperty>

void VariableSetter::Initialise(QObject* to) {
    if (!to)
        return;
    targetObject = to;
    propertyIndex = to->metaObject()->indexOfProperty(variable.toUtf8().constData());
    if (propertyIndex < 0) {
        qCWarning(logDocument).noquote() << "couldn't bind:" << variable << "to" << to->metaObject()->className();
        return;
    }
    if (autoSet)
        SetState(GetValue());
}

QVariant VariableSetter::GetValue() const {
    // The QPointer turns null when the target is destroyed, so the stored index is not used after
    // that.
    if (!targetObject || propertyIndex < 0)
        return {};
    return targetObject->metaObject()->property(propertyIndex).read(targetObject);
}

void VariableSetter::SetValue(const QVariant& value) {
    if (targetObject && propertyIndex >= 0)
        targetObject->metaObject()->property(propertyIndex).write(targetObject, value);
}
