/*
 * Shows one lab of the current scenario, taken from the window's parameters, with a menu of its
 * groups and the widgets of the chosen one. FillFromParams finds the lab and the starting group,
 * then draws the menu and the widgets. An edit in any widget comes back through Comp_onChange and
 * rebuilds the group, because values decide which properties are shown. While enabled, the page
 * also listens to the scenario's language and disease changes. Pending edits are committed before
 * a change of group, on going back and on disabling.
 */
#include "editor/pages/UIScenarioEditor_LabCore_Window.h"

#include "document/CustomScenario.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "editor/pages/CompactMenuButton.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/pools/WidgetPools.h"
#include "editor/widgets/UIScenarioEditor_CompCore.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(UIScenarioEditor_LabCore_Window)

namespace {
// Gives null when there is no application object or no open scenario. The pointer is borrowed, so
// callers fetch it again when they need it and do not keep it in a field.
CustomScenario* Current() {
    return Quillmere::instance ? Quillmere::instance->CurrentScenario().get() : nullptr;
}

} // namespace

void UIScenarioEditor_LabCore_Window::FillFromParams() {
    CustomScenario* scenario = Current();
    currentLab = scenario ? scenario->GetLab(Params().labType) : nullptr;
    const int groups = currentLab ? static_cast<int>(currentLab->subSections.size()) : 0;
    // Brings the requested group into range: with 3 groups a start index of 7 becomes 2 and -1
    // becomes 0. The inner max keeps the upper bound at 0 when there are no groups, since
    // std::clamp needs its bounds in order.
    currentGroup = std::clamp(Params().startLabSubSectionIndex, 0, std::max(0, groups - 1));
    DrawButtons();
    RedrawComponents(true);
}

void UIScenarioEditor_LabCore_Window::DrawButtons() {
    // An override name from the parameters wins over the lab type's own name; both are text keys
    // that still go through localisation.
    title = !Params().overrideLabName.isEmpty()
                ? CLocalisationManager::GetText(Params().overrideLabName)
                : CLocalisationManager::GetText(CustomScenario::GetLabName(Params().labType));
    if (Params().labType == Lab::Type::DiseaseLab)
        title += QStringLiteral(" - ") +
                 CLocalisationManager::GetText(QStringLiteral("UI_Scenario_Components_Disease_Editor"));
    // Maps menu positions to group indices. If group 1 of 4 fails its requirements the list is 0,
    // 2, 3, and a click on position 1 opens group 2.
    shownGroups.clear();
    if (currentLab)
        for (int i = 0; i < static_cast<int>(currentLab->subSections.size()); ++i) {
            const LabSubSection& group = currentLab->subSections[i];
            if (Requirement::DoesMatch(Current(), &group.properties, &group.showRequirements))
                shownGroups.push_back(i);
        }
    if (auto* pools = UIScenarioEditor_CacheManager::For(this)) {
        // An empty list that outlives the call, so the choice below can refer to either list
        // without copying the lab's groups.
        static const std::vector<LabSubSection> none;
        pools->ResetLabButtons(this);
        menu.Draw([this, pools] { return CompactMenuButton(pools->labButtons.Take(this, buttonHolder)); },
                  SideMenu::Shown(currentLab ? currentLab->subSections : none, shownGroups), SelectedGroup(),
                  [self = QPointer(this)](int position) {
                      if (self)
                          self->ClickGroup(position);
                  });
    }
    Q_EMIT menuChanged();
}

QStringList UIScenarioEditor_LabCore_Window::GroupTags() const {
    QStringList tags;
    for (int index : shownGroups)
        tags << currentLab->subSections[index].id;
    return tags;
}

// The reverse of the mapping in shownGroups: a menu position for the current group, or -1 when
// that group is hidden and no button should be marked.
int UIScenarioEditor_LabCore_Window::SelectedGroup() const {
    const auto found = std::find(shownGroups.begin(), shownGroups.end(), currentGroup);
    return found == shownGroups.end() ? -1 : static_cast<int>(found - shownGroups.begin());
}

void UIScenarioEditor_LabCore_Window::ClickGroup(int position) {
    if (position < 0 || position >= static_cast<int>(shownGroups.size()))
        return;
    // Has to come before the redraw, which empties components and hands the widgets back, after
    // which their unwritten edits could not be reached from here.
    CommitPending();
    currentGroup = shownGroups[position];
    menu.Select(position);
    Q_EMIT menuChanged();
    RedrawComponents(true);
}

// Callers pass true when the page should start afresh, as for a newly chosen group, and false
// after an edit, so that the reader's place in the list is not reset under them.
void UIScenarioEditor_LabCore_Window::RedrawComponents(bool isAutoScroll) {
    componentSubscriptions.clear();
    components.clear();
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    WidgetPools* widgets = pools ? pools->Widgets() : nullptr;
    if (!widgets)
        return;
    // Widgets go back before new ones are asked for, so the pool can lend the same ones again to
    // this redraw.
    widgets->ResetItems(this);
    if (currentLab && currentGroup < static_cast<int>(currentLab->subSections.size())) {
        const LabSubSection& group = currentLab->subSections[currentGroup];
        for (Property* property : group.properties) {
            // A property must be both switched on and met by its requirements, which are checked
            // against the scenario and the other properties of its group.
            if (!property->isShow || !Requirement::DoesMatch(Current(), &group.properties, &property->showRequirements))
                continue;
            // A kind of property whose widget is not built yet is left out of the page.
            UIScenarioEditor_CompCore* widget = widgets->GetComponentItem(property->type, this);
            if (!widget)
                continue;
            widget->setParentItem(itemHolder);
            widget->setScale(1);
            widget->Init(property);
            widget->setVisible(true);
            const QPointer<UIScenarioEditor_LabCore_Window> self(this);
            componentSubscriptions.push_back(widget->AddOnChange([self](Property* changed) {
                if (self)
                    self->Comp_onChange(changed);
            }));
            components.push_back(widget);
        }
    }
    // Sent even when no widget was made, because the empty property depends on it.
    Q_EMIT widgetsChanged();
    if (isAutoScroll && currentLab)
        ScrollToIndex(static_cast<int>(currentLab->subSections[currentGroup].properties.size()), 0);
}

