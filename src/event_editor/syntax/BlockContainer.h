#pragma once
#include "event_editor/syntax/Block.h"

#include <memory>
#include <vector>

/// An ordered list of blocks that it creates, labels, moves, duplicates and removes. Loading a tree creates every
/// block it holds; only the author's additions obey the panel's block limit.
class BlockContainer {
public:
    enum class NamingScheme { Numbers, Letters };
    /// 25 letters: "n" is left out.
    static constexpr char16_t letters[] = u"abcdefghijklmopqrstuvwxyz";

    explicit BlockContainer(NamingScheme naming, Block* parent = nullptr) : naming(naming), parent(parent) {}
    virtual ~BlockContainer() = default;
    BlockContainer(const BlockContainer&) = delete;
    BlockContainer& operator=(const BlockContainer&) = delete;

    /// "operator" "undefined" over the blocks' trees; the kinds give their own shape.
    virtual EventNode SyntaxTree() const;
    /// Replaces the blocks with one per child of the tree.
    virtual void SetSyntaxTree(const EventNode& tree);

    const std::vector<std::unique_ptr<Block>>& Children() const { return children; }
    std::size_t Count() const { return children.size(); }
    bool Empty() const { return children.empty(); }
    Block* First() const { return children.empty() ? nullptr : children.front().get(); }
    Block* Last() const { return children.empty() ? nullptr : children.back().get(); }
    /// The index of a child, or -1.
    int IndexOf(const Block& block) const;
    Block* ChildAbove(const Block& block) const;
    Block* ChildBelow(const Block& block) const;

    virtual bool MoveChildUp(Block& child);
    virtual bool MoveChildDown(Block& child);
    virtual Block* DuplicateChild(Block& child);
    /// Removes and destroys the child.
    virtual bool RemoveChild(Block& child);
    void Clear();
    /// Creates a block for `tree` at the end; a block the limit refuses is not created unless `force`.
    Block* AddFromTree(const EventNode& tree, bool force);

    /// Puts identifiers, descriptions and the order the kind requires right, down through nested containers.
    virtual void Refresh();

    NamingScheme Naming() const { return naming; }
    int labelOffset = 0;
    /// Hides the description words, as the window's simple mode does.
    bool simple = false;
    QString firstElementTag;
    QString otherElementTag;

    BlockPanel* Panel() const { return panel; }
    Block* Parent() const { return parent; }
    void SetPanel(BlockPanel* value);

protected:
    /// The block for one child tree, or null for a tree the container cannot hold.
    virtual std::unique_ptr<Block> CreateBlock(const EventNode& tree) = 0;
    /// Gives the child its identifier, its description and the container's simple flag.
    virtual void RelabelChild(Block& child, int index);
    /// Inserts a block at `index` (the end when past it) and gives it its place.
    Block* Insert(std::unique_ptr<Block> block, std::size_t index);
    std::unique_ptr<Block> Take(Block& child);
    /// Relabels the whole panel and tells it the author changed something.
    void Changed();
    bool HasFreeBlocks(int needed) const;

    std::vector<std::unique_ptr<Block>> children;

private:
    NamingScheme naming;
    Block* parent;
    BlockPanel* panel = nullptr;
};
