/*
 * Holds what a block derives from its place: the label climbs through the parents, the count
 * descends through the containers, and moving, copying and deleting are left to the owning
 * container and fail without one.
 */
#include "event_editor/syntax/Block.h"

#include "event_editor/syntax/BlockContainer.h"

QString Block::Label() const {
    const Block* parent = Parent();
    return parent ? parent->Label() + u'.' + identifier : identifier;
}

int Block::BlockCount() const {
    // A group with two alternatives that hold nothing gives 1 + 1 + 1 = 3.
    int count = 1;
    for (const BlockContainer* nested : Containers())
        for (const auto& child : nested->Children())
            count += child->BlockCount();
    return count;
}

Block* Block::Parent() const {
    return container ? container->Parent() : nullptr;
}

void Block::Attach(BlockContainer* owner) {
    container = owner;
    panel = owner ? owner->Panel() : nullptr;
    // SetPanel attaches the nested blocks in turn, so the whole subtree gains or loses the panel
    // together.
    for (BlockContainer* nested : Containers())
        nested->SetPanel(panel);
}

bool Block::MoveUp() {
    return container && container->MoveChildUp(*this);
}

bool Block::MoveDown() {
    return container && container->MoveChildDown(*this);
}

Block* Block::Duplicate() {
    return container ? container->DuplicateChild(*this) : nullptr;
}

bool Block::Delete() {
    return container && container->RemoveChild(*this);
}
