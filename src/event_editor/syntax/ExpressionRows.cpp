/*
 * Holds the rows behind the expression editor and keeps their bracket counts within what the
 * number of rows allows. Changes that alter the row count run through Clamp, and bracket edits
 * through SetBrackets and Moved; Changed is raised only after the rows are settled. With
 * correctBrackets on, CorrectBrackets then tops up the opening and closing brackets towards two
 * fewer than the number of rows, which fixes the full grouping except for the redundant outermost
 * pair.
 */
#include "event_editor/syntax/ExpressionRows.h"

#include <algorithm>

void ExpressionRows::SetSyntaxTree(const EventNode& tree) {
    rows = ExpressionParser::Rows(tree);
    advanced = ExpressionParser::NeedsBrackets(tree);
    Clamp();
    Changed.Raise();
}

// Bracket counts stay in the rows when advanced mode is switched off, so switching it on again
// brings them back.
void ExpressionRows::SetAdvanced(bool on) {
    advanced = on;
    Changed.Raise();
}

bool ExpressionRows::AddRow() {
    if (!CanAddRow())
        return false;
    rows.emplace_back();
    // A further row can raise the number of pairs, so the brackets are settled again before
    // listeners hear of it.
    Clamp();
    Changed.Raise();
    return true;
}

void ExpressionRows::DeleteRow(std::size_t index) {
    if (index >= rows.size())
        return;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    // At least one row has to remain, since NonNumericVariable reads the first one unchecked;
    // deleting the sole row leaves a blank one.
    if (rows.empty())
        rows.emplace_back();
    Clamp();
    Changed.Raise();
}

bool ExpressionRows::MoveRowUp(std::size_t index) {
    if (index == 0 || index >= rows.size())
        return false;
    // Only the operands trade places, while operators and brackets stay with their rows: moving b
    // up in a - b gives b - a.
    std::swap(rows[index].operand, rows[index - 1].operand);
    Changed.Raise();
    return true;
}

bool ExpressionRows::MoveRowDown(std::size_t index) {
    if (index + 1 >= rows.size())
        return false;
    std::swap(rows[index].operand, rows[index + 1].operand);
    Changed.Raise();
    return true;
}

void ExpressionRows::SetOperand(std::size_t index, EventNode operand) {
    if (index >= rows.size())
        return;
    rows[index].operand = std::move(operand);
    Changed.Raise();
}

void ExpressionRows::SetOperator(std::size_t index, const QString& op) {
    if (index >= rows.size())
        return;
    rows[index].op = op;
    Changed.Raise();
}

int ExpressionRows::OpenLimit(std::size_t index) const {
    const int n = static_cast<int>(rows.size());
    // An opening bracket needs rows after it to enclose. With four rows the limits are 2, 2, 1 and
    // 0. The arithmetic is in signed ints so that a single row gives 0 and does not wrap around.
    return std::max(0, std::min(std::max(0, n - 2), n - 1 - static_cast<int>(index)));
}

int ExpressionRows::CloseLimit(std::size_t index) const {
    const int n = static_cast<int>(rows.size());
    // The mirror image of OpenLimit: four rows allow 0, 1, 2 and 2 closing brackets.
    return std::max(0, std::min(std::max(0, n - 2), static_cast<int>(index)));
}

std::vector<int> ExpressionRows::OpenChoices(std::size_t index) const {
    std::vector<int> choices;
    if (index >= rows.size())
        return choices;
    // Opening brackets taken from the first row would be handed straight back to it by Moved, so
    // with correction on no lower count is offered there. CloseChoices does the same for the last
    // row.
    const int from = correctBrackets && index == 0 ? rows[index].open : 0;
    for (int i = from; i <= OpenLimit(index); ++i)
        choices.push_back(i);
    return choices;
}

std::vector<int> ExpressionRows::CloseChoices(std::size_t index) const {
    std::vector<int> choices;
    if (index >= rows.size())
        return choices;
    const int from = correctBrackets && index + 1 == rows.size() ? rows[index].close : 0;
    for (int i = from; i <= CloseLimit(index); ++i)
        choices.push_back(i);
    return choices;
}

void ExpressionRows::SetOpen(std::size_t index, int count) {
    SetBrackets(index, Kind::Open, count);
}

void ExpressionRows::SetClose(std::size_t index, int count) {
    SetBrackets(index, Kind::Close, count);
}

