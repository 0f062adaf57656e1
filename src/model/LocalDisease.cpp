/*
 * Carries out what one disease does to one country: castles, raised zombies, ape colonies and
 * migration, drones and mass teleportation. An action changes this object's own properties, passes
 * totals to the Disease, moves population through the Country and shows results through
 * World::instance. The link to a country is made by country(value), which also copies the figures
 * derived from it. Disease, country and world can each be null, so actions return early or skip
 * the part that needs the absent one. State is mostly reached through accessors, because variants
 * may supply the storage.
 */
#include "model/LocalDisease.h"
#include "model/GovernmentAction.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/ModelValueConvert.h"
#include "model/RandomPicker.h"
#include "platform/Log.h"

#include "events/ParameterisedString.h"

#include <algorithm>
#include <cmath>

namespace {
#define QM_ACCESS_CLASS LocalDisease
// Uses the same two lists that declare the members in the class, so an entry added to a list is
// both declared and reachable by name.
QM_REGISTER_ACCESS(QM_LOCAL_DISEASE_FIELDS, QM_LOCAL_DISEASE_PROPERTIES, members::LocalDisease())
#undef QM_ACCESS_CLASS

std::shared_ptr<ParameterisedString> Text(const QString& text, const QStringList& fields) {
    return std::make_shared<ParameterisedString>(text, fields);
}
} // namespace

// The cast only marks `registered` as used; it does nothing at run time.
LocalDisease::LocalDisease() {
    (void)registered;
}

// Defaulted here and not in the class, so the deletion of the path finder is compiled at this
// point, where its type must be complete.
LocalDisease::~LocalDisease() = default;

const ClassInfo& LocalDisease::Class() const {
    return members::LocalDisease();
}

QString LocalDisease::ToString() const {
    return QStringLiteral("LocalDisease(%1/%2)")
        .arg(disease ? disease->name : QStringLiteral("null"), _country ? _country->id() : QStringLiteral("null"));
}

float LocalDisease::healthyPercent() const {
    return _country ? _country->healthyPercent() : 0.0f;
}

std::int64_t LocalDisease::healthyPopulation() const {
    return _country ? _country->healthyPopulation() : 0;
}

// Works as a trigger in the form of a property: reading gives false, and writing true runs the
// action on this country. Writing false does nothing.
bool LocalDisease::CustomCreateVampire() const {
    return false;
}

void LocalDisease::CustomCreateVampire(bool value) {
    if (value && disease)
        disease->CustomCreateVampire(_country);
}

float LocalDisease::CustomHealVampires() const {
    return 0;
}

// Unlike the boolean triggers, this one forwards whatever number is written, zero included.
void LocalDisease::CustomHealVampires(float value) {
    if (disease)
        disease->CustomHealVampires(_country, value);
}

bool LocalDisease::CustomSpawnQellFort() const {
    return false;
}

void LocalDisease::CustomSpawnQellFort(bool value) {
    if (value && disease)
        disease->CustomForceQellSpawn(_country);
}

Country* LocalDisease::country() const {
    return _country;
}

// Links the object to a country and takes a snapshot of its figures. With an original population
// of 1000, 100 controlled and 50 uncontrolled infected, 30 dead and 20 zombies,
// uninfectedPopulation becomes 800. It does not follow later changes by itself; uninfected()
// recomputes the same sum at each call.
void LocalDisease::country(Country* value) {
    _country = value;
    if (!value) {
        // Without a country the number becomes -1 and the population properties keep their former
        // values.
        countryNumber(-1);
        return;
    }
    countryNumber(value->countryNumber());
    originalPopulation(value->originalPopulation());
    uninfectedPopulation(value->originalPopulation() - _controlledInfected() - uncontrolledInfected() -
                         value->totalDead() - value->totalZombie());
}

// Forced, so the world is told even when the state stays the same.
void LocalDisease::ChangeCastleState(ECastleState value) {
    ChangeCastleStateF(value, true);
}

std::int64_t LocalDisease::infectedPopulation() const {
    return _controlledInfected() + uncontrolledInfected();
}

std::int64_t LocalDisease::allInfected() const {
    return _controlledInfected() + uncontrolledInfected();
}

std::int64_t LocalDisease::controlledInfected() const {
    return _controlledInfected();
}

