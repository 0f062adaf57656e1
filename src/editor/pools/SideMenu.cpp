#include "editor/pools/SideMenu.h"

void SideMenu::Add(UIScenarioEditor_MenuButton* button, const LabSubSection* group, bool selected, const Tap& onTap) {
    const int position = static_cast<int>(buttons.size());
    button->Init(group, selected);
    taps.push_back(button->onClick.Add([onTap, position](UIScenarioEditor_MenuButton*) { onTap(position); }));
    buttons.emplace_back(button);
}

void SideMenu::Select(int position) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            buttons[i]->ToggleSelected(static_cast<int>(i) == position);
}

void SideMenu::Clear() {
    taps.clear();
    buttons.clear();
}
