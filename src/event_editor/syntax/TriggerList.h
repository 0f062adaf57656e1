#pragma once
#include "event_editor/syntax/EventNode.h"

#include <functional>

/// The two lists of a trigger condition (events that must have fired and must not have, or technologies that must
/// be evolved and must not be) as their overlay and pickers edit them. Ids that no longer name anything stay
/// listed under their raw id, so that the author can see and deselect them.
class TriggerList {
public:
    /// `kind` is "event" or "tech".
    explicit TriggerList(QString kind);
    /// Reads a trigger tree; a tree of the other kind or no trigger tree gives two empty lists.
    explicit TriggerList(const EventNode& tree);

    QString Kind() const { return kind; }
    const QStringList& Ids(bool triggered) const { return triggered ? triggeredIds : untriggeredIds; }
    /// Adds the id to the list, or takes it away when it is there; an id is in one list at most.
    void Toggle(const QString& id, bool triggered);
    bool Contains(const QString& id, bool triggered) const { return Ids(triggered).contains(id); }

    /// The picker's rows: every known id, then the list's ids that are no longer known.
    QStringList PickerIds(const QStringList& known, bool triggered) const;
    /// The list as comma-separated titles; an id without a title shows as itself.
    QString Titles(bool triggered, const std::function<QString(const QString&)>& title) const;

    EventNode SyntaxTree() const;

private:
    QString kind;
    QStringList triggeredIds;
    QStringList untriggeredIds;
};
