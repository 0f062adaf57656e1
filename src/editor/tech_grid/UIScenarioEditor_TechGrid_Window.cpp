/*
 * Draws 55 hexagonal tiles and turns taps, drags and side-panel clicks into edits of the
 * scenario's DiseaseLab. Refresh borrows tiles from the cache manager's pool, and ReturnHexes
 * gives them back on the next Refresh or on teardown. An edit has to keep three records in step:
 * the technology's gridPosition, techIdHexes (position to technology) and the technology that each
 * tile holds. currentTechHex is the selected tile and may be empty, so CanEdit also asks for a
 * technology. Changes end in RefreshButtons, whose one signal makes the panel read its properties
 * again.
 */
#include "editor/tech_grid/UIScenarioEditor_TechGrid_Window.h"

#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "document/properties/Game.h"
#include "document/properties/ValueProperties.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/tech_grid/TechHex.h"
#include "platform/QmlType.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/WindowManager.h"

#include <QPointer>
#include <cmath>

QML_TYPE(UIScenarioEditor_TechGrid_Window)

namespace {
using TechType = DiseaseLab::TechType;

// The first tile id of each of the ten columns, which hold six and five tiles in turn: 1 to 6, 7
// to 11, 12 to 17, up to 51 to 55. HexCentre searches it from the end, so the values must stay in
// rising order.
constexpr int columnTops[] = {1, 7, 12, 18, 23, 29, 34, 40, 45, 51};

QString TechTitle(const Tech* tech) {
    return CLocalisationManager::GetText(tech->title->value, true);
}

// The holder is 920 x 624; the grid's own coordinates have their origin near its middle and y pointing up.
constexpr double holderCentreX = 460;
constexpr double holderCentreY = 296;
} // namespace

// Finds the last column whose top id is not above `id`, then counts rows down from there. Tile 14
// is in column 2 (top 12), row 2: x = 176 - 396 = -220 and y = 189 - 204 + 50 = 35, which gives
// (240, 261) in the holder. Even columns sit 50 higher, so that neighbouring columns interlock.
QPointF UIScenarioEditor_TechGrid_Window::HexCentre(int id) {
    int column = 9;
    while (column > 0 && id < columnTops[column])
        --column;
    const int row = id - columnTops[column];
    const double x = 88.0 * column - 396;
    const double y = 189.0 - 102.0 * row + (column % 2 == 0 ? 50 : 0);
    return {holderCentreX + x, holderCentreY - y};
}

bool UIScenarioEditor_TechGrid_Window::IsColumnTop(int id) {
    return std::find(std::begin(columnTops), std::end(columnTops), id) != std::end(columnTops);
}

// A tile ends its column when the next id starts another, as 6 does before 7. The last tile has no
// next column, so it is tested by itself.
bool UIScenarioEditor_TechGrid_Window::IsColumnBottom(int id) {
    return id == hexCount || IsColumnTop(id + 1);
}

// Null when there is no application instance, no open scenario or no disease lab in it; callers
// check for that or have already passed a test that implies a lab.
DiseaseLab* UIScenarioEditor_TechGrid_Window::Lab() const {
    auto* quillmere = Quillmere::instance;
    const auto& scenario = quillmere ? quillmere->CurrentScenario() : nullptr;
    return scenario ? scenario->diseaseLab.get() : nullptr;
}

int UIScenarioEditor_TechGrid_Window::TechCount() const {
    const DiseaseLab* lab = Lab();
    const auto* list = lab ? lab->GetTechs(TechType(Params().techType)) : nullptr;
    return list ? int(list->size()) : 0;
}

// Ids count from 1 and the vector from 0. An id outside the drawn tiles gives null, which also
// covers a grid that is empty or only partly drawn.
TechHex* UIScenarioEditor_TechGrid_Window::Hex(int id) const {
    return id >= 1 && id <= int(techHexItems.size()) ? techHexItems[std::size_t(id - 1)] : nullptr;
}

bool UIScenarioEditor_TechGrid_Window::CanAdd() const {
    return Lab() && TechCount() < hexCount;
}

bool UIScenarioEditor_TechGrid_Window::CanDuplicate() const {
    return CanEdit() && TechCount() < hexCount;
}

