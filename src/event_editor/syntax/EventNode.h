#pragma once
#include "event_editor/syntax/SourceRecord.h"
#include "event_editor/syntax/SyntaxContext.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

/// One node of the syntax tree in which the event editor holds conditions, outcomes, effects and expressions.
/// Nodes are values: copying a node copies its whole subtree, so no two holders ever share one.
class EventNode {
public:
    EventNode() : Type(QStringLiteral("null")) {}
    EventNode(QString type, std::optional<QString> data = std::nullopt, std::vector<EventNode> children = {},
              std::optional<QString> label = std::nullopt)
        : Type(std::move(type)), Data(std::move(data)), Children(std::move(children)), Label(std::move(label)) {}

    QString Type;
    std::optional<QString> Data;
    std::vector<EventNode> Children;
    /// The node's role inside its parent ("global", "minimum", "news.message"...).
    std::optional<QString> Label;
    /// The record this node was read from, if any; records are never changed, so copies may share it.
    std::shared_ptr<const SourceRecord> Source;

    static EventNode Null(std::optional<QString> label = std::nullopt) {
        return EventNode(QStringLiteral("null"), std::nullopt, {}, std::move(label));
    }
    /// A record kept as it was because the trees cannot express it; it can be moved or deleted, not edited.
    static EventNode Preserved(QString description, SourceRecord record);

    bool Is(QStringView type) const { return Type == type; }
    bool Is(QStringView type, QStringView data) const { return Type == type && Data && *Data == data; }
    bool IsNull() const { return Type == u"null"; }
    bool IsPreserved() const { return Type == u"preserved"; }
    /// False when a "null" node is anywhere in the tree.
    bool Valid() const;
    /// False when the tree holds an alternative (an "or" of two or more) or an IF outcome.
    bool Simple() const;
    /// The first node, this one first and then depth-first, whose label matches regardless of case.
    const EventNode* Find(QStringView label, bool critical = false) const;
    EventNode* Find(QStringView label, bool critical = false);
    /// A deep copy; the same as a copy, for callers that want to say so.
    EventNode Clone() const { return *this; }
    /// The same type, data, label and children, whatever records they came from.
    bool SameShape(const EventNode& other) const;
    /// A copy with a source attached, for converters.
    EventNode From(SourceRecord record) &&;

    /// The one-line text of a handle. An operator child is bracketed when it binds less tightly than its parent,
    /// and the right operand of "-" or "/" also when it binds equally, so a - (b - c) keeps its meaning.
    QString Summary(bool root = true, const SyntaxContext& context = SyntaxContext::None()) const;
    /// The indented dump for log lines, four blanks a level.
    QString Structure(int depth = 0) const;
    QString ToString() const { return Structure(0); }

    /// True when operator `b` binds less tightly than operator `a`; false when either is unknown.
    static bool Precedence(const QString& a, const QString& b);
    /// The binding strength of an operator text, or nothing for a text that is no operator.
    static std::optional<unsigned> PrecedenceOf(const QString& op);

private:
    QString OperatorSummary(bool root, const SyntaxContext& context) const;
};
