/*
 * Shows the variable catalogue as category headers, with the rows of one open category, and yields
 * the chosen variable as a syntax node. A change of search, levels or open category ends in
 * DrawItems, which gives back the pooled rows, filters the catalogue and builds the list anew. The
 * choice lives in `currentVariable`, apart from the rows, so it survives a redraw even if a filter
 * hides its row. Rows are borrowed from shared pools and must be returned before each redraw and
 * on teardown.
 */
#include "event_editor/overlays/UIScenarioEditor_Comp_Event_Select_Variable_Window.h"

#include "document/CustomScenario.h"
#include "document/labs/EventVariable.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "event_editor/overlays/EventPickers.h"
#include "platform/Numbers.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/WindowManager.h"

#include <QVariantMap>

QML_TYPE(UIScenarioEditor_Comp_Event_Select_Variable_Window)

const QStringList UIScenarioEditor_Comp_Event_Select_Variable_Window::allComplexities{
    QStringLiteral("basic"), QStringLiteral("advanced"), QStringLiteral("super advanced")};

namespace {
// Just these two spellings count as the country file; the comparison is otherwise case-sensitive.
bool CountryFile(const EventVariable& variable) {
    return variable.file == u"Country" || variable.file == u"country";
}
} // namespace

QString UIScenarioEditor_Comp_Event_Select_Variable_Window::CategoryTag(const QString& category) {
    // Copied because replace works in place. A category "world map" gives a tag ending in
    // "world_map", with its case kept.
    QString tag = category;
    return QStringLiteral("UI_Event_Variable_Category_") + tag.replace(u' ', u'_');
}

QString UIScenarioEditor_Comp_Event_Select_Variable_Window::ComplexityTag(const QString& level) {
    // Matches the exact lower-case names in `allComplexities`; any other level gives an empty tag.
    if (level == u"basic")
        return QStringLiteral("UI_Event_Variable_Category_Basic");
    if (level == u"advanced")
        return QStringLiteral("UI_Event_Variable_Category_Advanced");
    if (level == u"super advanced")
        return QStringLiteral("UI_Event_Variable_Category_Super_Advanced");
    return {};
}

void UIScenarioEditor_Comp_Event_Select_Variable_Window::FillFromParams() {
    // Every opening starts with no category open, basic variables only and no search.
    selectedCategory.clear();
    currentComplexities = QStringList{QStringLiteral("basic")};
    currentSearch.clear();
}

EventNode UIScenarioEditor_Comp_Event_Select_Variable_Window::SyntaxTree() const {
    if (!currentVariable)
        return EventNode::Null();
    // The id and the target's text go into the node together, because SetSyntaxTree needs both to
    // find the same catalogue entry again.
    return EventNode(QStringLiteral("variable"), currentVariable->CamelCaseID(), {},
                     enums::Text(currentVariable->ReflectionTarget()));
}

void UIScenarioEditor_Comp_Event_Select_Variable_Window::SetSyntaxTree(const EventNode& tree) {
    // Cleared first, so that a tree which names no variable does not leave the previous choice
    // standing.
    currentVariable = nullptr;
    // Only a variable node names a catalogue entry; a literal or an expression opens with nothing chosen.
    if (tree.Is(u"variable") && tree.Data)
        currentVariable = EventVariableCatalogue::Get(*tree.Data, tree.Label.value_or(QString()));
    TreeChanged();
}

// A variable must pass every test: number type, disease, complexity, search and scope. Both the
// counts in the headers and the rows rest on this answer.
bool UIScenarioEditor_Comp_Event_Select_Variable_Window::MatchVariableToCurrentFilters(EventVariable& variable) const {
    const auto& params = Params();
    if (!params.AllowNonNumeric && !variable.NumberType())
        return false;
    // A variable tied to disease types needs the current scenario to be one of them, so without a
    // scenario it is left out. One with no disease type skips this test.
    if (!variable.diseaseType.isEmpty()) {
        const auto scenario = Quillmere::instance ? Quillmere::instance->CurrentScenario() : nullptr;
        bool included = false;
        for (DiseaseType type : variable.DiseaseTypes())
            included = included || (scenario && scenario->IsDisease(type));
        if (!included)
            return false;
    }
    // A variable with no level passes whatever is switched on, so the list need not be empty when
    // all levels are off. Lower-casing lets "Advanced" match "advanced".
    if (!variable.complexity.isEmpty() && !currentComplexities.contains(variable.complexity.toLower()))
        return false;
    // The search looks in the localised title, not the id, and ignores case: "inf" finds
    // "Infected".
    if (!currentSearch.isEmpty() &&
        !CLocalisationManager::GetText(variable.variableString, true).toLower().contains(currentSearch.toLower()))
        return false;
    return OfferedIn(variable, params.Scope, params.eventIsLocal);
}

