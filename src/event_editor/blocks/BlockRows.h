#pragma once
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

class Block;
class BlockPanel;
class SyntaxHandle;

/// One line of a drawn block list: the block, how deep it is nested, and the handle whose summary it shows.
struct BlockRow {
    Block* block = nullptr;
    SyntaxHandle* handle = nullptr;
    int depth = 0;
};

/// Lays a panel's blocks out as the lines the editor draws, top to bottom: nesting becomes depth, an AND-group
/// with a single alternative shows that alternative on its own line, and else-ifs and elses line up with their if.
class BlockRows {
public:
    static std::vector<BlockRow> Of(const BlockPanel& panel);
    /// What QML draws for each row: label, word, summary, family (condition, outcome, effect, kept), depth and
    /// whether the row is kept as it was read. `summary` gives a row's text, told whether the row is kept.
    static QVariantList Describe(const std::vector<BlockRow>& rows,
                                 const std::function<QString(const BlockRow&, bool kept)>& summary);
};
