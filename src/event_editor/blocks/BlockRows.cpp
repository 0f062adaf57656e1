/*
 * Flattens a panel's tree of blocks into a list of rows and turns those rows into maps for QML.
 * Append walks the tree depth first, so a parent's row comes before those of its nested blocks.
 * The rows hold plain pointers into the panel's blocks and have to be built again once those
 * blocks change. Describe reads the rows in the same order, so an index in QML's list is also an
 * index into them.
 */
#include "event_editor/blocks/BlockRows.h"

#include "event_editor/syntax/ConditionBlocks.h"
#include "event_editor/syntax/OutcomeBlocks.h"
#include "shell/text/CLocalisationManager.h"

#include <QVariantMap>

namespace {
void Append(const BlockContainer& container, int depth, std::vector<BlockRow>& rows) {
    for (const auto& child : container.Children()) {
        Block& block = *child;
        if (auto* group = dynamic_cast<OrBlock*>(&block)) {
            // A group of one reads as a plain condition: its single alternative takes the group's line.
            if (SyntaxHandle* single = group->Alternatives().Inline()) {
                // The row points to the group as its block but to the single alternative as its
                // handle, and the alternative gets no row of its own.
                rows.push_back({&block, single, depth});
                continue;
            }
            // A group with no single inline alternative has no summary handle. Its alternatives
            // follow one level deeper.
            rows.push_back({&block, nullptr, depth});
            Append(group->Alternatives(), depth + 1, rows);
            continue;
        }
        rows.push_back({&block, block.Handle(), depth});
        // An If at depth 0 puts the blocks nested in it at depth 1, while the blocks of its else
        // container stay at depth 0. What those contain is then at depth 1 again.
        for (BlockContainer* nested : block.Containers())
            Append(*nested, dynamic_cast<ElseBlockContainer*>(nested) ? depth : depth + 1, rows);
    }
}

QString Family(const Block& block) {
    switch (block.GetKind()) {
    case Block::Kind::Group:
    case Block::Kind::Alternative:
        return QStringLiteral("condition");
    case Block::Kind::Effect:
        return QStringLiteral("effect");
    case Block::Kind::Preserved:
        return QStringLiteral("kept");
    default:
        return QStringLiteral("outcome");
    }
}

QString OutcomeWord(const Block& block) {
    switch (block.GetKind()) {
    case Block::Kind::Always:
        return QStringLiteral("UI_Always");
    case Block::Kind::If:
        return QStringLiteral("UI_If");
    case Block::Kind::ElseIf:
        return QStringLiteral("UI_Else_If");
    case Block::Kind::Else:
        return QStringLiteral("UI_Else");
    default:
        return {};
    }
}
} // namespace

std::vector<BlockRow> BlockRows::Of(const BlockPanel& panel) {
    std::vector<BlockRow> rows;
    Append(panel.Blocks(), 0, rows);
    return rows;
}

QVariantList BlockRows::Describe(const std::vector<BlockRow>& rows,
                                 const std::function<QString(const BlockRow&, bool kept)>& summary) {
    QVariantList described;
    for (const BlockRow& row : rows) {
        const Block& block = *row.block;
        QString tag = block.DescriptionTag();
        // A block's own description tag comes first. The fixed words for Always, If, Else If and
        // Else fill in when it has none, and other kinds are left without a word.
        if (tag.isEmpty())
            tag = OutcomeWord(block);
        // One part that cannot be edited is enough: the block itself or the handle shown on its
        // row. A null handle does not count against the row. The result also overrides the family,
        // so such a condition is drawn as kept and not as a condition.
        const bool kept = !block.Editable() || (row.handle && !row.handle->Editable());
        QVariantMap line;
        line[QStringLiteral("label")] = block.Label();
        line[QStringLiteral("word")] = tag.isEmpty() || block.Simple() ? QString() : CLocalisationManager::GetText(tag);
        line[QStringLiteral("summary")] = summary(row, kept);
        line[QStringLiteral("family")] = kept ? QStringLiteral("kept") : Family(block);
        line[QStringLiteral("depth")] = row.depth;
        line[QStringLiteral("kept")] = kept;
        described.push_back(line);
    }
    return described;
}
