#pragma once
#include "event_editor/overlays/HandleEditorOverlay.h"
#include "event_editor/syntax/TriggerList.h"

/// The editor of a trigger condition: the events that must have fired and those that must not have, or the
/// technologies that must be evolved and those that must not be. Each list is picked in a picker of its own; ids
/// that no longer name anything stay listed by id until the author deselects them.
class TriggersOverlay : public HandleEditorOverlay {
    Q_OBJECT
    Q_PROPERTY(QString triggeredText READ TriggeredText NOTIFY treeChanged)
    Q_PROPERTY(QString untriggeredText READ UntriggeredText NOTIFY treeChanged)
    Q_PROPERTY(bool tech READ IsTech CONSTANT)

public:
    EventNode SyntaxTree() const override { return list.SyntaxTree(); }
    void SetSyntaxTree(const EventNode& tree) override;
    /// A trigger that names nothing would hold always and say nothing of what it waits for.
    bool CanApply() const override { return !list.Ids(true).isEmpty() || !list.Ids(false).isEmpty(); }

    Q_INVOKABLE void ClickOpenTriggeredList() { OpenList(true); }
    Q_INVOKABLE void ClickOpenUntriggeredList() { OpenList(false); }
    /// Makes `ids` the list picked for `isTriggered`; an id leaves the other list.
    void SetTriggers(bool isTriggered, const QStringList& ids);

    const TriggerList& List() const { return list; }
    QString TriggeredText() const {
        return list.Titles(true, [this](const QString& id) { return Shown(kind, id); });
    }
    QString UntriggeredText() const {
        return list.Titles(false, [this](const QString& id) { return Shown(kind, id); });
    }
    bool IsTech() const { return kind == u"tech"; }
    /// The title of an event ("event") or technology ("tech") of the scenario being edited, or its id marked as no
    /// longer in the scenario.
    static QString Shown(const QString& kind, const QString& id);

protected:
    TriggersOverlay(QString kind, QQuickItem* parent);

private:
    void OpenList(bool isTriggered);

    QString kind;
    TriggerList list;
};

/// The events that must have fired, and those that must not have, for a condition to hold.
class UIScenarioEditor_Event_Condition_EventTriggers_Window : public TriggersOverlay {
    Q_OBJECT

public:
    explicit UIScenarioEditor_Event_Condition_EventTriggers_Window(QQuickItem* parent = nullptr)
        : TriggersOverlay(QStringLiteral("event"), parent) {}
};

/// The technologies that must be evolved, and those that must not be, for a condition to hold.
class UIScenarioEditor_Event_Condition_TechTriggers_Window : public TriggersOverlay {
    Q_OBJECT

public:
    explicit UIScenarioEditor_Event_Condition_TechTriggers_Window(QQuickItem* parent = nullptr)
        : TriggersOverlay(QStringLiteral("tech"), parent) {}
};
