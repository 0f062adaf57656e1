/*
 * Shows a scenario property as one line of readable text and opens a picker window to change it.
 * Refresh asks the widget's Describe for the line; ClickChange hands the property to a picker
 * through OpenPicker, which has the widget refresh when the picker closes. Describe runs only
 * while there is a root property, and several versions rely on that. A property of an unexpected
 * type gives an empty line or a fallback text rather than an error.
 */
#include "editor/widgets/ChoiceWidgets.h"

#include "document/CustomScenario.h"
#include "document/labs/ActiveAbilitiesLab.h"
#include "document/labs/CountryData.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "document/labs/Tech.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ListProperties.h"
#include "document/properties/StatusProperties.h"
#include "document/properties/TextProperties.h"
#include "editor/pickers/PickerParams.h"
#include "editor/pickers/PickerSupport.h"
#include "editor/pickers/UIScenarioEditor_ChooseDisease_Window.h"
#include "shell/text/CExtraUtils.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(UIScenarioEditor_Comp_BorderStatus)
QML_TYPE(UIScenarioEditor_Comp_AllowedStatus)
QML_TYPE(UIScenarioEditor_Comp_IgnoredStatus)
QML_TYPE(UIScenarioEditor_Comp_NewsPriority)
QML_TYPE(UIScenarioEditor_Comp_HexType)
QML_TYPE(UIScenarioEditor_Comp_Selection)
QML_TYPE(UIScenarioEditor_Comp_DiseaseList)
QML_TYPE(UIScenarioEditor_Comp_DifficultyList)
QML_TYPE(UIScenarioEditor_Comp_TechList)
QML_TYPE(UIScenarioEditor_Comp_LanguageTagList)
QML_TYPE(UIScenarioEditor_Comp_ActiveAbilityList)
QML_TYPE(UIScenarioEditor_Comp_MainLanguage)
QML_TYPE(UIScenarioEditor_Comp_DefaultLanguage)
QML_TYPE(UIScenarioEditor_Comp_ActiveAbilityHeader)

namespace {
// Null for a property of another type and also for a null property, so callers need only one test.
template <typename T>
T* As(Property* property) {
    return dynamic_cast<T*>(property);
}

QString Text(const QString& tag) {
    return CLocalisationManager::GetText(tag);
}

// Puts the separator before the new text and only when the line has content, so "A" and then "B"
// give "A, B" with nothing trailing.
void Append(QString& line, const QString& text) {
    if (!line.isEmpty())
        line += QStringLiteral(", ");
    line += text;
}

// Goes from the property's enumeration value to a text tag and from there to the localised text.
// The type of `text` is derived from T's value, so pairing a property class with the wrong tag
// function does not compile. A property of another type gives an empty string.
template <typename T>
QString StatusText(Property* property, QString (*text)(decltype(T::value))) {
    const auto* status = As<T>(property);
    // A value outside the enumeration has no display text.
    const QString tag = status ? text(status->value) : QString();
    return tag.isEmpty() ? QString() : Text(tag);
}
} // namespace

// The null test here is what lets HexType and ActiveAbilityHeader use RootProperty() without
// checking it. The text is set first, so the base class refreshes with the new line.
void UIScenarioEditor_Comp_Choice::Refresh() {
    selection = RootProperty() ? Describe() : QString();
    UIScenarioEditor_CompCore::Refresh();
}

// Takes parameters that must not be null and replaces any closeFunc already set on them. The
// picker works on the property and does not know the widget, so this callback is how the line
// catches up. The guarded pointer covers a widget that is destroyed while its picker is open.
void UIScenarioEditor_Comp_Choice::OpenPicker(const char* name, std::shared_ptr<WindowParams> params) {
    params->closeFunc = [widget = QPointer(this)] {
        if (widget)
            widget->Refresh();
    };
    WindowManager::instance()->OpenWindowOverlayByName(QString::fromLatin1(name), std::move(params));
}

void UIScenarioEditor_Comp_BorderStatus::ClickChange() {
    // Names the base Property rather than BorderStatusProperty, so the call is not tied to one
    // kind of status.
    OpenPickerOn<Property, UIScenarioEditor_Comp_SmallSelection_WindowParams>(
        "UIScenarioEditor_Comp_SmallSelection_Window");
}

QString UIScenarioEditor_Comp_BorderStatus::Describe() const {
    return StatusText<BorderStatusProperty>(RootProperty(), &Game::GetBorderStatusText);
}

QString UIScenarioEditor_Comp_AllowedStatus::Describe() const {
    return StatusText<AllowedStatusProperty>(RootProperty(), &Game::GetAllowedText);
}

QString UIScenarioEditor_Comp_IgnoredStatus::Describe() const {
    return StatusText<IgnoredStatusProperty>(RootProperty(), &Game::GetIgnoredText);
}

QString UIScenarioEditor_Comp_NewsPriority::Describe() const {
    return StatusText<NewsPriorityProperty>(RootProperty(), &Game::GetNewsPriorityText);
}

