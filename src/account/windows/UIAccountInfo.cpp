/*
 * Passes the User's status changes on as refreshed, so that bound controls read the sign-in state
 * again.
 */
#include "account/windows/UIAccountInfo.h"

QML_TYPE(UIAccountInfo)

UIAccountInfo::UIAccountInfo(QQuickItem* parent) : QQuickItem(parent) {
    statusChanged = User::onUserStatusChange.Add([this](User*) { Q_EMIT refreshed(); });
}
