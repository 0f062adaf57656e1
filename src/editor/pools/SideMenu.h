#pragma once
#include "editor/pools/FixedPool.h"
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
    using Tap = std::function<void(int position)>;

    /// Takes a button for each group from `pool` for `owner` and places them under `holder`, in order.
    template <typename Button>
    void Draw(FixedPool<Button>& pool, QObject* owner, QQuickItem* holder,
              const std::vector<const LabSubSection*>& groups, int selected, const Tap& onTap) {
        Clear();
        if (!holder)
            return;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            Button* button = pool.Take(owner, holder);
            if (!button)
                return;
            Add(button, groups[i], static_cast<int>(i) == selected, onTap);
        }
    }
    /// Shows the button at `position` selected and every other one unselected.
    void Select(int position);
    /// Forgets the buttons and their taps; the pool's Reset takes them back.
    void Clear();

    const std::vector<QPointer<UIScenarioEditor_MenuButton>>& Buttons() const { return buttons; }

private:
    void Add(UIScenarioEditor_MenuButton* button, const LabSubSection* group, bool selected, const Tap& onTap);

    std::vector<QPointer<UIScenarioEditor_MenuButton>> buttons;
    std::vector<Subscription> taps;
};
