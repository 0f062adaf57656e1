// The active abilities the player fires from the map: hordes, planes, and the ape and vampire powers.
#include "model/GameManager.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "platform/Numbers.h"
#include "sim_single/SPDisease.h"
#include "sim_single/SPLocalDisease.h"
#include "sim_single/SPWorld.h"

#include <cmath>

namespace {
// Achievements that the game's list does not number; they take values no other rule uses.
constexpr auto ApeMoveAchievement = EAchievement::A_182;
constexpr auto BloodRageAchievement = EAchievement::A_183;
constexpr auto VampireFlightAchievement = EAchievement::A_184;
} // namespace

// Abilities that travel build a vehicle with `newVehicle`, fill it and hand it to AddVehicle;
// those that stay in one country call the source's local disease and leave `target` unused. All of
// them need two countries and two positions, even where only the first is used, or nothing
// happens.
void SPWorld::UseActiveAbility(EAbilityType abilityType, Disease* disease, const QList<Vec3>& positions,
                               const QList<Country*>& targetCountries, int presetInt) {
    if (disease == nullptr || targetCountries.size() < 2 || positions.size() < 2) {
        return;
    }
    Country* source = targetCountries[0];
    Country* target = targetCountries[1];
    if (source == nullptr || target == nullptr) {
        return;
    }
    LocalDisease* ld = disease->GetLocalDisease(source);
    const auto newVehicle = [&](EVehicleType type) {
        auto vehicle = Vehicle::Create();
        vehicle->type = type;
        vehicle->SetRoute(source, target, positions[0], positions[1]);
        return vehicle;
    };
    // Not done during a replay, which would otherwise record its own events again. The number is
    // the final one, after any random draw, in the form source:target:number, such as
    // "usa:central_africa:120".
    const auto logForReplay = [&](const char* kind, int number) {
        ModelHost& host = ModelHost::Current();
        if (host.hasGame() && !host.isReplayActive()) {
            host.AddReplayEvent(QLatin1String(kind), DiseaseTurn(), eventTurn, disease,
                                source->id() + u':' + target->id() + u':' + numbers::FormatInt(number));
        }
    };

    switch (abilityType) {
    case EAbilityType::zombie_horde: {
        // This is the one case that calls SpendEvoPoints itself.
        disease->SpendEvoPoints(CGameManager::GetActiveAbilityCost(EAbilityType::zombie_horde, disease), false);
        auto horde = newVehicle(EVehicleType::ZombieHorde);
        horde->subType = EVehicleSubType::Normal;
        // A negative `presetInt` asks for a random size; zero or more is taken as given.
        if (presetInt < 0) {
            float size = disease->hordeSize() * ModelUtils::FloatRand(0.5f, 2);
            // Keeps a horde from emptying the country. With 100 zombies a size of 70 stands, but
            // 80 is above 75 and becomes 45. With one zombie the 0.45 is raised to 1.
            if (size > float(ld->zombie()) * 0.75f) {
                size = std::max(float(ld->zombie()) * 0.45f, 1.0f);
            }
            presetInt = numbers::SaturatingToInt(std::floor(size));
        }
        logForReplay("ZOMBIE_HORDE", presetInt);
        horde->AddZombies(*disease, presetInt);
        AddVehicle(horde);
        // DoGameUpdate puts off a loss while hordes are tracked, so this one keeps the game open
        // on its way even if the totals fall to zero.
        TrackHorde(horde);
        break;
    }
    case EAbilityType::rampage:
        ld->UseApeRampage();
        break;
    case EAbilityType::move: {
        auto horde = newVehicle(EVehicleType::ZombieHorde);
        AddAchievement(ApeMoveAchievement);
        horde->subType = EVehicleSubType::ApeHordeNoColony;
        // A colony in the source country is given up when its apes leave, and the subtype is what
        // tells the vehicle of a colony's apes from that of others.
        if (source->hasApeColony()) {
            horde->subType = EVehicleSubType::ApeHorde;
            source->ChangeApeColonyStateF(EApeColonyState::APE_COLONY_NONE);
        }
        source->apeHordeMoving(true);
        // Leaving also ends a rampage in the source country, so the status and its counter are
        // reset together.
        ld->apeStatusRampage(0);
        ld->apeRampageCounter(0);
        const std::int64_t infected = ld->apeInfectedPopulation();
        const std::int64_t all =
            std::max<std::int64_t>(infected + ld->apeHealthyPopulation() + ld->apeDeadPopulation(), 1);
        horde->AddApes(*disease, infected, float(ld->apeDeadPopulation()), float(infected / all));
        AddVehicle(horde);
        TrackHorde(horde);
        break;
    }
    case EAbilityType::create_colony:
        ld->CreateApeColony(positions[0]);
        break;
    case EAbilityType::tolvan: {
        auto plane = newVehicle(EVehicleType::Airplane);
        plane->subType = EVehicleSubType::Tolvan;
        if (presetInt < 0) {
            // The share of infected times a random factor, plus 4, but at most a quarter of the
            // infected. With a share of 0.5 and a factor of 200 the first part is 104; with 200
            // people infected the limit makes it 50. The quarter is a whole division, so with 3
            // infected the plane carries 0.
            presetInt = numbers::SaturatingToInt(
                std::floor(std::min(double(ld->infectedPercent()) * double(ModelUtils::IntRand(5, 1000)) + 4,
                                    double(ld->infectedPopulation() / 4))));
        }
        plane->AddInfected(*disease, presetInt);
        logForReplay("TOLVAN_PLANE", presetInt);
        AddVehicle(plane);
        break;
    }
    case EAbilityType::bloodrage:
        AddAchievement(BloodRageAchievement);
        ld->UseBloodRage();
        break;
    case EAbilityType::vampiretravel: {
        const auto vampire = disease->GetClosestVampire(source, positions[0]);
        // Tested before anything is changed, so a flight without a vampire leaves no achievement,
        // vehicle or count behind.
        if (vampire == nullptr) {
            return;
        }
        auto horde = newVehicle(EVehicleType::ZombieHorde);
        AddAchievement(VampireFlightAchievement);
        LocalDisease* targetLocal = disease->GetLocalDisease(target);
        // The fast horde needs both a return speed above 0 and a living castle in the target
        // country; otherwise the slow one is used.
        const bool castle = targetLocal != nullptr && targetLocal->castleState() == ECastleState::CASTLE_ALIVE;
        horde->subType = disease->castleReturnSpeed() > 0 && castle ? EVehicleSubType::VampireHordeFast
                                                                    : EVehicleSubType::VampireHordeSlow;
        horde->actingDisease = disease;
        horde->vampireID = vampire->id;
        // The vampire has to leave the source in every count: it loses its country, the zombie
        // total drops by one and `vampireHordeStash` rises by one. DoGameUpdate wants that stash
        // at 0 before it sets `vampireLoss`, so a last vampire in flight is not taken for a lost
        // game.
        vampire->currentCountry = nullptr;
        source->TransferPopulation(1, EPopulationType::ZOMBIE, disease, EPopulationType::NONE, 0);
        disease->vampireHordeStash(disease->vampireHordeStash() + 1);
        ld->localVampireActivity(ld->localVampireActivity() + 0.1f);
        AddVehicle(horde);
        TrackHorde(horde);
        break;
    }
    case EAbilityType::castle:
        ld->CreateCastle(positions[0]);
        break;
    default:
        break;
    }
}
