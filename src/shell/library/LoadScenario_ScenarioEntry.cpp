/*
 * Keeps what one row shows of its scenario and announces each change through the single signal
 * `shown`. Init gives a pooled row its scenario, after which the selection calls only change its
 * look. A tap does not select the row by itself: it raises `onSelect`, and the listening list
 * decides.
 */
#include "shell/library/LoadScenario_ScenarioEntry.h"

#include "document/CustomScenario.h"
#include "document/labs/ScenarioData.h"
#include "document/properties/IconProperty.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "platform/Images.h"
#include "platform/ui/PictureProvider.h"

QML_TYPE(LoadScenario_ScenarioEntry)

void LoadScenario_ScenarioEntry::Init(std::shared_ptr<CustomScenario> value) {
    scenario = std::move(value);
    isSelected = false;
    // A reused row would otherwise go on showing the icon of its previous scenario.
    iconSource.reset();
    Q_EMIT shown();
}

void LoadScenario_ScenarioEntry::OnSelect() {
    isSelected = true;
    Q_EMIT shown();
}

void LoadScenario_ScenarioEntry::OnDeselect() {
    isSelected = false;
    Q_EMIT shown();
}

QString LoadScenario_ScenarioEntry::Filename() const {
    return scenario ? scenario->metaData.filename : QString();
}

QString LoadScenario_ScenarioEntry::Title() const {
    // A title of spaces only counts as none, so the row falls back to the file name.
    const QString title = scenario ? scenario->metaData.title.trimmed() : QString();
    return title.isEmpty() ? Filename() : title;
}

QString LoadScenario_ScenarioEntry::IconSource() const {
    if (iconSource)
        return *iconSource;
    // An empty string is stored before the search, so that a scenario without a usable icon is
    // remembered too; an unset optional means not looked up yet. The result stays until the next
    // Init.
    iconSource.emplace();
    IconProperty* icon = scenario && scenario->scenarioData ? scenario->scenarioData->customIcon : nullptr;
    if (!icon || icon->value.isEmpty())
        return *iconSource;
    // A built-in icon is drawn from the icon set; an image of the scenario is read from its folder.
    if (!icon->IsCustom()) {
        auto* pools = UIScenarioEditor_CacheManager::instance;
        if (const auto builtIn = pools ? pools->GetIcon(icon->value) : std::nullopt)
            *iconSource = builtIn->Source();
        return *iconSource;
    }
    const QImage picture = icon->GetTexture();
    // An image that could not be had leaves the source empty; otherwise the resized picture is
    // registered, not the full one.
    if (!picture.isNull())
        *iconSource = PictureProvider::Source(images::Resize(picture, 96, 96));
    return *iconSource;
}
