#pragma once
#include "event_editor/overlays/ExpressionMenu.h"
#include "event_editor/overlays/HandleEditorOverlay.h"

#include "platform/Multicast.h"
#include "platform/QmlType.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <map>
#include <memory>

class EventVariable;
class UIScenarioEditor_TreeCategoryItem;
class UIScenarioEditor_TreeItem;

/// The choice of one event variable for an operand or an assignment target. `tree` is the variable chosen now
/// (a "variable" node, or anything else for none) and `onApply` receives the new "variable" node on OK.
struct UIScenarioEditor_Comp_Event_Select_Variable_WindowParams : HandleEditor_WindowParams {
    ExpressionMenu::Scope Scope = ExpressionMenu::Scope::Local;
    bool AllowNonNumeric = false;
    /// Whether the event being edited has local conditions: only then may an outcome or an expression inside one
    /// use country variables. Openers outside an event leave it set.
    bool eventIsLocal = true;
};

/// The event-variable catalogue as a tree of categories, narrowed to what suits the place the variable is for,
/// the scenario's disease types, the complexity levels chosen and a search text. One category is open at a time.
class UIScenarioEditor_Comp_Event_Select_Variable_Window
    : public TypedWindow<UIScenarioEditor_Comp_Event_Select_Variable_WindowParams, HandleEditorOverlay> {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, itemHolder)
    Q_PROPERTY(QString complexityText READ ComplexityText NOTIFY drawn)
    Q_PROPERTY(QString complexityButtonText READ ComplexityButtonText NOTIFY drawn)
    Q_PROPERTY(QString search READ Search NOTIFY drawn)
    Q_PROPERTY(QString searchHint READ SearchHint CONSTANT)
    Q_PROPERTY(QString chosenText READ ChosenText NOTIFY treeChanged)

public:
    static const QStringList allComplexities;

    EventNode SyntaxTree() const override;
    void SetSyntaxTree(const EventNode& tree) override;

    /// The search applies when editing of the field ends, not on every keystroke.
    Q_INVOKABLE void OnEndEditSearch(const QString& val);
    /// A header opens its category, or closes it when it is open; at most one is open.
    void CategoryItem_onClick(int index, const QString& val);
    /// A variable row chooses its variable.
    void Item_onClick(UIScenarioEditor_TreeItem* row);
    Q_INVOKABLE void ClickChangeComplexity();
    /// The complexity picker hands back the levels after each change.
    void UpdateComplexity(const QStringList& selectedComplexities);
    const QStringList& CurrentComplexities() const { return currentComplexities; }

    bool MatchVariableToCurrentFilters(EventVariable& variable) const;
    /// Whether the place a variable is chosen for offers it at all, whatever the scenario and the filters.
    static bool OfferedIn(const EventVariable& variable, ExpressionMenu::Scope scope, bool eventIsLocal);

    /// The rows as shown, in order: header, label, open, selected and hasHelp of each.
    QVariantList Rows() const;
    QString ComplexityText() const;
    QString ComplexityButtonText() const;
    QString Search() const { return currentSearch; }
    static QString SearchHint();
    QString ChosenText() const;
    const QString& SelectedCategory() const { return selectedCategory; }
    /// The text tag of a catalogue category.
    static QString CategoryTag(const QString& category);
    static QString ComplexityTag(const QString& level);

Q_SIGNALS:
    void drawn();

protected:
    void FillFromParams() override;
    void Initialise() override { DrawItems(); }
    void FinaliseDestroy() override;

private:
    void DrawItems();
    void ReturnRows();
    void CreateCategory(const QString& category);
    void CreateVariableRow(EventVariable& variable);

    std::vector<QPointer<UIScenarioEditor_TreeCategoryItem>> categoryItems;
    std::vector<QPointer<UIScenarioEditor_TreeItem>> items;
    std::vector<Subscription> taps;
    QPointer<UIScenarioEditor_TreeItem> selectedTreeItem;
    QString selectedCategory;
    EventVariable* currentVariable = nullptr;
    QStringList currentComplexities{QStringLiteral("basic")};
    QString currentSearch;
    std::map<QString, int> categoryVariableCount;
};
