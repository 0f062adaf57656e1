#pragma once
#include "event_editor/syntax/SyntaxHandle.h"

class BlockContainer;
class BlockPanel;

/// One statement of the block editor: an AND-group, an alternative, an outcome, an effect, or a row kept as it was
/// read. A block may hold containers of its own and one handle; its container owns it.
class Block {
public:
    enum class Kind { Group, Alternative, Always, If, ElseIf, Else, Effect, Preserved };

    virtual ~Block() = default;
    virtual Kind GetKind() const = 0;
    /// The block's tree, built from its handle and containers; it carries the record the block was read from.
    virtual EventNode SyntaxTree() const = 0;
    /// Loads a tree, creating nested blocks whatever the block limit.
    virtual void SetSyntaxTree(const EventNode& tree) = 0;
    virtual std::vector<BlockContainer*> Containers() const { return {}; }
    virtual SyntaxHandle* Handle() { return nullptr; }
    virtual bool CanDuplicate() const { return true; }
    bool Editable() const { return GetKind() != Kind::Preserved; }

    /// "1", "c": the identifier the container gave; "?" until then.
    const QString& Identifier() const { return identifier; }
    /// The tag of the word shown before the block ("UI_If", "UI_Or"...), or empty.
    const QString& DescriptionTag() const { return descriptionTag; }
    bool Simple() const { return simple; }
    /// The identifier behind the parent's label: 2.b for the second alternative of group 2.
    QString Label() const;
    /// This block and every block below it.
    int BlockCount() const;

    BlockPanel* Panel() const { return panel; }
    BlockContainer* Container() const { return container; }
    Block* Parent() const;

    bool MoveUp();
    bool MoveDown();
    /// A deep copy at the end of the container, or null when the limit or the kind refuses it.
    Block* Duplicate();
    /// Removes and destroys the block; do not use it afterwards.
    bool Delete();

protected:
    Block() = default;
    /// The record the block was read from, given back on the tree it builds.
    std::shared_ptr<const SourceRecord> source;

private:
    friend class BlockContainer;
    void Attach(BlockContainer* owner);

    BlockContainer* container = nullptr;
    BlockPanel* panel = nullptr;
    QString identifier = QStringLiteral("?");
    QString descriptionTag;
    bool simple = false;
};
