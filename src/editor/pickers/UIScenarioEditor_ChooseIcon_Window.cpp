/*
 * Draws the built-in images of the current tab as pooled tiles and writes a tapped one straight
 * into the icon property or technology it was opened for. Control runs from FillFromParams through
 * SelectTab to DrawIcons, whose tiles report to ComponentItem_onClick; for a technology a preview
 * hex is then refreshed. An upload leaves through the host, comes back by name to OnProcessImage
 * and is stored by OnCompleteProcessImage while a loading box is up. Tiles and preview hex are
 * borrowed, so FinaliseDestroy must hand them back. Once `closing` is set, taps, buttons that
 * close and late host answers are ignored.
 */
#include "editor/pickers/UIScenarioEditor_ChooseIcon_Window.h"

#include "document/CustomScenario.h"
#include "document/labs/Tech.h"
#include "document/properties/IconProperty.h"
#include "document/properties/TextProperties.h"
#include "editor/pickers/UploadImageLoadingWindow.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/pools/UIScenarioEditor_IconHolder.h"
#include "editor/tech_grid/TechHex.h"
#include "platform/HostActivity.h"
#include "platform/Images.h"
#include "platform/Log.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/text/EnumUtil.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

#include <QFile>
#include <QFileInfo>

QML_TYPE(UIScenarioEditor_ChooseIcon_Window)

