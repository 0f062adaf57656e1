/*
 * Fills the rows of several list pickers and turns a tap on a row into a change of the scenario.
 * Entries reads the current value and builds rows that hold a value, a shown text and a mark for
 * the current choice; Item_onClick gets the tapped value back. Pickers of a single value write it
 * through the property's setter only if it differs, then end with Chosen(). The language tag
 * picker toggles and writes at each tap without ending. The main language picker has no property:
 * it remembers the tap and writes to the current scenario's translations once an alert is
 * confirmed.
 */
#include "editor/pickers/ListPickers.h"

#include "document/CustomScenario.h"
#include "document/labs/CountryData.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "document/labs/Tech.h"
#include "document/labs/WorldLab.h"
#include "document/properties/DateProperty.h"
#include "document/properties/ListProperties.h"
#include "document/properties/StatusProperties.h"
#include "document/properties/TextProperties.h"
#include "editor/pickers/PickerSupport.h"
#include "platform/Log.h"
#include "shell/text/CExtraUtils.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(UIScenarioEditor_Comp_Selection_Window)
QML_TYPE(UIScenarioEditor_Comp_SmallSelection_Window)
QML_TYPE(UIScenarioEditor_Comp_HexType_Window)
QML_TYPE(UIScenarioEditor_Comp_LanguageTagSelection_Window)
QML_TYPE(UIScenarioEditor_MainLanguageSelection_Window)

using pickers::Text;
using pickers::Title;

namespace {
// Builds one row for each value of the enum E. The row's value is the enum name, which SetStatus
// later compares with GetValue() and hands to SetValue, so it must stay the name and not the
// translated text.
template <typename E>
std::vector<UIScenarioEditor_ListPicker_Window::Entry> StatusEntries(E current, QString (*text)(E)) {
    std::vector<UIScenarioEditor_ListPicker_Window::Entry> entries;
    for (E value : EnumUtil::GetValues<E>())
        entries.push_back({EnumUtil::GetName(value), Text(text(value)), value == current});
    return entries;
}

// Writes a status only when the choice differs from what is stored.
template <typename T>
bool SetStatus(Property* property, const QString& val) {
    // The cast doubles as the type test: false means the property is of another kind and the
    // caller may try the next one.
    auto* status = dynamic_cast<T*>(property);
    if (!status)
        return false;
    if (status->GetValue() != val)
        status->SetValue(val);
    // True even when nothing was written, since the property was of this kind and the caller's
    // chain of attempts has to stop here.
    return true;
}
} // namespace

QString UIScenarioEditor_Comp_Selection_Window::Heading() const {
    return Params().property ? Text(Params().property->textId) : QString();
}