bool UIScenarioEditor_Comp_Event_Select_Variable_Window::OfferedIn(const EventVariable& variable,
                                                                   ExpressionMenu::Scope scope, bool eventIsLocal) {
    using ExpressionMenu::Scope;
    // Conditions go by scope alone, while outcomes and expressions also ask whether the event is
    // local. A country variable with `outcome` 1 is offered in the outcome of a local event but
    // not of a global one.
    switch (scope) {
    case Scope::Local:
        return variable.condition > 0;
    case Scope::Global:
        return variable.condition > 0 && !CountryFile(variable);
    case Scope::Outcome:
    case Scope::Expression:
        if ((scope == Scope::Outcome ? variable.outcome : variable.expression) <= 0)
            return false;
        return eventIsLocal || !CountryFile(variable);
    }
    return true;
}

void UIScenarioEditor_Comp_Event_Select_Variable_Window::ReturnRows() {
    // Click subscriptions and row pointers are dropped before the pools take the rows back, so
    // that nothing here still refers to a row that may be handed out again.
    taps.clear();
    categoryItems.clear();
    items.clear();
    selectedTreeItem = nullptr;
    if (auto* pools = UIScenarioEditor_CacheManager::instance) {
        pools->ResetTreeCategoryItems(this);
        pools->ResetTreeItems(this);
    }
}

void UIScenarioEditor_Comp_Event_Select_Variable_Window::DrawItems() {
    ReturnRows();
    categoryVariableCount.clear();
    const auto& catalogue = EventVariableCatalogue::Sorted();
    // Filtering is a separate pass because a header shows its category's full count, which must be
    // known before the header is made. The answers are kept so that each variable is tested once
    // per draw.
    std::vector<bool> matches;
    matches.reserve(catalogue.size());
    for (const auto& variable : catalogue) {
        matches.push_back(MatchVariableToCurrentFilters(*variable));
        if (matches.back())
            ++categoryVariableCount[variable->category];
    }
    // Headers come in catalogue order; the open category's rows stand between its header and the next one.
    const QString* previous = nullptr;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        EventVariable& variable = *catalogue[i];
        // A header is made where the category changes and only if something in it matched. With 3
        // matches in A, none in B and 2 in the open C, the list is A (3), C (2), then C's two
        // rows. This relies on the catalogue keeping a category's variables together.
        if ((!previous || *previous != variable.category) && categoryVariableCount.contains(variable.category))
            CreateCategory(variable.category);
        // Moves on even for a variable that was filtered out, so its category's header is not made
        // twice.
        previous = &variable.category;
        if (variable.category == selectedCategory && matches[i])
            CreateVariableRow(variable);
    }
    Q_EMIT drawn();
}

void UIScenarioEditor_Comp_Event_Select_Variable_Window::CreateCategory(const QString& category) {
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    // Without pools or a free row the header is left out and drawing goes on.
    UIScenarioEditor_TreeCategoryItem* row = pools ? pools->treeCategoryItems.Take(this, itemHolder) : nullptr;
    if (!row)
        return;
    const QString label = CLocalisationManager::GetText(CategoryTag(category)) + QStringLiteral(" (") +
                          numbers::FormatInt(categoryVariableCount[category]) + u')';
    // The open category's header is drawn open, so that it reads as the one whose rows stand under it.
    row->Init(int(categoryItems.size()), category, label, category == selectedCategory);
    // The handler holds a guarded pointer, so a click that outlives the window does nothing.
    taps.push_back(row->onClick.Add([self = QPointer(this)](int index, const QString& val) {
        if (self)
            self->CategoryItem_onClick(index, val);
    }));
    categoryItems.emplace_back(row);
}

void UIScenarioEditor_Comp_Event_Select_Variable_Window::CreateVariableRow(EventVariable& variable) {
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    UIScenarioEditor_TreeItem* row = pools ? pools->treeItems.Take(this, itemHolder) : nullptr;
    if (!row)
        return;
    // Compared by address, which works because `currentVariable` points at the catalogue's own
    // object.
    const bool chosen = &variable == currentVariable;
    row->Init(int(items.size()), &variable, CLocalisationManager::GetText(variable.variableString, true),
              variable.tooltip, chosen);
    // ReturnRows cleared this pointer, so it is set again here; otherwise the next click could not
    // deselect the old row.
    if (chosen)
        selectedTreeItem = row;
    taps.push_back(row->onClick.Add([self = QPointer(this)](UIScenarioEditor_TreeItem* tapped) {
        if (self)
            self->Item_onClick(tapped);
    }));
    items.emplace_back(row);
}

