/*
 * Implements the part of a country's model that does not depend on how a variant stores its data
 * or moves people. Population flows pass through pipes that hold back fractions: GetPipe finds
 * those between two pools of this country, GetCountryTransferPipe those between two countries,
 * kept in the world's table. The ChangeXxxStateF methods store a new state first, then update
 * counters and tell the world. World::instance may be null, and the methods that check for it then
 * skip the world's share of the work. Calling GetCountryTransferPipe directly needs a world,
 * because that method dereferences the instance unchecked.
 */
#include "model/Country.h"
#include "model/GovernmentAction.h"
#include "model/ModelUtils.h"
#include "model/ModelValueConvert.h"
#include "platform/Log.h"

namespace {
#define QM_ACCESS_CLASS Country
QM_REGISTER_ACCESS(QM_COUNTRY_FIELDS, QM_COUNTRY_PROPERTIES, members::Country())
#undef QM_ACCESS_CLASS

int DiseaseId(const Disease* acting) {
    // Id 0 stands for "no disease", so all flows without an acting disease share one set of pipes.
    return acting ? acting->id() : 0;
}
} // namespace

Country::Country() {
    (void)registered;
}

Country::~Country() = default;

const ClassInfo& Country::Class() const {
    return members::Country();
}

QString Country::ToString() const {
    return QStringLiteral("Country(%1)").arg(id().isNull() ? QStringLiteral("null") : id());
}

float Country::zombieOrDeadPercent() const {
    return zombiePercent() + deadPercent();
}

std::int64_t Country::totalHealthy() const {
    return healthyPopulation();
}

bool Country::hasAirport() const {
    return airport();
}

bool Country::hasApeLab() const {
    return apeLabStatus() == EApeLabState::APE_LAB_ACTIVE || apeLabStatus() == EApeLabState::APE_LAB_INACTIVE;
}

bool Country::hasApeColony() const {
    return apeColonyStatus() == EApeColonyState::APE_COLONY_ALIVE;
}

std::int64_t Country::totalDead() const {
    return deadPopulation();
}

float Country::totalSeverity() const {
    float sum = 0;
    for (LocalDisease* ld : localDiseases)
        sum += ld->localSeverity();
    return sum;
}

void Country::ChangeApeLabState(EApeLabState value) {
    // Forced, so setting the state it already has runs the side effects again; a second
    // APE_LAB_DESTROYED raises the destroyed count again.
    ChangeApeLabStateF(value, true);
}

void Country::ChangeApeColonyState(EApeColonyState value) {
    ChangeApeColonyStateF(value);
}

void Country::ChangeFortState(EFortState value) {
    ChangeFortStateF(value);
}

QList<CountryTrait> Country::Traits() const {
    // Gives four entries, one per axis, and the first flag of a pair wins. A hot, humid, poor
    // country that is neither urban nor rural gives {Hot, Humid, None, Poor}.
    return {hot() ? Trait::Hot : (cold() ? Trait::Cold : Trait::None),
            arid() ? Trait::Arid : (humid() ? Trait::Humid : Trait::None),
            urban() ? Trait::Urban : (rural() ? Trait::Rural : Trait::None),
            wealthy() ? Trait::Rich : (poverty() ? Trait::Poor : Trait::None)};
}

bool Country::hasTrait(Trait trait) const {
    // None asks for nothing, so it holds even for a country with a trait on each axis.
    return trait == Trait::None || Traits().contains(trait);
}

void Country::Initialise() {
    localDiseases.clear();
}

void Country::AddNeighbour(Country* c, float distance) {
    // One-way: the caller must also add this country to `c` if the link should work from both
    // ends. Adding the same neighbour again replaces its distance.
    neighbours.insert(c);
    neighbourDistance[c] = distance;
}

std::optional<float> Country::GetDistance(const Country* c) const {
    if (auto it = neighbourDistance.find(c); it != neighbourDistance.end())
        return it->second;
    return std::nullopt;
}

LocalDisease* Country::GetLocalDisease(Disease* d) {
    // Looks for an existing record first, so a disease gets a new one here only on first contact.
    // A null `d` creates nothing.
    for (LocalDisease* ld : localDiseases)
        if (ld->disease == d)
            return ld;
    return d ? d->CreateLocalDisease(this) : nullptr;
}

// Keys are tuples rather than the sums of shifted numbers, which collide once country numbers reach 16.
Country::PopulationPipe& Country::GetPipe(Disease* acting, EPopulationType from, EPopulationType to) {
    const int id = DiseaseId(acting);
    // Stored as (id, to, from). After a call from pool 1 to pool 2 the key is (id, 2, 1); a later
    // call from 2 to 1 misses (id, 1, 2), finds (id, 2, 1) in the second lookup and gets the same
    // pipe reversed.
    const auto key = std::make_tuple(id, int(to), int(from));
    if (auto it = pipes.find(key); it != pipes.end()) {
        // The flag lives in the shared pipe, so each lookup must set it. A reference obtained
        // earlier for the opposite direction changes its sign here.
        it->second.reverse = false;
        return it->second;
    }
    if (auto it = pipes.find(std::make_tuple(id, int(from), int(to))); it != pipes.end()) {
        it->second.reverse = true;
        return it->second;
    }
    return pipes[key];
}