void ExpressionRows::SetBrackets(std::size_t index, Kind kind, int count) {
    if (index >= rows.size())
        return;
    const Kind other = kind == Kind::Open ? Kind::Close : Kind::Open;
    // The old count is kept because Moved must be told the change that remains after clamping, not
    // the one asked for.
    const int old = Count(index, kind);
    Count(index, kind) = std::clamp(count, 0, Limit(index, kind));
    // A row opens or closes brackets, never both.
    if (Count(index, kind) > 0 && Count(index, other) > 0) {
        const int removed = Count(index, other);
        Count(index, other) = 0;
        // The displaced brackets of the other kind are redistributed first, before the change
        // asked for is balanced.
        Moved(index, other, -removed);
    }
    Moved(index, kind, Count(index, kind) - old);
    Changed.Raise();
}

// Brackets given to one row come from the others (closing ones from the last row up, opening ones from the first
// row down); brackets taken away go back to the last or first row.
void ExpressionRows::Moved(std::size_t index, Kind kind, int change) {
    if (!correctBrackets || change == 0)
        return;
    const std::size_t n = rows.size();
    if (change > 0) {
        // Keeps the total level: with four rows and both opening brackets on the first, giving one
        // to the second row leaves one on each. The edited row is skipped, or it would lose what
        // it was just given.
        for (std::size_t step = 0; step < n && change > 0; ++step) {
            const std::size_t i = kind == Kind::Close ? n - 1 - step : step;
            if (i == index)
                continue;
            int& count = Count(i, kind);
            const int taken = std::min(change, count);
            count -= taken;
            change -= taken;
        }
    } else {
        const std::size_t i = kind == Kind::Close ? n - 1 : 0;
        int& count = Count(i, kind);
        // The change is negative here, so subtracting it adds the freed brackets to the end row,
        // up to that row's limit.
        count = std::min(Limit(i, kind), count - change);
        // A row holds one kind only.
        if (count > 0)
            Count(i, kind == Kind::Open ? Kind::Close : Kind::Open) = 0;
    }
    CorrectBrackets();
}

void ExpressionRows::Clamp() {
    // Limits per row come first; the totals below are counted from the clamped values.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].open = std::clamp(rows[i].open, 0, OpenLimit(i));
        rows[i].close = std::clamp(rows[i].close, 0, CloseLimit(i));
    }
    if (!correctBrackets)
        return;
    // Fewer rows hold fewer pairs: surplus opening brackets go from the last rows, closing ones from the first, so
    // that a deleted row never leaves a bracket without its partner.
    const int pairs = std::max(0, static_cast<int>(rows.size()) - 2);
    int opens = 0;
    int closes = 0;
    for (const auto& row : rows) {
        opens += row.open;
        closes += row.close;
    }
    // The index is unsigned, so it is tested before it is decremented and the loop ends after row
    // 0. With three rows one pair is allowed: opening counts of 1, 1, 0 become 1, 0, 0.
    for (std::size_t i = rows.size(); i-- > 0 && opens > pairs;) {
        const int taken = std::min(rows[i].open, opens - pairs);
        rows[i].open -= taken;
        opens -= taken;
    }
    for (std::size_t i = 0; i < rows.size() && closes > pairs; ++i) {
        const int taken = std::min(rows[i].close, closes - pairs);
        rows[i].close -= taken;
        closes -= taken;
    }
    CorrectBrackets();
}

// Only adds brackets, and expects any surplus to be gone already. Missing opening ones go to the
// first row and closing ones to the last: four rows without brackets get two of each.
void ExpressionRows::CorrectBrackets() {
    if (rows.empty())
        return;
    const int pairs = std::max(0, static_cast<int>(rows.size()) - 2);
    int opens = 0;
    int closes = 0;
    for (const auto& row : rows) {
        opens += row.open;
        closes += row.close;
    }
    ExpressionRow& first = rows.front();
    first.open = std::min(OpenLimit(0), first.open + std::max(0, pairs - opens));
    ExpressionRow& last = rows.back();
    last.close = std::min(CloseLimit(rows.size() - 1), last.close + std::max(0, pairs - closes));
}

std::optional<EventNode> ExpressionRows::NonNumericVariable(const SyntaxContext& context) const {
    // Only the first operand is examined. A variable that the catalogue does not know gives
    // nothing, just like a numeric one.
    const EventNode* node = &rows.front().operand;
    if (!node->Is(u"variable"))
        return std::nullopt;
    const auto variable = context.FindVariable(node->Data.value_or(QString()), node->Label.value_or(QString()));
    if (!variable || variable->number)
        return std::nullopt;
    return *node;
}
