/*
 * Drives the list of blocks in one panel: it builds the rows, keeps the selection and runs the
 * add, edit, move, duplicate and delete commands. Show sets the panel, and Redraw rebuilds the
 * rows whenever a watched panel that is on show changes. Adding and editing go through windows
 * that answer later: a choice window leads to an overlay, whose result comes back through a
 * callback made by Guarded. Since the editor, the panel or a block may be gone by then, the
 * callbacks hold a weak pointer to `self` and check it before they act.
 */
#include "event_editor/windows/BlockListEditor.h"

#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/EventsLab.h"
#include "event_editor/overlays/EventOverlayParams.h"
#include "event_editor/overlays/EventPickers.h"
#include "event_editor/overlays/TriggersOverlay.h"
#include "event_editor/overlays/UIScenarioEditor_Event_Outcome_Condition_Window.h"
#include "event_editor/overlays/UIScenarioEditor_Event_Outcome_NewsTrigger_Window.h"
#include "event_editor/syntax/ConditionBlocks.h"
#include "event_editor/syntax/ConditionConverter.h"
#include "event_editor/syntax/OutcomeBlocks.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

#include <QVariantMap>

namespace {
// A null block counts as Preserved and so is no outcome, which lets callers pass a selection or a
// last block unchecked.
bool IsOutcome(const Block* block) {
    switch (block ? block->GetKind() : Block::Kind::Preserved) {
    case Block::Kind::Always:
    case Block::Kind::If:
    case Block::Kind::ElseIf:
    case Block::Kind::Else:
        return true;
    default:
        return false;
    }
}

EventSummary::Kind SummaryKind(const Block& block) {
    switch (block.GetKind()) {
    case Block::Kind::Effect:
        return EventSummary::Kind::Effect;
    case Block::Kind::If:
    case Block::Kind::ElseIf:
        return EventSummary::Kind::ConditionPair;
    default:
        return EventSummary::Kind::Condition;
    }
}

// Gives null while the application instance does not exist; the callers have to handle that.
std::shared_ptr<CustomScenario> Scenario() {
    return Quillmere::instance ? Quillmere::instance->CurrentScenario() : nullptr;
}
} // namespace

// `self` is a shared cell that holds this editor's address. Callbacks keep weak pointers to the
// cell, so they can outlive the editor without keeping it alive.
BlockListEditor::BlockListEditor(const SyntaxContext& context)
    : context(context), summary(context), self(std::make_shared<BlockListEditor*>(this)) {}

// Emptying the cell covers a callback that holds a lock on it at this moment; once the cell itself
// is gone, locking fails.
BlockListEditor::~BlockListEditor() {
    *self = nullptr;
}

// Several panels may be watched at once; each callback compares its panel with the one on show and
// ignores the others.
void BlockListEditor::Watch(BlockPanel& watched) {
    subscriptions.push_back(watched.BlockRemoved.Add([this, &watched](const Block* doomed) {
        if (panel != &watched)
            return;
        // QML may read the rows at any time; none may point at a block that is going.
        rows.clear();
        described.reset();
        // The selection falls not just with the removed block itself but also when the panel no
        // longer contains it.
        if (selected == doomed || (selected && !watched.Contains(selected)))
            selected = nullptr;
    }));
    subscriptions.push_back(watched.Changed.Add([this, &watched] {
        if (panel == &watched)
            Redraw();
    }));
}

// A selection belongs to the panel it was made in, so it is dropped before the rows are rebuilt. A
// null panel gives an empty list.
void BlockListEditor::Show(BlockPanel* shown, Place where) {
    panel = shown;
    place = where;
    selected = nullptr;
    Redraw();
}

void BlockListEditor::Redraw() {
    rows = panel ? BlockRows::Of(*panel) : std::vector<BlockRow>{};
    // The descriptions are built from the rows, so they must go whenever the rows are replaced.
    described.reset();
    // A selected block that left the panel is forgotten here, before listeners of RowsChanged ask
    // for the selected row.
    if (selected && (!panel || !panel->Contains(selected)))
        selected = nullptr;
    RowsChanged.Raise();
}

