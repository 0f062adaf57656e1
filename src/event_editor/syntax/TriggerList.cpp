/*
 * Converts a trigger tree into two id lists, lets them be toggled, and builds a tree from them
 * again. The kind chosen at construction decides the node names that SyntaxTree writes.
 */
#include "event_editor/syntax/TriggerList.h"

#include "event_editor/syntax/ConditionConverter.h"

TriggerList::TriggerList(QString kind) : kind(std::move(kind)) {}

TriggerList::TriggerList(const EventNode& tree)
    : kind(tree.Data == u"triggers.tech" ? QStringLiteral("tech") : QStringLiteral("event")) {
    // The kind is already set here, so a tree that holds no triggers leaves a usable empty list of
    // kind "event".
    if (!tree.Is(u"function") || !tree.Data || !tree.Data->startsWith(u"triggers."))
        return;
    for (const bool triggered : {true, false}) {
        const EventNode* list = tree.Find(triggered ? u"triggered" : u"untriggered");
        if (!list)
            continue;
        // Items without data are skipped, and an id repeated within one list is taken once.
        for (const auto& item : list->Children)
            if (item.Data && !Contains(*item.Data, triggered))
                (triggered ? triggeredIds : untriggeredIds) << *item.Data;
    }
}

void TriggerList::Toggle(const QString& id, bool triggered) {
    // Removing is tried first: if the id was there, the call was a deselection and the other list
    // stays untouched.
    QStringList& list = triggered ? triggeredIds : untriggeredIds;
    if (list.removeAll(id) > 0)
        return;
    (triggered ? untriggeredIds : triggeredIds).removeAll(id);
    list << id;
}

// With a and b known and b and x listed, the rows are a, b, x.
QStringList TriggerList::PickerIds(const QStringList& known, bool triggered) const {
    QStringList ids = known;
    for (const QString& id : Ids(triggered))
        if (!known.contains(id))
            ids << id;
    return ids;
}

QString TriggerList::Titles(bool triggered, const std::function<QString(const QString&)>& title) const {
    QStringList titles;
    for (const QString& id : Ids(triggered)) {
        // Without a title function, each id shows as itself.
        const QString shown = title ? title(id) : QString();
        titles << (shown.isEmpty() ? id : shown);
    }
    return titles.join(u", ");
}

EventNode TriggerList::SyntaxTree() const {
    EventNode tree = ConditionConverter::BlankTriggers(kind);
    // The blank tree must bring two children, the first for triggered ids and the second for
    // untriggered ones, as they are filled by index.
    for (const bool triggered : {true, false})
        for (const QString& id : Ids(triggered))
            tree.Children[triggered ? 0 : 1].Children.emplace_back(kind, id);
    return tree;
}
