/*
 * Loads a block list into its top container, counts the room the limit leaves, and searches nested
 * containers for a block by address alone, without reading through the pointer searched for.
 */
#include "event_editor/syntax/BlockPanel.h"

namespace {
bool Holds(const BlockContainer& container, const Block* block) {
    for (const auto& child : container.Children()) {
        if (child.get() == block)
            return true;
        for (const BlockContainer* nested : child->Containers())
            if (Holds(*nested, block))
                return true;
    }
    return false;
}
} // namespace

BlockPanel::BlockPanel(std::unique_ptr<BlockContainer> top, int blockLimit)
    : blockLimit(blockLimit), container(std::move(top)) {
    container->SetPanel(this);
}

void BlockPanel::SetSyntaxTree(const EventNode& tree) {
    container->SetSyntaxTree(tree);
    container->SetPanel(this);
    Refresh();
}

// Loading ignores the limit, so the result can be negative: a limit of 10 and a loaded list of 12
// blocks give -2.
int BlockPanel::FreeBlocks() const {
    int used = 0;
    for (const auto& child : container->Children())
        used += child->BlockCount();
    return blockLimit - used;
}

bool BlockPanel::Contains(const Block* block) const {
    return block && Holds(*container, block);
}
