#include "editor/pools/UIScenarioEditor_EventItem.h"

#include "document/labs/EventsLab.h"
#include "document/properties/ValueProperties.h"
#include "shell/pools/AssetPoolManager.h"

QML_TYPE(UIScenarioEditor_EventItem)

namespace {
// A scenario rarely has more events than this; a longer list grows the pool.
[[maybe_unused]] const bool eventRows = [] {
    AssetPoolManager::DefaultItems().push_back({QStringLiteral("UIScenarioEditor_EventItem"), 40});
    return true;
}();
} // namespace

AutoTranslateLabel* UIScenarioEditor_EventItem::MainLabel() const {
    return mainBtn ? mainBtn->property("label").value<AutoTranslateLabel*>() : nullptr;
}

void UIScenarioEditor_EventItem::Init(int newIndex, CustomEventData* event, bool selected) {
    index = newIndex;
    gameEvent = event;
    // Custom event titles are shown as stored: a title that looks like a tag stays that tag.
    if (AutoTranslateLabel* label = MainLabel())
        label->SetText(event && event->title ? event->title->value : QString());
    isSelected = selected;
    Refresh();
}

void UIScenarioEditor_EventItem::Refresh() {
    if (mainBtn)
        mainBtn->setProperty("selected", isSelected);
}

void UIScenarioEditor_EventItem::ToggleSelected(bool isOn) {
    isSelected = isOn;
    Refresh();
}

void UIScenarioEditor_EventItem::Deactivate() {
    AssetPoolItem::Deactivate();
    onSelect = {};
    ToggleSelected(false);
}
