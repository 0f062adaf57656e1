#pragma once
#include "editor/widgets/UIScenarioEditor_CompCore.h"

#include "document/properties/ValueProperties.h"

/// A property widget made of a title and one input field. The field reports what is typed as it goes; leaving the
/// field commits it, but only when the text differs from what the widget showed, so that merely visiting a field
/// changes nothing.
class UIScenarioEditor_Comp_Field : public UIScenarioEditor_CompCore {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY shown)
    Q_PROPERTY(QString placeholder READ Placeholder NOTIFY shown)
    Q_PROPERTY(int limit READ Limit NOTIFY shown)
    Q_PROPERTY(QString validation READ Validation NOTIFY shown)
    Q_PROPERTY(bool numeric READ Numeric CONSTANT)

public:
    using UIScenarioEditor_CompCore::UIScenarioEditor_CompCore;
    ~UIScenarioEditor_Comp_Field() override;

    /// The field's text was left as `text`.
    Q_INVOKABLE void OnEndEdit(const QString& text);
    /// The field now holds `text`, not yet committed.
    Q_INVOKABLE void Typing(const QString& text);
    void CommitPending() override;
    /// Commits the text still being typed into any field of any window: before a save, a pause or a quit.
    static void CommitAllPending();
    void Refresh() override;
    void Reset() override;

    QString Text() const { return shownText; }
    virtual QString Placeholder() const { return {}; }
    virtual int Limit() const { return 0; }
    /// The field's character filter: empty for none, "email" for the characters of an address.
    virtual QString Validation() const { return {}; }
    virtual bool Numeric() const { return true; }

protected:
    /// The property's value as the field shows it.
    virtual QString Format() const = 0;
    /// Stores the committed text through the property's setter.
    virtual void Commit(const QString& text) = 0;

private:
    void DropPending();

    QString shownText;
    std::optional<QString> pending;
};

/// A field widget bound to one property class, which `property` holds while the widget is bound.
template <typename P>
class TypedField : public UIScenarioEditor_Comp_Field {
public:
    using UIScenarioEditor_Comp_Field::UIScenarioEditor_Comp_Field;
    void Init(Property* root) override {
        property = dynamic_cast<P*>(root);
        UIScenarioEditor_Comp_Field::Init(property);
    }
    void Reset() override {
        property = nullptr;
        UIScenarioEditor_Comp_Field::Reset();
    }

protected:
    P* property = nullptr;
};

class UIScenarioEditor_Comp_Text : public TypedField<TextProperty> {
    Q_OBJECT

public:
    using TypedField::TypedField;
    QString Placeholder() const override;
    int Limit() const override;
    QString Validation() const override;
    bool Numeric() const override { return false; }

protected:
    QString Format() const override;
    void Commit(const QString& text) override;
};

/// A text of several lines; it filters no characters.
class UIScenarioEditor_Comp_LongText : public UIScenarioEditor_Comp_Text {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Text::UIScenarioEditor_Comp_Text;
    QString Validation() const override { return {}; }
};

/// A number field over one property class: it shows the value in the file form and commits what parses. (A
/// macro, not a template: each widget is a type of its own to the templates, and moc reads no class templates.)
#define NUMBER_FIELD(Name, P)                                                                                          \
    class Name : public TypedField<P> {                                                                                \
        Q_OBJECT                                                                                                       \
                                                                                                                       \
    public:                                                                                                            \
        using TypedField::TypedField;                                                                                  \
                                                                                                                       \
    protected:                                                                                                         \
        QString Format() const override;                                                                               \
        void Commit(const QString& text) override;                                                                     \
    };

NUMBER_FIELD(UIScenarioEditor_Comp_Integer, IntegerProperty)
NUMBER_FIELD(UIScenarioEditor_Comp_Float, FloatProperty)
NUMBER_FIELD(UIScenarioEditor_Comp_Double, DoubleProperty)
NUMBER_FIELD(UIScenarioEditor_Comp_Long, LongProperty)
#undef NUMBER_FIELD

/// A read-only line of text between the other widgets.
class UIScenarioEditor_Comp_Label : public UIScenarioEditor_CompCore {
    Q_OBJECT

public:
    using UIScenarioEditor_CompCore::UIScenarioEditor_CompCore;
};
