#include "model/Disease.h"
#include "model/Gene.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/ModelValueConvert.h"
#include "model/Technology.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {
#define QM_ACCESS_CLASS Disease
QM_REGISTER_ACCESS(QM_DISEASE_FIELDS, QM_DISEASE_PROPERTIES, members::Disease())
#undef QM_ACCESS_CLASS

int Bit(ECheatType type) {
    const int shift = (((int(type) - 1) % 32) + 32) % 32;
    return int(1u << shift);
}

// Picks a candidate by weight: the walk subtracts weights until the draw is used up.
template <typename T>
T WeightedChoice(const QList<T>& candidates, const QList<float>& weights) {
    float total = 0;
    for (float w : weights)
        total += w;
    float r = ModelUtils::FloatRand(0, total);
    qsizetype index = -1;
    while (r > 0 && index + 1 < candidates.size()) {
        index += 1;
        r -= weights[index];
    }
    return candidates[std::max<qsizetype>(index, 0)];
}
} // namespace

Disease::Disease() {
    (void)registered;
}

Disease::~Disease() = default;

const ClassInfo& Disease::Class() const {
    return members::Disease();
}

QString Disease::ToString() const {
    return QStringLiteral("Disease(%1)").arg(name.isNull() ? QStringLiteral("null") : name);
}

QString Disease::diseaseName() const {
    return name;
}

void Disease::diseaseName(QString value) {
    name = std::move(value);
}

bool Disease::zdayOrDone() const {
    return zday() || zdayDone();
}

float Disease::CustomHealGlobalVampires() const {
    return 0;
}

void Disease::CustomHealGlobalVampires(float value) {
    CustomHealVampires(value);
}

int Disease::CureDaysRemaining() const {
    const float thisTurn = globalCureResearchThisTurn();
    const float rate = thisTurn - thisTurn * researchInefficiencyMultiplier();
    if (!(rate > 0))
        return -1;
    const float q = (cureRequirements() - globalCureResearch()) / rate;
    const float days = std::floor(q);
    if (std::isinf(days) && days > 0)
        return 0;
    return std::clamp(ModelUtils::TruncToInt(days), 0, 100000);
}

void Disease::evolveTech(ETechType value) {
    EvolveRandomTech(value);
}

bool Disease::canDevolveAnyTech() const {
    for (const auto& id : techEvolved)
        if (const Technology* tech = GetTechnology(id); tech && CanDeEvolve(*tech))
            return true;
    return false;
}

void Disease::CreateInitialVampire(Country*) {
    qCCritical(logModel) << "CreateInitialVampire not supported.";
}
void Disease::SetVampireNexus(Country*) {
    qCCritical(logModel) << "SetVampireNexus not supported.";
}
void Disease::CreatePurityVampire(Country*) {
    qCCritical(logModel) << "CreatePurityVampire not supported.";
}
void Disease::ChooseVampireNarrativePath() {
    qCCritical(logModel) << "ChooseVampireNarrativePath not supported.";
}
void Disease::CreateUlvrethVampire(Country*) {
    qCCritical(logModel) << "CreateUlvrethVampire not supported.";
}
void Disease::KorrithNuke(Country*) {
    qCCritical(logModel) << "KorrithNuke not supported.";
}
void Disease::CustomForceQellSpawn(Country*) {
    qCCritical(logModel) << "CustomForceQellSpawn not supported.";
}
void Disease::CustomCreateVampire(Country*) {
    qCCritical(logModel) << "CustomCreateVampire not supported.";
}
void Disease::CustomHealVampires(Country*, float) {
    qCCritical(logModel) << "CustomHealVampire not supported.";
}
void Disease::CustomHealVampires(float) {
    qCCritical(logModel) << "CustomHealGlobalVampires not supported.";
}

