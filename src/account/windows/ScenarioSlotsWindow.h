#pragma once
#include <QVariantList>

#include "account/windows/ShareFlow.h"
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

/// The account's scenarios on the service as a column of slots, a page of seven at a time: a filled slot opens the
/// scenario's info, an empty one the choice of a scenario to add. There are as many slots as the quota allows, and
/// never fewer than the entries, so that every entry can be reached. It redraws whenever the User's lists change, and
/// says so above the slots, with a way to try again, when the lists could not be fetched whole.
class ScenarioSlotsWindow : public QuillmereWindow {
    Q_OBJECT
    Q_PROPERTY(QString title READ Title NOTIFY redrawn)
    Q_PROPERTY(QVariantList slots READ Slots NOTIFY redrawn)
    Q_PROPERTY(QString pageText READ PageText NOTIFY redrawn)
    Q_PROPERTY(bool hasNext READ HasNext NOTIFY redrawn)
    Q_PROPERTY(bool hasPrevious READ HasPrevious NOTIFY redrawn)
    Q_PROPERTY(QString listProblem READ ListProblem NOTIFY redrawn)

public:
    using QuillmereWindow::QuillmereWindow;
    static constexpr int scenariosPerPage = 7;

    QString Title() const;
    QVariantList Slots() const { return slots; }
    QString PageText() const;
    bool HasNext() const { return pageIndex + 1 < MaxPages(); }
    bool HasPrevious() const { return pageIndex > 0; }
    int MaxPages() const;
    int PageIndex() const { return pageIndex; }
    QString ListProblem() const { return User::me().serverListsProblem(); }

    Q_INVOKABLE void ClickSlot(int row);
    Q_INVOKABLE void ClickNext();
    Q_INVOKABLE void ClickPrevious();
    Q_INVOKABLE void ClickRetry();
    Q_INVOKABLE void ClickBack();
    Q_INVOKABLE void ClickSettings();
    Q_INVOKABLE void ClickTooltip();
    void NavigateBack() override { ClickBack(); }
    void Refresh() override { Populate(); }

Q_SIGNALS:
    void redrawn();

protected:
    virtual const ShareFlow& Flow() const = 0;
    void OnCreated() override;
    void Enable() override;
    void Disable() override;
    void Populate();

private:
    int SlotCount() const;

    int pageIndex = 0;
    QVariantList slots;
    Subscription updates;
};

/// The published scenarios. On the first opening with something published it asks once for a rating.
class PublishScenarioWindow : public ScenarioSlotsWindow {
    Q_OBJECT

protected:
    const ShareFlow& Flow() const override { return ShareFlow::Publish(); }
    void OnAnimateInComplete() override;
};

/// The backups.
class BackupScenarioWindow : public ScenarioSlotsWindow {
    Q_OBJECT

protected:
    const ShareFlow& Flow() const override { return ShareFlow::Backup(); }
};
