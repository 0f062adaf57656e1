/*
 * Fills four pickers that edit a list property directly: difficulties, diseases, technologies and
 * active abilities. Entries builds the rows from the property's present values, and Item_onClick
 * gets back the row's val, turns it into a value and writes the whole new list with SetValue. The
 * first three toggle the tapped value and allow several; the ability picker keeps at most one and
 * ends the pick after a tap. Without a property in the parameters they show no heading and no
 * rows.
 */
#include "editor/pickers/ListPickers.h"

#include "document/CustomScenario.h"
#include "document/labs/ActiveAbilitiesLab.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/Tech.h"
#include "document/properties/DiseaseType.h"
#include "document/properties/LabText.h"
#include "document/properties/ListProperties.h"
#include "editor/pickers/PickerSupport.h"

QML_TYPE(UIScenarioEditor_Comp_DifficultyList_Window)
QML_TYPE(UIScenarioEditor_Comp_DiseaseList_Window)
QML_TYPE(UIScenarioEditor_Comp_TechList_Window)
QML_TYPE(UIScenarioEditor_Comp_ActiveAbilityList_Window)

using pickers::Text;
using pickers::Title;

QString UIScenarioEditor_Comp_DifficultyList_Window::Heading() const {
    return Params().property ? Text(Params().property->textId) : QString();
}

std::vector<UIScenarioEditor_ListPicker_Window::Entry> UIScenarioEditor_Comp_DifficultyList_Window::Entries() const {
    std::vector<Entry> entries;
    const DifficultyListProperty* list = Params().property;
    if (!list)
        return entries;
    // The row's val is the enum member's name, which Item_onClick parses back, while the label is
    // the translated text. Changing one must not disturb the other.
    for (Game::Difficulty difficulty : EnumUtil::GetValues<Game::Difficulty>())
        entries.push_back({EnumUtil::GetName(difficulty), Text(Game::GetDifficultyText(difficulty)),
                           std::find(list->values.begin(), list->values.end(), difficulty) != list->values.end()});
    return entries;
}

void UIScenarioEditor_Comp_DifficultyList_Window::Item_onClick(int, const QString& val) {
    DifficultyListProperty* list = Params().property;
    // A val that names no difficulty gives an empty result and the tap is ignored.
    const auto difficulty = EnumUtil::TryParseEnum<Game::Difficulty>(val);
    if (!list || !difficulty)
        return;
    // The toggle works on a copy so that the property changes once, through SetValue. With Easy
    // and Hard in the list, tapping Hard leaves Easy, and tapping it again puts Hard at the end.
    std::vector<Game::Difficulty> values = list->values;
    if (const auto found = std::find(values.begin(), values.end(), *difficulty); found != values.end())
        values.erase(found);
    else
        values.push_back(*difficulty);
    list->SetValue(std::move(values));
}

QString UIScenarioEditor_Comp_DiseaseList_Window::Heading() const {
    return Params().property ? Text(Params().property->textId) : QString();
}

std::vector<UIScenarioEditor_ListPicker_Window::Entry> UIScenarioEditor_Comp_DiseaseList_Window::Entries() const {
    std::vector<Entry> entries;
    const DiseaseListProperty* list = Params().property;
    if (!list)
        return entries;
    // Every member in value order, the tutorial's too, shown by its member name.
    for (std::size_t i = 0; i < enums::Count<DiseaseType>(); ++i) {
        const DiseaseType type = enums::FromIndex<DiseaseType>(i);
        // The same name serves as val and label, so what is shown here is also what Parse has to
        // accept on a tap.
        entries.push_back({diseasetype::Name(type), diseasetype::Name(type), list->Contains(type)});
    }
    return entries;
}