std::span<const Disease::EventFunction> Disease::EventFunctions() {
    static const EventFunction functions[] = {
        {"RecalculatePaths", true, 0, [](Disease& d, Country*) { d.RecalculatePaths(); }},
        {"CreateInitialVampire", true, 1, [](Disease& d, Country* c) { d.CreateInitialVampire(c); }},
        {"SetVampireNexus", true, 1, [](Disease& d, Country* c) { d.SetVampireNexus(c); }},
        {"CreatePurityVampire", true, 1, [](Disease& d, Country* c) { d.CreatePurityVampire(c); }},
        {"ChooseVampireNarrativePath", true, 0, [](Disease& d, Country*) { d.ChooseVampireNarrativePath(); }},
        {"CreateUlvrethVampire", true, 1, [](Disease& d, Country* c) { d.CreateUlvrethVampire(c); }},
        {"KorrithNuke", true, 1, [](Disease& d, Country* c) { d.KorrithNuke(c); }},
        {"CustomForceQellSpawn", true, 1, [](Disease& d, Country* c) { d.CustomForceQellSpawn(c); }},
        {"CustomCreateVampire", true, 1, [](Disease& d, Country* c) { d.CustomCreateVampire(c); }},
        // The name has two forms and an event names no amount: it calls the form with a country, with the event's
        // country and an amount of 0.
        {"CustomHealVampires", true, 1, [](Disease& d, Country* c) { d.CustomHealVampires(c, 0.0f); }},
        // Public methods without the mark: found, and refused.
        {"Initialise", false, 0, nullptr},
        {"GameUpdate", false, 0, nullptr},
        {"ClearCheats", false, 0, nullptr},
        {"FindSuperCureCountry", false, 0, nullptr},
        {"SetNexus", false, 1, nullptr},
        {"SetSuperCureCountry", false, 1, nullptr},
        {"GetLocalDisease", false, 1, nullptr},
        {"GetInfectedCountry", false, 1, nullptr},
        {"GetVampires", false, 1, nullptr},
        {"GetTopCureContributors", false, 0, nullptr},
        {"GetCureContributors", false, 0, nullptr},
        {"GetSuitableApeLabCountry", false, 0, nullptr},
        {"GetSuitableApeColonyCountry", false, 0, nullptr},
        {"GetSuitableVampireResearchLabCountry", false, 0, nullptr},
        {"GetCurrentTotalZombie", false, 0, nullptr},
        {"GetCurrentTotalInfected", false, 0, nullptr},
        {"GetCurrentTotalKilled", false, 0, nullptr},
        {"GetMaxVampireFlightDistance", false, 0, nullptr},
        {"EvolveRandomTech", false, 1, nullptr},
        {"DeEvolveRandomTech", false, 1, nullptr},
        {"SelectRandomTech", false, 1, nullptr},
        {"IsTechEvolved", false, 1, nullptr},
        {"GetTechnology", false, 1, nullptr},
        {"GetCheats", false, 0, nullptr},
        {"GetScore", false, 2, nullptr},
        {"CreateLocalDisease", false, 1, nullptr},
        {"GetEvolveCost", false, 1, nullptr},
        {"GetDeEvolveCost", false, 1, nullptr},
        {"OnBonusIconClicked", false, 1, nullptr},
        {"GetActiveAbilityCost", false, 2, nullptr},
        {"RecordActiveAbilityUse", false, 1, nullptr},
        {"GetActiveAbilityUse", false, 1, nullptr},
        {"CanMutate", false, 1, nullptr},
        {"EvolveTech", false, 2, nullptr},
        {"ApplyEvolveTech", false, 2, nullptr},
        {"DeEvolveTech", false, 2, nullptr},
        {"ApplyDeEvolveTech", false, 2, nullptr},
        {"ApplyGene", false, 1, nullptr},
        {"ApplyGenes", false, 1, nullptr},
        {"GetAACostMultiplier", false, 1, nullptr},
        {"SetAACostMultiplier", false, 2, nullptr},
        {"GetCheatFlag", false, 1, nullptr},
        {"GetCheatFlags", false, 1, nullptr},
        {"AddCheat", false, 1, nullptr},
        {"SetCheats", false, 1, nullptr},
        {"SetCheatFlags", false, 1, nullptr},
        {"HasCheat", false, 1, nullptr},
        {"IsAbilityActive", false, 1, nullptr},
        {"SetAbilityActive", false, 1, nullptr},
        {"CanEvolve", false, 1, nullptr},
        {"CanDeEvolve", false, 1, nullptr},
        {"SpendEvoPoints", false, 2, nullptr},
        {"OnBonusIconHidden", false, 1, nullptr},
        {"CanSteal", false, 1, nullptr},
        {"StealBonusIcon", false, 1, nullptr},
        {"GetCurrentTotalControlledInfected", false, 0, nullptr},
        {"GetCurrentTotalUncontrolledInfected", false, 0, nullptr},
        {"GetCurrentTotalDeadApes", false, 0, nullptr},
        {"GetCurrentTotalInfectedApes", false, 0, nullptr},
        {"GetVampire", false, 1, nullptr},
        {"GetClosestVampire", false, 2, nullptr},
        {"Equals", false, 1, nullptr},
        {"GetHashCode", false, 0, nullptr},
        {"GetType", false, 0, nullptr},
        {"ToString", false, 0, nullptr},
    };
    return functions;
}

