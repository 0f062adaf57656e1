#pragma once
#include "event_editor/syntax/BlockContainer.h"

/// One effect of an outcome: an assignment, the outcome's news and popup, or "null", held by its handle.
class EffectBlock : public Block {
public:
    Kind GetKind() const override { return Kind::Effect; }
    EventNode SyntaxTree() const override { return effect.SyntaxTree(); }
    void SetSyntaxTree(const EventNode& tree) override { effect.SetSyntaxTree(tree); }
    SyntaxHandle* Handle() override { return &effect; }
    /// A news item would be dropped at save in a second copy.
    bool CanDuplicate() const override { return !IsNews(); }
    bool IsNews() const;

private:
    SyntaxHandle effect{this};
};

/// The lettered effects of one outcome. The news item stays first, and the last effect cannot be removed.
class EffectBlockContainer : public BlockContainer {
public:
    explicit EffectBlockContainer(Block* outcome);
    EventNode SyntaxTree() const override;
    bool RemoveChild(Block& child) override;
    Block* DuplicateChild(Block& child) override;
    void Refresh() override;
    /// An empty effect at the end; `force` passes the block limit, as an outcome's first effect does.
    Block* AddEffect(bool force = false);
    /// Whether news may be set on `handle`: the outcome has none yet, or the handle holds it.
    bool NewsValid(const SyntaxHandle* handle = nullptr) const;
    /// When set, no effect can be duplicated.
    bool singleton = false;

protected:
    std::unique_ptr<Block> CreateBlock(const EventNode& tree) override;
};
