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

private:
    QString selection;
};

/// The status and colour choices: their line is the chosen member's display text.
class UIScenarioEditor_Comp_BorderStatus : public UIScenarioEditor_Comp_Choice {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Choice::UIScenarioEditor_Comp_Choice;
    void ClickChange() override;

protected:
    QString Describe() const override;
};

class UIScenarioEditor_Comp_AllowedStatus : public UIScenarioEditor_Comp_BorderStatus {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_BorderStatus::UIScenarioEditor_Comp_BorderStatus;

protected:
    QString Describe() const override;
};

class UIScenarioEditor_Comp_IgnoredStatus : public UIScenarioEditor_Comp_BorderStatus {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_BorderStatus::UIScenarioEditor_Comp_BorderStatus;

protected:
    QString Describe() const override;
};

class UIScenarioEditor_Comp_NewsPriority : public UIScenarioEditor_Comp_BorderStatus {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_BorderStatus::UIScenarioEditor_Comp_BorderStatus;

protected:
    QString Describe() const override;
};

/// A technology's hex colour, shown by its member name.
class UIScenarioEditor_Comp_HexType : public UIScenarioEditor_Comp_Choice {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Choice::UIScenarioEditor_Comp_Choice;
    void ClickChange() override;

protected:
    QString Describe() const override;
};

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

class UIScenarioEditor_Comp_DiseaseList : public UIScenarioEditor_Comp_Choice {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Choice::UIScenarioEditor_Comp_Choice;
    void ClickChange() override;

protected:
    QString Describe() const override;
};

class UIScenarioEditor_Comp_DifficultyList : public UIScenarioEditor_Comp_Choice {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Choice::UIScenarioEditor_Comp_Choice;
    void ClickChange() override;

protected:
    QString Describe() const override;
};

class UIScenarioEditor_Comp_TechList : public UIScenarioEditor_Comp_Choice {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Choice::UIScenarioEditor_Comp_Choice;
    void ClickChange() override;

protected:
    QString Describe() const override;
};

class UIScenarioEditor_Comp_LanguageTagList : public UIScenarioEditor_Comp_Choice {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Choice::UIScenarioEditor_Comp_Choice;
    void ClickChange() override;

protected:
    QString Describe() const override;
};

class UIScenarioEditor_Comp_ActiveAbilityList : public UIScenarioEditor_Comp_Choice {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Choice::UIScenarioEditor_Comp_Choice;
    void ClickChange() override;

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

/// The language the game starts the scenario in, among the imported translations.
class UIScenarioEditor_Comp_DefaultLanguage : public UIScenarioEditor_Comp_Choice {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Choice::UIScenarioEditor_Comp_Choice;
    void ClickChange() override;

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