namespace {
using Set = IconDictionaries::Set;
using IconType = Game::IconType;

// The hex colour images by name, and the hex type each stands for.
const QList<QPair<QString, Game::HexType>>& HexNameConversions() {
    using H = Game::HexType;
    static const QList<QPair<QString, H>> conversions = {
        {QStringLiteral("Hex_Evolved"), H::GENERAL},
        {QStringLiteral("Hex_Evolved_Tolvn"), H::TOLVAN},
        {QStringLiteral("Hex_Evolved_Grevik"), H::GREVIK},
        {QStringLiteral("Hex_Evolved_Vorn_Humans"), H::YELLOW},
        {QStringLiteral("Hex_Evolved_Vorn_Apes"), H::GREEN},
        {QStringLiteral("Hex_Evolved_Vampire"), H::VAMP},
        {QStringLiteral("Hex_Evolved_Vampire_White"), H::VAMP_WHITE},
    };
    return conversions;
}

// Turns the stored hex type into the name of its tile, so that DrawIcons can mark it: the name of
// TOLVAN gives "Hex_Evolved_Tolvn". A type that is not in the table comes back unchanged.
QString HexImageFor(const QString& hexType) {
    for (const auto& [name, type] : HexNameConversions())
        if (EnumUtil::GetName(type) == hexType)
            return name;
    return hexType;
}

// The picture is stored in the scenario folder under a name made from the picked file's: letters, digits, "-" and
// "_" only, and an image extension, so that no picked name can reach outside the folder or pose as a lab file.
QString SafeImageName(const QString& path) {
    // For example "/tmp/My photo.v2.JPG" has the base "My photo.v2" and the suffix "JPG", and ends
    // as "My_photo_v2.jpg".
    const QFileInfo info(path);
    QString base;
    for (const QChar c : info.completeBaseName()) {
        const bool plain =
            (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
        base += plain ? c : u'_';
    }
    // The cut comes before the leading marks are stripped, so the final base can be shorter than
    // 48 characters but not longer.
    base = base.left(48);
    while (base.startsWith(u'_') || base.startsWith(u'-'))
        base.remove(0, 1);
    if (base.isEmpty())
        base = QStringLiteral("image");
    const QString suffix = info.suffix().toLower();
    const bool image = suffix == u"png" || suffix == u"jpg" || suffix == u"jpeg";
    // Any other extension is replaced: "photo.webp" is stored as "photo.png".
    return base + u'.' + (image ? suffix : QStringLiteral("png"));
}

QString TrueFalse(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Sets an icon layer only when the name really changes, so that a tap on the chosen tile marks nothing.
void Choose(IconProperty* property, const QString& name) {
    if (property && property->value != name)
        property->SetValue(name);
}
} // namespace

void UIScenarioEditor_ChooseIcon_Window::FillFromParams() {
    // The object name is the address of the host's answer: ClickUpload sends it along and
    // FinaliseDestroy unregisters it, so it has to be set before Register and stay the same.
    setObjectName(QString::fromLatin1(RECEIVER));
    HostMessages::Register(this, objectName());
    // Taken before any tap can change the property, since ClickCancel and NavigateBack compare
    // against it.
    if (Params().iconProperty)
        originalIconName = Params().iconProperty->value;
    // This draws the first tiles. The preview follows only for a technology, and RefreshPreview
    // copes with there being none until then.
    SelectTab(0);
    if (IsTech())
        CreatePreview();
}

QString UIScenarioEditor_ChooseIcon_Window::StandaloneTab() const {
    switch (Params().iconType) {
    case IconType::Scenario:
        return QStringLiteral("FE_Game_Mode_Scenario");
    case IconType::CustomWin:
        return QStringLiteral("UI_Custom_Win");
    case IconType::ActiveAbility:
        return QStringLiteral("UI_Disease_AA_Icon");
    case IconType::EventNewsIcon:
        return QStringLiteral("UI_Event_News_Popup_Icon");
    // A technology lands here too and gets no single title; its four titles come from TabTags.
    default:
        return {};
    }
}

QStringList UIScenarioEditor_ChooseIcon_Window::TabTags() const {
    // The order must follow the values of TechSubType, because ClickTab1 to ClickTab4 pass 0 to 3
    // and SelectTab casts that number to the enum.
    return {QStringLiteral("UI_Disease_Tech_Select_Icons"), QStringLiteral("UI_TechTree_Tech_Icon_Title"),
            QStringLiteral("UI_Icon_Overlay"), QStringLiteral("UI_Icon_Number")};
}

bool UIScenarioEditor_ChooseIcon_Window::CanUpload() const {
    if (!IsTech())
        return Params().iconProperty != nullptr;
    // Only these two tabs have a layer that OnCompleteProcessImage stores a picture in; hex colour
    // and numeral are chosen from the built-in images alone.
    return Params().tech &&
           (currentTechSubType == TechSubType::TraitIcon || currentTechSubType == TechSubType::OverlayIcon);
}

bool UIScenarioEditor_ChooseIcon_Window::CanClear() const {
    // These are the tabs that also offer the empty tile: their layers may be left without an
    // image.
    return IsTech() && Params().tech &&
           (currentTechSubType == TechSubType::OverlayIcon || currentTechSubType == TechSubType::Numeral);
}

void UIScenarioEditor_ChooseIcon_Window::SelectTab(int position) {
    // The clamp keeps the cast inside the enum, so 5 would select Numeral. For other icon types
    // the position is ignored and the tab stays at 0.
    if (IsTech())
        currentTechSubType = static_cast<TechSubType>(std::clamp(position, 0, 3));
    DrawIcons();
    // One signal serves all the bound properties, as CanUpload and CanClear change with the tab.
    Q_EMIT tabChanged();
}

void UIScenarioEditor_ChooseIcon_Window::ResetIconHolders() {
    // Subscriptions and pointers are dropped before the tiles go back, because a returned tile can
    // be lent to another window and must not be reached from here any more.
    tileClicks.clear();
    tiles.clear();
    selectedIcon = nullptr;
    if (auto* pools = UIScenarioEditor_CacheManager::instance)
        pools->ResetIconHolders(this);
}

void UIScenarioEditor_ChooseIcon_Window::DrawIcons() {
    // Handing the old tiles back first makes them available to the Take calls below, instead of
    // asking the pool for a second set.
    ResetIconHolders();
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    if (!pools)
        return;
    const IconDictionaries& icons = pools->Icons();
    std::vector<BuiltInIcon> list;
    const auto add = [&list, &icons](Set set) {
        const auto& more = icons.Icons(set);
        list.insert(list.end(), more.begin(), more.end());
    };
    QString marked;
    Tech* tech = Params().tech;
    if (IsTech()) {
        // Without a technology there is nothing to mark or change, so the tab stays empty.
        if (!tech)
            return;
        switch (currentTechSubType) {
        case TechSubType::HexColour:
            add(Set::HexColour);
            marked = tech->hexType->GetValue().isEmpty() ? QString() : HexImageFor(tech->hexType->GetValue());
            break;
        case TechSubType::TraitIcon:
            add(Set::Tech);
            marked = tech->baseGraphic->value;
            break;
        case TechSubType::OverlayIcon:
            // The empty tile leads the list. It is the one marked when the layer holds no name,
            // and tapping it clears the layer.
            list.push_back(IconDictionaries::EmptyIcon());
            add(Set::Overlay);
            marked = tech->graphicOverlay->value;
            break;
        case TechSubType::Numeral:
            list.push_back(IconDictionaries::EmptyIcon());
            add(Set::Numeral);
            // With no name in techOverlay, the one in graphicOverlay is looked up among the
            // numerals, so a numeral kept in that layer is still marked.
            marked = tech->techOverlay->value.isEmpty() ? tech->graphicOverlay->value : tech->techOverlay->value;
            break;
        }
    } else {
        // These two kinds show the event images ahead of the scenario images; the other kinds show
        // the scenario images alone.
        if (Params().iconType == IconType::CustomWin || Params().iconType == IconType::EventNewsIcon)
            add(Set::Event);
        add(Set::Scenario);
        marked = Params().iconProperty ? Params().iconProperty->value : QString();
    }
    for (const BuiltInIcon& icon : list) {
        UIScenarioEditor_IconHolder* tile = pools->iconHolders.Take(this, itemHolder);
        if (!tile)
            continue;
        const bool isMarked = icon.name == marked;
        tile->Init(icon, isMarked);
        // Remembered so that the next tap can take the mark off this tile without drawing the tab
        // again.
        if (isMarked)
            selectedIcon = tile;
        // The subscription is kept in `tileClicks` until the next reset, and the guarded pointer
        // turns a tap that outlives the window into nothing.
        tileClicks.push_back(tile->onClick.Add([self = QPointer(this)](UIScenarioEditor_IconHolder* tapped) {
            if (self)
                self->ComponentItem_onClick(tapped);
        }));
        tiles.push_back(tile);
    }
}

void UIScenarioEditor_ChooseIcon_Window::ComponentItem_onClick(UIScenarioEditor_IconHolder* tile) {
    if (!tile || closing)
        return;
    if (selectedIcon && selectedIcon != tile)
        selectedIcon->Deselect();
    selectedIcon = tile;
    tile->Select();
    IconProperty* property = Params().iconProperty;
    Tech* tech = Params().tech;
    const QString name = tile->Name();
    // An empty name means "no image". A layer is reset if it has either a name or a picture left,
    // and is not touched when it has neither.
    if (name.isEmpty()) {
        if (property && (!property->value.isEmpty() || !property->texture.isNull()))
            property->Reset();
        if (tech && IsTech()) {
            // Hex colour and trait icon have no layer that can be emptied, so for them this is
            // null and nothing is reset.
            IconProperty* layer = currentTechSubType == TechSubType::Numeral       ? tech->techOverlay
                                  : currentTechSubType == TechSubType::OverlayIcon ? tech->graphicOverlay
                                                                                   : nullptr;
            if (layer && (!layer->value.isEmpty() || !layer->texture.isNull()))
                layer->Reset();
        }
        RefreshPreview();
        return;
    }
    if (!IsTech()) {
        Choose(property, name);
        return;
    }
    if (!tech)
        return;
    switch (currentTechSubType) {
    case TechSubType::HexColour:
        // The reverse of HexImageFor: the image "Hex_Evolved_Vampire" stores the name of VAMP. An
        // image outside the table, or the type already stored, changes nothing.
        for (const auto& [image, type] : HexNameConversions())
            if (image == name && tech->hexType->GetValue() != EnumUtil::GetName(type))
                tech->hexType->SetValue(EnumUtil::GetName(type));
        break;
    case TechSubType::TraitIcon:
        Choose(tech->baseGraphic, name);
        break;
    case TechSubType::OverlayIcon:
        Choose(tech->graphicOverlay, name);
        break;
    case TechSubType::Numeral:
        Choose(tech->techOverlay, name);
        break;
    }
    // The preview does not follow the technology by itself; it shows the new layers only after
    // another Init.
    RefreshPreview();
}

void UIScenarioEditor_ChooseIcon_Window::CreatePreview() {
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    if (!pools || !iconHolder)
        return;
    // The hex is optional: if the pool lends none, the window works on without a preview.
    previewHex = pools->techHexes.Take(this, iconHolder);
    if (!previewHex)
        return;
    previewHex->ShowAsPicture(iconHolder);
    RefreshPreview();
}

void UIScenarioEditor_ChooseIcon_Window::RefreshPreview() {
    if (previewHex)
        previewHex->Init(Params().tech, false, 0);
}

void UIScenarioEditor_ChooseIcon_Window::ClickConfirm() {
    if (closing)
        return;
    // Nothing is written here, because the taps have already stored the choice. The flag is set
    // before closing so that a second press does not close again.
    closing = true;
    CloseSelf();
}

void UIScenarioEditor_ChooseIcon_Window::ClickCancel() {
    if (closing)
        return;
    // The image the property had comes back with its name: the store still holds every picture by name.
    if (IconProperty* property = Params().iconProperty; property && property->value != originalIconName)
        property->SetValue(originalIconName);
    closing = true;
    CloseSelf();
}

void UIScenarioEditor_ChooseIcon_Window::NavigateBack() {
    // A technology opened without an icon property never stops here, so going back closes the
    // window at once.
    if (IconProperty* property = Params().iconProperty; property && property->value != originalIconName)
        return;
    ClickCancel();
}

void UIScenarioEditor_ChooseIcon_Window::ClickClear() {
    Tech* tech = Params().tech;
    if (!CanClear() || !tech)
        return;
    // CanClear has let only the overlay and numeral tabs through, so anything that is not the
    // overlay is the numeral.
    IconProperty* layer = currentTechSubType == TechSubType::OverlayIcon ? tech->graphicOverlay : tech->techOverlay;
    if (!layer->value.isEmpty())
        layer->SetValue(QString());
    // Drawing again works out the marked tile from the names now stored.
    DrawIcons();
    RefreshPreview();
}

QString UIScenarioEditor_ChooseIcon_Window::HelpTag() const {
    switch (Params().iconType) {
    case IconType::Scenario:
        return QStringLiteral("Help_Meta_Scenario_Icon");
    case IconType::CustomWin:
        return QStringLiteral("Help_Meta_End_Message_Icon");
    case IconType::Tech:
        return QStringLiteral("Help_QMR_ChooseIcon_Tech");
    case IconType::EventNewsIcon:
        return QStringLiteral("Help_Events_News_Popup_Icon");
    // An empty tag makes HasHelp false and ClickHelp do nothing.
    default:
        return {};
    }
}

void UIScenarioEditor_ChooseIcon_Window::ClickHelp() {
    const QString tag = HelpTag();
    if (tag.isEmpty())
        return;
    auto params = std::make_shared<TooltipWindowParams>();
    params->message = CLocalisationManager::GetText(tag);
    WindowManager::instance()->OpenWindowOverlay<TooltipWindow>(params);
}

void UIScenarioEditor_ChooseIcon_Window::ClickUpload() {
    HostActivity* host = Quillmere::instance ? Quillmere::instance->currentActivity() : nullptr;
    if (!host || !CanUpload() || closing)
        return;
    // The answer is delivered by object name and method name as text. The compiler checks neither,
    // so renaming OnProcessImage means changing this string too.
    host->SelectImage(QStringLiteral("Choose a scenario icon"), objectName(), QStringLiteral("OnProcessImage"));
}

void UIScenarioEditor_ChooseIcon_Window::OnProcessImage(const QString& fileData) {
    // The answer can arrive after the author has already confirmed or cancelled.
    if (closing)
        return;
    auto params = std::make_shared<UploadImageLoadingWindowParams>();
    // The work waits until the box is on screen. It holds its own copy of the text and a guarded
    // pointer, since this window may be gone by then.
    params->onProcessFunc = [self = QPointer(this), fileData] {
        if (self)
            self->OnCompleteProcessImage(fileData);
    };
    WindowManager::instance()->OpenWindowOverlay<UploadImageLoadingWindow>(params);
}

void UIScenarioEditor_ChooseIcon_Window::OnCompleteProcessImage(const QString& fileData) {
    qCDebug(logWindows).noquote() << "QMR - [IconSelect].DoProcessImage - fileData:" + fileData;
    // All three parts must be present: "640||480||" leaves only two and is dropped.
    if (fileData.split(QStringLiteral("||"), Qt::SkipEmptyParts).size() < 3)
        return;
    // The reported sizes are only the host's guess: the decoder gives the real ones. The path is the whole rest,
    // whatever it holds.
    const qsizetype first = fileData.indexOf(QStringLiteral("||"));
    // In "640||480||/tmp/a||b.png" the separators are found at 3 and 8, so the path starts at 10
    // and keeps its own "||".
    const qsizetype second = fileData.indexOf(QStringLiteral("||"), first + 2);
    const QString path = second < 0 ? QString() : fileData.mid(second + 2);
    const bool exists = !path.isEmpty() && QFileInfo(path).isFile();
    qCDebug(logWindows).noquote() << "QMR --- File.Exists(filePath):" + TrueFalse(exists);
    if (exists) {
        const QString fileName = QFileInfo(path).fileName();
        QString error;
        const auto picture = images::Load(path, &error);
        qCDebug(logWindows).noquote() << "QMR --- tex name:" + fileName;
        if (!picture) {
            qCWarning(logWindows).noquote() << "QMR - e:" + error + ", filename:" + fileName;
            ShowMessage(CLocalisationManager::GetText(QStringLiteral("UI_Image_Not_Readable")));
            // The early return skips the removal at the end, so the host's copy has to be deleted
            // here as well.
            QFile::remove(path);
            // The chooser stays, so that the author can pick another file.
            return;
        } else {
            // The picture is scaled only if the property states both a width and a height above 0;
            // otherwise it is stored at its own size.
            const auto store = [&](IconProperty* property) {
                const QImage scaled = property->width > 0 && property->height > 0
                                          ? images::Resize(*picture, property->width, property->height)
                                          : *picture;
                property->SetTexture(SafeImageName(path), scaled);
            };
            if (!IsTech()) {
                if (Params().iconProperty)
                    store(Params().iconProperty);
            } else if (Tech* tech = Params().tech) {
                // The tab is read now, not when the upload was asked for, so the picture goes to
                // the layer of the tab that is current at this moment.
                if (currentTechSubType == TechSubType::OverlayIcon) {
                    store(tech->graphicOverlay);
                } else if (currentTechSubType == TechSubType::TraitIcon) {
                    qCDebug(logWindows).noquote()
                        << "QMR --- tex dimensions:" + QString::number(tech->baseGraphic->width) + u',' +
                               QString::number(tech->baseGraphic->height);
                    store(tech->baseGraphic);
                }
                if (auto scenario = Quillmere::instance ? Quillmere::instance->CurrentScenario() : nullptr)
                    scenario->SetDirty();
                DrawIcons();
                RefreshPreview();
            }
        }
        // The host answered with a copy made for this answer.
        QFile::remove(path);
    }
    // A technology stays open for its other tabs. Other kinds are done after one picture, but this
    // still runs inside the loading box's work, so closing waits a frame and lets that box close
    // first.
    if (!IsTech())
        routines.Start(DelayedCloseSelfCo());
}

Routine UIScenarioEditor_ChooseIcon_Window::DelayedCloseSelfCo() {
    co_await NextFrame();
    // Checked again because a button may have closed the window during the frame that was waited.
    if (!closing) {
        closing = true;
        CloseSelf();
    }
}

void UIScenarioEditor_ChooseIcon_Window::ShowMessage(const QString& message) {
    auto params = std::make_shared<AccountAlertWindowParams>();
    params->message = message;
    WindowManager::instance()->OpenWindowOverlay<AccountAlertWindow>(params);
}

void UIScenarioEditor_ChooseIcon_Window::FinaliseDestroy() {
    // The host's route goes first, then the borrowed tiles and hex go back to their pools, and the
    // base class finishes last.
    HostMessages::Unregister(objectName());
    ResetIconHolders();
    if (auto* pools = UIScenarioEditor_CacheManager::instance)
        pools->ResetTechHexes(this);
    previewHex = nullptr;
    QuillmereWindow::FinaliseDestroy();
}
