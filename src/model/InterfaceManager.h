#pragma once
#include "model/ModelTypes.h"
#include "model/vocabulary/Enumerations.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <functional>

class CountryView;
class LocalDisease;

// clang-format off
#define QM_HUD_MODE(X) X(None) X(NukeStrike)
QM_DECLARE_ENUM(EHudMode, "EHudMode", QM_HUD_MODE)
// clang-format on

// The main game's view of the model: the map, its countries, bubbles, news and sound. The model names them, but in
// this system each operation is a placeholder that fails as not implemented.

/// An effect that runs out after a time and calls back; its own operations do nothing.
class TimedObject {
public:
    virtual ~TimedObject() = default;
    std::function<void(TimedObject&)> OnTimerFinish;
    float timer = 0;
    CountryView* countryView = nullptr;
    EAbilityType abiltyType = EAbilityType::reanimate;

    void SetTime(float time, const std::function<void(TimedObject&)>& finishCallback);
    virtual void Update() {}
    virtual void CleanUp() {}
};

/// An airport or a sea port on the map.
class PortObject {};

/// The infection drawn over one country.
class InfectionParticleSystem {
public:
    QList<QByteArray> SerializeInfectionTexture();
    void UnserializeInfectionTexture(const QList<QByteArray>& data);
    void UpdateSystem(LocalDisease* local);
    void UpdateSystem(LocalDisease* local, int maxIterations);
};

/// The trails of spreading disease across the map.
class DiseaseTrailParticles {
public:
    static DiseaseTrailParticles* instance();
    QList<QByteArray> SerializeInfectionTexture();
    void UnserializeInfectionTexture(const QList<QByteArray>& data);
};

/// One country of the map.
class CountryView {
public:
    int countryID = -1;
    PortObject* mpAirport = nullptr;
    QList<PortObject*> mpSeaport;

    InfectionParticleSystem* GetInfectionSystem(bool create);
    void AddSpreadWave(Vec3 position, int diseaseID);
    Vec3 GetRandomPositionInsideCountry();
    void NukeStrikeEffect(Vec3 position, bool hit);
};

/// The map and the in-game screens.
class CInterfaceManager {
public:
    Vec3 splineStartPosition;
    CountryView* mpTargetBubbleStart = nullptr;
    Disease* localPlayerDisease = nullptr;
    QList<std::shared_ptr<TimedObject>> aaObjects;

    static CInterfaceManager* instance();
    QHash<QString, int> mCountryMap();
    CountryView* GetCountryView(const QString& id);
    void Cleanup();
    void IntialiseCountryViews();
    QImage GetWorldScreenshot();
    void Initialise();
    void SetupGameHUD(bool isReplay);
    void AddArchiveNews(const QList<std::shared_ptr<NewsItem>>& news);
    void EndGame(bool win, Disease* winner, const QString& unlockedDisease, const QString& unlockedGene);
    void SpawnVehicle(Vehicle* vehicle);
    void SpawnVehicles(const QList<std::shared_ptr<Vehicle>>& vehicles);
    void SpawnBonuses(const QList<std::shared_ptr<BonusIcon>>& bonuses);
    void QueuePopups(const QList<std::shared_ptr<PopupMessage>>& popups);
    void AddNews(const QList<std::shared_ptr<NewsItem>>& news);
    void SpawnForts(const QList<Country*>& countries);
    void DestroyForts(const QList<Country*>& countries);
    void UpdateInterface();
    void PostEventUpdate();
    void ShowAchievement(EAchievement achievement);
    void ClickBonus(BonusIcon* bonus);
    void ForceClickBonus(BonusIcon* bonus);
    void StartHideBonus(BonusIcon* bonus);
    void HideBonus(BonusIcon* bonus);
    void PopBonus(BonusIcon* bonus);
    void SetGrevikDisplay(std::int64_t num, Vec3 pos);
    void DestroyNexus(Country* country);
    void SetNexusFound(Country* country);
};

/// The in-game heads-up display.
class CHUDScreen {
public:
    static inline CHUDScreen* instance = nullptr;
    EHudMode HudInterfaceMode = EHudMode::None;
};

/// The map camera.
class Camera_Zoom {
public:
    static inline Camera_Zoom* instance = nullptr;
    float ZoomFactor = 0;
};

/// Sound effects of the game.
class CSoundManager {
public:
    static inline CSoundManager* instance = nullptr;
    void PlaySFX(const QString& name);
};

/// The game's music, which follows the state of the game.
class DynamicMusic {};
