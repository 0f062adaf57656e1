#include "event_editor/syntax/OutcomeBlocks.h"

#include "event_editor/syntax/ConditionConverter.h"
#include "event_editor/syntax/OutcomeConverter.h"
#include "event_editor/syntax/PreservedBlock.h"

namespace {
EventNode ConditionOf(const SyntaxHandle& handle) {
    EventNode pair = handle.SyntaxTree();
    pair.Label = QStringLiteral("condition");
    return pair;
}
} // namespace

EventNode OutcomeBlock::SyntaxTree() const {
    EventNode tree(QStringLiteral("conditional"), KindData(), {effects.SyntaxTree()});
    tree.Source = source;
    return tree;
}

void OutcomeBlock::SetSyntaxTree(const EventNode& tree) {
    source = tree.Source;
    if (const EventNode* list = tree.Find(u"effects", true))
        effects.SetSyntaxTree(*list);
    else
        effects.Clear();
}

EventNode ElseIfBlock::SyntaxTree() const {
    EventNode tree = OutcomeBlock::SyntaxTree();
    tree.Children.push_back(ConditionOf(condition));
    return tree;
}

void ElseIfBlock::SetSyntaxTree(const EventNode& tree) {
    OutcomeBlock::SetSyntaxTree(tree);
    const EventNode* pair = tree.Find(u"condition");
    condition.SetSyntaxTree(pair ? *pair : ConditionConverter::BlankPair());
}

EventNode ElseBlockContainer::SyntaxTree() const {
    EventNode tree = BlockContainer::SyntaxTree();
    tree.Data = QStringLiteral("elses");
    tree.Label = QStringLiteral("elses");
    return tree;
}

void ElseBlockContainer::Refresh() {
    std::stable_partition(children.begin(), children.end(),
                          [](const std::unique_ptr<Block>& block) { return block->GetKind() != Block::Kind::Else; });
    BlockContainer::Refresh();
}

std::unique_ptr<Block> ElseBlockContainer::CreateBlock(const EventNode& tree) {
    if (tree.Is(u"conditional", u"elseif"))
        return std::make_unique<ElseIfBlock>();
    if (tree.Is(u"conditional", u"else"))
        return std::make_unique<ElseBlock>();
    return nullptr;
}

EventNode IfBlock::SyntaxTree() const {
    EventNode tree = OutcomeBlock::SyntaxTree();
    tree.Children.push_back(ConditionOf(condition));
    tree.Children.push_back(elses.SyntaxTree());
    return tree;
}

void IfBlock::SetSyntaxTree(const EventNode& tree) {
    OutcomeBlock::SetSyntaxTree(tree);
    const EventNode* pair = tree.Find(u"condition");
    condition.SetSyntaxTree(pair ? *pair : ConditionConverter::BlankPair());
    elses.Clear();
    if (const EventNode* branches = tree.Find(u"elses"))
        for (const auto& branch : branches->Children)
            elses.AddFromTree(branch, true);
}

std::vector<BlockContainer*> IfBlock::Containers() const {
    auto containers = OutcomeBlock::Containers();
    containers.push_back(const_cast<ElseBlockContainer*>(&elses));
    return containers;
}

Block* IfBlock::Else() const {
    for (const auto& branch : elses.Children())
        if (branch->GetKind() == Kind::Else)
            return branch.get();
    return nullptr;
}

Block* IfBlock::AddBranch(const QString& kind) {
    Block* added = elses.AddFromTree(OutcomeConverter::NewOutcome(kind), false);
    if (!added)
        return nullptr;
    static_cast<OutcomeBlock*>(added)->Effects().AddEffect(true);
    return added;
}

Block* IfBlock::AddElseIf() {
    return AddBranch(QStringLiteral("elseif"));
}

Block* IfBlock::AddElse() {
    return Else() ? nullptr : AddBranch(QStringLiteral("else"));
}

EventNode ConditionalBlockContainer::SyntaxTree() const {
    EventNode tree = BlockContainer::SyntaxTree();
    tree.Data = QStringLiteral("do");
    return tree;
}

void ConditionalBlockContainer::Refresh() {
    int index = 0;
    for (const auto& child : children) {
        RelabelChild(*child, index);
        if (auto* ifBlock = dynamic_cast<IfBlock*>(child.get())) {
            ifBlock->Elses().labelOffset = index + 1;
            index += static_cast<int>(ifBlock->Elses().Count());
        }
        for (BlockContainer* nested : child->Containers())
            nested->Refresh();
        ++index;
    }
}

std::unique_ptr<Block> ConditionalBlockContainer::CreateBlock(const EventNode& tree) {
    if (tree.IsPreserved())
        return std::make_unique<PreservedBlock>();
    if (tree.Is(u"conditional", u"always"))
        return std::make_unique<AlwaysBlock>();
    if (tree.Is(u"conditional", u"if"))
        return std::make_unique<IfBlock>();
    return nullptr;
}

OutcomePanel::OutcomePanel(int blockLimit) : BlockPanel(std::make_unique<ConditionalBlockContainer>(), blockLimit) {}

EventNode OutcomePanel::SyntaxTree() const {
    EventNode tree = BlockPanel::SyntaxTree();
    tree.Label = QStringLiteral("outcomes");
    return tree;
}

Block* OutcomePanel::AddOutcome(const QString& kind) {
    Block* added = Blocks().AddFromTree(OutcomeConverter::NewOutcome(kind), false);
    if (!added)
        return nullptr;
    // The first effect of a new outcome passes the limit, so that no outcome starts without one.
    static_cast<OutcomeBlock*>(added)->Effects().AddEffect(true);
    return added;
}

Block* OutcomePanel::AddAlways() {
    return AddOutcome(QStringLiteral("always"));
}

Block* OutcomePanel::AddIf() {
    return AddOutcome(QStringLiteral("if"));
}

IfBlock* OutcomePanel::TargetIf(const Block* selected) const {
    if (selected && selected->GetKind() == Block::Kind::If && selected->Container() == &Blocks())
        return const_cast<IfBlock*>(static_cast<const IfBlock*>(selected));
    if (Blocks().Last() && Blocks().Last()->GetKind() == Block::Kind::If)
        return static_cast<IfBlock*>(Blocks().Last());
    return nullptr;
}

Block* OutcomePanel::AddElseIf(const Block* selected) {
    IfBlock* target = TargetIf(selected);
    return target ? target->AddElseIf() : nullptr;
}

Block* OutcomePanel::AddElse(const Block* selected) {
    IfBlock* target = TargetIf(selected);
    return target ? target->AddElse() : nullptr;
}

Block* OutcomePanel::AddEffect(const Block* selected) {
    Block* target = nullptr;
    const auto isOutcome = [](const Block* block) {
        return block && block->GetKind() != Block::Kind::Effect && block->GetKind() != Block::Kind::Preserved &&
               block->GetKind() != Block::Kind::Group && block->GetKind() != Block::Kind::Alternative;
    };
    if (isOutcome(selected) && Contains(selected))
        target = const_cast<Block*>(selected);
    else if (isOutcome(Blocks().Last()))
        target = Blocks().Last();
    return target ? static_cast<OutcomeBlock*>(target)->Effects().AddEffect() : nullptr;
}

bool OutcomePanel::ElsesValid() const {
    for (const auto& child : Blocks().Children())
        if (child->GetKind() == Block::Kind::If)
            return true;
    return false;
}