float Disease::GetActiveAbilityCost(const ActiveAbility& ability, EAbilityType type) {
    if (type == EAbilityType::bloodrage && vampRageCostZero() > 0)
        return 0;
    if (type == EAbilityType::vampiretravel && vampFlightCostsZero() > 0)
        return 0;
    float cost = GetAACostMultiplier(type) * float(ability.aaCost);
    cost = cost + float(GetActiveAbilityUse(type));
    cost = cost - float(aaCostModifier());
    if (ModelHost::Current().isMultiplayerGame() && diseaseType() == EDiseaseType::FUNGUS &&
        type == EAbilityType::unscheduled_flight)
        cost = cost * 2;
    return std::max(cost, 1.0f);
}

void Disease::RecordActiveAbilityUse(EAbilityType type) {
    history.append(std::make_shared<AbilityHistory>(type, turnNumber(), int(history.size()), this));
    aaUseCount[type] += 1;
}

int Disease::GetActiveAbilityUse(EAbilityType type) {
    return aaUseCount[type];
}

float Disease::GetAACostMultiplier(EAbilityType type) const {
    if (aaCostMultipliers)
        if (auto it = aaCostMultipliers->find(type); it != aaCostMultipliers->end())
            return it->second;
    return 1;
}

void Disease::SetAACostMultiplier(EAbilityType type, float multiplier) {
    if (!aaCostMultipliers)
        aaCostMultipliers.emplace();
    (*aaCostMultipliers)[type] = multiplier;
}

int Disease::GetCheatFlag(ECheatType type) {
    return Bit(type);
}

int Disease::GetCheatFlags(const QList<ECheatType>* types) {
    if (!types)
        return 0;
    int flags = 0;
    for (auto type : *types)
        if (type != ECheatType::NONE)
            flags |= Bit(type);
    return flags;
}

void Disease::AddCheat(ECheatType type) {
    if (type == ECheatType::NONE)
        return;
    if ((cheatFlags() & Bit(type)) == 0) {
        numCheats(numCheats() + 1);
        cheatFlags(cheatFlags() | Bit(type));
    }
}

void Disease::SetCheats(const QList<ECheatType>& types) {
    cheatFlags(0);
    numCheats(0);
    for (auto type : types)
        AddCheat(type);
}

void Disease::SetCheatFlags(int flags) {
    cheatFlags(flags);
    int count = 0;
    for (int bit = 0; bit <= 30; ++bit)
        if (flags & (1 << bit))
            ++count;
    numCheats(count);
}

QList<ECheatType> Disease::GetCheats() const {
    QList<ECheatType> result;
    for (std::size_t i = 0; i < enums::Count<ECheatType>(); ++i) {
        const auto type = enums::FromIndex<ECheatType>(i);
        if ((cheatFlags() & Bit(type)) > 0)
            result.append(type);
    }
    return result;
}

void Disease::ClearCheats() {
    cheatFlags(0);
    numCheats(0);
}

bool Disease::HasCheat(ECheatType type) const {
    return (cheatFlags() & Bit(type)) > 0;
}

LocalDisease* Disease::GetLocalDisease(Country* country) {
    if (!country)
        return nullptr;
    if (auto it = countryData.find(country); it != countryData.end())
        return it->second;
    return CreateLocalDisease(country);
}

