#pragma once
#include <QPointer>
#include <QVariantList>

#include "account/User.h"
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

/// The developer's view of the library: every local scenario with its id on the service, and direct actions on
/// each (rename, test, copy, upload or remove, publish, share, delete) without confirmations or progress boxes,
/// beside plain panels for signing in, registering and a password reset. It has a row for every scenario.
class UIScenarioManagerWindow : public QuillmereWindow {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY changed)
    Q_PROPERTY(int panel READ Panel NOTIFY changed)
    Q_PROPERTY(int moreActionsRow READ MoreActionsRow NOTIFY changed)
    Q_PROPERTY(int renamingRow READ RenamingRow NOTIFY changed)
    Q_PROPERTY(bool canStore READ CanStore NOTIFY changed)
    Q_PROPERTY(bool isScrollingMaskOn READ IsScrollingMaskOn NOTIFY changed)

public:
    enum class PanelType { Scenarios = 0, LogIn = 1, Register = 2, ForgottenPassword = 3 };
    Q_ENUM(PanelType)

    using QuillmereWindow::QuillmereWindow;
    static QPointer<UIScenarioManagerWindow> instance;

    QVariantList Rows() const { return rows; }
    int Panel() const { return int(panel); }
    int MoreActionsRow() const { return moreActionsRow; }
    int RenamingRow() const { return renamingRow; }
    /// Upload and publish need a sign-in, and a scenario already there or room for one more.
    bool CanStore() const;
    bool IsScrollingMaskOn() const { return isScrollingMaskOn; }

    Q_INVOKABLE void UpdatePanel(int panelType);
    Q_INVOKABLE void ClickEditName(int row);
    Q_INVOKABLE void OnFilenameEditFinished(int row, const QString& text);
    /// Opens the scenario in the editor, as the library's Edit does.
    Q_INVOKABLE void ClickEdit(int row);
    Q_INVOKABLE void ClickTest(int row);
    Q_INVOKABLE void ClickMore(int row);
    Q_INVOKABLE void ClickRename();
    Q_INVOKABLE void ClickCopy();
    Q_INVOKABLE void ClickSave();
    Q_INVOKABLE void ClickPublish();
    Q_INVOKABLE void ClickShare();
    Q_INVOKABLE void ClickDelete();
    Q_INVOKABLE void ClickClose() { HideMoreActionsPanel(); }
    Q_INVOKABLE void ClickCreateScenario() { User::me().CreateNewScenario(); }
    Q_INVOKABLE void ClickChangeScrolling();
    Q_INVOKABLE void ClickMainMenu();
    void NavigateBack() override { ClickMainMenu(); }

Q_SIGNALS:
    void changed();

protected:
    void OnCreated() override;
    void Enable() override;
    void Disable() override;
    void PreFinaliseDestroy() override;

private:
    void DrawScenarios();
    void HideMoreActionsPanel();
    User::ScenarioPtr At(int row) const;

    User::ScenarioList shown;
    QVariantList rows;
    PanelType panel = PanelType::Scenarios;
    int moreActionsRow = -1;
    int renamingRow = -1;
    bool isScrollingMaskOn = true;
    Subscription updates;
};
