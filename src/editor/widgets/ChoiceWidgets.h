#pragma once
#include "editor/widgets/UIScenarioEditor_CompCore.h"

#include <QPointer>

class WindowParams;

/// A property shown as one line of text, the chosen item or the items of a list, with a button that opens a
/// picker to change it. The line is redrawn when the picker closes.
class UIScenarioEditor_Comp_Choice : public UIScenarioEditor_CompCore {
    Q_OBJECT
    Q_PROPERTY(QString selection READ Selection NOTIFY shown)
    Q_PROPERTY(bool changeable READ Changeable NOTIFY shown)
    Q_PROPERTY(bool clearable READ Clearable NOTIFY shown)

public:
    using UIScenarioEditor_CompCore::UIScenarioEditor_CompCore;

    void Refresh() override;
    Q_INVOKABLE virtual void ClickChange() {}
    QString Selection() const { return selection; }
    virtual bool Changeable() const { return RootProperty() != nullptr; }
    virtual bool Clearable() const { return false; }

protected:
    /// The line of text for the property.
    virtual QString Describe() const = 0;
    /// Stacks the picker `name` with `params`, whose closeFunc redraws this widget.
    void OpenPicker(const char* name, std::shared_ptr<WindowParams> params);
    /// Stacks the picker `name` on the property, when it is a `Value`, as the `property` of a new `Params`.
    template <typename Value, typename Params>
    void OpenPickerOn(const char* name) {
        auto* value = dynamic_cast<Value*>(RootProperty());
        if (!value)
            return;
        auto params = std::make_shared<Params>();
        params->property = value;
        OpenPicker(name, std::move(params));
    }

private:
    QString selection;
};

/// A choice widget that opens a picker of its own and describes its property in its own way. (A macro, not a
/// template: each widget is a type of its own to the templates, and moc reads no class templates.)
#define CHOICE_WIDGET(Name, Base)                                                                                      \
    class Name : public Base {                                                                                         \
        Q_OBJECT                                                                                                       \
                                                                                                                       \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
        void ClickChange() override;                                                                                   \
                                                                                                                       \
    protected:                                                                                                         \
        QString Describe() const override;                                                                             \
    };

/// A choice widget that opens its base's picker and only describes its property in its own way.
#define CHOICE_DESCRIPTION(Name, Base)                                                                                 \
    class Name : public Base {                                                                                         \
        Q_OBJECT                                                                                                       \
                                                                                                                       \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
                                                                                                                       \
    protected:                                                                                                         \
        QString Describe() const override;                                                                             \
    };

// The status and colour choices: their line is the chosen member's display text.
CHOICE_WIDGET(UIScenarioEditor_Comp_BorderStatus, UIScenarioEditor_Comp_Choice)
CHOICE_DESCRIPTION(UIScenarioEditor_Comp_AllowedStatus, UIScenarioEditor_Comp_BorderStatus)
CHOICE_DESCRIPTION(UIScenarioEditor_Comp_IgnoredStatus, UIScenarioEditor_Comp_BorderStatus)
CHOICE_DESCRIPTION(UIScenarioEditor_Comp_NewsPriority, UIScenarioEditor_Comp_BorderStatus)

// A technology's hex colour, shown by its member name.
CHOICE_WIDGET(UIScenarioEditor_Comp_HexType, UIScenarioEditor_Comp_Choice)

// The lists, shown as their items' names one after another.
CHOICE_WIDGET(UIScenarioEditor_Comp_DiseaseList, UIScenarioEditor_Comp_Choice)
CHOICE_WIDGET(UIScenarioEditor_Comp_DifficultyList, UIScenarioEditor_Comp_Choice)
CHOICE_WIDGET(UIScenarioEditor_Comp_TechList, UIScenarioEditor_Comp_Choice)
CHOICE_WIDGET(UIScenarioEditor_Comp_LanguageTagList, UIScenarioEditor_Comp_Choice)
CHOICE_WIDGET(UIScenarioEditor_Comp_ActiveAbilityList, UIScenarioEditor_Comp_Choice)

// The language the game starts the scenario in, among the imported translations.
CHOICE_WIDGET(UIScenarioEditor_Comp_DefaultLanguage, UIScenarioEditor_Comp_Choice)

/// One country, disease type, technology or government action, shown by its title; it may be cleared.
class UIScenarioEditor_Comp_Selection : public UIScenarioEditor_Comp_Choice {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Choice::UIScenarioEditor_Comp_Choice;
    void ClickChange() override;
    Q_INVOKABLE void ClickDelete();
    bool Changeable() const override;
    bool Clearable() const override;

protected:
    QString Describe() const override;
};

/// The scenario's main language: chosen once, then shown by its own name and no longer changeable.
class UIScenarioEditor_Comp_MainLanguage : public UIScenarioEditor_Comp_Choice {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Choice::UIScenarioEditor_Comp_Choice;
    void ClickChange() override;
    bool Changeable() const override;

protected:
    QString Describe() const override;
};

/// The heading above an active ability's properties: its title text, nothing to change.
class UIScenarioEditor_Comp_ActiveAbilityHeader : public UIScenarioEditor_Comp_Choice {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Choice::UIScenarioEditor_Comp_Choice;
    bool Changeable() const override { return false; }

protected:
    QString Describe() const override;
};

#undef CHOICE_WIDGET
#undef CHOICE_DESCRIPTION
