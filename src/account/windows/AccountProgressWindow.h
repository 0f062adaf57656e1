#pragma once
#include "account/User.h"
#include "shell/windows/QuillmereWindow.h"

/// A box that runs one account operation and cannot be left meanwhile. The operation starts once the box is fully
/// open, so nothing can finish before it is there to hear; it ends by the operation's own outcome, never by what
/// another request reported at the same time. Either way the box closes; then the follow-up of success runs, or the
/// failure's message shows in an alert.
class AccountProgressWindow : public QuillmereWindow {
    Q_OBJECT

public:
    using QuillmereWindow::QuillmereWindow;

protected:
    void OnAnimateInComplete() override;
    /// The operation; it lands its result in `outcome`, which the window keeps.
    virtual Routine Start(AccountOutcome* outcome) = 0;
    /// What runs once the box has gone after a success; it must hold values only, as the box is destroyed by then.
    virtual std::function<void()> AfterSuccess() { return {}; }
    virtual std::function<void()> AfterFailure(const QString& message);
    /// Ends the box once the operation is over: by default it closes, then the follow-up runs.
    virtual void Finish(const AccountOutcome& outcome);

private:
    Routine Run();
    AccountOutcome outcome;
};