void UIScenarioEditor_Comp_HexType::ClickChange() {
    OpenPickerOn<HexTypeProperty, UIScenarioEditor_Comp_HexType_WindowParams>("UIScenarioEditor_Comp_HexType_Window");
}

// Shows the stored value itself, without looking up a localised text.
QString UIScenarioEditor_Comp_HexType::Describe() const {
    return RootProperty()->GetValue();
}

bool UIScenarioEditor_Comp_Selection::Changeable() const {
    return As<SelectionProperty>(RootProperty()) != nullptr;
}

// Needs both the right property type and its permission to be empty.
bool UIScenarioEditor_Comp_Selection::Clearable() const {
    const auto* selection = As<SelectionProperty>(RootProperty());
    return selection && selection->canClear;
}

void UIScenarioEditor_Comp_Selection::ClickChange() {
    const auto* selection = As<SelectionProperty>(RootProperty());
    if (!selection)
        return;
    // A disease type is chosen among the disease tiles.
    if (selection->selectionType == SelectionProperty::SelectionType::Disease) {
        auto params = std::make_shared<UIScenarioEditor_ChooseDisease_WindowParams>();
        // The same window serves DiseaseList, so it takes the property through its base type,
        // whether that holds one disease or several.
        params->diseaseProperty = RootProperty();
        OpenPicker("UIScenarioEditor_ChooseDisease_Window", params);
        return;
    }
    auto params = std::make_shared<UIScenarioEditor_Comp_Selection_WindowParams>();
    params->property = RootProperty();
    OpenPicker("UIScenarioEditor_Comp_Selection_Window", params);
}

void UIScenarioEditor_Comp_Selection::ClickDelete() {
    auto* selection = As<SelectionProperty>(RootProperty());
    if (!selection)
        return;
    // Clearing what is already empty is no change.
    if (!selection->value.isEmpty())
        selection->SetValue(QString());
    // Runs even when nothing was written, so the line matches the property in either case.
    Refresh();
}

// Turns the stored id into a title by looking it up where that kind of selection lives. An id that
// is not found gives an empty line, not the raw id; only a language is shown as its plain value.
QString UIScenarioEditor_Comp_Selection::Describe() const {
    const auto* selection = As<SelectionProperty>(RootProperty());
    if (!selection)
        return {};
    CustomScenario* scenario = selection->scenario;
    const QString value = selection->GetValue();
    using S = SelectionProperty::SelectionType;
    switch (selection->selectionType) {
    case S::Country:
        // With no country stored, the line shows what GetValue returns instead of searching for an
        // empty id.
        if (selection->value.isEmpty())
            return value;
        if (const CountryData* country = WorldLab::FindCountry(selection->value))
            return pickers::Title(country->title);
        return {};
    case S::Disease:
        // Compares without regard to case, so a name stored in other capitals still finds its
        // disease.
        for (DiseaseType type : diseasetype::Playable())
            if (diseasetype::Name(type).compare(value, Qt::CaseInsensitive) == 0)
                return Text(Game::GetDiseaseName(type));
        return {};
    case S::Tech: {
        const Tech* tech = DiseaseLab::GetTechById(scenario ? scenario->diseaseLab.get() : nullptr, value);
        return tech ? pickers::Title(tech->title) : QString();
    }
    case S::GovAction: {
        const GovAction* action =
            scenario && scenario->govActionsLab ? scenario->govActionsLab->GetGovActionById(value) : nullptr;
        return action ? pickers::Title(action->title) : QString();
    }
    case S::Language:
        break;
    }
    return value;
}

void UIScenarioEditor_Comp_DiseaseList::ClickChange() {
    if (!As<DiseaseListProperty>(RootProperty()))
        return;
    auto params = std::make_shared<UIScenarioEditor_ChooseDisease_WindowParams>();
    params->diseaseProperty = RootProperty();
    OpenPicker("UIScenarioEditor_ChooseDisease_Window", params);
}

// Lists the localised names in the order the property stores them; an empty list gives an empty
// line.
QString UIScenarioEditor_Comp_DiseaseList::Describe() const {
    QString line;
    if (const auto* list = As<DiseaseListProperty>(RootProperty()))
        for (DiseaseType type : list->values)
            Append(line, Text(Game::GetDiseaseName(type)));
    return line;
}

void UIScenarioEditor_Comp_DifficultyList::ClickChange() {
    OpenPickerOn<DifficultyListProperty, UIScenarioEditor_Comp_DifficultyList_WindowParams>(
        "UIScenarioEditor_Comp_DifficultyList_Window");
}

QString UIScenarioEditor_Comp_DifficultyList::Describe() const {
    QString line;
    if (const auto* list = As<DifficultyListProperty>(RootProperty()))
        for (Game::Difficulty difficulty : list->values)
            Append(line, Text(Game::GetDifficultyText(difficulty)));
    return line;
}

void UIScenarioEditor_Comp_TechList::ClickChange() {
    OpenPickerOn<TechListProperty, UIScenarioEditor_Comp_TechList_WindowParams>(
        "UIScenarioEditor_Comp_TechList_Window");
}

