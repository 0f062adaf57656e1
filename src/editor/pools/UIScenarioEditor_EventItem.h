#pragma once
#include "platform/Multicast.h"
#include "platform/QmlType.h"
#include "platform/ui/AutoTranslateLabel.h"
#include "shell/pools/AssetPoolItem.h"

class CustomEventData;

/// One row of the custom events list: the event's title exactly as the author typed it, and a selected look. A tap
/// only tells the list, which decides what is chosen. The shell's row pools lend it; taken back, it is unselected
/// and has no handler left.
class UIScenarioEditor_EventItem : public AssetPoolItem {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, mainBtn)

public:
    using AssetPoolItem::Activate;
    using AssetPoolItem::AssetPoolItem;

    /// `gameEvent` is only remembered for the list; the row never reads it after drawing.
    void Init(int index, CustomEventData* gameEvent, bool isSelected);
    void Refresh();
    void ToggleSelected(bool isOn);
    Q_INVOKABLE void Click() { onSelect.Raise(this); }
    void Deactivate() override;

    CustomEventData* GameEvent() const { return gameEvent; }
    bool IsSelected() const { return isSelected; }
    QQuickItem* MainButton() const { return mainBtn; }
    AutoTranslateLabel* MainLabel() const;

    int index = 0;
    Multicast<UIScenarioEditor_EventItem*> onSelect;

private:
    CustomEventData* gameEvent = nullptr;
    bool isSelected = false;
};