bool UIScenarioEditor_TechGrid_Window::CanEdit() const {
    return currentTechHex && currentTechHex->GetTech();
}

bool UIScenarioEditor_TechGrid_Window::CanDeleteAll() const {
    return TechCount() > 0;
}

QString UIScenarioEditor_TechGrid_Window::HelpTag() const {
    return QStringLiteral("Help_QMR_TechGrid_") + Game::GetTechTypePlural(Params().techType);
}

// Lets go of the handlers first, then of the tiles, and then drops the pointers to tiles that now
// belong to the pool again. currentTechHex is left alone, so each caller must clear it after this.
void UIScenarioEditor_TechGrid_Window::ReturnHexes() {
    hexSubscriptions.clear();
    if (auto* cache = UIScenarioEditor_CacheManager::For(this))
        cache->ResetTechHexes(this);
    techHexItems.clear();
    techIdHexes.clear();
    landingHex = nullptr;
    dragSlot = nullptr;
}

void UIScenarioEditor_TechGrid_Window::Refresh() {
    // The tiles are made afresh; the selection carries over by id.
    const int selectedId = currentTechHex ? currentTechHex->Id() : 0;
    // The selected id has to be read before this call, because afterwards the old tile is no
    // longer this window's to ask.
    ReturnHexes();
    currentTechHex = nullptr;
    static const char* const kinds[] = {"Transmission", "Symptom", "Ability"};
    // Keeps the index inside `kinds` whatever number the parameters carry.
    const int kind = std::clamp(Params().techType, 0, 2);
    title = CLocalisationManager::GetText(QStringLiteral("UI_Disease_Data_Menu")) + QStringLiteral(" - ") +
            CLocalisationManager::GetText(QStringLiteral("UI_Enum_Tech_") + QString::fromLatin1(kinds[kind]));
    if (DiseaseLab* lab = Lab())
        if (auto* list = lab->GetTechs(TechType(Params().techType)))
            for (const auto& tech : *list)
                techIdHexes.insert(tech->gridPosition->value, tech.get());
    // Needs techIdHexes filled, since each tile looks up its technology there by id. If two
    // technologies share a position, the later one in the list is the one drawn.
    DrawTechs();
    drawn = true;
    if (!currentTechHex && selectedId > 0)
        if (TechHex* tile = Hex(selectedId)) {
            currentTechHex = tile;
            tile->UpdateSelected(true);
        }
    // Besides the text of the selected tile, this sends the signal that makes the new title
    // visible.
    RefreshCurrentTech();
}

void UIScenarioEditor_TechGrid_Window::DrawTechs() {
    auto* cache = UIScenarioEditor_CacheManager::For(this);
    if (!cache || !itemHolder)
        return;
    // Tiles are added in id order, because Hex finds tile `id` at index id - 1. If the pool has no
    // tile to lend, drawing stops and the remaining ids have none.
    for (int id = 1; id <= hexCount; ++id) {
        TechHex* tile = cache->techHexes.Take(this, itemHolder);
        if (!tile)
            return;
        tile->setZ(0);
        // ShowDragSlot disables the tile it borrows, and both come from the same pool, so a tile
        // meant for touches is enabled explicitly.
        tile->setEnabled(true);
        tile->PlaceCentre(HexCentre(id));
        Tech* tech = techIdHexes.value(id, nullptr);
        const bool selected =
            tech && !drawn && !Params().preselectedTech.isEmpty() && tech->id->value == Params().preselectedTech;
        if (selected)
            currentTechHex = tile;
        tile->Init(tech, selected, id);
        // The handlers capture this window, so their subscriptions are kept here and cleared
        // together with the tiles.
        hexSubscriptions.push_back(tile->onSelect.Add([this](TechHex* t) { TechItem_onSelect(t); }));
        hexSubscriptions.push_back(tile->onDrag.Add([this](TechHex* t, QPointF p) { TechItem_onDrag(t, p); }));
        hexSubscriptions.push_back(tile->onEndDrag.Add([this](TechHex* t, QPointF p) { TechItem_onEndDrag(t, p); }));
        techHexItems.push_back(tile);
    }
}

