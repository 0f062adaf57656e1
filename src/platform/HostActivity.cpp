/*
 * Keeps one process-wide table from names to objects and turns a delivered message into a queued
 * call of the named method on the object found there.
 */
#include "platform/HostActivity.h"

#include "platform/Log.h"

#include <QHash>

namespace {
QHash<QString, QPointer<QObject>>& Receivers() {
    static QHash<QString, QPointer<QObject>> receivers;
    return receivers;
}
} // namespace

void HostMessages::Register(QObject* receiver, const QString& name) {
    Receivers().insert(name, receiver);
}

void HostMessages::Unregister(const QString& name) {
    Receivers().remove(name);
}

void HostMessages::Deliver(const QString& receiver, const QString& method, const QString& argument) {
    // The table holds weak pointers, so a receiver destroyed without Unregister reads as null
    // here, just like an unknown name.
    const QPointer<QObject> target = Receivers().value(receiver);
    if (!target) {
        qCInfo(logApp) << "No receiver" << receiver << "for" << method;
        return;
    }
    const QByteArray name = method.toUtf8();
    const bool queued =
        QMetaObject::invokeMethod(target, name.constData(), Qt::QueuedConnection, Q_ARG(QString, argument));
    if (!queued)
        qCWarning(logApp) << receiver << "does not take" << method;
}
