#pragma once
#include "account/windows/ShareFlow.h"
#include "account/windows/TransferParams.h"
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

/// What the service holds of one scenario: title, last update, downloads, rating, description and icon, with the
/// ways to take it off, update it, or manage it. It shows the entry as it was when it opened.
class PublishedScenarioInfoWindow : public TypedWindow<PublishedScenarioInfoWindowParams, QuillmereWindow> {
    Q_OBJECT
    Q_PROPERTY(QString title READ Title NOTIFY filled)
    Q_PROPERTY(QString dateUpdated READ DateUpdated NOTIFY filled)
    Q_PROPERTY(QString downloads READ Downloads NOTIFY filled)
    Q_PROPERTY(QString rating READ Rating NOTIFY filled)
    Q_PROPERTY(QString description READ Description NOTIFY filled)
    Q_PROPERTY(QString icon READ Icon NOTIFY filled)

public:
    using TypedWindow::TypedWindow;

    QString Title() const { return title; }
    QString DateUpdated() const { return dateUpdated; }
    QString Downloads() const { return downloads; }
    QString Rating() const { return rating; }
    QString Description() const { return description; }
    QString Icon() const { return icon; }

    /// "03-03-24" for an update on 3 March 2024; a date that cannot be read is shown as it stands.
    static QString ShortDate(const QString& date);
    /// At most two decimals and no trailing zeros: 3.5, 4, 2.46.
    static QString Score(float score);

    Q_INVOKABLE void ClickUnpublish();
    /// The entry shown; none when the window was opened without one.
    const std::shared_ptr<CustomScenario>& Scenario() const { return Params().scenario; }
    Q_INVOKABLE void ClickUpdate();
    Q_INVOKABLE void ClickManage();
    Q_INVOKABLE void ClickBack() { CloseSelf(); }
    void NavigateBack() override { ClickBack(); }
    void Refresh() override { FillFromParams(); }

Q_SIGNALS:
    void filled();

protected:
    void FillFromParams() override;

private:
    QString title, dateUpdated, downloads, rating, description, icon;
};

/// The info of a backup: its manage window is the backup's.
class BackupScenarioInfoWindow : public PublishedScenarioInfoWindow {
    Q_OBJECT
};

/// A second backup info window that nothing opens.
class BackUpScenarioInfoWindow : public BackupScenarioInfoWindow {
    Q_OBJECT
};

/// Update, download or delete an entry on the service.
class UIScenarioEditor_Backup_Manage_Window : public TypedWindow<SelectPublishScenarioWindowParams, QuillmereWindow> {
    Q_OBJECT

public:
    using TypedWindow::TypedWindow;
    Q_INVOKABLE void ClickExit() { CloseSelf(); }
    Q_INVOKABLE void ClickRename() {}
    Q_INVOKABLE void ClickUpdate();
    Q_INVOKABLE void ClickDownload();
    Q_INVOKABLE void ClickDelete();
    void NavigateBack() override { ClickExit(); }
};

/// The same for a published scenario, whose delete takes it off the service.
class UIScenarioEditor_Publish_Manage_Window : public UIScenarioEditor_Backup_Manage_Window {
    Q_OBJECT
};