// The kind of property decides the rows: the default language is tested first, then a
// SelectionProperty by its selectionType. A null property or one of another class gives an empty
// list.
std::vector<UIScenarioEditor_ListPicker_Window::Entry> UIScenarioEditor_Comp_Selection_Window::Entries() const {
    std::vector<Entry> entries;
    Property* property = Params().property;
    if (!property)
        return entries;
    CustomScenario* scenario = property->scenario;
    const QStringList languages = CLocalisationManager::GetLanguages();
    if (dynamic_cast<DefaultLanguageProperty*>(property)) {
        const QString current =
            scenario && scenario->scenarioData ? scenario->scenarioData->defaultLanguage->value : QString();
        // Only imported languages get a row, but i stays the position in the full language list,
        // because Item_onClick looks the language up there. With three languages of which the
        // first and third are imported, the rows carry 0 and 2, not 0 and 1.
        for (int i = 0; i < languages.size(); ++i)
            if (scenario && scenario->translationsData && scenario->translationsData->HasImportedLanguage(languages[i]))
                entries.push_back({languages[i], languages[i], languages[i] == current, i});
        return entries;
    }
    auto* selection = dynamic_cast<SelectionProperty*>(property);
    if (!selection)
        return entries;
    const QString value = selection->GetValue();
    using S = SelectionProperty::SelectionType;
    switch (selection->selectionType) {
    case S::Country: {
        // Without a scenario or its world lab the master countries are offered instead. Both are
        // read by reference, so the pointers gathered below point into the lab's own list.
        const WorldLab::Countries& source =
            scenario && scenario->worldLab ? scenario->worldLab->countries : WorldLab::masterCountries;
        std::vector<const CountryData*> countries;
        for (const auto& country : source)
            countries.push_back(country.get());
        // Sorting the pointers leaves the order of the lab's countries alone, and the stable sort
        // keeps countries with equal titles in their source order.
        std::stable_sort(countries.begin(), countries.end(), [](const CountryData* a, const CountryData* b) {
            return pickers::TitleOrder().compare(a->title->value, b->title->value) < 0;
        });
        for (const CountryData* country : countries)
            entries.push_back({country->id->value, Text(country->title->value), country->id->value == value});
        break;
    }
    case S::Tech: {
        // A null lab is passed on when there is no scenario, so GetAllTechs has to be able to take
        // one.
        const auto techs = DiseaseLab::GetAllTechs(scenario ? scenario->diseaseLab.get() : nullptr);
        qCDebug(logWindows) << "----techLen:" << techs.size();
        for (const Tech* tech : techs)
            entries.push_back({tech->id->value, Title(tech->title), tech->id->value == value});
        break;
    }
    // Offers the actions of the lab's current subgroup only; a missing scenario, lab or core
    // leaves the list empty.
    case S::GovAction:
        if (scenario && scenario->govActionsLab)
            if (const GovActionsLabCore* core =
                    scenario->govActionsLab->GetLabCore(scenario->govActionsLab->currentSubGroupType))
                for (const auto& action : core->govActions)
                    entries.push_back({action->id->value, Title(action->title), action->id->value == value});
        break;
    case S::Disease:
        // Walks the whole name table and casts each position to a DiseaseType, which relies on the
        // enum running from 0 without gaps. The disease chooser differs in that it offers only the
        // playable types.
        for (std::size_t i = 0; i < EnumInfo<DiseaseType>::names.size(); ++i) {
            const auto type = static_cast<DiseaseType>(i);
            const QString name = diseasetype::Name(type);
            entries.push_back({name, Text(Game::GetDiseaseName(type)), name == value});
        }
        break;
    // The native name serves as both value and text here, so the index is what leads Item_onClick
    // back to the language itself.
    case S::Language:
        for (int i = 0; i < languages.size(); ++i) {
            const QString native = CLocalisationManager::GetLocalisedLanguageName(languages[i]);
            entries.push_back({native, native, native == value, i});
        }
        break;
    }
    return entries;
}

// Writes the tapped value, or for languages the entry of the language list at the tapped index.
// Both casts give null for a null property, so that case falls through to Chosen() with nothing
// written.
void UIScenarioEditor_Comp_Selection_Window::Item_onClick(int index, const QString& val) {
    Property* property = Params().property;
    const auto* selection = dynamic_cast<SelectionProperty*>(property);
    const bool byLanguage = dynamic_cast<DefaultLanguageProperty*>(property) ||
                            (selection && selection->selectionType == SelectionProperty::SelectionType::Language);
    QString chosen = val;
    if (byLanguage) {
        const QStringList languages = CLocalisationManager::GetLanguages();
        // The index is checked before it is used as a position; one out of range returns early,
        // leaving the property unwritten and the picker open.
        if (index < 0 || index >= languages.size())
            return;
        chosen = languages[index];
    }
    // Choosing what is already chosen changes nothing.
    bool same = false;
    // Builds the rows again to learn whether the tapped one was already marked. Rows with an index
    // of their own must match on it as well as on the value; a negative entry index means that the
    // value alone decides.
    for (const Entry& entry : Entries())
        same = same || (entry.marked && entry.val == val && (entry.index < 0 || entry.index == index));
    if (property && !same)
        property->SetValue(chosen);
    // Reached for an unchanged choice too, so tapping the marked row simply closes the picker.
    Chosen();
}

