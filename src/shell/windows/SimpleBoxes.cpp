#include "shell/windows/SimpleBoxes.h"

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
    if (Params().okFunc)
        SetCloseFunc(Params().okFunc);
    CloseSelf();
}
