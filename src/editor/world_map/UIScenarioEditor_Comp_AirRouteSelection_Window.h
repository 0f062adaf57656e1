#pragma once
#include "editor/EditorParams.h"
#include "shell/windows/QuillmereWindow.h"

#include <QStringList>

/// The countries an air route may lead to, the random country first; a tap sets the far end and closes.
class UIScenarioEditor_Comp_AirRouteSelection_Window
    : public TypedWindow<UIScenarioEditor_Comp_AirRouteSelection_WindowParams, QuillmereWindow> {
    Q_OBJECT
    Q_PROPERTY(QStringList rows READ Rows NOTIFY rowsChanged)

public:
    Q_INVOKABLE void Item_onClick(int index);
    Q_INVOKABLE void ClickClose() { CloseSelf(); }
    void NavigateBack() override { ClickClose(); }
    void Refresh() override { FillFromParams(); }
    QStringList Rows() const { return labels; }
    /// The ids of the rows shown, in order.
    QStringList Ids() const { return ids; }

Q_SIGNALS:
    void rowsChanged();

protected:
    void FillFromParams() override;

private:
    QStringList labels;
    QStringList ids;
};