// Describes the rows on the first request after a redraw and reuses the result until the next
// reset. The returned reference should not be held across a redraw.
const QVariantList& BlockListEditor::Rows() const {
    if (!described)
        described = BlockRows::Describe(rows, [this](const BlockRow& row, bool kept) {
            // A row without a handle has no summary. Kept rows use the plain summary of their
            // tree, the others the wording that suits their kind of block.
            if (!row.handle)
                return QString();
            return kept ? row.handle->Summary(context) : summary.Of(row.handle->SyntaxTree(), SummaryKind(*row.block));
        });
    return *described;
}

// Gives -1 when no row shows the selected block, which SelectedHandle turns into null.
int BlockListEditor::SelectedRow() const {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].block == selected)
            return static_cast<int>(i);
    return -1;
}

// Takes the handle from the row rather than from the block, because a row can show the handle of a
// nested block.
SyntaxHandle* BlockListEditor::SelectedHandle() const {
    const int row = SelectedRow();
    return row < 0 ? nullptr : rows[static_cast<std::size_t>(row)].handle;
}

void BlockListEditor::ClickRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    Block* block = rows[static_cast<std::size_t>(row)].block;
    // Clicking the selected row again clears the selection.
    selected = selected == block ? nullptr : block;
    SelectionChanged.Raise();
}

// A block that is not in the panel on show clears the selection, and listeners are told either
// way.
void BlockListEditor::Select(Block* block) {
    selected = panel && panel->Contains(block) ? block : nullptr;
    SelectionChanged.Raise();
}

bool BlockListEditor::CanMove() const {
    return selected != nullptr;
}

bool BlockListEditor::CanDuplicate() const {
    // The copy needs room for everything the block counts: with a count of 3 and 2 free blocks it
    // is refused.
    return selected && selected->CanDuplicate() && panel && panel->FreeBlocks() >= selected->BlockCount();
}

// Both the handle and the selected block must allow editing. A handle is found just when a block
// is selected, so `selected` can be used after that check.
bool BlockListEditor::CanEdit() const {
    const SyntaxHandle* handle = SelectedHandle();
    return handle && handle->Editable() && selected->Editable();
}

void BlockListEditor::MoveUp() {
    if (selected)
        selected->MoveUp();
}

void BlockListEditor::MoveDown() {
    if (selected)
        selected->MoveDown();
}

void BlockListEditor::Duplicate() {
    if (CanDuplicate())
        selected->Duplicate();
}

// Asks first and deletes only on yes.
void BlockListEditor::Delete() {
    if (!selected)
        return;
    auto params = std::make_shared<AlertWindowParams>();
    params->message = CLocalisationManager::GetText(QStringLiteral("UI_Events_Delete_Warning"));
    params->destructive = true;
    // The answer comes later, so the callback takes the weak cell and the block's address. The
    // address is compared with the selection before it is used; choosing another row meanwhile
    // cancels the deletion.
    const std::weak_ptr<BlockListEditor*> weak = self;
    Block* doomed = selected;
    params->yesFunc = [weak, doomed] {
        // The block may have gone while the question was open; only a block still shown is deleted.
        const auto alive = weak.lock();
        if (!alive || !*alive || (*alive)->selected != doomed)
            return;
        BlockListEditor& editor = **alive;
        // The selection is cleared before the block goes, so nothing that runs during the deletion
        // finds it selected.
        editor.selected = nullptr;
        doomed->Delete();
        editor.Redraw();
    };
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}

// Null when the panel is of the other type or when none is shown, so callers can use it as a test.
ConditionPanel* BlockListEditor::Conditions() const {
    return dynamic_cast<ConditionPanel*>(panel);
}

