/*
 * Edits a trigger condition as two id lists, one of things that must have happened and one of
 * things that must not. OpenList gives a picker one of the lists, and the picker's result comes
 * back through SetTriggers, which rebuilds both and signals the change. `kind` decides whether
 * events or technologies are meant.
 */
#include "event_editor/overlays/TriggersOverlay.h"

#include "document/CustomScenario.h"
#include "event_editor/overlays/EventPickers.h"
#include "event_editor/windows/EventCatalogueContext.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(UIScenarioEditor_Event_Condition_EventTriggers_Window)
QML_TYPE(UIScenarioEditor_Event_Condition_TechTriggers_Window)

TriggersOverlay::TriggersOverlay(QString kind, QQuickItem* parent)
    : HandleEditorOverlay(parent), kind(kind), list(std::move(kind)) {
    // Titled as the choice that opens it, so that the author sees where the choice led.
    titleTypeTag =
        IsTech() ? QStringLiteral("UI_Event_Set_Tech_Trigger") : QStringLiteral("UI_Event_Set_Event_Trigger");
}

void TriggersOverlay::SetSyntaxTree(const EventNode& tree) {
    // A tree of any other function, including the other trigger kind, is not converted; the
    // overlay starts with an empty list.
    list = tree.Is(u"function", QString(u"triggers." + kind)) ? TriggerList(tree) : TriggerList(kind);
    TreeChanged();
}

QString TriggersOverlay::Shown(const QString& kind, const QString& id) {
    const auto scenario = Quillmere::instance ? Quillmere::instance->CurrentScenario() : nullptr;
    return EventCatalogueContext::TriggerTextIn(scenario.get(), kind, id);
}

void TriggersOverlay::SetTriggers(bool isTriggered, const QStringList& ids) {
    TriggerList updated(kind);
    // The other side is carried over without the ids just picked. With a, b triggered and c
    // untriggered, picking b, c as triggered leaves b, c there and nothing untriggered.
    for (const QString& id : list.Ids(!isTriggered))
        if (!ids.contains(id))
            updated.Toggle(id, !isTriggered);
    // Toggle would take out an id that is already present, so a repeated id is skipped.
    for (const QString& id : ids)
        if (!updated.Contains(id, isTriggered))
            updated.Toggle(id, isTriggered);
    list = std::move(updated);
    TreeChanged();
}

void TriggersOverlay::OpenList(bool isTriggered) {
    if (IsClosing())
        return;
    // The picker calls back later, when this overlay may have been destroyed; the guarded pointer
    // then makes the call do nothing.
    const QPointer<TriggersOverlay> self(this);
    auto done = [self, isTriggered](const QStringList& ids) {
        if (self)
            self->SetTriggers(isTriggered, ids);
    };
    if (IsTech()) {
        auto params = std::make_shared<UIScenarioEditor_Event_Condition_SelectTechTriggers_WindowParams>();
        params->techIdList = list.Ids(isTriggered);
        params->isTriggered = isTriggered;
        params->onDone = done;
        WindowManager::instance()->OpenWindowOverlay<UIScenarioEditor_Event_Condition_SelectTechTriggers_Window>(
            params);
    } else {
        auto params = std::make_shared<UIScenarioEditor_Event_Condition_SelectEventTriggers_WindowParams>();
        params->eventIdList = list.Ids(isTriggered);
        params->isTriggered = isTriggered;
        params->onDone = done;
        WindowManager::instance()->OpenWindowOverlay<UIScenarioEditor_Event_Condition_SelectEventTriggers_Window>(
            params);
    }
}
