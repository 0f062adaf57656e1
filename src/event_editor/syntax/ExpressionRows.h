#pragma once
#include "event_editor/syntax/ExpressionParser.h"
#include "platform/Multicast.h"

/// The rows of one side of an expression as the expression editor edits them: adding, deleting and moving rows,
/// and the bracket counts, which with bracket correction always make n - 2 pairs for n rows, so that the author
/// only chooses where they stand. Advanced mode shows and parses the brackets.
class ExpressionRows {
public:
    explicit ExpressionRows(int rowLimit = 8, bool correctBrackets = true)
        : rowLimit(rowLimit), correctBrackets(correctBrackets) {}

    /// The parsed rows.
    ExpressionParser::Result Parse() const { return ExpressionParser::Parse(rows, advanced); }
    EventNode SyntaxTree() const { return Parse().tree; }
    /// Replaces the rows with those of `tree` and turns advanced mode on when the tree needs its brackets.
    void SetSyntaxTree(const EventNode& tree);

    const std::vector<ExpressionRow>& Rows() const { return rows; }
    std::size_t Count() const { return rows.size(); }
    bool Advanced() const { return advanced; }
    void SetAdvanced(bool on);
    bool CanAddRow() const { return static_cast<int>(rows.size()) < rowLimit; }

    /// Appends an empty row, up to the row limit.
    bool AddRow();
    /// Removes a row; the only row is replaced by an empty one.
    void DeleteRow(std::size_t index);
    /// Exchange the operands of neighbouring rows; operators and brackets stay where they are.
    bool MoveRowUp(std::size_t index);
    bool MoveRowDown(std::size_t index);
    void SetOperand(std::size_t index, EventNode operand);
    void SetOperator(std::size_t index, const QString& op);

    int OpenLimit(std::size_t index) const;
    int CloseLimit(std::size_t index) const;
    /// The counts the bracket pickers offer: from the current count up on the first row's opening and the last
    /// row's closing brackets, which correction fills, else from none up to the limit.
    std::vector<int> OpenChoices(std::size_t index) const;
    std::vector<int> CloseChoices(std::size_t index) const;
    /// Sets a row's brackets as the author picks them: a row holds one kind only, and with correction the other
    /// rows give up or take back brackets so that the pairs stay n - 2.
    void SetOpen(std::size_t index, int count);
    void SetClose(std::size_t index, int count);

    /// The leftmost operand when it is a variable of the catalogue that is not a number: the overlay then
    /// switches to the editor for such variables.
    std::optional<EventNode> NonNumericVariable(const SyntaxContext& context) const;

    /// Raised after every change of the rows.
    Multicast<> Changed;

private:
    enum class Kind { Open, Close };
    void SetBrackets(std::size_t index, Kind kind, int count);
    void Moved(std::size_t index, Kind kind, int change);
    void Clamp();
    void CorrectBrackets();
    int& Count(std::size_t index, Kind kind) { return kind == Kind::Open ? rows[index].open : rows[index].close; }
    int Limit(std::size_t index, Kind kind) const { return kind == Kind::Open ? OpenLimit(index) : CloseLimit(index); }

    std::vector<ExpressionRow> rows{ExpressionRow()};
    int rowLimit;
    bool correctBrackets;
    bool advanced = false;
};
