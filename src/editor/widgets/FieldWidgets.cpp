/*
 * Turns property values into field text and typed text back into values. Typing marks a field as
 * holding uncommitted text and puts it in a list shared by all fields, which CommitAllPending
 * walks. Leaving a field runs OnEndEdit, which hands changed text to the subclass's Commit and
 * then redraws, so the field shows the value as stored. The number fields take blank text as the
 * property's default and keep the old value for text that is no number.
 */
#include "editor/widgets/FieldWidgets.h"

#include "document/properties/ValueProperties.h"
#include "platform/Numbers.h"
#include "shell/text/CLocalisationManager.h"

#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

QML_TYPE(UIScenarioEditor_Comp_Text)
QML_TYPE(UIScenarioEditor_Comp_LongText)
QML_TYPE(UIScenarioEditor_Comp_Integer)
QML_TYPE(UIScenarioEditor_Comp_Float)
QML_TYPE(UIScenarioEditor_Comp_Double)
QML_TYPE(UIScenarioEditor_Comp_Long)
QML_TYPE(UIScenarioEditor_Comp_Label)

namespace {
// A whole number too large for its type is taken as the nearest one it can hold.
template <typename T>
std::optional<T> Saturated(const QString& text) {
    // Only an optional sign and digits count, so "12x" or "1e99" gives nothing and the caller
    // keeps its old value.
    static const QRegularExpression whole(QStringLiteral("^\\s*([+-]?)\\d+\\s*$"));
    const auto match = whole.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Reached once normal parsing has failed, so the sign alone picks the end of the range: for
    // int, "99999999999" gives 2147483647 and "-99999999999" gives -2147483648.
    return match.captured(1) == u"-" ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// The fields that hold text not yet committed, wherever they are lent.
std::vector<UIScenarioEditor_Comp_Field*>& TypingFields() {
    static std::vector<UIScenarioEditor_Comp_Field*> fields;
    return fields;
}

// Turns an infinity or NaN into no value, so that Commit falls back to the stored number.
template <typename T>
std::optional<T> Finite(std::optional<T> value) {
    return value && std::isfinite(*value) ? value : std::nullopt;
}
} // namespace

// The shared list holds raw pointers, so a field has to leave it before it dies.
UIScenarioEditor_Comp_Field::~UIScenarioEditor_Comp_Field() {
    DropPending();
}

void UIScenarioEditor_Comp_Field::Typing(const QString& text) {
    // Only the first report since the last drop adds the field; later ones just replace the text.
    // A field is thus listed once, exactly while `pending` is set. Text typed down to nothing
    // still counts as pending.
    if (!pending)
        TypingFields().push_back(this);
    pending = text;
}

void UIScenarioEditor_Comp_Field::DropPending() {
    if (!pending)
        return;
    pending.reset();
    auto& fields = TypingFields();
    fields.erase(std::remove(fields.begin(), fields.end(), this), fields.end());
}

void UIScenarioEditor_Comp_Field::CommitAllPending() {
    // A commit may redraw a page, which hands its fields back and so takes them off the list.
    std::vector<QPointer<UIScenarioEditor_Comp_Field>> fields;
    // Each commit takes its field off the shared list, which would upset a loop running over that
    // list, so the loop below runs over a copy. A QPointer in the copy turns null if an earlier
    // commit destroys its field.
    for (auto* field : TypingFields())
        fields.emplace_back(field);
    for (const auto& field : fields)
        if (field)
            field->CommitPending();
}

void UIScenarioEditor_Comp_Field::Refresh() {
    // Format reads the typed property without a null check. TypedField passes its cast pointer to
    // Init, so a root of another class leaves RootProperty null and the field blank.
    shownText = RootProperty() ? Format() : QString();
    DropPending();
    UIScenarioEditor_CompCore::Refresh();
}

void UIScenarioEditor_Comp_Field::Reset() {
    // Typed text is thrown away here, not committed, so it cannot reach the property the widget is
    // bound to next.
    DropPending();
    UIScenarioEditor_CompCore::Reset();
}

void UIScenarioEditor_Comp_Field::OnEndEdit(const QString& text) {
    DropPending();
    if (!RootProperty() || text == shownText)
        return;
    Commit(text);
    // Shows what Commit really stored: with a maximum of 100, a typed "500" turns into "100", and
    // refused text gives way to the old value.
    Refresh();
}

void UIScenarioEditor_Comp_Field::CommitPending() {
    if (pending)
        OnEndEdit(*pending);
}

QString UIScenarioEditor_Comp_Text::Placeholder() const {
    return property ? CLocalisationManager::GetText(property->placeholderTextId) : QString();
}

int UIScenarioEditor_Comp_Text::Limit() const {
    // Zero means no limit, as in Commit.
    return property ? property->limit : 0;
}

QString UIScenarioEditor_Comp_Text::Validation() const {
    return property && property->validation == TextProperty::Validation::EmailAddress ? QStringLiteral("email")
                                                                                      : QString();
}

QString UIScenarioEditor_Comp_Text::Format() const {
    return CLocalisationManager::GetText(property->value, true);
}

void UIScenarioEditor_Comp_Text::Commit(const QString& text) {
    // Trimming comes before the limit, so outer blanks use up none of it: with a limit of 5, "
    // abcdefg " is stored as "abcde".
    QString value = text.trimmed();
    if (property->limit > 0 && value.size() > property->limit)
        value.truncate(property->limit);
    // The check sees the trimmed and shortened text. On refusal the property's help opens and the
    // value stays as it was.
    if (property->accepts && !property->accepts(value)) {
        ClickInfo();
        return;
    }
    property->SetValue(value);
}

QString UIScenarioEditor_Comp_Integer::Format() const {
    return numbers::FormatInt(property->value);
}

// Settles on a candidate, then passes it through the bounds, the property's own bounds function
// and its final check, in that order. With bounds 1 to 10 and an old value of 4, and neither
// custom function set, "25" stores 10 and "abc" stores 4. A default taken for blank text goes
// through the same steps.
void UIScenarioEditor_Comp_Integer::Commit(const QString& text) {
    const int old = property->value;
    const QString trimmed = text.trimmed();
    std::optional<int> parsed = numbers::ParseInt(trimmed);
    if (!parsed)
        parsed = trimmed.isEmpty() ? std::optional<int>(property->defaultValue) : Saturated<int>(trimmed);
    // Text that is no number keeps what was there.
    int candidate = parsed.value_or(old);
    // Should the minimum exceed the maximum, this form yields the maximum, where std::clamp would
    // be undefined.
    if (property->doesCheckBounds)
        candidate = std::min(std::max(candidate, property->minimum), property->maximum);
    if (property->customValidateBounds)
        candidate = property->customValidateBounds(*property, candidate);
    // A refusal restores the old value as it stands, without applying the bounds to it again.
    if (property->customValidate && !property->customValidate(*property, candidate))
        candidate = old;
    property->SetValue(candidate);
}

QString UIScenarioEditor_Comp_Float::Format() const {
    return numbers::FormatFixed(property->value);
}

void UIScenarioEditor_Comp_Float::Commit(const QString& text) {
    const QString trimmed = text.trimmed();
    std::optional<float> parsed = Finite(numbers::ParseFloat(trimmed));
    // Only blank text means the default; other text that gives no finite number falls through to
    // the current value.
    if (!parsed && trimmed.isEmpty())
        parsed = property->defaultValue;
    property->SetValue(parsed.value_or(property->value));
}

QString UIScenarioEditor_Comp_Double::Format() const {
    return numbers::FormatFloat(property->value, 15);
}

void UIScenarioEditor_Comp_Double::Commit(const QString& text) {
    const QString trimmed = text.trimmed();
    std::optional<double> parsed = Finite(numbers::ParseDouble(trimmed));
    if (!parsed && trimmed.isEmpty())
        parsed = property->defaultValue;
    property->SetValue(parsed.value_or(property->value));
}

QString UIScenarioEditor_Comp_Long::Format() const {
    return numbers::FormatInt(property->value);
}

void UIScenarioEditor_Comp_Long::Commit(const QString& text) {
    const QString trimmed = text.trimmed();
    // Works like the integer field but applies no bounds or custom checks: "99999999999999999999"
    // is stored as 9223372036854775807.
    std::optional<long long> parsed = numbers::ParseLong(trimmed);
    if (!parsed)
        parsed = trimmed.isEmpty() ? std::optional<long long>(property->defaultValue) : Saturated<long long>(trimmed);
    property->SetValue(static_cast<std::int64_t>(parsed.value_or(property->value)));
}
