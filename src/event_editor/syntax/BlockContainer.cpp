/*
 * Keeps an ordered list of owned blocks and builds, moves, copies and removes them. Insert and
 * Take are where a block gains or loses its container and panel. Moving, duplicating and removing
 * end in Changed, which relabels the panel and then notifies it; loading from a tree does neither,
 * so fresh blocks have no proper identifiers until Refresh runs.
 */
#include "event_editor/syntax/BlockContainer.h"

#include "event_editor/syntax/BlockPanel.h"
#include "platform/Log.h"

EventNode BlockContainer::SyntaxTree() const {
    EventNode tree(QStringLiteral("operator"), QStringLiteral("undefined"));
    for (const auto& child : children)
        tree.Children.push_back(child->SyntaxTree());
    return tree;
}

void BlockContainer::SetSyntaxTree(const EventNode& tree) {
    Clear();
    // A child that CreateBlock refuses is logged and left out, so the list can end up shorter than
    // the tree.
    for (const auto& child : tree.Children)
        AddFromTree(child, true);
}

int BlockContainer::IndexOf(const Block& block) const {
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == &block)
            return static_cast<int>(i);
    return -1;
}

Block* BlockContainer::ChildAbove(const Block& block) const {
    const int index = IndexOf(block);
    return index > 0 ? children[static_cast<std::size_t>(index - 1)].get() : nullptr;
}

Block* BlockContainer::ChildBelow(const Block& block) const {
    const int index = IndexOf(block);
    return index >= 0 && index + 1 < static_cast<int>(children.size())
               ? children[static_cast<std::size_t>(index + 1)].get()
               : nullptr;
}

bool BlockContainer::MoveChildUp(Block& child) {
    const int index = IndexOf(child);
    // Covers the first child (0) and a block from elsewhere (-1) alike.
    if (index <= 0)
        return false;
    // Only the owning pointers trade places; the blocks stay where they are in memory, so pointers
    // to them remain valid.
    std::swap(children[static_cast<std::size_t>(index)], children[static_cast<std::size_t>(index - 1)]);
    Changed();
    return true;
}

bool BlockContainer::MoveChildDown(Block& child) {
    const int index = IndexOf(child);
    // Of three children the last has index 2, and 2 + 1 >= 3 refuses the move.
    if (index < 0 || index + 1 >= static_cast<int>(children.size()))
        return false;
    std::swap(children[static_cast<std::size_t>(index)], children[static_cast<std::size_t>(index + 1)]);
    Changed();
    return true;
}

Block* BlockContainer::DuplicateChild(Block& child) {
    // The whole subtree has to fit: a child that counts 3 blocks needs 3 free ones. This is
    // checked up front because loading the copy ignores the limit.
    if (IndexOf(child) < 0 || !child.CanDuplicate() || !HasFreeBlocks(child.BlockCount()))
        return nullptr;
    // The copy is built from the child's tree, which is a value: nothing of it is shared with the original.
    std::unique_ptr<Block> copy = CreateBlock(child.SyntaxTree());
    if (!copy)
        return nullptr;
    // Attached before it is loaded, so that the containers inside already know their panel when
    // their blocks are created.
    Block* added = Insert(std::move(copy), children.size());
    added->SetSyntaxTree(child.SyntaxTree());
    Changed();
    return added;
}

bool BlockContainer::RemoveChild(Block& child) {
    std::unique_ptr<Block> removed = Take(child);
    if (!removed)
        return false;
    // The block is detached but still alive here, so listeners can compare it with pointers they
    // hold. It is destroyed when this method returns.
    if (panel)
        panel->BlockRemoved.Raise(removed.get());
    Changed();
    return true;
}

// Raises neither BlockRemoved nor a change, so whoever holds pointers to the old blocks must drop
// them.
void BlockContainer::Clear() {
    children.clear();
}

Block* BlockContainer::AddFromTree(const EventNode& tree, bool force) {
    if (!force && !HasFreeBlocks(1))
        return nullptr;
    std::unique_ptr<Block> block = CreateBlock(tree);
    if (!block) {
        qCWarning(logEvents).noquote() << u"No block holds this tree here:\n" + tree.ToString();
        return nullptr;
    }
    Block* added = Insert(std::move(block), children.size());
    added->SetSyntaxTree(tree);
    return added;
}

void BlockContainer::Refresh() {
    for (std::size_t i = 0; i < children.size(); ++i) {
        Block& child = *children[i];
        RelabelChild(child, static_cast<int>(i));
        for (BlockContainer* nested : child.Containers())
            nested->Refresh();
    }
}

void BlockContainer::RelabelChild(Block& child, int index) {
    child.simple = simple;
    // With an offset of -1 the first lettered child gets no identifier and the second becomes "a".
    const int n = index + labelOffset;
    if (naming == NamingScheme::Numbers)
        child.identifier = QString::number(n + 1);
    else
        child.identifier = n < 0 ? QString() : QString(QChar(letters[n % 25]));
    // The word depends on the position alone, so moving or removing a child calls for relabelling
    // its neighbours too.
    child.descriptionTag = index == 0 ? firstElementTag : otherElementTag;
}

void BlockContainer::SetPanel(BlockPanel* value) {
    panel = value;
    // Attach passes the panel on to each child's own containers, which reaches every level below.
    for (auto& child : children)
        child->Attach(this);
}

Block* BlockContainer::Insert(std::unique_ptr<Block> block, std::size_t index) {
    block->Attach(this);
    index = std::min(index, children.size());
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), std::move(block));
    return children[index].get();
}

std::unique_ptr<Block> BlockContainer::Take(Block& child) {
    const int index = IndexOf(child);
    if (index < 0)
        return nullptr;
    std::unique_ptr<Block> taken = std::move(children[static_cast<std::size_t>(index)]);
    children.erase(children.begin() + index);
    taken->Attach(nullptr);
    return taken;
}

void BlockContainer::Changed() {
    if (panel) {
        // Labels are put right first, so that listeners see the new identifiers.
        panel->Refresh();
        panel->NotifyChanged();
    }
}

bool BlockContainer::HasFreeBlocks(int needed) const {
    // A container without a panel has no limit.
    return !panel || panel->FreeBlocks() >= needed;
}
