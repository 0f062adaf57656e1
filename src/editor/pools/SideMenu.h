#pragma once
#include "editor/pools/UIScenarioEditor_MenuButton.h"
#include "platform/Multicast.h"

#include <QPointer>
#include <functional>
#include <vector>

struct LabSubSection;

/// A page's side menu, laid out of buttons borrowed from one of the editor's pools: a button for each group shown,
/// the current one selected, a tap reported by the button's position. The page hands the buttons back through the
/// pool's Reset, before it draws them again and when it goes.
class SideMenu {
public:
    using Take = std::function<UIScenarioEditor_MenuButton*()>;
    using Tap = std::function<void(int position)>;

    /// The groups at `shown` among `all`, in that order.
    static std::vector<const LabSubSection*> Shown(const std::vector<LabSubSection>& all,
                                                   const std::vector<int>& shown);

    /// Takes a button for each group, in order, and shows the one at `selected` selected.
    void Draw(const Take& take, const std::vector<const LabSubSection*>& groups, int selected, const Tap& onTap);
    /// Shows the button at `position` selected and every other one unselected.
    void Select(int position);
    /// Forgets the buttons and their taps; the pool's Reset takes them back.
    void Clear();

    const std::vector<QPointer<UIScenarioEditor_MenuButton>>& Buttons() const { return buttons; }

private:
    std::vector<QPointer<UIScenarioEditor_MenuButton>> buttons;
    std::vector<Subscription> taps;
};