// Three cases: no selected tile gives no text, a filled tile gives its technology's title, and an
// empty tile gives the localised placeholder in square brackets.
void UIScenarioEditor_TechGrid_Window::RefreshCurrentTech() {
    if (!currentTechHex)
        currentTechText.clear();
    else if (const Tech* tech = currentTechHex->GetTech())
        currentTechText = TechTitle(tech);
    else
        currentTechText = u'[' + CLocalisationManager::GetText(QStringLiteral("MP_Empty_Gene_Description")) + u']';
    RefreshButtons();
}

void UIScenarioEditor_TechGrid_Window::TechItem_onSelect(TechHex* tile) {
    if (currentTechHex && currentTechHex != tile)
        currentTechHex->UpdateSelected(false);
    currentTechHex = tile;
    tile->UpdateSelected(true);
    RefreshCurrentTech();
}

// `position` is the centre the tile would land on. Over its own old place the target becomes null,
// so no tile is marked where a drop would change nothing.
void UIScenarioEditor_TechGrid_Window::TechItem_onDrag(TechHex* tile, QPointF position) {
    ShowDragSlot(tile);
    TechHex* target = GetNearestTechHex(position, tile);
    if (target == tile)
        target = nullptr;
    // Moves arrive in quick succession; the marks are touched only when the target differs from
    // the last one.
    if (target == landingHex)
        return;
    if (landingHex)
        landingHex->SetLanding(false);
    landingHex = target;
    if (landingHex)
        landingHex->SetLanding(true);
}

// The slot is borrowed on the first drag and kept until ReturnHexes. It is not added to
// techHexItems, so it can be neither a drop target nor a result of Hex.
void UIScenarioEditor_TechGrid_Window::ShowDragSlot(const TechHex* tile) {
    if (!dragSlot) {
        auto* cache = UIScenarioEditor_CacheManager::For(this);
        dragSlot = cache && itemHolder ? cache->techHexes.Take(this, itemHolder) : nullptr;
        if (!dragSlot)
            return;
        dragSlot->setEnabled(false);
    }
    // Later moves of the same drag end here. A drop hides the slot, so the next drag places it
    // again, even when it is the same tile.
    if (dragSlot->isVisible() && dragSlot->Id() == tile->Id())
        return;
    dragSlot->setZ(0);
    dragSlot->PlaceCentre(tile->OrigPosition());
    dragSlot->Init(nullptr, false, tile->Id());
}

// Tiles keep their ids and only technologies change places. Dropping tile 14 on a filled tile 20
// writes 20 to the moved technology and 14 to the other; on an empty tile 20, tile 14 becomes
// empty. The slot and the landing mark are cleared before the early return, so they also go when
// nothing is edited.
void UIScenarioEditor_TechGrid_Window::TechItem_onEndDrag(TechHex* tile, QPointF position) {
    if (dragSlot)
        dragSlot->setVisible(false);
    if (landingHex)
        landingHex->SetLanding(false);
    landingHex = nullptr;
    TechHex* target = GetNearestTechHex(position, tile);
    // Read before any UpdateTech call, since the tile's own technology is replaced further down.
    Tech* moved = tile->GetTech();
    // A drop back on its own tile is no edit: nothing is written and the scenario stays clean.
    if (!target || target == tile || !moved)
        return;
    techIdHexes.remove(tile->Id());
    if (Tech* other = target->GetTech()) {
        other->gridPosition->SetValue(tile->Id());
        moved->gridPosition->SetValue(target->Id());
        target->UpdateTech(moved);
        techIdHexes.insert(target->Id(), moved);
        tile->UpdateTech(other);
        techIdHexes.insert(tile->Id(), other);
    } else {
        moved->gridPosition->SetValue(target->Id());
        target->UpdateTech(moved);
        techIdHexes.insert(target->Id(), moved);
        tile->UpdateTech(nullptr);
    }
    target->UpdateSelected(true);
    tile->UpdateSelected(false);
    currentTechHex = target;
    RefreshButtons();
}

