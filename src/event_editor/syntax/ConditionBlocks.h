#pragma once
#include "event_editor/syntax/BlockPanel.h"

/// One alternative of an AND-group: a comparison, a trigger list or "null", held by its handle.
class ExpressionBlock : public Block {
public:
    Kind GetKind() const override { return Kind::Alternative; }
    EventNode SyntaxTree() const override { return condition.SyntaxTree(); }
    void SetSyntaxTree(const EventNode& tree) override { condition.SetSyntaxTree(tree); }
    SyntaxHandle* Handle() override { return &condition; }

private:
    SyntaxHandle condition{this};
};

/// The alternatives of one AND-group, joined by OR and lettered. Moving the first alternative up or the last down
/// carries it into the neighbouring group.
class ExpressionBlockContainer : public BlockContainer {
public:
    explicit ExpressionBlockContainer(Block* group);
    EventNode SyntaxTree() const override;
    bool MoveChildUp(Block& child) override;
    bool MoveChildDown(Block& child) override;
    /// The handle shown in place of the list while the group has exactly one alternative. It is that
    /// alternative's own handle, so there is one tree for each alternative.
    SyntaxHandle* Inline() const;
    /// Adds an empty alternative, within the block limit.
    Block* AddAlternative();

protected:
    std::unique_ptr<Block> CreateBlock(const EventNode& tree) override;

private:
    bool MoveAcross(Block& child, bool up);
};

/// One AND-group of a condition list.
class OrBlock : public Block {
public:
    OrBlock() : alternatives(this) {}
    Kind GetKind() const override { return Kind::Group; }
    EventNode SyntaxTree() const override;
    void SetSyntaxTree(const EventNode& tree) override;
    std::vector<BlockContainer*> Containers() const override {
        return {const_cast<ExpressionBlockContainer*>(&alternatives)};
    }
    ExpressionBlockContainer& Alternatives() { return alternatives; }

private:
    ExpressionBlockContainer alternatives;
};

/// The numbered AND-groups of a condition list.
class OrBlockContainer : public BlockContainer {
public:
    OrBlockContainer();
    EventNode SyntaxTree() const override;

protected:
    std::unique_ptr<Block> CreateBlock(const EventNode& tree) override;
};

/// One condition list of an event or an outcome ("global" or "local").
class ConditionPanel : public BlockPanel {
public:
    explicit ConditionPanel(QString label = {}, int blockLimit = defaultBlockLimit);
    EventNode SyntaxTree() const override;
    void SetSyntaxTree(const EventNode& tree) override;

    /// A new group with one empty alternative, within the block limit.
    Block* AddAnd();
    /// An empty alternative in the selected group, else in the last group; null when there is none.
    Block* AddOr(const Block* selected);
    /// Whether there is a group to add an alternative to.
    bool ElsesValid() const;

private:
    QString label;
    std::shared_ptr<const SourceRecord> source;
};
