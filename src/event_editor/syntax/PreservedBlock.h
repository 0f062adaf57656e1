#pragma once
#include "event_editor/syntax/Block.h"

/// A row for a record that the trees cannot express: it shows the record and writes it back as it was, and the
/// author can move or delete it but not edit or duplicate it.
class PreservedBlock : public Block {
public:
    Kind GetKind() const override { return Kind::Preserved; }
    EventNode SyntaxTree() const override { return handle.SyntaxTree(); }
    void SetSyntaxTree(const EventNode& tree) override { handle.SetSyntaxTree(tree); }
    SyntaxHandle* Handle() override { return &handle; }
    bool CanDuplicate() const override { return false; }

private:
    SyntaxHandle handle{this};
};
