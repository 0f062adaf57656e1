#pragma once
#include "event_editor/syntax/BlockContainer.h"

/// The top of one block list: it owns the top container and the block limit, and tells its window about every
/// change the author makes, so that the window can write the event back at once.
class BlockPanel {
public:
    static constexpr int defaultBlockLimit = 1024;

    explicit BlockPanel(std::unique_ptr<BlockContainer> top, int blockLimit = defaultBlockLimit);
    virtual ~BlockPanel() = default;
    BlockPanel(const BlockPanel&) = delete;
    BlockPanel& operator=(const BlockPanel&) = delete;

    BlockContainer& Blocks() const { return *container; }
    virtual EventNode SyntaxTree() const { return container->SyntaxTree(); }
    /// Loads a tree whole; loading is not a change, so nothing is told.
    virtual void SetSyntaxTree(const EventNode& tree);

    /// The limit less every block below the panel; adding past it is refused, loading never is.
    int FreeBlocks() const;
    int blockLimit;

    void Refresh() { container->Refresh(); }
    void NotifyChanged() { Changed.Raise(); }
    /// Whether the block is somewhere below this panel, for holders of a selection.
    bool Contains(const Block* block) const;

    /// Raised after each change of the author's: a block added, moved, duplicated or deleted, a tree applied.
    Multicast<> Changed;
    /// Raised with a block just before it is destroyed.
    Multicast<const Block*> BlockRemoved;

private:
    std::unique_ptr<BlockContainer> container;
};
