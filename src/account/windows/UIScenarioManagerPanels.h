#pragma once
#include <QQuickItem>

#include "account/User.h"
#include "platform/QmlType.h"

/// What the developer panels of the scenario manager share: a state that locks the fields while a request runs,
/// and one line for errors and progress.
class UIScenarioManagerPanel : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int state READ State NOTIFY changed)
    Q_PROPERTY(QString errorText READ ErrorText NOTIFY changed)
    Q_PROPERTY(bool buttonShown READ ButtonShown NOTIFY changed)

public:
    enum class PanelState { Open = 0, Closed = 1, Error = 2 };
    Q_ENUM(PanelState)

    using QQuickItem::QQuickItem;

    /// The address pattern both panels check, anchored at both ends.
    static bool IsValidEmail(const QString& email);

    int State() const { return int(state); }
    QString ErrorText() const { return errorText; }
    bool ButtonShown() const { return buttonShown; }
    void SetError(const QString& message);
    Q_INVOKABLE void OnValueChanged();
    Q_INVOKABLE void ClickClose();

Q_SIGNALS:
    void changed();

protected:
    void UpdateState(PanelState value);
    void Say(const QString& text);

    PanelState state = PanelState::Open;
    QString errorText;
    bool buttonShown = true;
    Routines routines;
    Subscription onError;
    Subscription onDone;
};

/// Signs in with the typed address and password.
class UIScenarioManager_LogIn : public UIScenarioManagerPanel {
    Q_OBJECT

public:
    explicit UIScenarioManager_LogIn(QQuickItem* parent = nullptr);
    bool Verify(const QString& email, const QString& password);
    Q_INVOKABLE void ClickLogIn(const QString& email, const QString& password);

private:
    Routine TryLogInCo(QString email, QString password);
};

/// Registers an account.
class UIScenarioManager_Register : public UIScenarioManagerPanel {
    Q_OBJECT

public:
    explicit UIScenarioManager_Register(QQuickItem* parent = nullptr);
    bool Verify(const QString& email, const QString& username, const QString& password, const QString& confirm);
    Q_INVOKABLE void ClickRegister(const QString& email, const QString& username, const QString& password,
                                   const QString& confirm);
    Q_INVOKABLE void OnRegisterValueChanged();

private:
    Routine TryRegisterCo(QString email, QString username, QString password);
};

/// Asks for a password reset, once.
class UIScenarioManager_ForgottenPassword : public UIScenarioManagerPanel {
    Q_OBJECT

public:
    using UIScenarioManagerPanel::UIScenarioManagerPanel;
    Q_INVOKABLE void ClickSubmit(const QString& email);

private:
    Routine TrySubmitCo(QString email);
};