void UIScenarioEditor_Comp_DiseaseList_Window::Item_onClick(int, const QString& val) {
    DiseaseListProperty* list = Params().property;
    if (!list)
        return;
    DiseaseType type;
    // Parse reports an unknown name by throwing, not by an empty result as the difficulty parser
    // does. The tap is then dropped and the list stays as it was.
    try {
        type = diseasetype::Parse(val);
    } catch (const labtext::ParseError&) {
        return;
    }
    // Removing and adding a disease again moves it to the end, so the list follows the order of
    // tapping and not the order of the rows.
    std::vector<DiseaseType> values = list->values;
    if (const auto found = std::find(values.begin(), values.end(), type); found != values.end())
        values.erase(found);
    else
        values.push_back(type);
    list->SetValue(std::move(values));
}

QString UIScenarioEditor_Comp_TechList_Window::Heading() const {
    return Params().property ? Text(Params().property->textId) : QString();
}

std::vector<UIScenarioEditor_ListPicker_Window::Entry> UIScenarioEditor_Comp_TechList_Window::Entries() const {
    std::vector<Entry> entries;
    const TechListProperty* list = Params().property;
    if (!list)
        return entries;
    // Without a scenario the lab passed is null. The vector holds borrowed pointers, so sorting it
    // rearranges only this local list and not the lab.
    std::vector<Tech*> techs = DiseaseLab::GetAllTechs(list->scenario ? list->scenario->diseaseLab.get() : nullptr);
    // The stable sort keeps technologies with equal titles in the order GetAllTechs gave them.
    std::stable_sort(techs.begin(), techs.end(), [](const Tech* a, const Tech* b) {
        return pickers::TitleOrder().compare(a->title->value, b->title->value) < 0;
    });
    for (const Tech* tech : techs)
        entries.push_back({tech->id->value, Text(tech->title->value), list->values.contains(tech->id->value)});
    return entries;
}

void UIScenarioEditor_Comp_TechList_Window::Item_onClick(int, const QString& val) {
    TechListProperty* list = Params().property;
    if (!list)
        return;
    QStringList values = list->values;
    // Removes every copy of the id, so a list that holds it twice is still unticked by one tap.
    if (values.contains(val))
        values.removeAll(val);
    else
        values.append(val);
    list->SetValue(values);
}

QString UIScenarioEditor_Comp_ActiveAbilityList_Window::Heading() const {
    return Params().property ? Text(Params().property->textId) : QString();
}

std::vector<UIScenarioEditor_ListPicker_Window::Entry> UIScenarioEditor_Comp_ActiveAbilityList_Window::Entries() const {
    std::vector<Entry> entries;
    const ActiveAbilityListProperty* list = Params().property;
    if (!list)
        return entries;
    // The row for no ability has an empty val and is marked when the list is empty. It comes
    // before the checks below, so the choice can be cleared even when no ability can be listed.
    entries.push_back({QString(), Text(QStringLiteral("None")), list->values.isEmpty()});
    const CustomScenario* scenario = list->scenario;
    // The abilities depend on a disease type, so without a scenario, its data or a chosen type the
    // None row stands alone.
    if (!scenario || !scenario->scenarioData || scenario->scenarioData->diseaseType->values.empty())
        return entries;
    // Only the first disease type of the scenario counts, even if it lists several; the check
    // above makes sure there is one.
    std::vector<ActiveAbilityData*> abilities = ActiveAbilitiesLab::GetActiveAbilities(
        scenario->activeAbilitiesLab.get(), scenario->scenarioData->diseaseType->values.front());
    std::stable_sort(abilities.begin(), abilities.end(), [](const ActiveAbilityData* a, const ActiveAbilityData* b) {
        return a->title->value < b->title->value;
    });
    for (const ActiveAbilityData* ability : abilities)
        entries.push_back({ability->id->value, Title(ability->title), list->values.contains(ability->id->value)});
    return entries;
}

void UIScenarioEditor_Comp_ActiveAbilityList_Window::Item_onClick(int, const QString& val) {
    ActiveAbilityListProperty* list = Params().property;
    // The tapped ability replaces whatever was there: a list of A becomes just B when B is tapped,
    // and the empty val of the None row gives an empty list.
    const QStringList values = val.isEmpty() ? QStringList() : QStringList{val};
    // Tapping the present choice writes nothing, so it sets off no change, but the pick still ends
    // below.
    if (list && list->values != values)
        list->SetValue(values);
    Chosen();
}
