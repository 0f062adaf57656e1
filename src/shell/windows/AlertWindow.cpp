/*
 * Fills a yes/no box from its parameters and, on an answer, registers that answer's callback, if
 * any, before closing.
 */
#include "shell/windows/AlertWindow.h"

QML_TYPE(AlertWindow)

void AlertWindow::FillFromParams() {
    messageLbl->SetText(Params().message);
    if (Params().yesText)
        yesLbl->SetText(*Params().yesText);
    if (Params().noText)
        noLbl->SetText(*Params().noText);
    Q_EMIT filled();
}

void AlertWindow::Answer(const std::function<void()>& answer) {
    if (answer)
        SetCloseFunc(answer);
    CloseSelf();
}
