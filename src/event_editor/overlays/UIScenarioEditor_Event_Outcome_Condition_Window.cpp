#include "event_editor/overlays/UIScenarioEditor_Event_Outcome_Condition_Window.h"

#include "event_editor/overlays/TriggersOverlay.h"
#include "platform/QmlType.h"
#include "shell/Quillmere.h"

QML_TYPE(UIScenarioEditor_Event_Outcome_Condition_Window)

UIScenarioEditor_Event_Outcome_Condition_Window* UIScenarioEditor_Event_Outcome_Condition_Window::instance = nullptr;

UIScenarioEditor_Event_Outcome_Condition_Window::UIScenarioEditor_Event_Outcome_Condition_Window(QQuickItem* parent)
    : TypedWindow(parent), context(Quillmere::instance ? Quillmere::instance->CurrentScenario() : nullptr),
      editor(context, &TriggersOverlay::Title) {
    titleTypeTag = QStringLiteral("UI_Event_Outcome_Condition_Title");
    instance = this;
    for (ConditionPanel* panel : {&global, &local}) {
        editor.Watch(*panel);
        subscriptions.push_back(panel->Changed.Add([this] { TreeChanged(); }));
    }
    subscriptions.push_back(editor.RowsChanged.Add([this] {
        Q_EMIT rowsChanged();
        Q_EMIT selectionChanged();
    }));
    subscriptions.push_back(editor.SelectionChanged.Add([this] { Q_EMIT selectionChanged(); }));
}

UIScenarioEditor_Event_Outcome_Condition_Window::~UIScenarioEditor_Event_Outcome_Condition_Window() {
    if (instance == this)
        instance = nullptr;
}

EventNode UIScenarioEditor_Event_Outcome_Condition_Window::SyntaxTree() const {
    return EventNode(QStringLiteral("operator"), QStringLiteral("and"), {global.SyntaxTree(), local.SyntaxTree()},
                     QStringLiteral("condition"));
}

void UIScenarioEditor_Event_Outcome_Condition_Window::SetSyntaxTree(const EventNode& tree) {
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
    section = index;
    editor.Show(index == 0 ? static_cast<BlockPanel*>(&global) : &local, CurrentPlace());
}

void UIScenarioEditor_Event_Outcome_Condition_Window::ClickGroup(int position) {
    if (position == 0 || position == 1)
        ShowSection(position);
}

void UIScenarioEditor_Event_Outcome_Condition_Window::ClickAdd() {
    if (IsClosing())
        return;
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
    editor.Show(nullptr, {});
    if (instance == this)
        instance = nullptr;
    HandleEditorOverlay::FinaliseDestroy();
}
