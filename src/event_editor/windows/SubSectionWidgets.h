#pragma once
#include "platform/Multicast.h"

#include <functional>
#include <vector>

class CustomScenario;
class LabSubSection;
class QObject;
class QQuickItem;
class UIScenarioEditor_CompCore;

/// Lends `owner` one pooled widget for each shown property of a sub-section whose requirements hold, under
/// `holder`, in order. `onChange` runs after each change a widget reports; its subscriptions go to `subscriptions`.
std::vector<UIScenarioEditor_CompCore*> PlaceSubSectionWidgets(QObject* owner, QQuickItem* holder,
                                                               const LabSubSection& group, CustomScenario* scenario,
                                                               const std::function<void()>& onChange,
                                                               std::vector<Subscription>& subscriptions);
