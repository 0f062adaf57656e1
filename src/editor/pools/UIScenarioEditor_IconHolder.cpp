/*
 * Stores a tile's image and chosen state, then pushes both to its look through one redraw that
 * ends by signalling the bound properties.
 */
#include "editor/pools/UIScenarioEditor_IconHolder.h"

void UIScenarioEditor_IconHolder::Init(const BuiltInIcon& value, bool selected) {
    icon = value;
    isSelected = selected;
    Refresh();
}

void UIScenarioEditor_IconHolder::LookMade() {
    setSize({mainBtn->implicitWidth(), mainBtn->implicitHeight()});
}

void UIScenarioEditor_IconHolder::Refresh() {
    if (mainBtn) {
        mainBtn->setProperty("source", Source());
        mainBtn->setProperty("name", Name());
    }
    ShowSelected(isSelected);
    // Because each redraw shows the tile, Select and Deselect also bring back a hidden one.
    setVisible(true);
    Q_EMIT changed();
}

void UIScenarioEditor_IconHolder::Select() {
    isSelected = true;
    Refresh();
}

void UIScenarioEditor_IconHolder::Deselect() {
    isSelected = false;
    Refresh();
}