QString UIScenarioEditor_Comp_SmallSelection_Window::Heading() const {
    return Params().property ? Text(Params().property->textId) : QString();
}

// The property's type picks the case and the cast then confirms the class; if the two disagree, or
// the type is not listed, the picker has no rows.
std::vector<UIScenarioEditor_ListPicker_Window::Entry> UIScenarioEditor_Comp_SmallSelection_Window::Entries() const {
    std::vector<Entry> entries;
    Property* property = Params().property;
    if (!property)
        return entries;
    using T = Property::Type;
    switch (property->type) {
    case T::DateTime:
        if (auto* date = dynamic_cast<DateProperty*>(property)) {
            // QDate counts months from 1, as the loop does: a date in March gives 3, so the row
            // for m = 3 is marked. The row's value is the month's enum name, which Item_onClick
            // parses back to the number.
            const int month = DateProperty::ToDateTime(date->value).date().month();
            for (int m = 1; m <= 12; ++m) {
                const QString name = EnumUtil::GetName(static_cast<Game::Month>(m));
                entries.push_back({name, Text(name), m == month});
            }
        }
        break;
    case T::BorderStatus:
        if (auto* status = dynamic_cast<BorderStatusProperty*>(property))
            entries = StatusEntries(status->value, &Game::GetBorderStatusText);
        break;
    case T::AllowedStatus:
        if (auto* status = dynamic_cast<AllowedStatusProperty*>(property))
            entries = StatusEntries(status->value, &Game::GetAllowedText);
        break;
    case T::IgnoredStatus:
        if (auto* status = dynamic_cast<IgnoredStatusProperty*>(property))
            entries = StatusEntries(status->value, &Game::GetIgnoredText);
        break;
    case T::NewsPriority:
        if (auto* status = dynamic_cast<NewsPriorityProperty*>(property))
            entries = StatusEntries(status->value, &Game::GetNewsPriorityText);
        break;
    default:
        break;
    }
    return entries;
}

// Finds the kind of property by casts alone. For an allowed status the first SetStatus returns
// false, the second handles it and returns true, and the rest are skipped.
void UIScenarioEditor_Comp_SmallSelection_Window::Item_onClick(int, const QString& val) {
    Property* property = Params().property;
    if (auto* date = dynamic_cast<DateProperty*>(property)) {
        const auto month = EnumUtil::TryParseEnum<Game::Month>(val);
        const int current = DateProperty::ToDateTime(date->value).date().month();
        // A name that does not parse or the month already set leaves the date untouched; the
        // picker closes either way.
        if (month && static_cast<int>(*month) != current)
            date->SetMonth(static_cast<int>(*month));
    } else if (!SetStatus<BorderStatusProperty>(property, val) && !SetStatus<AllowedStatusProperty>(property, val) &&
               !SetStatus<IgnoredStatusProperty>(property, val)) {
        SetStatus<NewsPriorityProperty>(property, val);
    }
    Chosen();
}

QString UIScenarioEditor_Comp_HexType_Window::Heading() const {
    return Params().property ? Text(Params().property->textId) : QString();
}

std::vector<UIScenarioEditor_ListPicker_Window::Entry> UIScenarioEditor_Comp_HexType_Window::Entries() const {
    std::vector<Entry> entries;
    if (!Params().property)
        return entries;
    const QString value = Params().property->GetValue();
    // Each name is at once the value stored, the text shown and the string compared with the
    // current value, so renaming one here also changes what gets written to the property.
    for (const char* name : {"GENERAL", "TOLVAN", "GREVIK", "YELLOW", "GREEN"}) {
        const QString type = QString::fromLatin1(name);
        entries.push_back({type, type, type == value});
    }
    return entries;
}

