/*
 * Lets the user pick disease types on tiles and writes the choice back to the lent property on
 * confirmation. FillFromParams copies the property into a working list or a single working type,
 * depending on IsListMode; taps change only that copy, and Entries marks the tiles from it.
 * ClickConfirm either calls OnClose directly or asks first, and OnClose is where the property is
 * written. The property's id selects the texts and whether a question is asked. Tiles are borrowed
 * from the cache manager's pool and go back through ReturnRows.
 */
#include "editor/pickers/UIScenarioEditor_ChooseDisease_Window.h"

#include "document/properties/Game.h"
#include "document/properties/ListProperties.h"
#include "editor/pickers/PickerSupport.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(UIScenarioEditor_ChooseDisease_Window)

using pickers::Text;

namespace {
const QString scenarioTypes = QStringLiteral("scen_morbex_type");
const QString eventTypes = QStringLiteral("appliedDiseaseTypes");

// Turns a stored name into a playable type, ignoring case and surrounding spaces. An empty,
// unknown or unplayable name gives no value, which callers must handle.
std::optional<DiseaseType> Named(const QString& name) {
    for (DiseaseType type : diseasetype::Playable())
        if (diseasetype::Name(type).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return type;
    return std::nullopt;
}
} // namespace

QString UIScenarioEditor_ChooseDisease_Window::PropertyId() const {
    return Params().diseaseProperty ? Params().diseaseProperty->id : QString();
}

bool UIScenarioEditor_ChooseDisease_Window::IsListMode() const {
    return Params().diseaseProperty && Params().diseaseProperty->type == Property::Type::DiseaseList;
}

// A single name that matches no playable type leaves updatedDisease empty: no tile is marked, and
// OnClose writes nothing unless one is tapped.
void UIScenarioEditor_ChooseDisease_Window::FillFromParams() {
    if (auto* list = dynamic_cast<DiseaseListProperty*>(Params().diseaseProperty); list && IsListMode())
        updatedDiseases = list->values;
    else if (Params().diseaseProperty)
        updatedDisease = Named(Params().diseaseProperty->GetValue());
    Draw();
}

QString UIScenarioEditor_ChooseDisease_Window::Heading() const {
    const QString id = PropertyId();
    if (id == scenarioTypes)
        return Text(QStringLiteral("UI_Select_Diseases"));
    if (id == eventTypes)
        return Text(QStringLiteral("UI_Event_Morbex_Trigger_Title"));
    return Text(QStringLiteral("UI_Select_Morbex_Template"));
}

QString UIScenarioEditor_ChooseDisease_Window::Subtitle() const {
    const QString id = PropertyId();
    if (id == scenarioTypes)
        return {};
    if (id == eventTypes)
        return Text(QStringLiteral("UI_Event_Morbex_Trigger_Instructions_01"));
    return Text(QStringLiteral("UI_Select_Morbex_Template_Instruction"));
}

std::vector<UIScenarioEditor_ListPicker_Window::Entry> UIScenarioEditor_ChooseDisease_Window::Entries() const {
    std::vector<Entry> entries;
    for (DiseaseType type : diseasetype::Playable()) {
        const bool marked =
            IsListMode() ? std::find(updatedDiseases.begin(), updatedDiseases.end(), type) != updatedDiseases.end()
                         : updatedDisease == type;
        entries.push_back({diseasetype::Name(type), Text(Game::GetDiseaseName(type)), marked});
    }
    return entries;
}

PooledRow* UIScenarioEditor_ChooseDisease_Window::LendRow(const Entry& entry, int index) {
    const auto type = Named(entry.val);
    auto* pools = UIScenarioEditor_CacheManager::instance;
    // There is no tile without a cache manager or for a name that Named does not know, so the
    // result may be null.
    UIScenarioEditor_DiseaseIconItem* tile = pools && type ? pools->diseaseIconItems.Take(this, itemHolder) : nullptr;
    if (tile) {
        tile->Init(*type, entry.marked);
        WireTap(tile->onClick, index, entry.val);
    }
    return tile;
}

void UIScenarioEditor_ChooseDisease_Window::MarkRow(PooledRow* row, bool marked) {
    if (auto* tile = qobject_cast<UIScenarioEditor_DiseaseIconItem*>(row))
        tile->ToggleSelected(marked);
}

void UIScenarioEditor_ChooseDisease_Window::ReturnRows() {
    if (auto* pools = UIScenarioEditor_CacheManager::instance)
        pools->ResetDiseaseIconItems(this);
}

void UIScenarioEditor_ChooseDisease_Window::Item_onClick(int, const QString& val) {
    const auto type = Named(val);
    if (!type)
        return;
    // A single choice is replaced, never cleared: tapping the marked tile again keeps it.
    if (!IsListMode()) {
        updatedDisease = *type;
        return;
    }
    // Toggles in the order tapped: from A, B a tap on A leaves B, and a tap on C then gives B, C.
    if (const auto found = std::find(updatedDiseases.begin(), updatedDiseases.end(), *type);
        found != updatedDiseases.end())
        updatedDiseases.erase(found);
    else
        updatedDiseases.push_back(*type);
}

void UIScenarioEditor_ChooseDisease_Window::ClickConfirm() {
    // A second press while the window is already closing must not write again or open another
    // alert.
    if (IsClosing())
        return;
    const QString id = PropertyId();
    // Only a change of template reloads the disease, so only a change is asked about.
    const Property* property = Params().diseaseProperty;
    // Compares types, not strings, so a stored name that differs only in case counts as unchanged.
    // An unknown name with no tile tapped is empty on both sides and also closes without a
    // question.
    const bool unchanged = !IsListMode() && property && Named(property->GetValue()) == updatedDisease;
    if (id == scenarioTypes || id == eventTypes || unchanged) {
        OnClose();
        return;
    }
    auto params = std::make_shared<AlertWindowParams>();
    params->message = Text(QStringLiteral("UI_Confirm_Change_Disease"));
    params->destructive = true;
    // The window may be gone by the time the alert is answered, hence the QPointer. Declining
    // leaves the window open and the property as it was.
    params->yesFunc = [window = QPointer(this)] {
        if (window)
            window->OnClose();
    };
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}

// Commits the working copy and then closes. ClickCancel goes through ClickClose instead, so the
// choice is not written from here.
void UIScenarioEditor_ChooseDisease_Window::OnClose() {
    Property* property = Params().diseaseProperty;
    // Through the setters, so that the scenario is marked and a save writes the new types.
    if (auto* list = dynamic_cast<DiseaseListProperty*>(property); list && IsListMode()) {
        // The comparison heeds order: the same types tapped in another order count as a change and
        // are written.
        if (list->values != updatedDiseases)
            list->SetValue(updatedDiseases);
    } else if (property && updatedDisease) {
        const QString name = diseasetype::Name(*updatedDisease);
        // Skips the setter when the type is the same, since setting a template reloads the
        // disease's data.
        if (Named(property->GetValue()) != updatedDisease)
            property->SetValue(name);
    }
    Chosen();
}

void UIScenarioEditor_ChooseDisease_Window::ClickHelp() {
    const QString id = PropertyId();
    ShowTooltip(Text(id == scenarioTypes ? QStringLiteral("Help_Meta_Lock_Disease")
                     : id == eventTypes  ? QStringLiteral("UI_Event_Morbex_Trigger_Instructions_01")
                                         : QStringLiteral("Help_Disease_Morbex_Profile_DropDown")));
}
