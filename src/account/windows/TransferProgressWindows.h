#pragma once
#include "account/windows/AccountProgressWindow.h"
#include "account/windows/ShareFlow.h"
#include "account/windows/TransferParams.h"
#include "platform/QmlType.h"

/// Uploads the chosen scenario, new or in place of an entry, then shows its list again; a failure is told first.
class PublishingWindow : public TypedWindow<PublishingWindowParams, AccountProgressWindow> {
    Q_OBJECT

protected:
    virtual const ShareFlow& Flow() const { return ShareFlow::Publish(); }
    Routine Start(AccountOutcome* outcome) override;
    void Finish(const AccountOutcome& outcome) override;
};

/// The same upload as a private backup, returning to the backup list.
class BackupWindow : public PublishingWindow {
    Q_OBJECT

protected:
    const ShareFlow& Flow() const override { return ShareFlow::Backup(); }
};

/// Takes a published scenario off the service; the list beneath redraws once it is gone.
class UnpublishingWindow : public TypedWindow<UnpublishingWindowParams, AccountProgressWindow> {
    Q_OBJECT

protected:
    Routine Start(AccountOutcome* outcome) override;
};

/// Takes a backup off the service, or, for a scenario that lives only on the device, closes at once.
class DeleteWindow : public TypedWindow<DeleteWindowParams, AccountProgressWindow> {
    Q_OBJECT

protected:
    Routine Start(AccountOutcome* outcome) override;
};

/// Brings a scenario from the service into the library.
class DownloadingWindow : public TypedWindow<DownloadWindowParams, AccountProgressWindow> {
    Q_OBJECT

protected:
    Routine Start(AccountOutcome* outcome) override;
};
