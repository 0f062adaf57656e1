#pragma once
#include "platform/QmlType.h"

#include <QQuickItem>
#include <QStringList>
#include <functional>

class SyntaxContext;

// The small controls of the expression overlays. They hold no property and never write the scenario: their
// overlay reads their state, and hears of each change through their callback.

/// The button that shows how two sides are compared, or how a variable is set, and opens the list of choices.
class UIScenarioEditor_Comp_Event_Comparison : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString value READ Value NOTIFY changed)
    Q_PROPERTY(QString valueText READ ValueText NOTIFY changed)
    Q_PROPERTY(bool changeable READ Changeable NOTIFY changed)

public:
    using QQuickItem::QQuickItem;

    /// The symbols offered, the current one, and what a choice does. `assignment`: the symbols change a
    /// variable rather than compare two sides.
    void Init(QStringList offered, QString current, bool assignment, std::function<void(const QString&)> selected);
    QString Value() const { return current; }
    /// The symbol and what it means, in words.
    QString ValueText() const { return Describe(current, assignment); }
    static QString Describe(const QString& symbol, bool assignment);
    bool Changeable() const { return options.size() > 1; }
    Q_INVOKABLE void ClickChange();

Q_SIGNALS:
    void changed();

private:
    QStringList options;
    QString current;
    bool assignment = false;
    std::function<void(const QString&)> onSelected;
};

/// A button that shows one option of a list and opens the list: the values of an enumeration, words or
/// countries, each with its shown text.
class UIScenarioEditor_Comp_Event_Selection : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString selectionText READ SelectionText NOTIFY changed)
    Q_PROPERTY(bool chosen READ Chosen NOTIFY changed)

public:
    enum class Type { Default = 0, Country = 1 };
    using QQuickItem::QQuickItem;

    void Clear();
    /// Options shown by the texts of `prefix` + name, valued by the names.
    void CreateNameListFromEnum(const QStringList& members, const QString& prefix);
    void AddElement(const QString& name, const QString& value);
    void SetCurrent(const QString& value, Type type);
    const QString& CurrentValue() const { return currentValue; }
    QString SelectionText() const;
    bool Chosen() const { return !currentValue.isEmpty(); }
    /// Runs after the author picked an option.
    std::function<void(const QString& value)> onChosen;
    /// Where countries find their titles; none shows no title.
    const SyntaxContext* context = nullptr;
    Q_INVOKABLE void ClickChange();

Q_SIGNALS:
    void changed();

private:
    QString currentValue;
    Type currentType = Type::Default;
    QStringList names;
    QStringList values;
};

/// Two buttons of which one is chosen, each with its text: the two states of a yes-or-no value.
class UIScenarioEditor_Comp_Event_Toggle : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ GetState NOTIFY changed)
    Q_PROPERTY(bool chosen READ Chosen NOTIFY changed)
    Q_PROPERTY(QString onText READ OnText NOTIFY changed)
    Q_PROPERTY(QString offText READ OffText NOTIFY changed)

public:
    using QQuickItem::QQuickItem;

    /// `chosen` false shows neither side chosen, for a value not set yet.
    void SetState(bool on, bool chosen = true);
    bool GetState() const { return isOn; }
    bool Chosen() const { return chosen; }
    /// Texts or text tags of the two sides.
    void SetToggleText(const QString& on, const QString& off);
    QString OnText() const;
    QString OffText() const;
    Q_INVOKABLE void DoClickOn() { Click(true); }
    Q_INVOKABLE void DoClickOff() { Click(false); }
    std::function<void(bool isOn)> onToggled;

Q_SIGNALS:
    void changed();

private:
    void Click(bool on);

    bool isOn = false;
    bool chosen = true;
    QString onTag = QStringLiteral("UI_True");
    QString offTag = QStringLiteral("UI_False");
};

/// The yes-or-no value of a comparison or an assignment.
class UIScenarioEditor_Comp_Event_Expression_Toggle : public UIScenarioEditor_Comp_Event_Toggle {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Event_Toggle::UIScenarioEditor_Comp_Event_Toggle;
};
