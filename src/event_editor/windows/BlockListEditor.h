#pragma once
#include "event_editor/blocks/BlockRows.h"
#include "event_editor/overlays/ExpressionMenu.h"
#include "event_editor/syntax/BlockPanel.h"
#include "event_editor/windows/EventSummary.h"

#include <QVariantList>
#include <memory>

class ConditionPanel;
class OutcomePanel;

/// The block list of one window as the author works it: its rows, the selection, and the tool bar's actions.
/// Add and Edit lead through the kind pickers to the overlay that edits one handle; a new condition is made only
/// when its overlay applies, so that cancelling leaves nothing behind. The event window and the outcome condition
/// overlay both edit through it.
class BlockListEditor {
public:
    /// What the window tells the editor about the list it shows.
    struct Place {
        ExpressionMenu::Scope scope = ExpressionMenu::Scope::Local;
        bool simpleMode = false;
        /// The event has local conditions, so outcomes may use country variables.
        bool eventIsLocal = false;
    };

    explicit BlockListEditor(const SyntaxContext& context);
    ~BlockListEditor();
    BlockListEditor(const BlockListEditor&) = delete;
    BlockListEditor& operator=(const BlockListEditor&) = delete;

    /// Follows the removals of a panel that the editor may show.
    void Watch(BlockPanel& panel);
    /// Shows a panel, or none; the selection is cleared.
    void Show(BlockPanel* panel, Place place);
    void SetPlace(Place value) { place = value; }
    BlockPanel* Panel() const { return panel; }
    /// Reads the rows again after a change; a selection that is gone is dropped.
    void Redraw();

    /// What QML draws for each row: label, word, summary, family (condition, outcome, effect, kept), depth and
    /// whether it is kept as read. Built once per change of the rows, not of the selection.
    const QVariantList& Rows() const;
    int RowCount() const { return static_cast<int>(rows.size()); }
    int SelectedRow() const;
    Block* SelectedBlock() const { return selected; }
    SyntaxHandle* SelectedHandle() const;

    void ClickRow(int row);
    void Select(Block* block);
    bool CanMove() const;
    bool CanDuplicate() const;
    bool CanEdit() const;
    void MoveUp();
    void MoveDown();
    void Duplicate();
    /// Asks first; the block goes only when it is still there and still selected.
    void Delete();
    void Add();
    void Edit();

    /// Raised when the rows change, and with them the selection.
    Multicast<> RowsChanged;
    /// Raised when only the selection changes.
    Multicast<> SelectionChanged;

private:
    using ApplyFunc = std::function<void(const EventNode&)>;
    ConditionPanel* Conditions() const;
    OutcomePanel* Outcomes() const;
    /// A callback that runs `f` only while this editor lives and its panel still holds `block`.
    ApplyFunc Guarded(Block* block, std::function<void(BlockListEditor&, Block*, const EventNode&)> f) const;
    void AddCondition(bool alternative);
    void AddEffect();
    /// Opens the overlay for `tree`; `onApply` receives the tree the author applied.
    void OpenOverlay(EditorOverlayType type, const EventNode& tree, const QString& label, ApplyFunc onApply);
    /// Opens the editor for a handle's current tree, or the kind picker when it holds none.
    void EditHandle(Block* block, SyntaxHandle& handle);
    void ChooseConditionKind(const QString& label, ApplyFunc onApply);
    void ChooseEffectKind(const QString& label, bool newsValid, ApplyFunc onApply);
    /// Opens the comparison editor of a condition, or the assignment editor of an effect.
    static void OpenExpressionOverlay(bool assignment, const EventNode& tree, const QString& label, Place place,
                                      ApplyFunc onApply);
    bool CanAddEventTrigger() const;
    bool CanAddTechTrigger() const;
    static void Warn(const QString& tag);

    const SyntaxContext& context;
    EventSummary summary;
    BlockPanel* panel = nullptr;
    Place place;
    std::vector<BlockRow> rows;
    mutable std::optional<QVariantList> described;
    Block* selected = nullptr;
    std::vector<Subscription> subscriptions;
    /// Callbacks that outlive the editor hold a weak copy and do nothing once it has gone.
    std::shared_ptr<BlockListEditor*> self;
};