OutcomePanel* BlockListEditor::Outcomes() const {
    return dynamic_cast<OutcomePanel*>(panel);
}

// Wraps an action so that it runs only if the editor still exists, still shows the same panel and
// that panel still contains the block. Otherwise the overlay's result is dropped silently. A null
// block skips the last check, which suits actions that create a block of their own.
BlockListEditor::ApplyFunc
BlockListEditor::Guarded(Block* block, std::function<void(BlockListEditor&, Block*, const EventNode&)> f) const {
    const std::weak_ptr<BlockListEditor*> weak = self;
    BlockPanel* shown = panel;
    return [weak, shown, block, f](const EventNode& tree) {
        const auto alive = weak.lock();
        if (!alive || !*alive || (*alive)->panel != shown || (block && !shown->Contains(block)))
            return;
        f(**alive, block, tree);
    };
}

void BlockListEditor::Warn(const QString& tag) {
    auto params = std::make_shared<SimpleAlertWindowParams>();
    params->message = CLocalisationManager::GetText(tag);
    WindowManager::instance()->OpenWindowOverlay<SimpleAlertWindow>(params);
}

void BlockListEditor::Add() {
    using Type = UIScenarioEditor_Comp_Event_SelectConditionType_WindowParams::Type;
    if (!panel)
        return;
    auto params = std::make_shared<UIScenarioEditor_Comp_Event_SelectConditionType_WindowParams>();
    params->Scope = place.scope;
    params->simpleMode = place.simpleMode;
    if (ConditionPanel* conditions = Conditions()) {
        // With nothing to choose between, the menu is skipped and a new group is started at once.
        if (place.simpleMode || !conditions->ElsesValid())
            return AddCondition(false);
        params->elsesValid = true;
    } else if (OutcomePanel* outcomes = Outcomes()) {
        // Effects need an outcome to go into, so this decides whether the menu offers them.
        const bool hasOutcome = std::any_of(outcomes->Blocks().Children().begin(), outcomes->Blocks().Children().end(),
                                            [](const auto& child) { return IsOutcome(child.get()); });
        // In simple mode the first outcome is added without asking. Once there is one, the menu
        // opens as usual.
        if (place.simpleMode && !hasOutcome) {
            if (Block* added = outcomes->AddAlways())
                Select(added);
            else
                Warn(QStringLiteral("UI_Event_Too_Many_Blocks"));
            return;
        }
        params->Scope = ExpressionMenu::Scope::Outcome;
        params->elsesValid = outcomes->ElsesValid();
        params->effectValid = hasOutcome;
    }
    // The menu may be answered after the editor has gone or switched to another panel; the choice
    // is then ignored.
    const std::weak_ptr<BlockListEditor*> weak = self;
    BlockPanel* shown = panel;
    params->onChoose = [weak, shown](Type type) {
        const auto alive = weak.lock();
        if (!alive || !*alive || (*alive)->panel != shown)
            return;
        BlockListEditor& editor = **alive;
        OutcomePanel* outcomes = editor.Outcomes();
        Block* added = nullptr;
        switch (type) {
        case Type::AddAndCondition:
            return editor.AddCondition(false);
        case Type::AddOrCondition:
            return editor.AddCondition(true);
        case Type::AddEffect:
            return editor.AddEffect();
        case Type::AddOutcome:
            added = outcomes ? outcomes->AddAlways() : nullptr;
            break;
        case Type::AddIfCondition:
            added = outcomes ? outcomes->AddIf() : nullptr;
            break;
        case Type::AddElseIfCondition:
            // The selection is read when the choice is made, not when the menu was opened.
            added = outcomes ? outcomes->AddElseIf(editor.selected) : nullptr;
            break;
        case Type::AddElseCondition:
            added = outcomes ? outcomes->AddElse(editor.selected) : nullptr;
            break;
        }
        // A refused addition warns just when the panel is full; a refusal with blocks still free
        // passes without a message.
        if (added)
            editor.Select(added);
        else if (outcomes && outcomes->FreeBlocks() <= 0)
            Warn(QStringLiteral("UI_Event_Too_Many_Blocks"));
    };
    WindowManager::instance()->OpenWindowOverlay<UIScenarioEditor_Comp_Event_SelectConditionType_Window>(params);
}

