#pragma once
#include "event_editor/syntax/EventNode.h"
#include "platform/Multicast.h"

class Block;

/// A tappable field that holds one syntax tree, shows its summary and remembers earlier trees for Undo. An
/// overlay edits a copy and hands it back through Apply, so a cancelled edit changes nothing.
class SyntaxHandle {
public:
    explicit SyntaxHandle(Block* block = nullptr) : block(block) {}

    const EventNode& SyntaxTree() const { return tree; }
    /// Stores a tree without counting it as the author's change, as loading does.
    void SetSyntaxTree(EventNode value) { tree = std::move(value); }
    /// The author's change: remembers the old tree, stores the new one and tells the panel. Gives false, and
    /// changes nothing, when the new tree reads as the old one.
    bool Apply(EventNode value);
    /// Restores the tree before the last Apply.
    bool Undo();
    bool CanUndo() const { return !history.empty(); }

    bool HasCurrent() const { return !tree.IsNull(); }
    /// Rows kept as they were read can be moved or deleted, not edited.
    bool Editable() const { return !tree.IsPreserved(); }
    /// The label of the block the handle sits in, or "no label".
    QString Label() const;
    QString Summary(const SyntaxContext& context) const { return tree.Summary(true, context); }
    Block* Owner() const { return block; }

    Multicast<> Changed;

private:
    void Notify();

    Block* block;
    EventNode tree;
    std::vector<EventNode> history;
};