// Raises a negative value to 0 unless the stored number is already negative. From 5, writing -3
// stores 0; from -2, writing -3 stores -3. Code that needs to store a negative number from a
// non-negative one has to call _controlledInfected(value) directly.
void LocalDisease::controlledInfected(std::int64_t value) {
    if (value < 0 && _controlledInfected() >= 0)
        value = 0;
    _controlledInfected(value);
}

std::int64_t LocalDisease::uninfected() const {
    if (!_country)
        return 0;
    return _country->originalPopulation() - _controlledInfected() - uncontrolledInfected() - _country->totalDead() -
           _country->totalZombie();
}

bool LocalDisease::HasCastle() const {
    return castleState() == ECastleState::CASTLE_ALIVE;
}

// The flag is ignored; either value starts the teleportation.
void LocalDisease::TeleportToSafety(bool) {
    TeleportPopulation();
}

void LocalDisease::ChangeCastleStateF(ECastleState state, bool force) {
    if (state == castleState() && !force)
        return;
    // Stored before the world is told, so that UpdateCastle reads the new state from this object.
    castleState(state);
    if (World::instance)
        World::instance->UpdateCastle(this);
    if (state == ECastleState::CASTLE_DESTROYED) {
        // Balances the increment of castleNumber in CreateCastle, while the obituary count only
        // grows here.
        castleObituaryCount(castleObituaryCount() + 1);
        if (disease)
            disease->castleNumber(disease->castleNumber() - 1);
    }
}

// The fraction is cut off: with a reanimateSize of 0.25 and 10 dead, the result is 2.
std::int64_t LocalDisease::GetReanimateValue() const {
    if (!disease || !_country)
        return 0;
    return ModelUtils::TruncToLong(disease->reanimateSize() * float(_country->deadPopulation()));
}

std::int64_t LocalDisease::Reanimate() {
    // Taken before the transfer, which draws on the same dead population the value is computed
    // from.
    const std::int64_t number = GetReanimateValue();
    if (!disease || !_country)
        return number;
    _country->TransferPopulation(double(number), EPopulationType::DEAD, disease, EPopulationType::ZOMBIE, 0);
    localZombieDecayMultiplier(1);
    localZombieCombatStrength(localZombieCombatStrength() + disease->reanimateZombieCombatStrengthMod());
    zombieInactivityCounter(0);
    // Decides how hard the raising hits the human defence. With 100 million healthy people the
    // limit is about 5000: raising 3000 divides both combat figures by 1.1, while raising 8000
    // divides victories by 1.5 and strength by 1.3.
    const bool small = ModelUtils::TruncToLong(double(_country->healthyPopulation()) * 0.00005) >= number;
    _country->battleVictoryCount(_country->battleVictoryCount() / (small ? 1.1f : 1.5f));
    _country->localHumanCombatStrength(std::max(0.0f, _country->localHumanCombatStrength() / (small ? 1.1f : 1.3f)));
    return number;
}

// Picks the first target that applies: an ape lab, then healthy apes, then people. If none is
// present, the mission keeps its earlier value although the rampage status is set.
void LocalDisease::UseApeRampage() {
    apeRampageCounter(0);
    apeStatusRampage(1);
    if (_country && _country->hasApeLab())
        apeRampageMission(1);
    else if (apeHealthyPopulation() > 0)
        apeRampageMission(2);
    else if (_country && _country->currentPopulation() > 0)
        apeRampageMission(3);
}

void LocalDisease::SpawnApeColonyBubble() {
    // Allows one bubble at a time; ClickApeColonyBubble clears the flag again.
    if (hasApeColonyBubble)
        return;
    if (World::instance)
        World::instance->AddBonusIcon(std::make_shared<BonusIcon>(disease, _country, EBonusIconType::APE_COLONY));
    hasApeColonyBubble = true;
}

