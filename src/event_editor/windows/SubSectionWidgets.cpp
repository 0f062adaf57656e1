/*
 * Fills a holder with pooled widgets for the properties of one sub-section, binds each to its
 * property and passes its changes on to the caller. The caller keeps the subscriptions and must
 * drop them before the widgets go back to the pool.
 */
#include "event_editor/windows/SubSectionWidgets.h"

#include "document/labs/Lab.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/pools/WidgetPools.h"
#include "editor/widgets/UIScenarioEditor_CompCore.h"

std::vector<UIScenarioEditor_CompCore*> PlaceSubSectionWidgets(QObject* owner, QQuickItem* holder,
                                                               const LabSubSection& group, CustomScenario* scenario,
                                                               const std::function<void()>& onChange,
                                                               std::vector<Subscription>& subscriptions) {
    std::vector<UIScenarioEditor_CompCore*> placed;
    // Without pools the result is empty and no subscription is added.
    auto* pools = UIScenarioEditor_CacheManager::instance;
    WidgetPools* widgets = pools ? pools->Widgets() : nullptr;
    if (!widgets)
        return placed;
    for (Property* property : group.properties) {
        if (!property->isShow || !Requirement::DoesMatch(scenario, &group.properties, &property->showRequirements))
            continue;
        UIScenarioEditor_CompCore* widget = widgets->GetComponentItem(property->type, owner);
        if (!widget)
            continue;
        widget->setParentItem(holder);
        widget->setScale(1);
        widget->Init(property);
        widget->setVisible(true);
        // Subscribing comes after Init, so a change reported while the widget takes up its
        // property does not reach onChange. The lambda holds its own copy of onChange, as the
        // parameter is only a reference.
        subscriptions.push_back(widget->AddOnChange([onChange](Property*) { onChange(); }));
        placed.push_back(widget);
    }
    return placed;
}
