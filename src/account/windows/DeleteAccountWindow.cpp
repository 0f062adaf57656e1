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
    co_await User::me().DeleteAccountCo(&outcome);
    busy = false;
    if (!outcome.ok) {
        buttonsGrp->setVisible(true);
        ShowAlert(outcome.message);
        co_return;
    }
    User::me().LogOut();
    // The opener's close action (the settings box's refresh) runs now; the confirmation follows the close.
    if (Param() && Param()->closeFunc)
        std::exchange(Param()->closeFunc, {})();
    SetCloseFunc([] { WindowManager::instance()->OpenWindowOverlay<DeleteAccConfirmationWindow>(); });
    CloseSelf();
}