QString UIScenarioEditor_Comp_TechList::Describe() const {
    const auto* list = As<TechListProperty>(RootProperty());
    if (!list)
        return {};
    const DiseaseLab* lab = list->scenario ? list->scenario->diseaseLab.get() : nullptr;
    QString line;
    // An id that no longer names a technology is left out and the rest are kept: with the second
    // of three unknown, the line shows the first and third titles.
    for (const QString& id : list->values)
        if (const Tech* tech = DiseaseLab::GetTechById(lab, id))
            Append(line, pickers::Title(tech->title));
    return line;
}

void UIScenarioEditor_Comp_LanguageTagList::ClickChange() {
    auto* list = As<LanguageTagListProperty>(RootProperty());
    if (!list)
        return;
    auto params = std::make_shared<UIScenarioEditor_Comp_LanguageTagSelection_WindowParams>();
    // The picker's parameters want the list by its own type, so the cast result is passed on
    // instead of the root property.
    params->tags = list;
    OpenPicker("UIScenarioEditor_Comp_LanguageTagSelection_Window", params);
}

QString UIScenarioEditor_Comp_LanguageTagList::Describe() const {
    QString line;
    if (const auto* list = As<LanguageTagListProperty>(RootProperty()))
        for (const QString& language : list->values)
            Append(line, Text(QStringLiteral("UI_Language_Button_") + CExtraUtils::ToUnderscores(language)));
    return line;
}

void UIScenarioEditor_Comp_ActiveAbilityList::ClickChange() {
    OpenPickerOn<ActiveAbilityListProperty, UIScenarioEditor_Comp_ActiveAbilityList_WindowParams>(
        "UIScenarioEditor_Comp_ActiveAbilityList_Window");
}

// Unlike the technology list, this is all or nothing: one empty or unknown id turns the whole line
// into the "None" text, even if titles were already collected. An empty list and a property of
// another type read the same.
QString UIScenarioEditor_Comp_ActiveAbilityList::Describe() const {
    const auto* list = As<ActiveAbilityListProperty>(RootProperty());
    const QString none = Text(QStringLiteral("None"));
    if (!list || list->values.isEmpty())
        return none;
    const ActiveAbilitiesLab* lab = list->scenario ? list->scenario->activeAbilitiesLab.get() : nullptr;
    QString line;
    for (const QString& id : list->values) {
        const ActiveAbilityData* ability = id.isEmpty() ? nullptr : ActiveAbilitiesLab::GetActiveAbilityById(lab, id);
        if (!ability)
            return none;
        Append(line, pickers::Title(ability->title));
    }
    return line;
}

namespace {
CustomScenario* ScenarioOf(const Property* property) {
    return property ? property->scenario : nullptr;
}

// Counts as unlocked when the property, its scenario or the translations data is missing, so true
// also proves that there is a scenario.
bool TranslationsLocked(const Property* property) {
    const CustomScenario* scenario = ScenarioOf(property);
    return scenario && scenario->translationsData && scenario->translationsData->IsLocked();
}
} // namespace

// The main language can be picked only until the translations are locked.
bool UIScenarioEditor_Comp_MainLanguage::Changeable() const {
    return RootProperty() && !TranslationsLocked(RootProperty());
}

void UIScenarioEditor_Comp_MainLanguage::ClickChange() {
    if (!Changeable())
        return;
    // No property is passed along, since the choice belongs to the scenario and not to the
    // property that placed the widget.
    OpenPicker("UIScenarioEditor_MainLanguageSelection_Window",
               std::make_shared<UIScenarioEditor_MainLanguageSelection_WindowParams>());
}

QString UIScenarioEditor_Comp_MainLanguage::Describe() const {
    // The main language lives in the scenario settings, whichever property placed the widget.
    const CustomScenario* scenario = ScenarioOf(RootProperty());
    // `scenario` can be read after the first test because TranslationsLocked is false without one.
    // Until the lock is set, the line invites the user to choose a language.
    if (!TranslationsLocked(RootProperty()) || !scenario->scenarioData)
        return Text(QStringLiteral("UI_Set_Language"));
    return CLocalisationManager::GetLocalisedLanguageName(scenario->scenarioData->masterLanguage->value);
}

// Uses the general selection window, where the main language has a window of its own.
void UIScenarioEditor_Comp_DefaultLanguage::ClickChange() {
    OpenPickerOn<Property, UIScenarioEditor_Comp_Selection_WindowParams>("UIScenarioEditor_Comp_Selection_Window");
}

// Reads the scenario's settings rather than the root property, which only leads to the scenario.
// The value is shown as stored, while the main language is shown by its localised name.
QString UIScenarioEditor_Comp_DefaultLanguage::Describe() const {
    const CustomScenario* scenario = ScenarioOf(RootProperty());
    return scenario && scenario->scenarioData ? scenario->scenarioData->defaultLanguage->value : QString();
}

// The property's value is itself a text tag, so it is looked up and not shown directly.
QString UIScenarioEditor_Comp_ActiveAbilityHeader::Describe() const {
    return Text(RootProperty()->GetValue());
}
