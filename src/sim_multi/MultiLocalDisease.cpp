/*
 * Runs one disease's state in one country: ability effects, gem bonuses, spread over land borders,
 * cure flights and first-infection bonuses. The numbers live in a bound record that the native
 * library also reads and writes, so Bind must come before anything that uses Fields(). The ability
 * methods start counters in that record, and StepAbilityTimers moves them on and ends the effects.
 * The other Step methods each handle one part of a turn, taking what they need from the disease,
 * the country and the world.
 */
#include "sim_multi/MultiLocalDisease.h"

#include "model/Gems.h"
#include "model/InterfaceManager.h"
#include "model/ModelUtils.h"
#include "model/Vehicle.h"
#include "model/World.h"
#include "platform/Log.h"
#include "sim_multi/MultiCountry.h"
#include "sim_multi/MultiDisease.h"
#include "sim_multi/MultiWorld.h"

MultiLocalDisease::MultiLocalDisease(MultiLibrary& library) : library(library) {}

// Keeps the record's address without owning it, so the record must outlive its use here. Only
// these two fields get start values; the rest stay as the caller left them.
void MultiLocalDisease::Bind(MultiLocalDiseaseFields& record) {
    fields = &record;
    record.localZombieDecayMultiplier = 1;
    record.apeColonyBubbleCounter = 65500;
}

// A negative value is logged but still stored, not raised to zero.
void MultiLocalDisease::_controlledInfected(std::int64_t value) {
    if (value < 0) {
        qCCritical(logModel).noquote() << "Negative controlled infected!";
    }
    StoreControlledInfected(value);
}

// Writes without the sign check, for the checked setter above.
void MultiLocalDisease::StoreControlledInfected(std::int64_t value) {
    Fields()._controlledInfected = value;
}

void MultiLocalDisease::uncontrolledInfected(std::int64_t value) {
    if (value < 0) {
        qCCritical(logModel).noquote() << "Negative uncontrolled infected!";
    }
    Fields().uncontrolledInfected = value;
}

// The cast is unchecked: the disease must be a MultiDisease, as a wrong type would not show up as
// null.
MultiDisease* MultiLocalDisease::mpDisease() const {
    return static_cast<MultiDisease*>(disease);
}

MultiCountry* MultiLocalDisease::mpCountry() const {
    return static_cast<MultiCountry*>(country());
}

float MultiLocalDisease::GetPublicOrderEffect() {
    return float(library.GetPublicOrderEffect(Fields()));
}

// Adds to the counter, so a second flight during the first extends it: with a maximum of 5 and 3
// turns left, 8 remain.
void MultiLocalDisease::UnscheduledFlight() {
    Fields().unscheduledFlightCounter += mpDisease()->unscheduledCounterMax;
    diseaseSpecificLocalInfectiousness(diseaseSpecificLocalInfectiousness() + 1.0f);
    Fields().maxDeadChangePerTurn = 0;
}

// The counter runs upwards from 1, since 0 means no shock. A new shock restarts the count, but the
// lethality increase adds up.
void MultiLocalDisease::ImmuneShock() {
    Fields().immuneShockCounter = 1;
    diseaseSpecificLocalLethality(diseaseSpecificLocalLethality() + 2.0f);
}

// Sets the counter to its full length instead of adding to it, so a repeat restarts the effect.
void MultiLocalDisease::BenignMimic() {
    Fields().benignMimicCounter = mpDisease()->benignCounterMax;
    mpCountry()->BenignMimic(this);
    benignMimicCount += 1;
}

void MultiLocalDisease::BenignMimicEnd() {
    Fields().benignMimicCounter = 0;
    mpCountry()->BenignMimicEnd(this);
    EndEffectDisplay(EAbilityType::benign_mimic);
}

// Shortens the first matching effect's timer to almost nothing instead of removing it from the
// list here. Without an interface there is nothing to end, and further matches are left alone.
void MultiLocalDisease::EndEffectDisplay(EAbilityType type) const {
    CInterfaceManager* ui = CInterfaceManager::instance();
    if (ui == nullptr) {
        return;
    }
    CountryView* view = ui->GetCountryView(country()->id());
    for (const std::shared_ptr<TimedObject>& effect : ui->aaObjects) {
        if (effect->abiltyType == type && effect->countryView == view) {
            effect->timer = 0.00001f;
            return;
        }
    }
}