Country::PopulationPipe& Country::GetCountryTransferPipe(Disease* acting, const Country& destination,
                                                         EPopulationType popType) {
    auto& pipesOfWorld = *World::instance->transferPipes();
    const int id = DiseaseId(acting);
    // The country numbers are part of the key, so they must be distinct and must not change while
    // flows are pending.
    const auto key = std::make_tuple(id, int(popType), countryNumber(), destination.countryNumber());
    if (auto it = pipesOfWorld.find(key); it != pipesOfWorld.end()) {
        it->second.reverse = false;
        return it->second;
    }
    const auto reverseKey = std::make_tuple(id, int(popType), destination.countryNumber(), countryNumber());
    if (auto it = pipesOfWorld.find(reverseKey); it != pipesOfWorld.end()) {
        it->second.reverse = true;
        return it->second;
    }
    return pipesOfWorld[key];
}

double Country::TransferPopulation(double number, Country* destination, EPopulationType popType, Disease* acting) {
    if (!destination || !World::instance)
        return number;
    PopulationPipe& pipe = GetCountryTransferPipe(acting, *destination, popType);
    // With 0.6 pending, adding 2.7 gives 3.3: three people move and 0.3 stays. Seen from the other
    // country, 0.6 pending reads as -0.6, so sending 1 back leaves 0.4 and moves nobody.
    pipe.Add(number);
    const double n = std::trunc(pipe.val());
    pipe.Add(-n);
    // People leave through NONE here and enter from NONE there. The destination receives just what
    // really left, n - rest, so the total is kept.
    const double rest = TransferPopulation(n, popType, acting, EPopulationType::NONE, 0);
    destination->TransferPopulation(n - rest, EPopulationType::NONE, acting, popType, 0);
    return rest;
}

void Country::SpawnCureIcon(Disease* d) {
    if (World::instance)
        World::instance->AddBonusIcon(std::make_shared<BonusIcon>(d, this, EBonusIconType::CURE));
    if (d)
        d->numCureBubblesWithoutTouch(d->numCureBubblesWithoutTouch() + 1);
}

void Country::ChangeApeLabStateF(EApeLabState state, bool force) {
    qCInfo(logModel).noquote() << name + " change ape lab state to: " + enums::Text(state);
    // Without `force` a repeated state must stop here, or the counters below would count one event
    // twice.
    if (state == apeLabStatus() && !force)
        return;
    apeLabStatus(state);
    // The vampire lab counters belong to the first disease in the world's list; other diseases are
    // not looked at.
    Disease* d = World::instance && !World::instance->diseases.isEmpty() ? World::instance->diseases.first() : nullptr;
    const bool vampire = d && d->diseaseType() == EDiseaseType::VAMPIRE;
    if (state == EApeLabState::APE_LAB_INACTIVE && vampire)
        d->vampLabsCurrent(d->vampLabsCurrent() + 1);
    if (state == EApeLabState::APE_LAB_NONE && vampire)
        d->vampLabsCurrent(std::max(d->vampLabsCurrent() - 1, 0));
    if (World::instance)
        World::instance->UpdateApeLab(this);
    if (state == EApeLabState::APE_LAB_DESTROYED) {
        apeNumDestroyedLabs(apeNumDestroyedLabs() + 1);
        if (vampire)
            d->vampLabsDestroyed(d->vampLabsDestroyed() + 1);
    }
}

void Country::ChangeApeColonyStateF(EApeColonyState state) {
    if (state == apeColonyStatus())
        return;
    // Stored before the world is told, so that UpdateApeColony already reads the new state.
    apeColonyStatus(state);
    if (World::instance)
        World::instance->UpdateApeColony(this);
    if (state == EApeColonyState::APE_COLONY_DESTROYED)
        apeNumDestroyedColonies(apeNumDestroyedColonies() + 1);
}

void Country::ChangeFortStateF(EFortState state) {
    if (state == fortState())
        return;
    fortState(state);
    // Nothing here resets this flag, so it still holds after a fort is alive again.
    if (state == EFortState::FORT_DESTROYED)
        fortWasDestroyed(true);
    if (state == EFortState::FORT_ALIVE && World::instance)
        World::instance->AddFort(this);
}

bool Country::HasApeRampage() const {
    for (LocalDisease* ld : localDiseases)
        if (ld->apeStatusRampage() > 0)
            return true;
    return false;
}

void Country::SpawnTolvanPlane(Country* other, Disease* controller) {
    if (!controller || !World::instance)
        return;
    auto plane = Vehicle::Create();
    plane->type = EVehicleType::Airplane;
    plane->subType = EVehicleSubType::Tolvan;
    LocalDisease* ld = controller->GetLocalDisease(this);
    const int k = ModelUtils::IntRand(5, 1000);
    // Capped at a quarter of the infected: with infectedPercent 0.02, k 500 and 40 infected, 14 is
    // cut to 10. With no infected the plane still flies, carrying 0.
    const float carried = std::min(ld->infectedPercent() * float(k) + 4, float(ld->allInfected()) * 0.25f);
    plane->AddInfected(*controller, ModelUtils::TruncToInt(carried));
    plane->SetRoute(this, other);
    World::instance->AddVehicle(plane);
}

void Country::SetActionTaken(const GovernmentAction& action) {
    if (action.id.isEmpty())
        qCCritical(logModel).noquote() << "Action: GovernmentAction " + action.actionName + " has a blank ID";
    actionsTaken.insert(action.id);
    // Each call appends an event, also for an action already taken. Without a world the turn is 0.
    governmentActionEvents.append({World::instance ? World::instance->DiseaseTurn() : 0, action.id});
}

bool Country::IsActionTaken(const GovernmentAction& action) const {
    return IsActionTaken(action.id);
}
