/*
 * Supplies the request that each progress window runs and, for uploads, what follows it. Start
 * returns a routine that reports through the AccountOutcome it is given, and Finish receives that
 * outcome. Params without a scenario give a ready-made outcome in place of a request.
 */
#include "account/windows/TransferProgressWindows.h"

#include "account/windows/SignInParams.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(PublishingWindow)
QML_TYPE(BackupWindow)
QML_TYPE(UnpublishingWindow)
QML_TYPE(DeleteWindow)
QML_TYPE(DownloadingWindow)

namespace {
// A coroutine, so that Start can hand back a settled result in the same form as a real request.
// The outcome must outlive the routine, which writes through the pointer.
Routine Done(AccountOutcome* outcome, bool ok) {
    *outcome = {true, ok, ok ? QString() : ServiceReply::PleaseTryAgain()};
    co_return;
}
} // namespace

Routine PublishingWindow::Start(AccountOutcome* outcome) {
    if (!Params().publishScenario)
        return Done(outcome, false);
    return User::me().StoreScenarioOnServerCo(Params().publishScenario, Params().removeScenario, outcome);
}

void PublishingWindow::Finish(const AccountOutcome& outcome) {
    const QString list = QString::fromLatin1(Flow().listWindow);
    if (outcome.ok) {
        WindowManager::instance()->OpenWindowByName(list, {}, -1);
        return;
    }
    // The list name is captured by value because the alert may be answered after Finish has
    // returned.
    ShowAlert(outcome.message, [list] { WindowManager::instance()->OpenWindowByName(list, {}, -1); });
}

Routine UnpublishingWindow::Start(AccountOutcome* outcome) {
    if (!Params().scenario)
        return Done(outcome, false);
    return User::me().RemoveScenarioFromServerCo(Params().scenario, false, outcome);
}

Routine DeleteWindow::Start(AccountOutcome* outcome) {
    // With nothing to remove online this counts as success, and no request is sent.
    if (!Params().deleteOnline || !Params().scenario)
        return Done(outcome, true);
    return User::me().RemoveScenarioFromServerCo(Params().scenario, false, outcome);
}

Routine DownloadingWindow::Start(AccountOutcome* outcome) {
    if (!Params().scenario)
        return Done(outcome, false);
    const auto& meta = Params().scenario->metaData;
    return User::me().DownloadScenarioCo(meta.uniqId, meta.filename, outcome);
}
