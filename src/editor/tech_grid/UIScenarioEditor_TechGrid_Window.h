#pragma once
#include "editor/EditorParams.h"
#include "editor/home/EditorScreen.h"
#include "platform/Multicast.h"
#include "platform/QmlType.h"

#include <QMap>
#include <QPointF>
#include <vector>

class DiseaseLab;
class Tech;
class TechHex;

/// The technologies of one kind laid out on 55 hexagonal tiles: a tap selects a tile, a drag moves a technology to
/// another tile or swaps the two, and the side panel adds, imports, duplicates, deletes, resets and edits.
class UIScenarioEditor_TechGrid_Window : public TypedWindow<UIScenarioEditor_TechGrid_WindowParams, EditorScreen> {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, itemHolder)
    Q_PROPERTY(QString title READ Title NOTIFY stateChanged)
    Q_PROPERTY(QString currentTech READ CurrentTech NOTIFY stateChanged)
    Q_PROPERTY(bool canAdd READ CanAdd NOTIFY stateChanged)
    Q_PROPERTY(bool canDuplicate READ CanDuplicate NOTIFY stateChanged)
    Q_PROPERTY(bool canEdit READ CanEdit NOTIFY stateChanged)
    Q_PROPERTY(bool canDeleteAll READ CanDeleteAll NOTIFY stateChanged)

public:
    static constexpr int hexCount = 55;

    Q_INVOKABLE void ClickImportTech();
    Q_INVOKABLE void ClickAddNewTech();
    Q_INVOKABLE void ClickDuplicateTech();
    Q_INVOKABLE void ClickDeleteTech();
    Q_INVOKABLE void ClickDeleteAllTechs();
    Q_INVOKABLE void ClickResetAllTechs();
    Q_INVOKABLE void ClickEdit();
    Q_INVOKABLE void ClickBack();
    void NavigateBack() override { ClickBack(); }
    void Refresh() override;

    /// The centre of tile `id` in the holder's coordinates.
    static QPointF HexCentre(int id);
    static bool IsColumnTop(int id);
    static bool IsColumnBottom(int id);

    QString Title() const { return title; }
    QString CurrentTech() const { return currentTechText; }
    bool CanAdd() const;
    bool CanDuplicate() const;
    bool CanEdit() const;
    bool CanDeleteAll() const;
    TechHex* Hex(int id) const;
    TechHex* CurrentHex() const { return currentTechHex; }

Q_SIGNALS:
    void stateChanged();

protected:
    QString HelpTag() const override;
    void FillFromParams() override { Refresh(); }
    void FinaliseDestroy() override;

private:
    void DrawTechs();
    void ClearTechs();
    void UpdateAllTechs();
    void AddNewTech(Tech* tech);
    TechHex* GetNearestTechHex(QPointF position, TechHex* ignore) const;
    TechHex* FindNearestEmptyHex(const TechHex* tile) const;
    void RefreshCurrentTech();
    void RefreshButtons() { Q_EMIT stateChanged(); }
    void TechItem_onSelect(TechHex* tile);
    void TechItem_onDrag(TechHex* tile, QPointF position);
    /// Shows an empty tile with the dragged tile's number where that tile was, until the drop.
    void ShowDragSlot(const TechHex* tile);
    void TechItem_onEndDrag(TechHex* tile, QPointF position);
    void ReturnHexes();
    DiseaseLab* Lab() const;
    int TechCount() const;

    std::vector<TechHex*> techHexItems;
    QMap<int, Tech*> techIdHexes;
    TechHex* currentTechHex = nullptr;
    // The preselected technology is chosen on the first drawing only; later ones keep the author's choice.
    bool drawn = false;
    TechHex* landingHex = nullptr;
    TechHex* dragSlot = nullptr; // a spare tile of the pool, lent with the others
    std::vector<Subscription> hexSubscriptions;
    QString title;
    QString currentTechText;
};