void LocalDisease::ClickApeColonyBubble(BonusIcon&) {
    // The bounds keep the logarithm away from zero and the division below away from a zero
    // divisor.
    const float a = std::clamp(float(apeInfectedPopulation()) / 50000.0f, 0.001f, 0.99f);
    const float d = (1 - a) * (1 - a);
    const float a8 = a * a * a * a * a * a * a * a;
    // Points grow steeply with the infected apes and level off at the top. For 25000 apes a is
    // 0.5, a8 / d is 0.015625, its logarithm about -1.81, and the result 8.9 rounds to 9. The
    // lowest a gives about -4 and the highest about 12, which the clamp brings to 1 and 10.
    int v = ModelUtils::RoundToInt(std::log10(a8 / d) * 0.6f + 10.0f);
    v = std::clamp(v, 1, 10);
    if (disease) {
        // Added after the clamp, so the lowest difficulty can reach 11.
        if (disease->difficulty() <= 0)
            v += 1;
        disease->evoPoints(disease->apeColonyBonusPoints() + disease->evoPoints() + v);
    }
    hasApeColonyBubble = false;
}

void LocalDisease::CreateApeColony(Vec3 pos) {
    if (disease)
        disease->apeNumCreateColonyAAUsed(disease->apeNumCreateColonyAAUsed() + 1);
    if (_country) {
        // Set before the state change, so code run by that change finds the new position.
        _country->apeColonyPosition = pos;
        _country->ChangeApeColonyStateF(EApeColonyState::APE_COLONY_ALIVE);
    }
}

void LocalDisease::CreateCastle(Vec3 pos) {
    ChangeCastleStateF(ECastleState::CASTLE_ALIVE, false);
    castlePosition = pos;
    if (!disease || !_country)
        return;
    disease->castleNumber(disease->castleNumber() + 1);
    localVampireActivity(localVampireActivity() + 0.2f);
    // The traits of the country share the research bonus: a wealthy, hot country has n = 2 and
    // gives 0.125 wealthy and 0.16 hot research. Each division sits behind a trait that was
    // counted, so n is at least 1 there.
    const int n = int(_country->wealthy()) + int(_country->cold()) + int(_country->hot());
    if (_country->wealthy())
        disease->castleWealthyResearch(disease->castleWealthyResearch() + 0.25f / float(n));
    if (_country->cold())
        disease->castleColdResearch(disease->castleColdResearch() + 0.32f / float(n));
    if (_country->hot())
        disease->castleHotResearch(disease->castleHotResearch() + 0.32f / float(n));
    // A country with none of the traits raises the infectiousness limit instead.
    if (n < 1)
        disease->globalInfectiousnessMax(disease->globalInfectiousnessMax() + 1);
    // A flat extra for all three kinds of research, whatever the country's traits.
    if (disease->difficulty() <= 0) {
        disease->castleWealthyResearch(disease->castleWealthyResearch() + 0.07f);
        disease->castleColdResearch(disease->castleColdResearch() + 0.07f);
        disease->castleHotResearch(disease->castleHotResearch() + 0.07f);
    }
}

// A toggle: a second use switches it off. The turn is recorded only when it is switched on.
void LocalDisease::UseBloodRage() {
    if (consumeFlag() > 0) {
        consumeFlag(0);
    } else {
        consumeFlag(1);
        lastConsumeTurn(disease ? disease->turnNumber() : 0);
    }
}

