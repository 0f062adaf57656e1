#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

/// Binds one named property of an object, so that a control can read and write it by name. Nothing in the app
/// makes one yet; a template may.
class VariableSetter {
public:
    virtual ~VariableSetter() = default;

    QString variable;
    bool autoSet = true;

    /// Binds `variable` of `to`; an object without it is logged and stays unbound. Nothing happens for null.
    virtual void Initialise(QObject* to);
    virtual void SetState(const QVariant&) {}
    virtual void AddCallbacks() {}
    virtual void RemoveCallbacks() {}
    virtual QVariant GetValue() const;
    virtual void SetValue(const QVariant& value);
    void Input(const QVariant& value) { SetValue(value); }

protected:
    QPointer<QObject> targetObject;
    int propertyIndex = -1;
};