// Adds either a new group (`alternative` false) or a further alternative to an existing group. The
// block is created when the overlay is applied, so a cancelled overlay leaves the panel unchanged.
void BlockListEditor::AddCondition(bool alternative) {
    ConditionPanel* conditions = Conditions();
    if (!conditions)
        return;
    // A new group takes two blocks, itself and its first alternative, while an alternative takes
    // one. With one block free, an "or" still fits and an "and" gives the warning.
    if (conditions->FreeBlocks() < (alternative ? 1 : 2))
        return Warn(QStringLiteral("UI_Event_Too_Many_Blocks"));
    // The group that takes a new alternative is chosen now, while the author sees it selected.
    Block* group = nullptr;
    if (alternative) {
        // A selected alternative points to its parent group and a selected group to itself.
        // Anything else, or no selection, falls back to the last block of the panel.
        group = selected && selected->GetKind() == Block::Kind::Alternative ? selected->Parent() : selected;
        if (!group || group->GetKind() != Block::Kind::Group)
            group = conditions->Blocks().Last();
    }
    ChooseConditionKind({}, Guarded(group, [alternative](BlockListEditor& editor, Block* into, const EventNode& tree) {
                            ConditionPanel* list = editor.Conditions();
                            Block* added = nullptr;
                            if (!list)
                                return;
                            if (alternative) {
                                added = list->AddOr(into);
                                if (added)
                                    added->Handle()->Apply(tree);
                            } else if ((added = list->AddAnd())) {
                                // AddAnd gives the group, but the tree belongs to the alternative
                                // inside it.
                                static_cast<OrBlock*>(added)->Alternatives().First()->Handle()->Apply(tree);
                            }
                            editor.Select(added);
                        }));
}

void BlockListEditor::AddEffect() {
    OutcomePanel* outcomes = Outcomes();
    if (!outcomes)
        return;
    // A selected effect leads to the outcome around it. If that gives no outcome in this panel,
    // the last block is used when it is one; otherwise nothing is added.
    Block* outcome = selected && selected->GetKind() == Block::Kind::Effect ? selected->Parent() : selected;
    if (!IsOutcome(outcome) || !outcomes->Contains(outcome))
        outcome = IsOutcome(outcomes->Blocks().Last()) ? outcomes->Blocks().Last() : nullptr;
    if (!outcome)
        return;
    // The cast relies on the IsOutcome tests above, which let just the four outcome kinds through.
    EffectBlockContainer& effects = static_cast<OutcomeBlock*>(outcome)->Effects();
    // An outcome's empty first effect is filled rather than joined by another.
    if (effects.Count() == 1 && effects.First()->Handle()->SyntaxTree().IsNull()) {
        Select(effects.First());
        return EditHandle(effects.First(), *effects.First()->Handle());
    }
    if (outcomes->FreeBlocks() <= 0)
        return Warn(QStringLiteral("UI_Event_Too_Many_Blocks"));
    // The effect is created when the overlay is applied, and Guarded drops the result if the
    // outcome has left the panel by then.
    ChooseEffectKind({}, effects.NewsValid(),
                     Guarded(outcome, [](BlockListEditor& editor, Block* into, const EventNode& tree) {
                         OutcomePanel* list = editor.Outcomes();
                         Block* added = list ? list->AddEffect(into) : nullptr;
                         if (added)
                             added->Handle()->Apply(tree);
                         editor.Select(added);
                     }));
}

