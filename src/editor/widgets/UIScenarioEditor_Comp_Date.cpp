/*
 * Shows a date as separate day, month and year and puts an edited part back into the whole. The
 * three edit handlers share Edit, which replaces one part, checks the resulting date and stores it
 * as midnight UTC. ClickMonth opens a picker on the same property instead.
 */
#include "editor/widgets/UIScenarioEditor_Comp_Date.h"

#include "document/properties/DateProperty.h"
#include "document/properties/Game.h"
#include "editor/pickers/PickerParams.h"
#include "platform/Numbers.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/WindowManager.h"

#include <QPointer>

QML_TYPE(UIScenarioEditor_Comp_Date)

namespace {
QDate DateOf(const DateProperty* property) {
    return property ? DateProperty::ToDateTime(property->value).date() : QDate();
}
} // namespace

void UIScenarioEditor_Comp_Date::Init(Property* root) {
    property = dynamic_cast<DateProperty*>(root);
    // Passes on the cast pointer, not the root, so a root of another class leaves the base unbound
    // too and the title blank.
    UIScenarioEditor_CompCore::Init(property);
}

void UIScenarioEditor_Comp_Date::Reset() {
    property = nullptr;
    UIScenarioEditor_CompCore::Reset();
}

QString UIScenarioEditor_Comp_Date::Day() const {
    return property ? numbers::FormatInt(DateOf(property).day()) : QString();
}

QString UIScenarioEditor_Comp_Date::Month() const {
    return property ? numbers::FormatInt(DateOf(property).month()) : QString();
}

QString UIScenarioEditor_Comp_Date::Year() const {
    return property ? numbers::FormatInt(DateOf(property).year()) : QString();
}

QString UIScenarioEditor_Comp_Date::MonthName() const {
    // The enum member's name serves as the text id, so the values of Game::Month have to follow
    // QDate's months, 1 to 12.
    return property
               ? CLocalisationManager::GetText(EnumUtil::GetName(static_cast<Game::Month>(DateOf(property).month())))
               : QString();
}

void UIScenarioEditor_Comp_Date::OnEndEditDay(const QString& text) {
    Edit(Part::Day, text);
}

void UIScenarioEditor_Comp_Date::OnEndEditMonth(const QString& text) {
    Edit(Part::Month, text);
}

void UIScenarioEditor_Comp_Date::OnEndEditYear(const QString& text) {
    Edit(Part::Year, text);
}

void UIScenarioEditor_Comp_Date::Edit(Part part, const QString& text) {
    if (!property)
        return;
    const QDate old = DateOf(property);
    // Text that is no number counts as 0. As a day or year that makes an invalid date, which is
    // refused below; as a month it is raised to 1, just as 15 is lowered to 12.
    int number = numbers::ParseInt(text.trimmed()).value_or(0);
    if (part == Part::Month)
        number = std::clamp(number, 1, 12);
    // The other two parts stay as they are, so changing 31 January to month 2 gives 31 February,
    // which is invalid and leaves the stored date alone.
    const QDate date(part == Part::Year ? number : old.year(), part == Part::Month ? number : old.month(),
                     part == Part::Day ? number : old.day());
    // Through the setter, and only for a real change: the date is the author's work like any other value.
    if (date.isValid() && date.year() >= 1 && date.year() <= 9999 && date != old)
        property->SetValue(QDateTime(date, QTime(0, 0), Qt::UTC));
    // Runs even when nothing was stored, so that a refused entry gives way to the stored part.
    Refresh();
}

void UIScenarioEditor_Comp_Date::ClickMonth() {
    if (!property)
        return;
    auto params = std::make_shared<UIScenarioEditor_Comp_SmallSelection_WindowParams>();
    params->property = property;
    // The QPointer covers a widget destroyed while the picker is open.
    params->closeFunc = [widget = QPointer(this)] {
        if (widget)
            widget->Refresh();
    };
    WindowManager::instance()->OpenWindowOverlayByName(QStringLiteral("UIScenarioEditor_Comp_SmallSelection_Window"),
                                                       params);
}
