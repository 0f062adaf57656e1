#pragma once
#include "event_editor/syntax/ExpressionRows.h"

/// What the overlays that edit one comparison of a condition, or one assignment of an effect, hold while the author
/// edits: numeric sides as expression rows, or a variable that is no number with its value. The hosting window
/// draws it and writes its tree into the handle on Apply, which it offers only while Incomplete() is empty.
class ComparisonEditor {
public:
    enum class Purpose { Condition, Assignment };
    enum class Mode { Expression, NonNumeric };

    ComparisonEditor(Purpose purpose, const SyntaxContext& context);

    void SetSyntaxTree(const EventNode& tree);
    EventNode SyntaxTree() const;
    /// Why the tree cannot be applied yet, or the empty text.
    QString Incomplete() const;
    /// What the game makes of a complete tree that the author may not expect, or the empty text.
    QString Caution() const;

    Mode GetMode() const { return mode; }
    /// The comparison of a condition or the operator of an assignment.
    const QString& Comparator() const { return comparator; }
    /// A variable that is no number is compared with "=" or "≠" (or the comparison it was stored with) and set
    /// with "=".
    QStringList Comparators() const;
    bool SetComparator(const QString& symbol);

    /// A condition's left side, or an assignment's target, chosen in the variable browser. A number variable
    /// puts the editor in expression mode, any other in the mode for names and flags.
    void SetVariable(const EventNode& variable);
    /// The variable of the mode for names and flags, or an assignment's target.
    const EventNode& Variable() const { return variable; }
    void SetValue(const QString& value);
    const QString& Value() const { return value; }
    /// The catalogue entry of the chosen variable, if any.
    std::optional<EventVariableInfo> VariableInfo() const;

    /// A condition's left expression; unused by assignments.
    ExpressionRows left;
    /// A condition's right expression, or an assignment's value.
    ExpressionRows right;

    Multicast<> Changed;

private:
    void LeftChanged();
    /// `stored`: the tree came from the handle, so its comparison stays on offer.
    void EnterNonNumeric(const EventNode& chosen, const QString& shownValue, bool stored);
    EventNode ValueNode() const;

    Purpose purpose;
    const SyntaxContext& context;
    Mode mode = Mode::Expression;
    QString comparator = QStringLiteral("=");
    /// A stored comparison of a name other than "=" and "≠", offered while the tree that had it is open.
    QString keptComparator;
    EventNode variable;
    QString value;
    bool filling = false;
    std::vector<Subscription> subscriptions;
};