// Moves most of the people to one of four fixed places, then lowers density, public order and
// infectiousness here and announces the move.
void LocalDisease::TeleportPopulation() {
    if (!disease || !_country || !World::instance)
        return;
    World& world = *World::instance;
    disease->migrationCounter(disease->migrationCounter() + 1);
    RandomPicker<Country*> picker;
    const std::pair<const char*, float> places[] = {
        {"greenland", 1.0f}, {"new_zealand", 0.7f}, {"madagascar", 0.5f}, {"caribbean", 0.5f}};
    // Only places with neither infected nor dead people become candidates; the weight favours some
    // over others.
    for (const auto& [id, weight] : places)
        if (Country* c = world.GetCountry(QString::fromLatin1(id)); c && c->totalInfected() + c->deadPopulation() <= 0)
            picker.Add(c, weight);
    const auto picked = picker.Pick();
    if (!picked) {
        // With no destination left, -1 replaces the count just raised, and neither country is
        // changed.
        disease->migrationCounter(-1);
        return;
    }
    Country* destination = *picked;
    const std::int64_t pop = _country->originalPopulation();
    _country->basePopulationDensity(disease->difficulty() > 1 ? 0.25f : 0.5f);
    // At difficulty 2 this takes off 12.
    _country->govLocalInfectiousness(_country->govLocalInfectiousness() - float(disease->difficulty() * 2 + 8));
    _country->govPublicOrder(_country->govPublicOrder() - 0.3f);
    destination->basePopulationDensity(1.5f);
    // The amount is 99% of the original population, not of the healthy people present now.
    _country->TransferPopulation(double(ModelUtils::TruncToLong(float(pop) * 0.99f)), destination,
                                 EPopulationType::HEALTHY, disease);

    // The wording depends on how many teleportations there have been. The field names fill the %s
    // slots in order, so a name used twice is listed twice. country.0 is this country and
    // country.1 the destination, matching the order of the country lists passed below.
    const int counter = disease->migrationCounter();
    std::shared_ptr<ParameterisedString> message;
    switch (counter) {
    case 1:
        message = Text("Large numbers of people in %s are worried about %s, and have managed to successfully teleport "
                       "to %s! %s is almost empty, which will slow disease spread",
                       {"country.0.name", "disease.0.name", "country.1.name", "country.0.name"});
        break;
    case 2:
        message =
            Text("Large numbers of people from %s have decided to teleport to %s to make sure they escape %s. The "
                 "few that remain in %s are unlikely to come into contact with each other, significantly "
                 "decreasing infectivity",
                 {"country.0.name", "country.1.name", "disease.0.name", "country.0.name"});
        break;
    case 3:
        message = Text("Millions of people in %s have charged through the portal and teleported to %s. Those that "
                       "didn't make it in time decide to move to remote locations within %s",
                       {"country.0.name", "country.1.name", "country.0.name"});
        break;
    case 4:
        message = Text("Millions of people in %s have teleported to %s. It must be getting quite crowded in %s now...",
                       {"country.0.name", "country.1.name", "country.1.name"});
        break;
    default:
        message = Text("Millions of people have gone through the portal in %s and teleported to %s. Will it still be "
                       "safe in %s with so many people there?",
                       {"country.0.name", "country.1.name", "country.1.name"});
        break;
    }
    const auto title = Text("Mass teleportation from %s", {"country.0.name"});
    world.popupMessages.append(std::make_shared<PopupMessage>(
        QStringLiteral("scenario_teleportation"), title, ModelHost::Current().GetDisplayDate(), message,
        QList<Disease*>{disease}, QList<Country*>{_country, destination}, PopupType::Default));
    world.AddNewsItem(
        std::make_shared<NewsItem>(Text("Mass teleportation from %s to %s", {"country.0.name", "country.1.name"}),
                                   QList<Disease*>{disease}, QList<Country*>{_country, destination}, 3));
}

void LocalDisease::CreateDrone() {
    if (!disease || !_country || !World::instance)
        return;
    World& world = *World::instance;
    auto drone = Vehicle::Create();
    drone->type = EVehicleType::Drone;
    drone->subType = EVehicleSubType::Normal;
    drone->actingDisease = disease;
    // Starts and ends in the same country; the radius set below depends on where the drone is
    // based.
    drone->SetRoute(_country, _country);
    const int k = ModelUtils::IntRand(5, 10);
    // With an apeSurvival of 1 and k = 5 the timer is 4 * 20 = 80.
    drone->droneAttackTimer = (disease->apeSurvival() * 3 + 1) * float(15 + k);
    // The stronger and more infected the apes, the less often the colony is chosen. The random
    // number is drawn only if there is a colony.
    if (_country->hasApeColony() &&
        ModelUtils::FloatRand(0.05f, 1.2f) > disease->apeSurvival() * apeInfectedPercent()) {
        drone->sourcePosition = drone->currentPosition = _country->apeColonyPosition;
        disease->daysSinceGlobalDrone(0);
        drone->circleRadius = 20;
    } else if (_country->apeHordeMoving()) {
        if (auto horde = world.GetHordeFromCountry(_country); horde && horde->sourcePosition)
            drone->sourcePosition = drone->currentPosition = horde->sourcePosition;
        disease->daysSinceGlobalDrone(0);
        drone->circleRadius = 23;
    } else {
        // Without a colony or horde as base, the count is reduced and not reset: 20 days become 8,
        // and 100 become 30 because of the cap.
        disease->daysSinceGlobalDrone(
            ModelUtils::TruncToInt(std::min(float(disease->daysSinceGlobalDrone()) * 0.4f, 30.0f)));
        drone->circleRadius = 24;
    }
    world.AddVehicle(drone);
    daysSinceLocalDrone(0);
    localDroneCounter(0);
    droneAttackSuccessFlag(1);
    // Eases the drone counters of this disease in all countries. The one here was just set to 0,
    // so halving does not change it.
    for (Country* c : world.countries)
        if (LocalDisease* ld = c->GetLocalDisease(disease))
            ld->localDroneCounter(ld->localDroneCounter() / 2);
    hasDrone = true;
}

