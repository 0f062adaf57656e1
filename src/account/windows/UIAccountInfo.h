#pragma once
#include <QQuickItem>

#include "account/User.h"
#include "platform/QmlType.h"

/// The account part of a window: who is signed in, or the ways to sign in. It follows every change of the sign-in by
/// itself, so a window that shows it never looks signed out after a log-in made elsewhere. The window places its
/// controls and binds them to `loggedIn`, `username` and the operations below.
class UIAccountInfo : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool loggedIn READ LoggedIn NOTIFY refreshed)
    Q_PROPERTY(QString username READ Username NOTIFY refreshed)

public:
    explicit UIAccountInfo(QQuickItem* parent = nullptr);

    bool LoggedIn() const { return User::me().isLoggedIn(); }
    QString Username() const { return LoggedIn() ? User::me().username() : QString(); }

    Q_INVOKABLE void ClickLogIn() { onClickLogIn.Raise(); }
    Q_INVOKABLE void ClickRegister() { onClickRegister.Raise(); }
    Q_INVOKABLE void ClickForgotPassword() { onClickForgottenPassword.Raise(); }
    Q_INVOKABLE void ClickLogOut() { User::me().LogOut(); }

    Multicast<> onClickLogIn;
    Multicast<> onClickRegister;
    Multicast<> onClickForgottenPassword;

Q_SIGNALS:
    void refreshed();

private:
    Subscription statusChanged;
};
