#pragma once
#include "model/ModelTypes.h"

class GemEffect;

// clang-format off
#define QM_GEM_ABILITY_FIELDS(FIELD)                                                                                   \
    FIELD(name, QString, {}) FIELD(icon, QString, {}) FIELD(description, QString, {}) FIELD(cost, int, 0)              \
    FIELD(duration, int, 0) FIELD(cooldown, int, 0) FIELD(move, int, 0) FIELD(infectivity, QString, {})                \
    FIELD(lethality, QString, {}) FIELD(severity, QString, {}) FIELD(localConditionMultiplierMin, float, 0)            \
    FIELD(localConditionMultiplierMax, float, 0) FIELD(providesVisibility, bool, false) FIELD(smashGems, bool, false)
// clang-format on

/// A gem of the versus game: what it costs and what it does to a country while it lasts.
struct GemAbility {
#define QM_GEM_FIELD(name, T, init) T name = init;
    QM_GEM_ABILITY_FIELDS(QM_GEM_FIELD)
#undef QM_GEM_FIELD
};

/// A country that gems can work on; the versus variant's country is one.
class GemCountry {
public:
    virtual ~GemCountry() = default;
    virtual void AddGem(GemEffect* gem) = 0;
    virtual void RemoveGem(GemEffect* gem) = 0;
};

/// A gem working on a country. Ids come from a process-wide counter.
class GemEffect {
public:
    GemEffect();
    /// Nothing, with the reason logged, for a country that gems cannot work on.
    static std::unique_ptr<GemEffect> Create(Disease* d, Country* c, const GemAbility& ga);
    ~GemEffect();
    static int GetCounter();
    static void ResetCounter(int to);
    void SetCountry(Country* c, int pause);
    void Destroy() {
        lifeTime = 0;
        wasDestroyed = true;
    }
    QString ToString() const;
    /// A modifier text: '*' or '+' and a number give it, '-' its negation, '/' its inverse; 1 for anything else.
    static float ReadModifier(const QString& text);

    int id = 0;
    Disease* disease = nullptr;
    Country* country = nullptr;
    int lifeTime = 0, pauseTime = 0;
    bool wasDestroyed = false;
    QString abilityName;
    std::optional<Vec3> position;
    float infectivityModifer = 0;
    bool isInfectityAMultiplyer = false;
    float lethalityModifer = 0;
    bool isLethalityAMultiplyer = false;
    float severityModifer = 0;
    bool isSeverityAMultiplyer = false;
    float localConditionMultiplierMin = 0, localConditionMultiplierMax = 0;
    bool providesVisibility = false, smashGems = false;
    int cost = 0;
};
