/*
 * Builds the two levels of a condition list: numbered groups joined by AND, each holding lettered
 * alternatives joined by OR. Loading runs from the panel downwards, with each container choosing
 * the kind of block for a child; writing gathers the trees again, and each container puts in its
 * own joining operator. Lists and groups keep the source record of the tree they were loaded from
 * and attach it again on writing.
 */
#include "event_editor/syntax/ConditionBlocks.h"

#include "event_editor/syntax/PreservedBlock.h"

ExpressionBlockContainer::ExpressionBlockContainer(Block* group) : BlockContainer(NamingScheme::Letters, group) {
    firstElementTag = QStringLiteral("UI_Either");
    otherElementTag = QStringLiteral("UI_Or");
}

EventNode ExpressionBlockContainer::SyntaxTree() const {
    EventNode tree = BlockContainer::SyntaxTree();
    tree.Data = QStringLiteral("or");
    return tree;
}

std::unique_ptr<Block> ExpressionBlockContainer::CreateBlock(const EventNode& tree) {
    if (tree.IsPreserved())
        return std::make_unique<PreservedBlock>();
    return std::make_unique<ExpressionBlock>();
}

SyntaxHandle* ExpressionBlockContainer::Inline() const {
    return Count() == 1 ? First()->Handle() : nullptr;
}

Block* ExpressionBlockContainer::AddAlternative() {
    Block* added = AddFromTree(EventNode::Null(), false);
    if (added)
        Changed();
    return added;
}

bool ExpressionBlockContainer::MoveChildUp(Block& child) {
    if (IndexOf(child) != 0)
        return BlockContainer::MoveChildUp(child);
    return MoveAcross(child, true);
}

bool ExpressionBlockContainer::MoveChildDown(Block& child) {
    if (IndexOf(child) != static_cast<int>(Count()) - 1)
        return BlockContainer::MoveChildDown(child);
    return MoveAcross(child, false);
}

// Returns false and changes nothing when there is no neighbour or when the neighbour is not a
// group, as with a preserved block.
bool ExpressionBlockContainer::MoveAcross(Block& child, bool up) {
    Block* group = Parent();
    BlockContainer* list = group ? group->Container() : nullptr;
    Block* neighbour = list ? (up ? list->ChildAbove(*group) : list->ChildBelow(*group)) : nullptr;
    auto* target = dynamic_cast<OrBlock*>(neighbour);
    if (!target)
        return false;
    // The group left behind may be empty; it stays, and writes an OR without alternatives.
    ExpressionBlockContainer& into = target->Alternatives();
    // Going up appends and going down inserts at the front, which keeps the reading order: with
    // groups (A, B) and (C), moving B down gives (A) and (B, C).
    into.Insert(Take(child), up ? into.Count() : 0);
    Changed();
    return true;
}

EventNode OrBlock::SyntaxTree() const {
    EventNode tree = alternatives.SyntaxTree();
    tree.Source = source;
    return tree;
}

void OrBlock::SetSyntaxTree(const EventNode& tree) {
    source = tree.Source;
    if (tree.Is(u"operator", u"or")) {
        alternatives.SetSyntaxTree(tree);
    } else {
        // A tree that is no OR becomes the group's single alternative, so a lone comparison loads
        // as a group of one. The earlier alternatives have to go first, since AddFromTree adds to
        // the list.
        alternatives.Clear();
        alternatives.AddFromTree(tree, true);
    }
}

OrBlockContainer::OrBlockContainer() : BlockContainer(NamingScheme::Numbers) {
    firstElementTag = QStringLiteral("UI_If");
    otherElementTag = QStringLiteral("UI_And");
}

EventNode OrBlockContainer::SyntaxTree() const {
    EventNode tree = BlockContainer::SyntaxTree();
    tree.Data = QStringLiteral("and");
    return tree;
}

std::unique_ptr<Block> OrBlockContainer::CreateBlock(const EventNode& tree) {
    if (tree.IsPreserved())
        return std::make_unique<PreservedBlock>();
    return std::make_unique<OrBlock>();
}

ConditionPanel::ConditionPanel(QString label, int blockLimit)
    : BlockPanel(std::make_unique<OrBlockContainer>(), blockLimit), label(std::move(label)) {}

EventNode ConditionPanel::SyntaxTree() const {
    EventNode tree = BlockPanel::SyntaxTree();
    // The source is null for a list that was never loaded from a record.
    tree.Source = source;
    if (!label.isEmpty())
        tree.Label = label;
    return tree;
}

void ConditionPanel::SetSyntaxTree(const EventNode& tree) {
    source = tree.Source;
    BlockPanel::SetSyntaxTree(tree);
}

Block* ConditionPanel::AddAnd() {
    Block* group = Blocks().AddFromTree(EventNode(QStringLiteral("operator"), QStringLiteral("or")), false);
    if (!group)
        return nullptr;
    // AddAlternative reports its own success. The notice here covers a group that was added when
    // no room was left for its alternative: the group stays, and the change must still be told.
    if (!static_cast<OrBlock*>(group)->Alternatives().AddAlternative()) {
        Refresh();
        NotifyChanged();
    }
    return group;
}

Block* ConditionPanel::AddOr(const Block* selected) {
    OrBlock* target = nullptr;
    // A selection counts only if it is a group directly in this list. With three groups and an
    // alternative of the first selected, the new alternative therefore goes to the third.
    if (selected && selected->GetKind() == Block::Kind::Group && selected->Container() == &Blocks())
        target = const_cast<OrBlock*>(static_cast<const OrBlock*>(selected));
    else if (Blocks().Last() && Blocks().Last()->GetKind() == Block::Kind::Group)
        target = static_cast<OrBlock*>(Blocks().Last());
    return target ? target->Alternatives().AddAlternative() : nullptr;
}

bool ConditionPanel::ElsesValid() const {
    for (const auto& child : Blocks().Children())
        if (child->GetKind() == Block::Kind::Group)
            return true;
    return false;
}