void UIScenarioEditor_LabCore_Window::Comp_onChange(Property* property) {
    RedrawComponents(false);
    // Switching this toggle scrolls to the last widget of the redrawn group: with 6 widgets the
    // call is ScrollToIndex(6, 5). The count is read after the redraw, so it includes a widget the
    // toggle has just brought in.
    if (property && property->id == QStringLiteral("scen_start_date_toggle"))
        ScrollToIndex(static_cast<int>(components.size()), static_cast<int>(components.size()) - 1);
}

void UIScenarioEditor_LabCore_Window::CommitPending() {
    for (auto* widget : components)
        widget->CommitPending();
}

Routine UIScenarioEditor_LabCore_Window::ScrollToPositionCo(float pos) {
    // Waits a frame so that the content height is not read in the middle of the redraw that asked
    // for the scroll.
    co_await NextFrame();
    if (!scrollRect)
        co_return;
    // The height that can be scrolled: 900 of content in a view of 300 gives 600, and pos 0.5 then
    // sets contentY to 300. A pos of 1 is the top.
    const double range = std::max(0.0, scrollRect->property("contentHeight").toDouble() - scrollRect->height());
    scrollRect->setProperty("contentY", (1.0 - pos) * range);
}

void UIScenarioEditor_LabCore_Window::Enable() {
    EditorScreen::Enable();
    CustomScenario* scenario = Current();
    if (!scenario || !scenario->translationsData)
        return;
    const QPointer<UIScenarioEditor_LabCore_Window> self(this);
    // The main language affects what the widgets show, so the whole group is rebuilt and scrolled
    // afresh.
    documentSubscriptions.push_back(scenario->translationsData->AddOnMainLanguageSet([self] {
        if (self)
            self->RedrawComponents(true);
    }));
    documentSubscriptions.push_back(scenario->translationsData->AddOnLanguageExported([self] {
        if (!self)
            return;
        // An export refreshes the existing widgets in place, last to first, and keeps the scroll
        // position and the pool loans as they are.
        for (auto it = self->components.rbegin(); it != self->components.rend(); ++it)
            (*it)->Refresh();
    }));
    // A change of disease redraws only the menu, whose groups may have requirements that now give
    // another answer; the widgets stay.
    if (scenario->scenarioData)
        documentSubscriptions.push_back(scenario->scenarioData->AddOnDiseaseChanged([self] {
            if (self)
                self->DrawButtons();
        }));
}

void UIScenarioEditor_LabCore_Window::Disable() {
    CommitPending();
    // Pairs with Enable, which adds these subscriptions each time. Without the clearing, every
    // return to the page would add another set and run each handler once more.
    documentSubscriptions.clear();
    EditorScreen::Disable();
}

void UIScenarioEditor_LabCore_Window::Refresh() {
    DrawButtons();
    RedrawComponents(true);
}

void UIScenarioEditor_LabCore_Window::FinaliseDestroy() {
    // Subscriptions and pointers go before the widgets return to the pool, so nothing here still
    // refers to a widget another page may borrow.
    componentSubscriptions.clear();
    components.clear();
    menu.Clear();
    if (auto* pools = UIScenarioEditor_CacheManager::instance) {
        pools->Widgets()->ResetItems(this);
        pools->ResetLabButtons(this);
    }
    EditorScreen::FinaliseDestroy();
}

// An empty tag for the other lab types also makes HasHelp false.
QString UIScenarioEditor_LabCore_Window::HelpTag() const {
    switch (Params().labType) {
    case Lab::Type::ScenarioData:
        return QStringLiteral("Help_QMR_ScenarioData_ScenarioData");
    case Lab::Type::DiseaseLab:
        return QStringLiteral("Help_QMR_DiseaseLab_StartingStats");
    case Lab::Type::WorldLab:
        return QStringLiteral("Help_QMR_Country_Data");
    case Lab::Type::Translations:
        return QStringLiteral("Help_QMR_ScenarioData_Translations");
    default:
        return {};
    }
}

void UIScenarioEditor_LabCore_Window::ClickBack() {
    CommitPending();
    // The lab's own type decides where back leads; the parameter is used only when no lab was
    // found. Types not listed go to the disease lab page.
    switch (currentLab ? currentLab->type : Params().labType) {
    case Lab::Type::ScenarioData:
    case Lab::Type::Translations:
        OpenScreen("UIScenarioEditor_ScenarioData_Window", {}, -1);
        break;
    case Lab::Type::DefaultEvents:
        OpenScreen("UIScenarioEditor_EventsLab_Window", {}, -1);
        break;
    default:
        OpenScreen("UIScenarioEditor_DiseaseLab_Window", {}, -1);
        break;
    }
}
