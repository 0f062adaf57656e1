#pragma once
#include "editor/pools/UIScenarioEditor_MenuButton.h"

/// Shows a side-menu button as a compact row, so that a page's menu of up to a dozen groups fits the screen's
/// height beside whatever else the menu holds. Every window that draws a side menu passes its buttons through it.
inline UIScenarioEditor_MenuButton* CompactMenuButton(UIScenarioEditor_MenuButton* button) {
    if (button && button->MainButton())
        button->MainButton()->setProperty("compact", true);
    return button;
}
