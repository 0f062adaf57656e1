/*
 * Fills the plain alert's labels from its record, and opens the account alert and the tooltip as
 * overlays, so the screen beneath stays open.
 */
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(SimpleAlertWindow)
QML_TYPE(AccountAlertWindow)
QML_TYPE(TooltipWindow)
QML_TYPE(CompInfoWindow)

void SimpleAlertWindow::FillFromParams() {
    messageLbl->SetText(Params().message);
    if (Params().okText)
        okLbl->SetText(*Params().okText);
}

void SimpleAlertWindow::ClickOk() {
    // An okFunc takes the place of the record's closeFunc, so it too waits until the window has
    // closed.
    if (Params().okFunc)
        SetCloseFunc(Params().okFunc);
    CloseSelf();
}

void ShowAlert(const QString& message, std::function<void()> closeFunc) {
    auto params = std::make_shared<AccountAlertWindowParams>();
    params->message = message;
    params->closeFunc = std::move(closeFunc);
    WindowManager::instance()->OpenWindowOverlay<AccountAlertWindow>(params);
}

void ShowTooltip(const QString& message) {
    auto params = std::make_shared<TooltipWindowParams>();
    params->message = message;
    WindowManager::instance()->OpenWindowOverlay<TooltipWindow>(params);
}