QVariantList UIScenarioEditor_Comp_Event_Select_Variable_Window::Rows() const {
    QVariantList out;
    // Reads the holder's actual children rather than `items`, so the result describes what is
    // drawn. Children that are neither kind of row are skipped, and without a holder the list is
    // empty.
    for (QQuickItem* child : itemHolder ? itemHolder->childItems() : QList<QQuickItem*>()) {
        QVariantMap line;
        if (auto* header = qobject_cast<UIScenarioEditor_TreeCategoryItem*>(child)) {
            line[QStringLiteral("header")] = true;
            line[QStringLiteral("label")] = header->MainLabel()->ShownText();
            // As drawn: the chevron of the row's look turns down while it is open.
            line[QStringLiteral("open")] = header->MainButton() && header->MainButton()->property("open").toBool();
        } else if (auto* row = qobject_cast<UIScenarioEditor_TreeItem*>(child)) {
            line[QStringLiteral("header")] = false;
            line[QStringLiteral("label")] = row->MainLabel()->ShownText();
            line[QStringLiteral("selected")] = row->IsSelected();
            line[QStringLiteral("hasHelp")] = !row->HelpId().isEmpty();
        } else {
            continue;
        }
        out.push_back(line);
    }
    return out;
}

QString UIScenarioEditor_Comp_Event_Select_Variable_Window::ChosenText() const {
    return currentVariable ? CLocalisationManager::GetText(currentVariable->variableString, true) : QString();
}

void UIScenarioEditor_Comp_Event_Select_Variable_Window::OnEndEditSearch(const QString& val) {
    // Ending an edit without changing the text must not rebuild the list.
    if (val == currentSearch)
        return;
    currentSearch = val;
    DrawItems();
}

void UIScenarioEditor_Comp_Event_Select_Variable_Window::CategoryItem_onClick(int, const QString& val) {
    if (IsClosing())
        return;
    // Clicking the open category closes it and clicking another moves the opening there, so no two
    // are open together.
    selectedCategory = selectedCategory == val ? QString() : val;
    DrawItems();
}

void UIScenarioEditor_Comp_Event_Select_Variable_Window::Item_onClick(UIScenarioEditor_TreeItem* row) {
    if (IsClosing() || !row)
        return;
    // A click changes the look of the two rows concerned instead of redrawing the list, so the
    // rows stay where they are.
    if (selectedTreeItem && selectedTreeItem != row)
        selectedTreeItem->SetSelected(false);
    selectedTreeItem = row;
    row->SetSelected(true);
    // Set before TreeChanged, so that whatever reads the tree on that signal sees the new choice.
    currentVariable = row->Val();
    TreeChanged();
    Q_EMIT drawn();
}

void UIScenarioEditor_Comp_Event_Select_Variable_Window::FinaliseDestroy() {
    // The rows go back to the pools before the base class tears the window down.
    ReturnRows();
    HandleEditorOverlay::FinaliseDestroy();
}

void UIScenarioEditor_Comp_Event_Select_Variable_Window::ClickChangeComplexity() {
    auto params = std::make_shared<UIScenarioEditor_Comp_Event_FilterComplexity_WindowParams>();
    params->selectVariableWindow = this;
    // The picker edits its own list; changes come back only through UpdateComplexity.
    params->options = currentComplexities;
    params->allOptions = allComplexities;
    WindowManager::instance()->OpenWindowOverlay<UIScenarioEditor_Comp_Event_FilterComplexity_Window>(params);
}

void UIScenarioEditor_Comp_Event_Select_Variable_Window::UpdateComplexity(const QStringList& selectedComplexities) {
    // Replaces the whole set and redraws at once, so the list behind the picker follows each
    // click. The chosen variable is kept even if its level was switched off.
    currentComplexities = selectedComplexities;
    DrawItems();
}

QString UIScenarioEditor_Comp_Event_Select_Variable_Window::ComplexityText() const {
    QStringList texts;
    // In the levels' own order, whatever order they were switched on in.
    for (const QString& level : allComplexities)
        if (currentComplexities.contains(level))
            texts << CLocalisationManager::GetText(ComplexityTag(level));
    return texts.join(QStringLiteral(", "));
}

QString UIScenarioEditor_Comp_Event_Select_Variable_Window::ComplexityButtonText() const {
    // With every level off the joined text is empty, so the button shows a text of its own instead
    // of a blank.
    const QString levels = ComplexityText();
    return levels.isEmpty() ? CLocalisationManager::GetText(QStringLiteral("UI_Event_Variable_No_Levels")) : levels;
}

QString UIScenarioEditor_Comp_Event_Select_Variable_Window::SearchHint() {
    return CLocalisationManager::GetText(QStringLiteral("UI_Event_Search_Variables"));
}
