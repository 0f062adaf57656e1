#pragma once
#include "platform/Multicast.h"
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

#include <QPointer>

class UIScenarioEditor_SelectionItem;

struct UIScenarioEditor_ChangeLanguageSelection_WindowParams : WindowParams {
    /// Takes the chosen language's name, as "German".
    std::function<void(const QString& language)> onSelect;
};

/// The language picker: the app's languages, each by its own name, on rows from the editor's pools, the one in use
/// marked. A choice goes to the caller and closes the picker; closing it otherwise chooses nothing.
class UIScenarioEditor_ChangeLanguageSelection_Window
    : public TypedWindow<UIScenarioEditor_ChangeLanguageSelection_WindowParams, QuillmereWindow> {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, itemHolder)

public:
    Q_INVOKABLE void ClickClose() { CloseSelf(); }
    void NavigateBack() override { ClickClose(); }
    const std::vector<QPointer<UIScenarioEditor_SelectionItem>>& Items() const { return items; }

Q_SIGNALS:
    /// The marked row's place in the holder, for the template to bring it into view.
    void markedAt(qreal y, qreal height);

protected:
    void FillFromParams() override { RefreshDraw(); }
    void Refresh() override { RefreshDraw(); }
    void FinaliseDestroy() override;

private:
    void RefreshDraw();
    void Item_onClick(const QString& value);

    std::vector<QPointer<UIScenarioEditor_SelectionItem>> items;
    std::vector<Subscription> clicks;
    bool chosen = false;
};