LocalDisease* Disease::AdoptLocalDisease(std::unique_ptr<LocalDisease> local) {
    LocalDisease* raw = local.get();
    ownedLocals.push_back(std::move(local));
    if (Country* c = raw->country())
        countryData[c] = raw;
    localDiseases.append(raw);
    return raw;
}

Country* Disease::GetInfectedCountry(const Country* exclude) const {
    const int n = int(infectedCountries.size());
    if (n <= 1)
        return nullptr;
    int target = ModelUtils::IntRand(0, n - 1);
    for (int i = 0; i < n; ++i) {
        if (infectedCountries[i] == exclude) {
            target += 1;
            continue;
        }
        if (i == target)
            return infectedCountries[i];
    }
    return nullptr;
}

void Disease::FindSuperCureCountry() {
    if (!World::instance)
        return;
    const auto& all = World::instance->countries;
    QList<Country*> candidates;
    for (Country* c : all)
        if (c->airport() && !c->diseaseNexus && !c->diseaseSuperCure)
            candidates.append(c);
    const auto& from = candidates.isEmpty() ? all : candidates;
    if (from.isEmpty())
        return;
    SetSuperCureCountry(from[ModelUtils::IntRand(0, int(from.size()) - 1)]);
}

void Disease::SetSuperCureCountry(Country* country) {
    superCureCountry(country);
    if (country)
        country->diseaseSuperCure = this;
}

void Disease::SortLocalDiseasesByCure() {
    std::stable_sort(localDiseases.begin(), localDiseases.end(),
                     [](LocalDisease* a, LocalDisease* b) { return a->localCureResearch() > b->localCureResearch(); });
}

QList<Country*> Disease::GetTopCureContributors() {
    if (turnNumber() != lastTopCureTurn) {
        SortLocalDiseasesByCure();
        for (int i = 0; i < TOP_CURE_COUNTRY_COUNT && i < localDiseases.size(); ++i)
            topCureContributors[std::size_t(i)] =
                localDiseases[i]->localCureResearch() > 0 ? localDiseases[i]->country() : nullptr;
        lastTopCureTurn = turnNumber();
    }
    return QList<Country*>(topCureContributors.begin(), topCureContributors.end());
}

QList<Country*> Disease::GetCureContributors() {
    SortLocalDiseasesByCure();
    QList<Country*> result;
    for (LocalDisease* ld : localDiseases) {
        if (!(ld->localCureResearch() > 0))
            break;
        result.append(ld->country());
    }
    return result;
}

void Disease::CalculateTotals() {
    if (totalCalculatedTurn == turnNumber())
        return;
    totalCalculatedTurn = turnNumber();
    _totalZombieCurrent = _totalInfectedCurrent = _totalKilledCurrent = _totalControlledInfectedCurrent =
        _totalUncontrolledInfectedCurrent = _totalInfectedApeCurrent = _totalDeadApeCurrent = 0;
    for (LocalDisease* ld : localDiseases) {
        _totalZombieCurrent += ld->zombie();
        _totalInfectedCurrent += ld->allInfected();
        _totalKilledCurrent += ld->killedPopulation();
        _totalControlledInfectedCurrent += ld->controlledInfected();
        _totalUncontrolledInfectedCurrent += ld->uncontrolledInfected();
        if (diseaseType() == EDiseaseType::FENDOR_FLU) {
            _totalDeadApeCurrent += ld->apeDeadPopulation();
            _totalInfectedApeCurrent += ld->apeInfectedPopulation();
        }
    }
    _totalZombieCurrent += vampireHordeStash();
    _totalInfectedApeCurrent += apeHordeStash();
}

std::int64_t Disease::GetCurrentTotalZombie() {
    CalculateTotals();
    return _totalZombieCurrent;
}
std::int64_t Disease::GetCurrentTotalInfected() {
    CalculateTotals();
    return _totalInfectedCurrent;
}
std::int64_t Disease::GetCurrentTotalControlledInfected() {
    CalculateTotals();
    return _totalControlledInfectedCurrent;
}
std::int64_t Disease::GetCurrentTotalUncontrolledInfected() {
    CalculateTotals();
    return _totalUncontrolledInfectedCurrent;
}
std::int64_t Disease::GetCurrentTotalKilled() {
    CalculateTotals();
    return _totalKilledCurrent;
}
std::int64_t Disease::GetCurrentTotalDeadApes() {
    CalculateTotals();
    return _totalDeadApeCurrent;
}
std::int64_t Disease::GetCurrentTotalInfectedApes() {
    CalculateTotals();
    return _totalInfectedApeCurrent;
}

