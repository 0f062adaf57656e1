#pragma once
#include "model/ModelTypes.h"

#include <QImage>
#include <map>

class ScenarioInformation;

/// An entry of a disease's history: a technology evolved or de-evolved, or an active ability used.
class History {
public:
    virtual ~History() = default;
    int turn = 0;
    int sort = 0;
    Disease* disease = nullptr;

protected:
    History(int turn, int sort, Disease* disease);
};

class TechHistory : public History {
public:
    /// Without a disease, the local player's is recorded.
    TechHistory(QString id, bool evolved, int turn, int sort, Disease* disease);
    QString id;
    bool evolved = false;
};

class AbilityHistory : public History {
public:
    AbilityHistory(EAbilityType ability, int turn, int sort, Disease* disease);
    EAbilityType ability;
};

/// A news line for the ticker, about one or more diseases and countries.
struct NewsItem {
    std::shared_ptr<ParameterisedString> news;
    QList<Disease*> disease;
    QList<Country*> country;
    int turn = 0;
    int priority = 0;

    NewsItem() = default;
    NewsItem(std::shared_ptr<ParameterisedString> n, Disease* d, Country* c, int p)
        : news(std::move(n)), disease{d}, country{c}, priority(p) {}
    NewsItem(std::shared_ptr<ParameterisedString> n, QList<Disease*> d, QList<Country*> c, int p)
        : news(std::move(n)), disease(std::move(d)), country(std::move(c)), priority(p) {}
};

/// A popup queued for the player.
class PopupMessage {
public:
    using PopupType = ::PopupType;
    PopupMessage(QString icon, std::shared_ptr<ParameterisedString> title, QString date,
                 std::shared_ptr<ParameterisedString> message, Disease* disease, Country* country, PopupType type);
    PopupMessage(QString icon, std::shared_ptr<ParameterisedString> title, QString date,
                 std::shared_ptr<ParameterisedString> message, QList<Disease*> diseases, QList<Country*> countries,
                 PopupType type);

    QString icon;
    QString date;
    QList<Disease*> diseases;
    QList<Country*> countries;
    PopupType popupType = PopupType::Default;
    std::shared_ptr<ParameterisedString> title;
    std::shared_ptr<ParameterisedString> message;

    Disease* disease() const { return diseases.isEmpty() ? nullptr : diseases.first(); }
    Country* country() const { return countries.isEmpty() ? nullptr : countries.first(); }
};

/// The definition of an active ability, with its base price.
struct ActiveAbility {
    QString aaTitle, aaDescription;
    int aaCost = 0;
    QString aaGraphic, aaGraphicPc, aaDescriptionPc, aaNormalPc, aaHoverPc, aaClickedPc, aaDisabledPc, aaKeyPc;
};

/// A bubble of one disease in one country. Ids come from a process-wide counter.
class BonusIcon {
public:
    using EBonusIconType = ::EBonusIconType;
    BonusIcon();
    BonusIcon(Disease* disease, Country* country, EBonusIconType type);

    static int GetCounter();
    static void ResetCounter(int to);
    QString ToString() const;

    float showStart = 0;
    int id = 0;
    Vec3 position, spawnPosition;
    Disease* disease = nullptr;
    Country* country = nullptr;
    EBonusIconType type = EBonusIconType::DNA;
    float delay = 0;
    bool disableAutoHide = false;
    int bornTurn = 0;
    float showTime = 0;
};

/// The main game's scenario as loaded texts.
struct Scenario {
    QString filename, gamestartData, countryData, routeData, actionsData, actionsDataZombie, actionsDataTolvan,
        actionsDataFendor, eventData, diseaseData, aaData;
    bool fromResources = false;
    bool isOfficial = false;
    std::shared_ptr<ScenarioInformation> scenarioInformation;
    std::map<QString, std::shared_ptr<const QImage>> customIcons;
    std::map<QString, QString> localisationText;
    int iconsLoading = 0; // custom icons still being read
};

/// The statistics of one disease at one turn.
struct GameStats {
    GameStats() = default;
    explicit GameStats(const Disease& disease);
    int turn = 0, infectiousness = 0, severity = 0, lethality = 0, totalDNAEarned = 0, dnaPointsSpent = 0;
    std::uint64_t totalHealthy = 0, totalInfected = 0, totalDead = 0, totalZombie = 0, apeTotalHealthy = 0,
                  apeTotalInfected = 0, apeTotalDead = 0;
    float cureProgress = 0, cureRequirements = 0;
    int geneticDomination = 0;
};

/// A vampire unit. Destroyed vampires wait in a pool and come back, reset, from Create.
class Vampire {
public:
    static std::shared_ptr<Vampire> Create();
    void Destroy();
    static int GetCounter();
    static void ResetCounter(int to);
    static inline QList<std::shared_ptr<Vampire>> recycle;

    int id = 0;
    Disease* actingDisease = nullptr;
    float vampireHealth = 10;
    float vampireHealthMax = 100;
    std::optional<Vec3> currentPosition;
    Country* currentCountry = nullptr;

private:
    std::weak_ptr<Vampire> self;
};