void MultiLocalDisease::StepFlags() {
    isSuperCureCountry(mpDisease()->superCureCountry() == country());
    isNexus(mpDisease()->nexus() == country());
}

// Rebuilds the bonuses from their neutral values, 0 for sums and 1 for factors, so nothing carries
// over from the previous turn.
void MultiLocalDisease::StepGems() {
    MultiLocalDiseaseFields& f = Fields();
    f.gemBonusInfectivity = f.gemBonusSeverity = f.gemBonusLethality = 0;
    f.gemBonusLocalConditionMultiplierMin = f.gemBonusLocalConditionMultiplierMax = 0;
    f.gemBonusInfectivityMultiplier = f.gemBonusSeverityMultiplier = f.gemBonusLethalityMultiplier = 1;
    toDestroy.clear();
    // Works on a copy, so the loops stay valid even if the country's own list changes.
    const QList<GemEffect*> gems = mpCountry()->activeGemEffects;
    // Each smashing gem marks all the others, so two smashers mark each other and both go. Pausing
    // isn't checked here: a paused smasher still smashes.
    for (GemEffect* smasher : gems) {
        if (!smasher->smashGems) {
            continue;
        }
        for (GemEffect* other : gems) {
            if (other != smasher && !toDestroy.contains(other)) {
                toDestroy.append(other);
            }
        }
    }
    for (GemEffect* gem : gems) {
        if (gem->pauseTime > 0 || toDestroy.contains(gem)) {
            continue;
        }
        // Additive modifiers add up; multipliers multiply, severity included.
        if (gem->infectivityModifer > 0) {
            if (gem->isInfectityAMultiplyer) {
                f.gemBonusInfectivityMultiplier *= gem->infectivityModifer;
            } else {
                f.gemBonusInfectivity += gem->infectivityModifer;
            }
        }
        if (gem->lethalityModifer > 0) {
            if (gem->isLethalityAMultiplyer) {
                f.gemBonusLethalityMultiplier *= gem->lethalityModifer;
            } else {
                f.gemBonusLethality += gem->lethalityModifer;
            }
        }
        if (gem->severityModifer > 0) {
            if (gem->isSeverityAMultiplyer) {
                f.gemBonusSeverityMultiplier *= gem->severityModifer;
            } else {
                f.gemBonusSeverity += gem->severityModifer;
            }
        }
        // These two aren't combined: the last counted gem in the list sets them.
        f.gemBonusLocalConditionMultiplierMin = gem->localConditionMultiplierMin;
        f.gemBonusLocalConditionMultiplierMax = gem->localConditionMultiplierMax;
    }
    for (GemEffect* gem : toDestroy) {
        gem->Destroy();
    }
}

void MultiLocalDisease::StepLandSpread() {
    MultiCountry* c = mpCountry();
    MultiDisease* d = mpDisease();
    // Only a country that has people but no infected of this disease goes on. This is checked
    // once, before the loop, so several neighbours can each bring infection in the same step.
    if (allInfected() > 0 || c->currentPopulation() <= 0 || World::instance == nullptr) {
        return;
    }
    for (Country* n : c->neighbours) {
        auto* neighbour = static_cast<MultiCountry*>(n);
        auto* other = static_cast<MultiLocalDisease*>(d->GetLocalDisease(neighbour));
        if (other->allInfected() < 1) {
            continue;
        }
        if (library.LandTransfer(d->Fields(), Fields(), c->Fields(), other->Fields(), neighbour->Fields(),
                                 World::instance->landRoutesMult)) {
            // Each successful border asks for 1 to 10 people, whatever the size of the outbreak
            // next door.
            c->TransferInfected(ModelUtils::IntRand(1, 10), d);
        }
    }
}

