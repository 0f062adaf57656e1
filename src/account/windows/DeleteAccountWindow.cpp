#include "account/windows/DeleteAccountWindow.h"

#include "account/windows/SignInParams.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(DeleteAccountWindow)
QML_TYPE(DeleteAccConfirmationWindow)

void DeleteAccountWindow::YesClicked() {
    if (busy)
        return;
    busy = true;
    buttonsGrp->setVisible(false);
    routines.Start(Erase());
}

Routine DeleteAccountWindow::Erase() {
    // The erasure signs out whatever the service answered; the answer decides only what the author reads next.
    co_await User::me().DeleteAccountCo(&outcome);
    busy = false;
    // The opener's close action (the settings box's refresh) runs now; the confirmation or the answer follows the
    // close.
    if (Param() && Param()->closeFunc)
        std::exchange(Param()->closeFunc, {})();
    if (outcome.ok)
        SetCloseFunc([] { WindowManager::instance()->OpenWindowOverlay<DeleteAccConfirmationWindow>(); });
    else
        SetCloseFunc([message = outcome.message] { ShowAlert(message); });
    CloseSelf();
}