void BlockListEditor::Edit() {
    SyntaxHandle* handle = SelectedHandle();
    if (CanEdit() && handle)
        EditHandle(selected, *handle);
}

// Picks the window by the kind of the owning block and the shape of its tree. The overlay gets a
// copy of the tree, and its result returns through SyntaxHandle::Apply, so it can be undone.
void BlockListEditor::EditHandle(Block* block, SyntaxHandle& handle) {
    // A group of one shows its alternative's handle; the alternative is the block that holds it.
    Block* owner = handle.Owner() ? handle.Owner() : block;
    const EventNode tree = handle.SyntaxTree();
    const QString label = owner->Label();
    // The handle is fetched again from the block after Guarded has found it in the panel; the
    // reference passed in could be stale by then.
    ApplyFunc onApply = Guarded(owner, [](BlockListEditor&, Block* into, const EventNode& applied) {
        if (SyntaxHandle* target = into->Handle())
            target->Apply(applied);
    });
    switch (owner->GetKind()) {
    // These go to the condition window even when their tree is empty, without a choice of kind
    // first.
    case Block::Kind::If:
    case Block::Kind::ElseIf:
        return OpenOverlay(EditorOverlayType::Condition, tree, label, onApply);
    case Block::Kind::Effect: {
        if (tree.IsNull()) {
            // An effect outside an effect container has no one to ask about news, so news is
            // allowed there.
            auto* effects = dynamic_cast<EffectBlockContainer*>(owner->Container());
            return ChooseEffectKind(label, !effects || effects->NewsValid(&handle), onApply);
        }
        if (tree.Is(u"function", u"news"))
            return OpenOverlay(EditorOverlayType::News, tree, label, onApply);
        return OpenOverlay(EditorOverlayType::Assignment, tree, label, onApply);
    }
    default:
        // An empty condition needs its kind chosen first; a filled one opens the overlay that fits
        // its tree.
        if (tree.IsNull())
            return ChooseConditionKind(label, onApply);
        if (tree.Is(u"function", u"triggers.event"))
            return OpenOverlay(EditorOverlayType::Event, tree, label, onApply);
        if (tree.Is(u"function", u"triggers.tech"))
            return OpenOverlay(EditorOverlayType::Tech, tree, label, onApply);
        return OpenOverlay(EditorOverlayType::Expression, tree, label, onApply);
    }
}

void BlockListEditor::ChooseConditionKind(const QString& label, ApplyFunc onApply) {
    auto params = std::make_shared<UIScenarioEditor_Comp_Event_ConditionType_WindowParams>();
    const std::weak_ptr<BlockListEditor*> weak = self;
    // Only the editor is checked here, because opening an overlay changes no block. Panel and
    // block are checked later, inside `onApply`.
    params->onChoose = [weak, label, onApply](EditorOverlayType type) {
        const auto alive = weak.lock();
        if (!alive || !*alive)
            return;
        BlockListEditor& editor = **alive;
        // The trigger kinds are refused with their own warning when the scenario has nothing to
        // list; no overlay opens then.
        if (type == EditorOverlayType::Event && !editor.CanAddEventTrigger())
            return Warn(QStringLiteral("UI_Add_Event_Trigger_Warning_Text"));
        if (type == EditorOverlayType::Tech && !editor.CanAddTechTrigger())
            return Warn(QStringLiteral("UI_Add_Tech_Trigger_Warning_Text"));
        switch (type) {
        case EditorOverlayType::Event:
            return editor.OpenOverlay(type, ConditionConverter::BlankTriggers(QStringLiteral("event")), label, onApply);
        case EditorOverlayType::Tech:
            return editor.OpenOverlay(type, ConditionConverter::BlankTriggers(QStringLiteral("tech")), label, onApply);
        default:
            return editor.OpenOverlay(EditorOverlayType::Expression, ConditionConverter::BlankComparison(), label,
                                      onApply);
        }
    };
    WindowManager::instance()->OpenWindowOverlay<UIScenarioEditor_Comp_Event_ConditionType_Window>(params);
}