void LocalDisease::DrawApesFromNeighbours() {
    if (!disease || !_country || !World::instance || disease->migrationCountryDistanceMax() <= 0)
        return;
    World& world = *World::instance;
    // Decided before a finder is created, because a new one is empty and has to be filled whatever
    // its status is. Later calls reuse the paths until the disease's pathFinderStatus changes.
    const bool build = !pathFinder || pathFinder->status != disease->pathFinderStatus;
    if (!pathFinder)
        pathFinder = std::make_unique<PathFindingDijkstra>(int(world.countries.size()));
    if (build) {
        pathFinder->status = disease->pathFinderStatus;
        pathFinder->Clear();
        for (Country* c : world.countries) {
            for (Country* n : c->neighbours)
                pathFinder->ConnectNodes(c->countryNumber(), n->countryNumber(), disease->migrationDistanceLandMod());
            for (const auto& route : c->apeMigrationRoutes)
                if (route && route->destination)
                    pathFinder->ConnectNodes(c->countryNumber(), route->destination->countryNumber(),
                                             route->frequency * 10 * disease->migrationDistanceWaterMod());
        }
        // One computation toward this country serves the lookups for every source country in the
        // loop below.
        pathFinder->ComputeFromAllToTarget(_country->countryNumber(), disease->migrationCountryDistanceMax());
    }
    for (Country* c : world.countries) {
        if (c == _country || c->hasApeColony() || c->apeHordeMoving())
            continue;
        LocalDisease* ld = c->GetLocalDisease(disease);
        // Apes leave only where infected and dead together make up at least 99%: 0.90 infected and
        // 0.05 dead is not enough. A rampage also keeps them in place.
        if (!ld || ld->apeInfectedPopulation() <= 0 || ld->apeInfectedPercent() + ld->apeDeadPercent() < 0.99f ||
            ld->apeStatusRampage() == 1)
            continue;
        const auto path = pathFinder->GetShortestPathFrom(c->countryNumber());
        if (!path || path->empty())
            continue;
        Country* prev = nullptr;
        float prevDistance = 1;
        // Each pair of neighbouring steps moves a part of the apes one country onward; the first
        // step only sets the starting point. Populations are read anew for each pair.
        for (const auto& step : *path) {
            Country* dest = world.GetCountry(step.node);
            if (!dest)
                break;
            // Tests the country being left, so apes can enter a country with a colony but are not
            // drawn out of it.
            if (prev && prev->hasApeColony())
                break;
            if (prev) {
                // A step of no length would divide by zero; nothing moves over it.
                if (prevDistance != 0) {
                    // A longer step moves fewer: at distance 2 the share is 0.05, so 1000 infected
                    // apes give 45 to 55 before the small addition below.
                    const float share = 0.1f / prevDistance;
                    LocalDisease* prevLocal = prev->GetLocalDisease(disease);
                    float amount =
                        share * float(prevLocal->apeInfectedPopulation()) * ModelUtils::FloatRand(0.9f, 1.1f);
                    // Lets small groups move too, where the share alone would be less than one
                    // ape.
                    if (share > 0)
                        amount += float(ModelUtils::IntRand(0, 3));
                    prev->TransferPopulation(double(amount), dest, EPopulationType::APE_INFECTED, disease);
                }
            }
            prev = dest;
            prevDistance = step.distance;
        }
    }
}

bool LocalDisease::IsActionTaken(const GovernmentAction& action) const {
    return IsActionTaken(action.id);
}

// Stored by id, so different GovernmentAction objects with the same id count as one action.
void LocalDisease::SetActionTaken(const GovernmentAction& action) {
    SetActionTaken(action.id);
}