void Disease::OnBonusIconHidden(BonusIcon& icon) {
    switch (icon.type) {
    case EBonusIconType::DNA:
        dnaBubbleShowing(false);
        break;
    case EBonusIconType::TOLVAN:
        wormBubbleHiddenStatus(wormBubbleHiddenStatus() + 1);
        break;
    case EBonusIconType::CURE:
        if (LocalDisease* ld = GetLocalDisease(icon.country))
            ld->cureResearchAllocation(ld->cureResearchAllocation() + 0.5f);
        break;
    case EBonusIconType::APE_COLONY:
        if (LocalDisease* ld = GetLocalDisease(icon.country))
            ld->hasApeColonyBubble = false;
        break;
    case EBonusIconType::CASTLE:
        numCastleBubblesWithoutTouch(numCastleBubblesWithoutTouch() - 1);
        break;
    default:
        break;
    }
}

void Disease::StealBonusIcon(BonusIcon& icon) {
    if (icon.type == EBonusIconType::DNA) {
        if (icon.disease)
            icon.disease->dnaBubbleShowing(false);
        const bool showing = dnaBubbleShowing();
        OnBonusIconClicked(icon);
        dnaBubbleShowing(showing);
    } else if (icon.type == EBonusIconType::CURE && icon.disease) {
        if (LocalDisease* ld = icon.disease->GetLocalDisease(icon.country))
            ld->cureResearchAllocation(ld->cureResearchAllocation() + 0.3f);
    }
}

QList<std::shared_ptr<Vampire>> Disease::GetVampires(const Country* c) const {
    QList<std::shared_ptr<Vampire>> result;
    for (const auto& v : vampires)
        if (v && v->currentCountry == c)
            result.append(v);
    return result;
}

std::shared_ptr<Vampire> Disease::GetVampire(int id) const {
    for (const auto& v : vampires)
        if (v && v->id == id)
            return v;
    return nullptr;
}

std::shared_ptr<Vampire> Disease::GetClosestVampire(const Country* c, Vec3 hit) const {
    std::shared_ptr<Vampire> best;
    float bestDistance = 0;
    for (const auto& v : GetVampires(c)) {
        if (!v->currentPosition)
            continue;
        const float dx = v->currentPosition->x - hit.x, dy = v->currentPosition->y - hit.y,
                    dz = v->currentPosition->z - hit.z;
        const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (!best || distance < bestDistance) {
            best = v;
            bestDistance = distance;
        }
    }
    return best;
}

float Disease::GetMaxVampireFlightDistance() const {
    return std::max(hordeWaterSpeed() * 0.070422538f * 0.6f, 4.0563383f);
}

Country* Disease::GetSuitableApeLabCountry() {
    if (!World::instance)
        return nullptr;
    World& world = *World::instance;
    const auto vehicles = world.GetVehicles();
    bool someLab = false;
    QList<Country*> candidates;
    QList<float> weights;
    for (Country* country : world.countries) {
        LocalDisease* ld = GetLocalDisease(country);
        const bool hasLab = country->apeLabStatus() == EApeLabState::APE_LAB_ACTIVE ||
                            country->apeLabStatus() == EApeLabState::APE_LAB_INACTIVE;
        if (hasLab || country->apeNumDestroyedLabs() > 0)
            someLab = true;
        if (!ld || !(ld->apeTotalAlivePopulation() > 0) || hasLab)
            continue;
        const bool planeOnItsWay = std::any_of(vehicles.begin(), vehicles.end(), [&](const auto& v) {
            return v->destination == country && v->subType == EVehicleSubType::ApeLabPlane;
        });
        if (planeOnItsWay)
            continue;
        const float alive = ld->apeTotalAlivePopulation();
        float w = 1;
        if (alive > 150)
            w = 1 + 3 * std::clamp((alive - 100) / 10000, 0.0f, 1.0f);
        w *= 1 + 3 * std::clamp(ld->apeInfectedPercent(), 0.0f, 1.0f);
        if (country->wealthy())
            w *= 2;
        if (country->poverty())
            w *= 0.5f;
        if (country->apeNumDestroyedLabs() <= 0)
            w *= 4;
        if (difficulty() <= 1 && ld->apeInfectedPercent() > 0.01f)
            w *= 5;
        if (difficulty() <= 0 && country->apeNumDestroyedLabs() > 0)
            w = 0;
        candidates.append(country);
        weights.append(w);
    }
    if (candidates.isEmpty())
        return nullptr;
    Country* n = nexus();
    if (!someLab && n && n->apeLabStatus() != EApeLabState::APE_LAB_ACTIVE &&
        n->apeLabStatus() != EApeLabState::APE_LAB_INACTIVE && n->apeNumDestroyedLabs() == 0)
        return n;
    return WeightedChoice(candidates, weights);
}