// Despite its name, `ignore` still takes part, measured at the place where its drag began. Its
// present centre follows the finger and would otherwise win every time. There is no limit at the
// grid's edge, so a drop outside goes to the closest tile; on a tie the lower id is kept.
TechHex* UIScenarioEditor_TechGrid_Window::GetNearestTechHex(QPointF p, TechHex* ignore) const {
    double best = 100000;
    TechHex* nearest = nullptr;
    for (TechHex* tile : techHexItems) {
        const QPointF at = tile == ignore ? tile->OrigPosition() : tile->Centre();
        const double distance = std::hypot(at.x() - p.x(), at.y() - p.y());
        if (distance < best) {
            best = distance;
            nearest = tile;
        }
    }
    return nearest;
}

TechHex* UIScenarioEditor_TechGrid_Window::FindNearestEmptyHex(const TechHex* tile) const {
    if (!tile)
        return nullptr;
    // Tile 14 tries 13, 19, 20, 15, 9 and 8 in that order. The steps of one are skipped at a
    // column's end, where the id would jump to another column: 11 is not above 12.
    for (int offset : {-1, 5, 6, 1, -5, -6}) {
        if ((offset == -1 && IsColumnTop(tile->Id())) || (offset == 1 && IsColumnBottom(tile->Id())))
            continue;
        const int candidate = tile->Id() + offset;
        if (candidate >= 1 && candidate <= hexCount && !techIdHexes.contains(candidate))
            return Hex(candidate);
    }
    return nullptr;
}

void UIScenarioEditor_TechGrid_Window::AddNewTech(Tech* tech) {
    DiseaseLab* lab = Lab();
    if (!tech || !lab)
        return;
    const auto kind = TechType(Params().techType);
    // A selected empty tile takes the technology; otherwise the lab picks the position. If no
    // drawn tile has that position, the selection stays as it is and only the buttons are
    // refreshed.
    const int position =
        currentTechHex && !currentTechHex->GetTech() ? currentTechHex->Id() : lab->GetNextAvailableGridPosition(kind);
    tech->gridPosition->SetValue(position);
    techIdHexes.insert(position, tech);
    tech->gridType->SetValue(DiseaseLab::GridTypeWord(kind));
    if (TechHex* tile = Hex(position)) {
        tile->UpdateTech(tech);
        TechItem_onSelect(tile);
    } else {
        RefreshButtons();
    }
}

void UIScenarioEditor_TechGrid_Window::ClickAddNewTech() {
    if (!CanAdd())
        return;
    AddNewTech(Lab()->CreateNewTech(TechType(Params().techType)));
}

void UIScenarioEditor_TechGrid_Window::ClickImportTech() {
    if (!CanAdd())
        return;
    auto params = std::make_shared<UIScenarioEditor_TechSelection_WindowParams>();
    // The window may be gone or the grid full by the time a technology is chosen, so both are
    // tested again here.
    params->onSelect = [self = QPointer(this)](Tech* chosen) {
        if (!self || !chosen || !self->CanAdd())
            return;
        self->AddNewTech(self->Lab()->CloneExistingTech(TechType(self->Params().techType), *chosen));
    };
    Stack("UIScenarioEditor_TechSelection_Window", params);
}

void UIScenarioEditor_TechGrid_Window::ClickDuplicateTech() {
    if (!CanDuplicate())
        return;
    DiseaseLab* lab = Lab();
    const auto kind = TechType(Params().techType);
    // The tile is settled before the copy is made, so that giving up leaves the lab without a
    // clone. A free tile close in id order is preferred, then the lab's next available position.
    TechHex* target = FindNearestEmptyHex(currentTechHex);
    if (!target)
        target = Hex(lab->GetNextAvailableGridPosition(kind));
    if (!target)
        return;
    Tech* copy = lab->CloneExistingTech(kind, *currentTechHex->GetTech());
    copy->gridPosition->SetValue(target->Id());
    techIdHexes.insert(target->Id(), copy);
    target->UpdateTech(copy);
    TechItem_onSelect(target);
}

