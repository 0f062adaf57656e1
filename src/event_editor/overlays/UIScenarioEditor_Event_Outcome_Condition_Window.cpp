/*
 * Edits an outcome's condition as two block lists, one global and one local, through a single
 * block editor that is pointed at the list on show. SetSyntaxTree splits the incoming tree over
 * the two panels and SyntaxTree joins them again under one "and". A change in either panel runs
 * TreeChanged, while the editor's own events become the signals QML listens to. The side menu
 * picks the list through ClickGroup, and ShowSection then gives the editor the panel together with
 * the place its blocks are for.
 */
#include "event_editor/overlays/UIScenarioEditor_Event_Outcome_Condition_Window.h"

#include "document/properties/LabSubSection.h"
#include "editor/pages/CompactMenuButton.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "platform/QmlType.h"
#include "shell/Quillmere.h"

QML_TYPE(UIScenarioEditor_Event_Outcome_Condition_Window)

UIScenarioEditor_Event_Outcome_Condition_Window* UIScenarioEditor_Event_Outcome_Condition_Window::instance = nullptr;

namespace {
// The overlay's two lists, as the event's own sub-sections name them.
const std::vector<LabSubSection>& Sections() {
    // Built on the first call and kept for the whole run, so pointers to the entries stay valid
    // after the function returns.
    static const std::vector<LabSubSection> sections = [] {
        std::vector<LabSubSection> made(2);
        made[0].id = QStringLiteral("UI_Event_Global_Conditions");
        made[1].id = QStringLiteral("UI_Event_Local_Conditions");
        return made;
    }();
    return sections;
}
} // namespace

UIScenarioEditor_Event_Outcome_Condition_Window::UIScenarioEditor_Event_Outcome_Condition_Window(QQuickItem* parent)
    : TypedWindow(parent), context(Quillmere::instance ? Quillmere::instance->CurrentScenario() : nullptr),
      editor(context) {
    titleTypeTag = QStringLiteral("UI_Event_Outcome_Condition_Title");
    instance = this;
    for (ConditionPanel* panel : {&global, &local}) {
        editor.Watch(*panel);
        subscriptions.push_back(panel->Changed.Add([this] { TreeChanged(); }));
    }
    // New rows can also alter the selection and what the buttons allow, and those properties
    // notify on selectionChanged alone, so both signals go out.
    subscriptions.push_back(editor.RowsChanged.Add([this] {
        Q_EMIT rowsChanged();
        Q_EMIT selectionChanged();
    }));
    subscriptions.push_back(editor.SelectionChanged.Add([this] { Q_EMIT selectionChanged(); }));
}

UIScenarioEditor_Event_Outcome_Condition_Window::~UIScenarioEditor_Event_Outcome_Condition_Window() {
    // Another overlay may have put itself into `instance` since; its pointer must survive the end
    // of this one.
    if (instance == this)
        instance = nullptr;
}

EventNode UIScenarioEditor_Event_Outcome_Condition_Window::SyntaxTree() const {
    // There are two children even when a list is empty, which the count test in SetSyntaxTree
    // needs to read the tree back.
    return EventNode(QStringLiteral("operator"), QStringLiteral("and"), {global.SyntaxTree(), local.SyntaxTree()},
                     QStringLiteral("condition"));
}

void UIScenarioEditor_Event_Outcome_Condition_Window::SetSyntaxTree(const EventNode& tree) {
    // Only a node with exactly two children is searched. Any other shape, or a missing list, loads
    // that panel from the null node.
    const EventNode* globalList = tree.Children.size() == 2 ? tree.Find(u"global") : nullptr;
    const EventNode* localList = tree.Children.size() == 2 ? tree.Find(u"local") : nullptr;
    global.SetSyntaxTree(globalList ? *globalList : EventNode::Null());
    local.SetSyntaxTree(localList ? *localList : EventNode::Null());
    editor.Redraw();
    TreeChanged();
}

BlockListEditor::Place UIScenarioEditor_Event_Outcome_Condition_Window::CurrentPlace() const {
    BlockListEditor::Place place;
    // The local list of an event that is tied to no country has no country to test.
    place.scope = section == 0 || !Params().eventIsLocal ? ExpressionMenu::Scope::Global : ExpressionMenu::Scope::Local;
    place.simpleMode = Params().simpleMode;
    place.eventIsLocal = Params().eventIsLocal;
    return place;
}

void UIScenarioEditor_Event_Outcome_Condition_Window::ShowSection(int index) {
    // Stored before the editor is called, because CurrentPlace reads it to choose the scope.
    section = index;
    editor.Show(index == 0 ? static_cast<BlockPanel*>(&global) : &local, CurrentPlace());
}

void UIScenarioEditor_Event_Outcome_Condition_Window::Initialise() {
    if (auto* pools = UIScenarioEditor_CacheManager::For(this)) {
        pools->ResetEventSubButtons(this);
        menu.Draw([this, pools] { return CompactMenuButton(pools->eventSubButtons.Take(this, buttonHolder)); },
                  SideMenu::Shown(Sections(), {0, 1}), 0,
                  [self = QPointer(this)](int position) {
                      // The menu's callback can outlive the overlay, hence the guarded pointer.
                      if (self)
                          self->ClickGroup(position);
                  });
    }
    // Stands outside the pool check: without pools there are no menu buttons, but the global list
    // is still shown.
    ShowSection(0);
}

void UIScenarioEditor_Event_Outcome_Condition_Window::ClickGroup(int position) {
    if (position != 0 && position != 1)
        return;
    menu.Select(position);
    ShowSection(position);
}

void UIScenarioEditor_Event_Outcome_Condition_Window::ClickAdd() {
    if (IsClosing())
        return;
    // The place is handed over again before the editor acts, so a new block gets the scope and
    // mode that hold now.
    editor.SetPlace(CurrentPlace());
    editor.Add();
}

void UIScenarioEditor_Event_Outcome_Condition_Window::ClickEdit() {
    if (IsClosing())
        return;
    editor.SetPlace(CurrentPlace());
    editor.Edit();
}

QString UIScenarioEditor_Event_Outcome_Condition_Window::HelpTag() const {
    return section == 0 ? QStringLiteral("Help_Event_Outcome_Global_Conditions")
                        : QStringLiteral("Help_Event_Outcome_Local_Conditions");
}

void UIScenarioEditor_Event_Outcome_Condition_Window::FinaliseDestroy() {
    // The editor lets go of its panel and the menu of its buttons before the buttons return to the
    // pool.
    editor.Show(nullptr, {});
    menu.Clear();
    if (auto* pools = UIScenarioEditor_CacheManager::instance)
        pools->ResetEventSubButtons(this);
    if (instance == this)
        instance = nullptr;
    HandleEditorOverlay::FinaliseDestroy();
}
