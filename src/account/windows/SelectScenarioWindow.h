/*
 * Keeps the scenarios on offer, the rows drawn from them and the index of the chosen one, and
 * shows them to QML through properties that share the one changed signal. The params say what is
 * replaced, while Flow() supplies the texts, the visibility and the neighbouring windows. The two
 * subclasses add nothing but their flow and a confirming call of their own name.
 */
#pragma once
#include <QVariantList>

#include "account/windows/ShareFlow.h"
#include "account/windows/TransferParams.h"
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

/// The choice of a scenario of the library to upload: any of them for a new upload, only those of the same family
/// for the update of an entry. Confirming marks the choice public or private and hands it to the upload.
class SelectScenarioWindow : public TypedWindow<SelectPublishScenarioWindowParams, QuillmereWindow> {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY changed)
    Q_PROPERTY(int selected READ Selected NOTIFY changed)
    Q_PROPERTY(QString windowTitle READ WindowTitle NOTIFY changed)
    Q_PROPERTY(QString confirmText READ ConfirmText NOTIFY changed)
    Q_PROPERTY(QString selectedTitle READ SelectedTitle NOTIFY changed)
    Q_PROPERTY(QString selectedDescription READ SelectedDescription NOTIFY changed)
    Q_PROPERTY(QString selectedIcon READ SelectedIcon NOTIFY changed)
    Q_PROPERTY(bool confirming READ Confirming NOTIFY changed)

public:
    using TypedWindow::TypedWindow;

    QVariantList Rows() const { return rows; }
    int Selected() const { return selected; }
    QString WindowTitle() const;
    QString ConfirmText() const;
    QString SelectedTitle() const;
    QString SelectedDescription() const;
    QString SelectedIcon() const;
    bool Confirming() const { return confirming; }
    const User::ScenarioList& Offered() const { return offered; }

    Q_INVOKABLE void ClickRow(int index);
    Q_INVOKABLE void ClickConfirm();
    Q_INVOKABLE void ClickBack();
    Q_INVOKABLE void ClickSettings();
    Q_INVOKABLE void ClickTooltip();
    void NavigateBack() override { ClickBack(); }
    // Only has the properties read again. The offer is not rebuilt, so the selected index stays
    // valid.
    void Refresh() override { Q_EMIT changed(); }
    void ResetSelectedScenario();

Q_SIGNALS:
    void changed();

protected:
    virtual const ShareFlow& Flow() const = 0;
    // Replaces offered and rows together and then clears the selection; the three must change as
    // one.
    void FillFromParams() override;

private:
    // Runs parallel to rows: row n shows the scenario at offered[n].
    User::ScenarioList offered;
    QVariantList rows;
    // Either -1 for no choice or an index below offered.size(). The getters for the selected
    // scenario test only for the negative case and rely on this.
    int selected = -1;
    bool confirming = false;
};

class SelectPublishScenarioWindow : public SelectScenarioWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickPublish() { ClickConfirm(); }

protected:
    const ShareFlow& Flow() const override { return ShareFlow::Publish(); }
};

class SelectBackupScenarioWindow : public SelectScenarioWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickBackup() { ClickConfirm(); }

protected:
    const ShareFlow& Flow() const override { return ShareFlow::Backup(); }
};