void UIScenarioEditor_TechGrid_Window::ClickDeleteTech() {
    if (!CanEdit())
        return;
    const Tech* doomed = currentTechHex->GetTech();
    auto params = std::make_shared<AlertWindowParams>();
    params->message = CLocalisationManager::GetText(QStringLiteral("UI_Trait_Delete"));
    params->message.replace(QStringLiteral("%s"), TechTitle(doomed));
    params->destructive = true;
    params->yesFunc = [self = QPointer(this), doomed] {
        // The question stays open for a while. The answer counts only if the selected tile still
        // holds the same technology, and this compares pointers before `doomed` is read.
        if (!self || !self->currentTechHex || self->currentTechHex->GetTech() != doomed)
            return;
        // The preselected technology goes with it, so a later redraw cannot select a stale tile.
        if (self->Params().preselectedTech == doomed->id->value)
            self->MutableParams().preselectedTech.clear();
        // The id was compared above because `doomed` is not to be read once the lab has deleted
        // it.
        self->Lab()->DeleteTech(TechType(self->Params().techType), doomed);
        TechHex* tile = self->currentTechHex;
        self->techIdHexes.remove(tile->Id());
        tile->UpdateTech(nullptr);
        tile->UpdateSelected(false);
        // Unlike ClearTechs, this leaves no tile selected, so the next add goes where the lab
        // chooses.
        self->currentTechHex = nullptr;
        self->RefreshCurrentTech();
    };
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}

void UIScenarioEditor_TechGrid_Window::ClickDeleteAllTechs() {
    if (!CanDeleteAll())
        return;
    Confirm(QStringLiteral("UI_Trait_Delete_All"), [self = QPointer(this)] {
        if (!self || !self->Lab())
            return;
        self->MutableParams().preselectedTech.clear();
        self->Lab()->DeleteAllTechs(TechType(self->Params().techType));
        self->ClearTechs();
    });
}

void UIScenarioEditor_TechGrid_Window::ClickResetAllTechs() {
    if (!Lab())
        return;
    Confirm(QStringLiteral("UI_Trait_Reset_All"), [self = QPointer(this)] {
        if (!self || !self->Lab())
            return;
        self->MutableParams().preselectedTech.clear();
        self->Lab()->ResetAllTechs(TechType(self->Params().techType));
        // The lab may hold technologies after a reset, so the tiles are filled again rather than
        // just cleared.
        self->UpdateAllTechs();
    });
}

void UIScenarioEditor_TechGrid_Window::ClearTechs() {
    for (TechHex* tile : techHexItems) {
        tile->UpdateTech(nullptr);
        tile->UpdateSelected(false);
    }
    techIdHexes.clear();
    // The selected tile stays current, now empty, so the next add lands on it.
    if (currentTechHex)
        currentTechHex->UpdateSelected(true);
    RefreshCurrentTech();
}

// Reuses the tiles already on screen, with their subscriptions, where Refresh would borrow new
// ones. Clearing first empties the tiles whose positions are no longer used. The second
// RefreshCurrentTech is needed because ClearTechs set the text while the selected tile was still
// empty.
void UIScenarioEditor_TechGrid_Window::UpdateAllTechs() {
    ClearTechs();
    if (DiseaseLab* lab = Lab())
        if (auto* list = lab->GetTechs(TechType(Params().techType)))
            for (const auto& tech : *list) {
                techIdHexes.insert(tech->gridPosition->value, tech.get());
                if (TechHex* tile = Hex(tech->gridPosition->value))
                    tile->UpdateTech(tech.get());
            }
    RefreshCurrentTech();
}

void UIScenarioEditor_TechGrid_Window::ClickEdit() {
    if (!CanEdit())
        return;
    auto params = std::make_shared<UIScenarioEditor_TechCore_WindowParams>();
    params->techType = Params().techType;
    // The editing screen receives the technology's index in its list, not a pointer to it.
    params->techIndex = Lab()->GetTechIndex(TechType(Params().techType), currentTechHex->GetTech());
    params->isGrid = true;
    OpenScreen("UIScenarioEditor_TechCore_Window", params, 1);
}

void UIScenarioEditor_TechGrid_Window::ClickBack() {
    OpenScreen("UIScenarioEditor_DiseaseLab_Window", {}, -1);
}

// Gives the tiles back before the base class finishes its own teardown, and clears the selection
// that ReturnHexes leaves.
void UIScenarioEditor_TechGrid_Window::FinaliseDestroy() {
    ReturnHexes();
    currentTechHex = nullptr;
    EditorScreen::FinaliseDestroy();
}
