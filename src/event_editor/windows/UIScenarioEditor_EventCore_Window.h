#pragma once
#include "editor/EditorParams.h"
#include "editor/home/EditorScreen.h"
#include "editor/pools/SideMenu.h"
#include "event_editor/syntax/EventBlocks.h"
#include "event_editor/windows/BlockListEditor.h"
#include "event_editor/windows/EventCatalogueContext.h"
#include "platform/Multicast.h"
#include "platform/QmlType.h"

#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

class CustomEventData;
class CustomScenario;
class UIScenarioEditor_CompCore;
class Property;

/// The editor of one custom event: its settings as property widgets, and its global conditions, local
/// conditions and outcome chain as blocks. Every change of the author's is written into the event at once and
/// marks the scenario changed; opening, visiting and leaving change nothing.
class UIScenarioEditor_EventCore_Window : public TypedWindow<UIScenarioEditor_EventCore_WindowParams, EditorScreen> {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, buttonHolder)
    TEMPLATE_FIELD(QQuickItem, itemHolder)
    TEMPLATE_FIELD(QQuickItem, scrollRect)
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    Q_PROPERTY(QStringList groupTags READ GroupTags NOTIFY menuChanged)
    Q_PROPERTY(int selectedGroup READ SelectedGroup NOTIFY menuChanged)
    Q_PROPERTY(bool blockSection READ IsConditionEditor NOTIFY menuChanged)
    Q_PROPERTY(QString helpTag READ SectionHelpTag NOTIFY menuChanged)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(int rowCount READ RowCount NOTIFY rowsChanged)
    Q_PROPERTY(int selectedRow READ SelectedRow NOTIFY selectionChanged)
    Q_PROPERTY(bool canMove READ CanMove NOTIFY selectionChanged)
    Q_PROPERTY(bool canDuplicate READ CanDuplicate NOTIFY selectionChanged)
    Q_PROPERTY(bool canEdit READ CanEdit NOTIFY selectionChanged)
    Q_PROPERTY(int eventCount READ EventCount NOTIFY titleChanged)
    Q_PROPERTY(QString eventPosition READ EventPosition NOTIFY titleChanged)
    Q_PROPERTY(QString nameNotice READ NameNotice NOTIFY titleChanged)
    Q_PROPERTY(QString keptNote READ KeptNote NOTIFY menuChanged)

public:
    enum Section { GeneralSettings, GlobalConditions, LocalConditions, Outcomes, AdvancedSettings };

    /// The open event window, or null; the variable browser asks it whether the event has local conditions.
    static UIScenarioEditor_EventCore_Window* instance;

    /// The side menu's button at `position` among the shown sub-sections.
    Q_INVOKABLE void ClickGroup(int position);
    /// Selects the block drawn on that row, or clears the selection when it is already selected.
    Q_INVOKABLE void ClickRow(int row);
    Q_INVOKABLE void ClickMoveUp();
    Q_INVOKABLE void ClickMoveDown();
    Q_INVOKABLE void ClickDuplicate();
    Q_INVOKABLE void ClickDelete();
    /// Adds a block to the list shown: at once where only one kind fits, else through the kind picker.
    Q_INVOKABLE void ClickAdd();
    /// Opens the editor of the selected block's condition, trigger list, assignment or news.
    Q_INVOKABLE void ClickEdit();
    Q_INVOKABLE void ClickPrevious() { ChangeEventIndex(-1); }
    Q_INVOKABLE void ClickNext() { ChangeEventIndex(1); }
    /// Writes the shown event back and shows the one `change` places on, round the end of the list; 0 reloads.
    void ChangeEventIndex(int change);
    Q_INVOKABLE void ClickBack();
    void NavigateBack() override { ClickBack(); }
    /// Writes the event back and reads it again, so that its rows take the words of the new language.
    void Refresh() override;
    void LoseFocus1() override;
    void WritePending() override { LoseFocus1(); }
    /// Shows the event again from the scenario being edited when a Save As replaced it meanwhile.
    void GainFocus() override;

    QString Title() const { return title; }
    QStringList GroupTags() const;
    int SelectedGroup() const;
    const SideMenu& Menu() const { return menu; }
    bool IsConditionEditor() const;
    QString SectionHelpTag() const;
    QVariantList Rows() const;
    int SelectedRow() const;
    int RowCount() const { return editor ? editor->RowCount() : 0; }
    bool CanMove() const;
    bool CanDuplicate() const;
    bool CanEdit() const;
    int EventCount() const;
    /// "Event 2 of 5".
    QString EventPosition() const;
    /// Says so when another event of the scenario has the shown event's name; empty otherwise.
    QString NameNotice() const;
    /// On a conditions page, names the kinds of condition the event holds there that no block shows; empty
    /// otherwise.
    QString KeptNote() const;
    /// The kinds of condition (their text tags) that the event holds on a page and no block shows.
    static QStringList KeptConditionTags(const GameEvent& event, Section section);
    /// Whether the event's stored record has local conditions, so that its outcomes may use country variables.
    bool CurrentEventIsLocal() const;
    const SyntaxContext& Context() const { return *context; }

    CustomEventData* CurrentEvent() const { return currentCustomEvent; }
    /// The block list of the sub-section shown, or null on a settings sub-section.
    BlockPanel* ShownPanel() const;
    Block* SelectedBlock() const { return editor ? editor->SelectedBlock() : nullptr; }

Q_SIGNALS:
    void titleChanged();
    void menuChanged();
    void rowsChanged();
    void selectionChanged();

protected:
    void FillFromParams() override;
    void FinaliseDestroy() override;
    Routine ScrollToPositionCo(float pos) override;
    void QuickFadeOutComplete() override;

private:
    void LoadEvent();
    /// Whether the shown event still belongs to the scenario being edited.
    bool Current() const;
    void DrawButtons();
    void RedrawComponents(bool isAutoScroll);
    void RedrawRows();
    void RefreshTitle();
    void CommitPending();
    /// Writes the blocks into the event; marks the scenario only when the event's record really changed.
    void SaveCurrentEvent();
    Section CurrentSection() const;
    BlockListEditor::Place CurrentPlace() const;
    void DoChangeEvent();

    // The event is held by pointer into this scenario; a Save As swaps the scenario, and the event is found again.
    std::weak_ptr<CustomScenario> shownScenario;
    CustomEventData* currentCustomEvent = nullptr;
    int eventIndex = 0;
    int eventChange = 0;
    // The blocks hold a reference to the context, so it is made first and goes last.
    std::unique_ptr<EventCatalogueContext> context;
    std::unique_ptr<EventBlocks> blocks;
    std::unique_ptr<BlockListEditor> editor;
    int currentGroup = 0;
    std::vector<int> shownGroups;
    SideMenu menu;
    std::vector<UIScenarioEditor_CompCore*> components;
    std::vector<Subscription> componentSubscriptions;
    std::vector<Subscription> eventSubscriptions;
    Subscription titleSubscription;
    QString title;
};
