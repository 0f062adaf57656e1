/*
 * Fits custom events into the shared item list: the base class decides when to draw, choose and
 * return rows, and the overrides say what the rows are and where they come from. The only state
 * added is the record of lent rows.
 */
#pragma once
#include "editor/EditorParams.h"
#include "editor/lists/UIScenarioEditor_ItemList_Window.h"

class CustomEventData;
class UIScenarioEditor_EventItem;
class EventsLab;

/// The scenario's custom events, sorted by title: add, duplicate, delete one or all, and open one in the editor.
class UIScenarioEditor_EventsList_Window
    : public TypedWindow<UIScenarioEditor_EventsList_WindowParams, UIScenarioEditor_ItemList_Window> {
    Q_OBJECT
    Q_PROPERTY(bool canDeleteAll READ CanDeleteAll NOTIFY rowsChanged)

public:
    QString Title() const override;
    Q_INVOKABLE void ClickAddNewEvent();
    Q_INVOKABLE void ClickDuplicateEvent();
    Q_INVOKABLE void ClickDeleteEvent();
    Q_INVOKABLE void ClickDeleteAllEvents();
    Q_INVOKABLE void ClickEdit();
    void ClickBack() override;
    // Follows `rowsChanged`, which the base class sends after each redraw.
    bool CanDeleteAll() const { return !Empty(); }

protected:
    QString HelpTag() const override { return QStringLiteral("Help_QMR_EventsLab"); }
    void FillFromParams() override;
    std::vector<Row> Items() override;
    QQuickItem* LendRow(int index, bool selected) override;
    void MarkRow(QQuickItem* row, bool selected) override;
    void ReturnRows() override;

private:
    // The chosen event, owned by the lab; null when nothing is chosen.
    CustomEventData* Selected() const;

    // Guarded pointers, so a row destroyed elsewhere turns null and is skipped on return.
    std::vector<QPointer<UIScenarioEditor_EventItem>> eventItems;
};
