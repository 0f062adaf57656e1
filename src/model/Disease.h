#pragma once
#include "model/MemberMacros.h"
#include "model/ModelObject.h"
#include "model/Records.h"
#include "model/vocabulary/DiseaseMembers.h"

#include <array>

/// The abstract model of one disease in a game: its statistics and modifiers, technologies and genes, cheats,
/// abilities, vampires and its state in every country. Variants store the abstract properties.
class Disease : public ModelObject {
public:
    using EDiseaseType = ::EDiseaseType;
    using ECheatType = ::ECheatType;
    using EDefeatType = ::EDefeatType;

    ~Disease() override;
    const ClassInfo& Class() const override;
    QString ToString() const override;

    QM_DECLARE_FIELDS(QM_DISEASE_FIELDS)
    QM_DECLARE_PROPERTIES(QM_DISEASE_PROPERTIES)

    // Scripted functions that events may call by name; the base only reports that it has none.
    virtual void CreateInitialVampire(Country* c);
    virtual void SetVampireNexus(Country* c);
    virtual void CreatePurityVampire(Country* c);
    virtual void ChooseVampireNarrativePath();
    virtual void CreateUlvrethVampire(Country* c);
    virtual void KorrithNuke(Country* c);
    virtual void CustomForceQellSpawn(Country* c);
    virtual void CustomCreateVampire(Country* c);
    virtual void CustomHealVampires(Country* c, float f);
    virtual void CustomHealVampires(float f);

    virtual void Initialise() = 0;
    virtual void GameUpdate() = 0;
    virtual int GetScore(bool won, bool scenario) = 0;
    /// Creates this disease's state in the country and registers it (AdoptLocalDisease).
    virtual LocalDisease* CreateLocalDisease(Country* country) = 0;
    virtual int GetEvolveCost(const Technology& technology) = 0;
    virtual int GetDeEvolveCost(const Technology& technology) = 0;
    virtual void OnBonusIconClicked(BonusIcon& bonusIcon) = 0;

    virtual float GetActiveAbilityCost(const ActiveAbility& ability, EAbilityType abilityType);
    virtual void RecordActiveAbilityUse(EAbilityType type);
    virtual int GetActiveAbilityUse(EAbilityType type);

    virtual bool CanMutate(const QString& tech);
    virtual void EvolveTech(Technology& tech, bool free);
    virtual void ApplyEvolveTech(Technology& tech, bool free);
    virtual void DeEvolveTech(Technology& tech, bool free);
    virtual void ApplyDeEvolveTech(Technology& tech, bool free);
    virtual void SetNexus(Country* country);
    virtual void ApplyGene(std::shared_ptr<Gene> gene);

    void RecalculatePaths() { pathFinderStatus += 1; }
    float GetAACostMultiplier(EAbilityType type) const;
    void SetAACostMultiplier(EAbilityType type, float multiplier);

    static int GetCheatFlag(ECheatType type);
    static int GetCheatFlags(const QList<ECheatType>* types);
    void AddCheat(ECheatType type);
    void SetCheats(const QList<ECheatType>& types);
    void SetCheatFlags(int flags);
    QList<ECheatType> GetCheats() const;
    void ClearCheats();
    bool HasCheat(ECheatType type) const;

    bool IsAbilityActive(const QString& name) const { return activeAbilities.contains(name); }
    void SetAbilityActive(const QString& name) { activeAbilities.insert(name); }
    bool IsTechEvolved(const QString& id) const { return techEvolved.contains(id); }
    const InsertionSet<QString>& EvolvedTechnologies() const { return techEvolved; }
    bool IsTechEvolved(const Technology& tech) const;
    Technology* GetTechnology(const QString& id) const;
    bool CanDeEvolve(const Technology& tech) const;
    bool CanEvolve(const Technology& tech) const;
    Technology* EvolveRandomTech(ETechType type);
    Technology* EvolveRandomTech(const QStringList* list);
    Technology* DeEvolveRandomTech(const QStringList* list);
    Technology* SelectRandomTech(const QStringList* list) const;
    void SpendEvoPoints(int cost, bool isFree);
    void ApplyGenes(const QList<std::shared_ptr<Gene>>& genes);

    /// The disease's state in the country, created through CreateLocalDisease when missing; none for no country.
    LocalDisease* GetLocalDisease(Country* country);
    /// Takes ownership of a new local state and lists it in countryData and localDiseases.
    LocalDisease* AdoptLocalDisease(std::unique_ptr<LocalDisease> local);
    Country* GetInfectedCountry(const Country* exclude) const;
    void FindSuperCureCountry();
    void SetSuperCureCountry(Country* country);

    QList<Country*> GetTopCureContributors();
    QList<Country*> GetCureContributors();
    std::int64_t GetCurrentTotalZombie();
    std::int64_t GetCurrentTotalInfected();
    std::int64_t GetCurrentTotalControlledInfected();
    std::int64_t GetCurrentTotalUncontrolledInfected();
    std::int64_t GetCurrentTotalKilled();
    std::int64_t GetCurrentTotalDeadApes();
    std::int64_t GetCurrentTotalInfectedApes();

    void OnBonusIconHidden(BonusIcon& icon);
    bool CanSteal(const BonusIcon&) const { return false; }
    void StealBonusIcon(BonusIcon& icon);

    Country* GetSuitableApeLabCountry();
    Country* GetSuitableApeColonyCountry();
    Country* GetSuitableVampireResearchLabCountry();

    QList<std::shared_ptr<Vampire>> GetVampires(const Country* c) const;
    std::shared_ptr<Vampire> GetVampire(int id) const;
    std::shared_ptr<Vampire> GetClosestVampire(const Country* c, Vec3 hit) const;
    float GetMaxVampireFlightDistance() const;

    /// The public methods that an event outcome may call by name: a method not marked for events is refused.
    struct EventFunction {
        const char* name;
        bool marked;
        int parameters; // the event's country is passed when this is 1
        void (*call)(Disease&, Country*);
    };
    static std::span<const EventFunction> EventFunctions();

protected:
    Disease();

    /// The extra cost of evolving in the technology's grid.
    int GridExtraCost(const Technology& tech) const;
    /// What de-evolving costs: the grid's de-evolve cost, scaled by the technology's multiplier where it has one,
    /// and never less than the refund of evolving it again.
    int ScaledDeEvolveCost(const Technology& tech);

    InsertionSet<QString> activeAbilities;
    QList<std::shared_ptr<History>> history;
    InsertionSet<QString> techEvolved;
    QList<Country*> apeLabCountries;
    QList<Country*> apeColonyCountries;

private:
    void ApplyTechChanges(const Technology& tech, bool evolve);
    void CalculateTotals();
    void SortLocalDiseasesByCure();

    QM_DECLARE_STORAGE(QM_DISEASE_PROPERTIES)
    std::vector<std::unique_ptr<LocalDisease>> ownedLocals;
    static constexpr int TOP_CURE_COUNTRY_COUNT = 3;
    std::array<Country*, TOP_CURE_COUNTRY_COUNT> topCureContributors{};
    int lastTopCureTurn = -1;
    int totalCalculatedTurn = -1;
    std::int64_t _totalZombieCurrent = 0, _totalInfectedCurrent = 0, _totalKilledCurrent = 0,
                 _totalControlledInfectedCurrent = 0, _totalUncontrolledInfectedCurrent = 0,
                 _totalInfectedApeCurrent = 0, _totalDeadApeCurrent = 0;
};