void UIScenarioEditor_Comp_HexType_Window::Item_onClick(int, const QString& val) {
    if (Params().property && Params().property->GetValue() != val)
        Params().property->SetValue(val);
    Chosen();
}

QString UIScenarioEditor_Comp_LanguageTagSelection_Window::Heading() const {
    return Params().tags ? Text(Params().tags->textId) : QString();
}

// Rows exist only for the imported languages. The value is the language itself, as kept in the tag
// list; the prefixed tag is used only to look up the shown text.
std::vector<UIScenarioEditor_ListPicker_Window::Entry>
UIScenarioEditor_Comp_LanguageTagSelection_Window::Entries() const {
    std::vector<Entry> entries;
    const LanguageTagListProperty* tags = Params().tags;
    if (!tags || !tags->scenario || !tags->scenario->translationsData)
        return entries;
    for (const QString& language : tags->scenario->translationsData->GetImportedLanguages())
        entries.push_back({language, Text(QStringLiteral("UI_Language_Button_") + CExtraUtils::ToUnderscores(language)),
                           tags->values.contains(language)});
    return entries;
}

void UIScenarioEditor_Comp_LanguageTagSelection_Window::Item_onClick(int, const QString& val) {
    LanguageTagListProperty* tags = Params().tags;
    if (!tags)
        return;
    // Works on a copy and hands the whole list to the setter, instead of editing the property's
    // own values. With tags A and B, tapping A leaves B; tapping A again gives B, A, as a tag
    // switched on goes to the end.
    QStringList values = tags->values;
    if (values.contains(val))
        values.removeAll(val);
    else
        values.append(val);
    tags->SetValue(values);
}

QString UIScenarioEditor_MainLanguageSelection_Window::Heading() const {
    return Text(QStringLiteral("UI_Main_Language"));
}

// Offers every language of the game, imported or not. Nothing is marked at first, since chosen
// starts empty rather than from the scenario's present language.
std::vector<UIScenarioEditor_ListPicker_Window::Entry> UIScenarioEditor_MainLanguageSelection_Window::Entries() const {
    std::vector<Entry> entries;
    for (const QString& language : CLocalisationManager::GetLanguages())
        entries.push_back({language, CLocalisationManager::GetLocalisedLanguageName(language), language == chosen});
    return entries;
}

void UIScenarioEditor_MainLanguageSelection_Window::Item_onClick(int, const QString& val) {
    // The chosen row stays marked when tapped again: it is still the one the button would set.
    chosen = val;
    // Also the notify signal of canSet, so QML reads CanSet() again and the button can follow the
    // first tap.
    Q_EMIT drawn();
}

// Only opens the question; the translations change in yesFunc. Declining leaves the picker open
// with its choice kept, as no other handler is set here.
void UIScenarioEditor_MainLanguageSelection_Window::ClickSetLanguage() {
    if (chosen.isEmpty())
        return;
    auto params = std::make_shared<AlertWindowParams>();
    params->message =
        Text(QStringLiteral("UI_Selected_Main_Language_Text")).replace(QStringLiteral("%language"), chosen);
    params->yesText = Text(QStringLiteral("UI_Selected_Main_Language_Button_Confirm"));
    params->noText = Text(QStringLiteral("UI_Selected_Main_Language_Button_Cancel"));
    // The alert holds this function while the picker may be destroyed, so the picker is held by a
    // QPointer and tested first. The language is captured by value and stays the one named in the
    // message, even if chosen changes later.
    params->yesFunc = [picker = QPointer(this), language = chosen] {
        if (!picker)
            return;
        // The main language belongs to the scenario being edited, whichever scenario is loaded by then.
        if (auto* root = pickers::Current(); root && root->translationsData)
            root->translationsData->SetDefaultLanguage(language);
        picker->Chosen();
    };
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}