// Uses the same choice window as conditions, switched to effects. Both kinds start from a null
// tree, and anything but News opens the assignment overlay.
void BlockListEditor::ChooseEffectKind(const QString& label, bool newsValid, ApplyFunc onApply) {
    auto params = std::make_shared<UIScenarioEditor_Comp_Event_ConditionType_WindowParams>();
    params->forEffect = true;
    params->newsValid = newsValid;
    const std::weak_ptr<BlockListEditor*> weak = self;
    params->onChoose = [weak, label, onApply](EditorOverlayType type) {
        const auto alive = weak.lock();
        if (!alive || !*alive)
            return;
        if (type == EditorOverlayType::News)
            return (*alive)->OpenOverlay(EditorOverlayType::News, EventNode::Null(), label, onApply);
        (*alive)->OpenOverlay(EditorOverlayType::Assignment, EventNode::Null(), label, onApply);
    };
    WindowManager::instance()->OpenWindowOverlay<UIScenarioEditor_Comp_Event_ConditionType_Window>(params);
}

bool BlockListEditor::CanAddEventTrigger() const {
    const auto scenario = Scenario();
    // One event is not enough: with 1 the answer is no, with 2 it is yes. Without a scenario or
    // its events lab it is no as well.
    return scenario && scenario->eventsLab && scenario->eventsLab->events.size() > 1;
}

bool BlockListEditor::CanAddTechTrigger() const {
    const auto scenario = Scenario();
    // Here a missing scenario or disease lab allows the trigger; it is refused only when the lab
    // is there and lists no technologies.
    return !scenario || !scenario->diseaseLab || !DiseaseLab::GetAllTechs(scenario->diseaseLab.get()).empty();
}

void BlockListEditor::OpenOverlay(EditorOverlayType type, const EventNode& tree, const QString& label,
                                  ApplyFunc onApply) {
    // Sets the fields that the window parameters share. It captures by reference, so it must be
    // used before this call returns.
    auto fill = [&](HandleEditor_WindowParams& params) {
        params.tree = tree;
        params.label = label;
        params.onApply = onApply;
    };
    WindowManager* windows = WindowManager::instance();
    switch (type) {
    case EditorOverlayType::Event:
    case EditorOverlayType::Tech: {
        auto params = std::make_shared<HandleEditor_WindowParams>();
        fill(*params);
        if (type == EditorOverlayType::Event)
            windows->OpenWindowOverlay<UIScenarioEditor_Event_Condition_EventTriggers_Window>(params);
        else
            windows->OpenWindowOverlay<UIScenarioEditor_Event_Condition_TechTriggers_Window>(params);
        return;
    }
    case EditorOverlayType::Condition: {
        auto params = std::make_shared<UIScenarioEditor_Event_Outcome_Condition_WindowParams>();
        fill(*params);
        // The condition window also needs to know where the list sits, so these two settings come
        // from `place`.
        params->simpleMode = place.simpleMode;
        params->eventIsLocal = place.eventIsLocal;
        windows->OpenWindowOverlay<UIScenarioEditor_Event_Outcome_Condition_Window>(params);
        return;
    }
    case EditorOverlayType::News: {
        auto params = std::make_shared<UIScenarioEditor_Event_Outcome_NewsTrigger_WindowParams>();
        fill(*params);
        windows->OpenWindowOverlay<UIScenarioEditor_Event_Outcome_NewsTrigger_Window>(params);
        return;
    }
    case EditorOverlayType::Expression:
    case EditorOverlayType::Assignment:
        // One overlay serves both types, and the first argument tells it whether an assignment is
        // edited.
        OpenExpressionOverlay(type == EditorOverlayType::Assignment, tree, label, place, onApply);
        return;
    // This type opens nothing from here.
    case EditorOverlayType::Variable:
        return;
    }
}