void MultiLocalDisease::StepCurePlane() {
    MultiDisease* d = mpDisease();
    MultiCountry* c = mpCountry();
    if (d->superCureCountry() != c || d->cureFlag() || World::instance == nullptr) {
        return;
    }
    // The old value is tested, so a count of 20 still waits and 21 passes. Counting goes on while
    // the awareness or public order conditions fail, so a flight may be rolled as soon as they
    // hold.
    const int before = Fields().turnsSinceBluePlane;
    Fields().turnsSinceBluePlane += 1;
    if (before <= 20 || d->globalAwareness() <= 0.5f || c->publicOrder() <= 0) {
        return;
    }
    const float r = ModelUtils::FloatRand(0, 1.3f);
    // The dead weigh twice as much as the infected. With 10% dead, 20% infected and a priority of
    // 50, the chance value is 0.4 * 50 / 100 = 0.2, compared with a draw between 0 and 1.3. The
    // casts to float keep the division from being an integer one.
    const float chance = (2.0f * float(d->totalDead()) + float(d->totalInfected())) /
                         float(World::instance->totalPopulation) * d->globalPriority() / 100.0f;
    if (r < chance) {
        // The wait restarts even when no infected country is found and no plane leaves.
        Fields().turnsSinceBluePlane = 0;
        if (Country* target = d->GetInfectedCountry(c)) {
            std::shared_ptr<Vehicle> plane = Vehicle::Create();
            plane->type = EVehicleType::Airplane;
            plane->subType = EVehicleSubType::Cure;
            plane->actingDisease = d;
            plane->SetRoute(c, target);
            World::instance->AddVehicle(plane);
        }
    }
}

void MultiLocalDisease::StepFirstInfection() {
    if (allInfected() < 1) {
        return;
    }
    MultiDisease* d = mpDisease();
    MultiCountry* c = mpCountry();
    // The flag is set at once, so the bonus comes only once, even if the infection dies out and
    // returns.
    if (!infectBonusShown) {
        infectBonusShown = true;
        d->numInfectBubblesWithoutTouch(d->numInfectBubblesWithoutTouch() + 1);
        // Only when this country is another disease's nexus is the world told of the arrival.
        if (c->diseaseNexus != nullptr && c->diseaseNexus != d) {
            if (auto* w = dynamic_cast<MultiWorld*>(World::instance)) {
                w->UpdateNexus(d, c);
            }
        }
        if (World::instance != nullptr) {
            World::instance->AddBonusIcon(std::make_shared<BonusIcon>(d, c, EBonusIconType::INFECT));
        }
        // Whichever disease gets here first takes the title. If two arrive in the same turn, the
        // order in which they are stepped decides.
        bool anyFirst = false;
        for (LocalDisease* ld : c->localDiseases) {
            anyFirst = anyFirst || (ld != this && static_cast<MultiLocalDisease*>(ld)->isFirstInfected);
        }
        isFirstInfected = !anyFirst;
    }
    // The dead count too: with 100 original people, 30 dead and 70 infected are enough. This can
    // happen in the same call as the first infection.
    if (!checkedFirstFullInfection && allInfected() + c->deadPopulation() >= c->originalPopulation()) {
        checkedFirstFullInfection = true;
        bool anyFull = false;
        for (LocalDisease* ld : c->localDiseases) {
            anyFull = anyFull || (ld != this && static_cast<MultiLocalDisease*>(ld)->isFirstFullInfected);
        }
        isFirstFullInfected = !anyFull;
    }
}

void MultiLocalDisease::StepAbilityTimers() {
    MultiLocalDiseaseFields& f = Fields();
    // Nobody infected any more ends the shock and the mimic early, but not the flight counter,
    // which runs down by itself.
    const bool none = f.uncontrolledInfected + f._controlledInfected <= 0;
    if (f.immuneShockCounter > 0) {
        // With a maximum of 3 the counter goes 1, 2, 3, and the third step makes it 4 and ends the
        // shock.
        f.immuneShockCounter += 1;
        if (f.immuneShockCounter > mpDisease()->immuneShockCounterMax || none) {
            f.immuneShockCounter = 0;
            EndEffectDisplay(EAbilityType::immune_shock);
        }
    }
    if (f.unscheduledFlightCounter > 0) {
        f.unscheduledFlightCounter -= 1;
    }
    if (f.benignMimicCounter > 0) {
        f.benignMimicCounter -= 1;
        // BenignMimicEnd also sets the counter to 0, so an early end isn't repeated on the next
        // turn.
        if (f.benignMimicCounter == 0 || none) {
            BenignMimicEnd();
        }
    }
}