Country* Disease::GetSuitableApeColonyCountry() {
    if (!World::instance)
        return nullptr;
    World& world = *World::instance;
    if (Country* n = nexus(); n && n->apeColonyStatus() != EApeColonyState::APE_COLONY_ALIVE && !n->apeHordeMoving() &&
                              n->apeNumDestroyedColonies() == 0) {
        if (LocalDisease* ld = GetLocalDisease(n); ld && ld->apeInfectedPopulation() > 6)
            return n;
    }
    QList<Country*> candidates;
    QList<float> weights;
    for (Country* country : world.countries) {
        LocalDisease* ld = GetLocalDisease(country);
        if (!ld || ld->apeInfectedPopulation() <= 10 || country->apeColonyStatus() == EApeColonyState::APE_COLONY_ALIVE)
            continue;
        const auto leaving = world.GetHordeFromCountry(country);
        if (leaving && leaving->IsApeHorde())
            continue;
        const auto coming = world.GetHordeToCountry(country);
        if (coming && coming->subType == EVehicleSubType::ApeHorde)
            continue;
        const float alive = ld->apeTotalAlivePopulation();
        float w = 1;
        if (alive > 100)
            w = 2 + 2 * std::clamp((alive - 100) / 10000, 0.0f, 1.0f);
        if (country->urban())
            w *= 0.75f;
        candidates.append(country);
        weights.append(w);
    }
    if (candidates.isEmpty())
        return nullptr;
    return WeightedChoice(candidates, weights);
}

Country* Disease::GetSuitableVampireResearchLabCountry() {
    if (!World::instance)
        return nullptr;
    QList<Country*> candidates;
    QList<float> weights;
    for (Country* country : World::instance->countries) {
        if (country->apeLabStatus() != EApeLabState::APE_LAB_NONE || country->fortState() != EFortState::FORT_NONE)
            continue;
        LocalDisease* ld = GetLocalDisease(country);
        if (!ld)
            continue;
        float share = country->healthyPercent();
        if (!shadowDayDone())
            share += ld->infectedPercent();
        if (!(share > 0.00001f))
            continue;
        float w = std::max(2 * country->healthyPercent(), 0.01f) * (1 - country->deadPercent());
        if (shadowDay() || shadowDayDone())
            w *= 1 - country->infectedPercent() + country->deadPercent();
        if (country->diseaseNexus)
            w *= 0.3f;
        if (country->wealthy())
            w *= 2;
        if (country->poverty())
            w *= 0.5f;
        if (ld->HasCastle())
            w *= 0.7f;
        if (country->apeNumDestroyedLabs() <= 0)
            w *= 4;
        if (difficulty() <= 0 && country->infectedPercent() > 0.01f)
            w *= 2;
        if (difficulty() > 1 && ld->HasCastle())
            w *= 0.1f;
        if (difficulty() > 1 && country->infectedPercent() > 0)
            w *= 0.5f;
        if (difficulty() <= 0 && country->apeNumDestroyedLabs() > 0)
            w = 0;
        if (ld->zombiePopulation() > 0)
            w *= 0.5f;
        candidates.append(country);
        weights.append(w);
    }
    if (candidates.isEmpty())
        return nullptr;
    return WeightedChoice(candidates, weights);
}
