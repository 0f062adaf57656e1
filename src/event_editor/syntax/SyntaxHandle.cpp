/*
 * Keeps one tree with a stack of earlier ones and tells listeners and the panel when Apply or Undo
 * changes it.
 */
#include "event_editor/syntax/SyntaxHandle.h"

#include "event_editor/syntax/Block.h"
#include "event_editor/syntax/BlockPanel.h"

bool SyntaxHandle::Apply(EventNode value) {
    if (value.SameShape(tree))
        return false;
    // Tree and history are both updated before Notify, so listeners already read the new state.
    history.push_back(std::exchange(tree, std::move(value)));
    Notify();
    return true;
}

bool SyntaxHandle::Undo() {
    if (history.empty())
        return false;
    // The tree being replaced is not kept, so an Undo cannot be redone.
    tree = std::move(history.back());
    history.pop_back();
    Notify();
    return true;
}

QString SyntaxHandle::Label() const {
    return block ? block->Label() : QStringLiteral("no label");
}

void SyntaxHandle::Notify() {
    Changed.Raise();
    if (block && block->Panel())
        block->Panel()->NotifyChanged();
}
