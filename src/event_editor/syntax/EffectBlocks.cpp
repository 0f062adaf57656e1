/*
 * Keeps an outcome's effect blocks in order and guards their number. CreateBlock picks the block
 * class from the tree, and Refresh restores the order of the list before the base class does its
 * own refresh. News is recognised by the shape of a block's tree rather than by its class, so the
 * answer follows whatever the handle holds at that moment.
 */
#include "event_editor/syntax/EffectBlocks.h"

#include "event_editor/syntax/PreservedBlock.h"

namespace {
bool IsNewsTree(const EventNode& tree) {
    return tree.Is(u"function", u"news");
}
} // namespace

bool EffectBlock::IsNews() const {
    return IsNewsTree(effect.SyntaxTree());
}

EffectBlockContainer::EffectBlockContainer(Block* outcome) : BlockContainer(NamingScheme::Letters, outcome) {}

EventNode EffectBlockContainer::SyntaxTree() const {
    EventNode tree = BlockContainer::SyntaxTree();
    tree.Type = QStringLiteral("do");
    tree.Data = QStringLiteral("effects");
    tree.Label = QStringLiteral("effects");
    return tree;
}

std::unique_ptr<Block> EffectBlockContainer::CreateBlock(const EventNode& tree) {
    if (tree.IsPreserved())
        return std::make_unique<PreservedBlock>();
    return std::make_unique<EffectBlock>();
}

bool EffectBlockContainer::RemoveChild(Block& child) {
    if (Count() == 1)
        return false;
    return BlockContainer::RemoveChild(child);
}

Block* EffectBlockContainer::DuplicateChild(Block& child) {
    if (singleton)
        return nullptr;
    return BlockContainer::DuplicateChild(child);
}

void EffectBlockContainer::Refresh() {
    // The search starts at 1 because news at 0 is already in place. The rotation moves the found
    // block to the front and keeps the others in order: A, B, news becomes news, A, B.
    for (std::size_t i = 1; i < children.size(); ++i) {
        if (IsNewsTree(children[i]->SyntaxTree())) {
            std::rotate(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(i),
                        children.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            break;
        }
    }
    BlockContainer::Refresh();
}

Block* EffectBlockContainer::AddEffect(bool force) {
    Block* added = AddFromTree(EventNode::Null(), force);
    // A refused block, such as one over the limit without `force`, gives null and raises no
    // change.
    if (added)
        Changed();
    return added;
}

bool EffectBlockContainer::NewsValid(const SyntaxHandle* handle) const {
    if (handle && IsNewsTree(handle->SyntaxTree()))
        return true;
    for (const auto& child : children)
        if (IsNewsTree(child->SyntaxTree()))
            return false;
    return true;
}
