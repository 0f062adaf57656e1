/*
 * Shows an image property's picture or a technology's hex and opens the icon chooser to change it.
 * In both widgets Init stores the cast property before the base Init, whose call to Refresh reads
 * it, and Reset lets go of what was shown. The chooser gets a closeFunc that redraws the widget
 * when it closes.
 */
#include "editor/widgets/IconWidgets.h"

#include "document/properties/IconProperty.h"
#include "document/properties/TextProperties.h"
#include "editor/pickers/PickerParams.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/tech_grid/TechHex.h"
#include "editor/widgets/PictureView.h"
#include "shell/windows/WindowManager.h"

#include <QPointer>

QML_TYPE(UIScenarioEditor_Comp_IconSelect)
QML_TYPE(UIScenarioEditor_Comp_TechIconEdit)

void UIScenarioEditor_Comp_IconSelect::Init(Property* root) {
    // A root of another class leaves this null: no image is shown and ClickChange does nothing,
    // though the title still comes from the root.
    property = dynamic_cast<IconProperty*>(root);
    UIScenarioEditor_CompCore::Init(root);
}

void UIScenarioEditor_Comp_IconSelect::Refresh() {
    // Both sources start empty, so at most one is filled: the uploaded picture for a custom value,
    // otherwise the built-in icon's source.
    iconSource.clear();
    QImage picture;
    if (property && property->IsCustom()) {
        picture = property->GetTexture();
    } else if (property) {
        auto* pools = UIScenarioEditor_CacheManager::instance;
        if (const auto icon = pools ? pools->GetIcon(property->value) : std::nullopt)
            iconSource = icon->Source();
    }
    // For a built-in icon the picture is null here, which clears an upload shown earlier.
    if (mainRawImg)
        mainRawImg->SetImage(picture);
    // The signal goes out last, so that bindings read the new icon source and picture state
    // together.
    UIScenarioEditor_CompCore::Refresh();
}

bool UIScenarioEditor_Comp_IconSelect::HasImage() const {
    return !iconSource.isEmpty() || (mainRawImg && mainRawImg->HasPicture());
}

void UIScenarioEditor_Comp_IconSelect::Reset() {
    property = nullptr;
    iconSource.clear();
    if (mainRawImg)
        mainRawImg->SetImage({});
    UIScenarioEditor_CompCore::Reset();
}

void UIScenarioEditor_Comp_IconSelect::ClickChange() {
    if (!property)
        return;
    auto params = std::make_shared<UIScenarioEditor_ChooseIcon_WindowParams>();
    params->iconProperty = property;
    params->iconType = property->iconType;
    // The widget may be destroyed while the chooser is open; the QPointer is then null and nothing
    // is redrawn.
    params->closeFunc = [widget = QPointer(this)] {
        if (widget)
            widget->Refresh();
    };
    WindowManager::instance()->OpenWindowOverlayByName(QStringLiteral("UIScenarioEditor_ChooseIcon_Window"), params);
}

void UIScenarioEditor_Comp_TechIconEdit::Init(Property* root) {
    property = dynamic_cast<TechIconProperty*>(root);
    // The hex has to exist before the base Init, because the Refresh it triggers draws into it.
    CreateIcon();
    UIScenarioEditor_CompCore::Init(root);
}

void UIScenarioEditor_Comp_TechIconEdit::CreateIcon() {
    // Repeated calls are harmless: a hex already held is kept, and without a holder none is taken.
    if (techHex || !iconHolder)
        return;
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    techHex = pools ? pools->techHexes.Take(this, iconHolder) : nullptr;
    if (!techHex)
        return;
    techHex->ShowAsPicture(iconHolder);
}

void UIScenarioEditor_Comp_TechIconEdit::Refresh() {
    if (techHex)
        techHex->Init(property ? property->tech : nullptr, false, 0);
    UIScenarioEditor_CompCore::Refresh();
}

void UIScenarioEditor_Comp_TechIconEdit::Reset() {
    // The hex was taken in this widget's name and goes back the same way. Clearing the pointer
    // afterwards makes the next Init take a new one.
    if (techHex)
        if (auto* pools = UIScenarioEditor_CacheManager::instance)
            pools->ResetTechHexes(this);
    techHex = nullptr;
    property = nullptr;
    UIScenarioEditor_CompCore::Reset();
}

void UIScenarioEditor_Comp_TechIconEdit::ClickChange() {
    if (!property || !property->tech)
        return;
    auto params = std::make_shared<UIScenarioEditor_ChooseIcon_WindowParams>();
    params->tech = property->tech;
    params->iconType = Game::IconType::Tech;
    params->closeFunc = [widget = QPointer(this)] {
        if (!widget)
            return;
        // Takes a hex only if the widget has none, so that Refresh has something to draw into.
        widget->CreateIcon();
        widget->Refresh();
    };
    WindowManager::instance()->OpenWindowOverlayByName(QStringLiteral("UIScenarioEditor_ChooseIcon_Window"), params);
}
