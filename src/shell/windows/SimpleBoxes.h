#pragma once
#include "platform/QmlType.h"
#include "platform/ui/AutoTranslateLabel.h"
#include "shell/windows/QuillmereWindow.h"

#include <optional>

struct SimpleAlertWindowParams : WindowParams {
    QString message;
    std::function<void()> okFunc;
    std::optional<QString> okText;
};

/// A message with one button whose callback runs once the box has gone.
class SimpleAlertWindow : public TypedWindow<SimpleAlertWindowParams, QuillmereWindow> {
    Q_OBJECT
    TEMPLATE_FIELD(AutoTranslateLabel, messageLbl)
    TEMPLATE_FIELD(AutoTranslateLabel, okLbl)

public:
    Q_INVOKABLE void ClickOk();
    void NavigateBack() override { ClickOk(); }

protected:
    void FillFromParams() override;
};

struct AccountAlertWindowParams : WindowParams {
    QString message;
};

/// A one-button message about a save, an import or the account.
class AccountAlertWindow : public TypedWindow<AccountAlertWindowParams, QuillmereWindow> {
    Q_OBJECT
    TEMPLATE_FIELD(AutoTranslateLabel, mainLbl)

public:
    Q_INVOKABLE void ClickClose() { CloseSelf(); }
    void NavigateBack() override { ClickClose(); }

protected:
    void FillFromParams() override { mainLbl->SetText(Params().message); }
};

struct TooltipWindowParams : WindowParams {
    QString message = QStringLiteral("[blank]");
};

/// The help text of a screen or a variable.
class TooltipWindow : public TypedWindow<TooltipWindowParams, QuillmereWindow> {
    Q_OBJECT
    TEMPLATE_FIELD(AutoTranslateLabel, messageLbl)

public:
    Q_INVOKABLE void ClickClose() { CloseSelf(); }
    void NavigateBack() override { ClickClose(); }

protected:
    void FillFromParams() override { messageLbl->SetText(Params().message); }
};

struct CompInfoWindowParams : WindowParams {
    QString message;
};

/// The help text of one editor widget.
class CompInfoWindow : public TypedWindow<CompInfoWindowParams, QuillmereWindow> {
    Q_OBJECT
    TEMPLATE_FIELD(AutoTranslateLabel, mainLbl)

public:
    Q_INVOKABLE void ClickClose() { CloseSelf(); }
    void NavigateBack() override { ClickClose(); }

protected:
    void FillFromParams() override { mainLbl->SetText(Params().message); }
};

/// Opens a one-button message over the top window; `closeFunc` runs once it has gone.
void ShowAlert(const QString& message, std::function<void()> closeFunc = {});
/// Opens a help text over the top window.
void ShowTooltip(const QString& message);
