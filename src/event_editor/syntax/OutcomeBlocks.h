#pragma once
#include "event_editor/syntax/BlockPanel.h"
#include "event_editor/syntax/EffectBlocks.h"

/// The base of the four outcome kinds: its effects and the record it was read from.
class OutcomeBlock : public Block {
public:
    OutcomeBlock() : effects(this) {}
    EventNode SyntaxTree() const override;
    void SetSyntaxTree(const EventNode& tree) override;
    std::vector<BlockContainer*> Containers() const override { return {const_cast<EffectBlockContainer*>(&effects)}; }
    EffectBlockContainer& Effects() { return effects; }

protected:
    virtual QString KindData() const = 0;

private:
    EffectBlockContainer effects;
};

class AlwaysBlock : public OutcomeBlock {
public:
    Kind GetKind() const override { return Kind::Always; }

protected:
    QString KindData() const override { return QStringLiteral("always"); }
};

class ElseBlock : public OutcomeBlock {
public:
    Kind GetKind() const override { return Kind::Else; }
    bool CanDuplicate() const override { return false; }

protected:
    QString KindData() const override { return QStringLiteral("else"); }
};

/// An else-if: its own condition pair and effects.
class ElseIfBlock : public OutcomeBlock {
public:
    Kind GetKind() const override { return Kind::ElseIf; }
    EventNode SyntaxTree() const override;
    void SetSyntaxTree(const EventNode& tree) override;
    /// The condition pair ("and" over "global" and "local"), edited by the outcome condition overlay.
    SyntaxHandle* Handle() override { return &condition; }

protected:
    QString KindData() const override { return QStringLiteral("elseif"); }

private:
    SyntaxHandle condition{this};
};

/// The else-ifs and the else of an if, the else always last.
class ElseBlockContainer : public BlockContainer {
public:
    ElseBlockContainer() : BlockContainer(NamingScheme::Numbers) {}
    EventNode SyntaxTree() const override;
    void Refresh() override;

protected:
    std::unique_ptr<Block> CreateBlock(const EventNode& tree) override;
};

class IfBlock : public OutcomeBlock {
public:
    Kind GetKind() const override { return Kind::If; }
    EventNode SyntaxTree() const override;
    void SetSyntaxTree(const EventNode& tree) override;
    std::vector<BlockContainer*> Containers() const override;
    SyntaxHandle* Handle() override { return &condition; }
    ElseBlockContainer& Elses() { return elses; }
    /// Its else block, or null.
    Block* Else() const;
    /// A new else-if or else with its first effect; an if has one else at most.
    Block* AddElseIf();
    Block* AddElse();

protected:
    QString KindData() const override { return QStringLiteral("if"); }

private:
    Block* AddBranch(const QString& kind);
    SyntaxHandle condition{this};
    ElseBlockContainer elses;
};

/// The numbered outcome chain: always and if blocks, and rows kept as they were read. The numbers run on
/// through each if's else-ifs and else, in the order they are written.
class ConditionalBlockContainer : public BlockContainer {
public:
    ConditionalBlockContainer() : BlockContainer(NamingScheme::Numbers) {}
    EventNode SyntaxTree() const override;
    void Refresh() override;

protected:
    std::unique_ptr<Block> CreateBlock(const EventNode& tree) override;
};

/// The outcome chain of an event.
class OutcomePanel : public BlockPanel {
public:
    explicit OutcomePanel(int blockLimit = defaultBlockLimit);
    EventNode SyntaxTree() const override;

    Block* AddAlways();
    Block* AddIf();
    /// To the selected if, else to the last block when that is an if; null without one.
    Block* AddElseIf(const Block* selected);
    Block* AddElse(const Block* selected);
    /// An empty effect in the selected outcome, else in the last one.
    Block* AddEffect(const Block* selected);
    /// Whether there is an if to add an else-if or an else to.
    bool ElsesValid() const;

private:
    Block* AddOutcome(const QString& kind);
    IfBlock* TargetIf(const Block* selected) const;
};
