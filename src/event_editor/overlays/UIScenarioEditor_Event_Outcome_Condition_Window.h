/*
 * Ties two condition panels, one block editor and a side menu into an overlay that QML drives.
 * Clicks on rows and row buttons go to the editor, which works on the list shown last, and the
 * properties read their values straight back from it. Two signals tell QML when to read again, one
 * for the rows and one for the selection.
 */
#pragma once
#include "editor/pools/SideMenu.h"
#include "event_editor/overlays/EventOverlayParams.h"
#include "event_editor/syntax/ConditionBlocks.h"
#include "event_editor/windows/BlockListEditor.h"
#include "event_editor/windows/EventCatalogueContext.h"
#include "platform/QmlType.h"

/// The condition of an if or else-if outcome: a global and a local condition list, edited with the same blocks,
/// pickers and overlays as the event's own lists. Nothing reaches the outcome until OK.
class UIScenarioEditor_Event_Outcome_Condition_Window
    : public TypedWindow<UIScenarioEditor_Event_Outcome_Condition_WindowParams, HandleEditorOverlay> {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, buttonHolder)
    Q_PROPERTY(int section READ Section NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(int rowCount READ RowCount NOTIFY rowsChanged)
    Q_PROPERTY(int selectedRow READ SelectedRow NOTIFY selectionChanged)
    Q_PROPERTY(bool canMove READ CanMove NOTIFY selectionChanged)
    Q_PROPERTY(bool canDuplicate READ CanDuplicate NOTIFY selectionChanged)
    Q_PROPERTY(bool canEdit READ CanEdit NOTIFY selectionChanged)
    Q_PROPERTY(QString helpTag READ HelpTag NOTIFY rowsChanged)

public:
    explicit UIScenarioEditor_Event_Outcome_Condition_Window(QQuickItem* parent = nullptr);
    ~UIScenarioEditor_Event_Outcome_Condition_Window() override;

    /// The open overlay, or null.
    static UIScenarioEditor_Event_Outcome_Condition_Window* instance;

    EventNode SyntaxTree() const override;
    void SetSyntaxTree(const EventNode& tree) override;

    /// 0 shows the global list, 1 the local one.
    Q_INVOKABLE void ClickGroup(int position);
    Q_INVOKABLE void ClickRow(int row) { editor.ClickRow(row); }
    Q_INVOKABLE void ClickAdd();
    Q_INVOKABLE void ClickEdit();
    Q_INVOKABLE void ClickMoveUp() { editor.MoveUp(); }
    Q_INVOKABLE void ClickMoveDown() { editor.MoveDown(); }
    Q_INVOKABLE void ClickDuplicate() { editor.Duplicate(); }
    Q_INVOKABLE void ClickDelete() { editor.Delete(); }

    int Section() const { return section; }
    QVariantList Rows() const { return editor.Rows(); }
    int SelectedRow() const { return editor.SelectedRow(); }
    int RowCount() const { return editor.RowCount(); }
    bool CanMove() const { return editor.CanMove(); }
    bool CanDuplicate() const { return editor.CanDuplicate(); }
    bool CanEdit() const { return editor.CanEdit(); }
    QString HelpTag() const;
    BlockListEditor& Editor() { return editor; }
    const SideMenu& Menu() const { return menu; }

Q_SIGNALS:
    // `section` and `helpTag` notify through this signal too, so a switch of list reaches QML when
    // the editor reports its rows and not through a signal of its own.
    void rowsChanged();
    // Also follows each rowsChanged.
    void selectionChanged();

protected:
    void Initialise() override;
    void FinaliseDestroy() override;

private:
    void ShowSection(int index);
    BlockListEditor::Place CurrentPlace() const;

    // Must stay above `editor`, which is constructed from it: members are initialised in the order
    // they are declared.
    EventCatalogueContext context;
    // The names of the two panels are the ones SetSyntaxTree looks up among the children of the
    // tree.
    ConditionPanel global{QStringLiteral("global")};
    ConditionPanel local{QStringLiteral("local")};
    BlockListEditor editor;
    // 0 for the global list, 1 for the local one. ShowSection sets it; CurrentPlace and HelpTag
    // depend on it.
    int section = 0;
    SideMenu menu;
    // Declared last and so destroyed first, while the panels and the editor that the callbacks
    // belong to still exist.
    std::vector<Subscription> subscriptions;
};
