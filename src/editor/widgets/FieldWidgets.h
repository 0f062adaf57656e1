#pragma once
#include "editor/widgets/UIScenarioEditor_CompCore.h"

class TextProperty;
class IntegerProperty;
class FloatProperty;
class DoubleProperty;
class LongProperty;

/// A property widget made of a title and one input field. The field reports what is typed as it goes; leaving the
/// field commits it, but only when the text differs from what the widget showed, so that merely visiting a field
/// changes nothing.
class UIScenarioEditor_Comp_Field : public UIScenarioEditor_CompCore {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY shown)
    Q_PROPERTY(QString placeholder READ Placeholder NOTIFY shown)
    Q_PROPERTY(int limit READ Limit NOTIFY shown)
    Q_PROPERTY(bool numeric READ Numeric CONSTANT)

public:
    using UIScenarioEditor_CompCore::UIScenarioEditor_CompCore;

    /// The field's text was left as `text`.
    Q_INVOKABLE void OnEndEdit(const QString& text);
    /// The field now holds `text`, not yet committed.
    Q_INVOKABLE void Typing(const QString& text) { pending = text; }
    void CommitPending() override;
    void Refresh() override;
    void Reset() override;

    QString Text() const { return shownText; }
    virtual QString Placeholder() const { return {}; }
    virtual int Limit() const { return 0; }
    virtual bool Numeric() const { return true; }

protected:
    /// The property's value as the field shows it.
    virtual QString Format() const = 0;
    /// Stores the committed text through the property's setter.
    virtual void Commit(const QString& text) = 0;

private:
    QString shownText;
    std::optional<QString> pending;
};

class UIScenarioEditor_Comp_Text : public UIScenarioEditor_Comp_Field {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Field::UIScenarioEditor_Comp_Field;
    void Init(Property* property) override;
    QString Placeholder() const override;
    int Limit() const override;
    bool Numeric() const override { return false; }

protected:
    QString Format() const override;
    void Commit(const QString& text) override;
    TextProperty* property = nullptr;
};

class UIScenarioEditor_Comp_LongText : public UIScenarioEditor_Comp_Text {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Text::UIScenarioEditor_Comp_Text;
};

class UIScenarioEditor_Comp_Integer : public UIScenarioEditor_Comp_Field {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Field::UIScenarioEditor_Comp_Field;
    void Init(Property* property) override;

protected:
    QString Format() const override;
    void Commit(const QString& text) override;

private:
    IntegerProperty* property = nullptr;
};

class UIScenarioEditor_Comp_Float : public UIScenarioEditor_Comp_Field {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Field::UIScenarioEditor_Comp_Field;
    void Init(Property* property) override;

protected:
    QString Format() const override;
    void Commit(const QString& text) override;

private:
    FloatProperty* property = nullptr;
};

class UIScenarioEditor_Comp_Double : public UIScenarioEditor_Comp_Field {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Field::UIScenarioEditor_Comp_Field;
    void Init(Property* property) override;

protected:
    QString Format() const override;
    void Commit(const QString& text) override;

private:
    DoubleProperty* property = nullptr;
};

class UIScenarioEditor_Comp_Long : public UIScenarioEditor_Comp_Field {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Field::UIScenarioEditor_Comp_Field;
    void Init(Property* property) override;

protected:
    QString Format() const override;
    void Commit(const QString& text) override;

private:
    LongProperty* property = nullptr;
};

/// A read-only line of text between the other widgets.
class UIScenarioEditor_Comp_Label : public UIScenarioEditor_CompCore {
    Q_OBJECT

public:
    using UIScenarioEditor_CompCore::UIScenarioEditor_CompCore;
};
