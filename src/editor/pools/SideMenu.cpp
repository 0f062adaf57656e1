/*
 * Turns a choice of groups into a column of borrowed buttons and reports taps by position.
 * Positions count the groups drawn, not their indexes in the full list: with three groups in all,
 * shown {2, 9, 0} skips 9 and gives positions 0 and 1 for groups 2 and 0.
 */
#include "editor/pools/SideMenu.h"

#include "document/properties/LabSubSection.h"

std::vector<const LabSubSection*> SideMenu::Shown(const std::vector<LabSubSection>& all,
                                                  const std::vector<int>& shown) {
    std::vector<const LabSubSection*> groups;
    for (int index : shown)
        if (index >= 0 && index < static_cast<int>(all.size()))
            groups.push_back(&all[static_cast<std::size_t>(index)]);
    return groups;
}

// The result of Shown points into its `all` vector, which must stay unchanged while those pointers
// are used. When `take` yields no button, the menu ends there and keeps the buttons already drawn.
void SideMenu::Draw(const Take& take, const std::vector<const LabSubSection*>& groups, int selected, const Tap& onTap) {
    Clear();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        UIScenarioEditor_MenuButton* button = take();
        if (!button)
            return;
        const int position = static_cast<int>(i);
        button->Init(groups[i], position == selected);
        taps.push_back(button->onClick.Add([onTap, position](UIScenarioEditor_MenuButton*) { onTap(position); }));
        buttons.emplace_back(button);
    }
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
