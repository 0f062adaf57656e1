// The functions that a scripted event may call on the disease by name, most of them for the vampire story, and the
// rule on which technologies may mutate.
#include "model/InterfaceManager.h"
#include "model/ModelUtils.h"
#include "model/Technology.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "sim_single/SPCountry.h"
#include "sim_single/SPDisease.h"
#include "sim_single/SPLocalDisease.h"

using ModelUtils::FloatRand;
using ModelUtils::IntRand;
using Pop = EPopulationType;

namespace {
void PlayVampireCreated() {
    // Without a sound manager in the scene nothing plays.
    if (CSoundManager::instance != nullptr) {
        CSoundManager::instance->PlaySFX(QStringLiteral("vampire_created"));
    }
}

QString Number(float value) {
    return numbers::FormatFloat(value);
}
} // namespace

// Fills a new vampire and appends it to vampires. Nobody is moved into the zombie population here,
// so a caller that wants the head count to follow must also call TransferPopulation. Health is
// stored as given, without a check against healthMax, and a position of nullopt leaves the vampire
// with a country only.
void SPDisease::AddNewVampire(Country* c, std::optional<Vec3> position, float health, float healthMax) {
    auto v = Vampire::Create();
    v->actingDisease = this;
    v->currentCountry = c;
    v->currentPosition = position;
    v->vampireHealth = health;
    v->vampireHealthMax = healthMax;
    vampires.append(v);
}

// Adds the first vampire at full health, 100 of 100, at the country's spawn position. Under
// DOUBLE_STRAIN a second one with the same health follows in secondNexus(), provided that country
// is set.
void SPDisease::CreateInitialVampire(Country* c) {
    if (c == nullptr) {
        return;
    }
    AddNewVampire(c, c->initialSpawnPosition, 100, 100);
    const auto& first = vampires.last();
    qCInfo(logModel).noquote() << "ADDING A VAMPIRE ID: " + numbers::FormatInt(first->id);
    Country* second = secondNexus();
    if (HasCheat(ECheatType::DOUBLE_STRAIN) && second != nullptr) {
        LocalDisease* ld = GetLocalDisease(second);
        // One person is turned for the second vampire: a healthy one if there is any, otherwise an
        // infected one.
        if (second->healthyPopulation() > 0) {
            second->TransferPopulation(1, Pop::HEALTHY, this, Pop::ZOMBIE, 0);
        } else if (ld->infectedPopulation() > 0) {
            second->TransferPopulation(1, Pop::INFECTED, this, Pop::ZOMBIE, 0);
        }
        // Copied out before the next append, which may move the list's storage and leave the
        // reference first dangling.
        const float health = first->vampireHealth, healthMax = first->vampireHealthMax;
        AddNewVampire(second, second->initialSpawnPosition, health, healthMax);
    }
    PlayVampireCreated();
}

// Keeps the link between disease and nexus country the same in both directions and raises the
// disease's climate values: 0.08 on the one that matches the country, or 0.03 on both where it is
// neither hot nor cold. A later move adds again and takes nothing back.
void SPDisease::SetVampireNexus(Country* c) {
    if (c == nullptr) {
        return;
    }
    // The old link is cleared before the new one is set; in the other order, choosing the present
    // nexus again would wipe its link.
    if (Country* old = nexus()) {
        old->diseaseNexus = nullptr;
    }
    nexus(c);
    c->diseaseNexus = this;
    if (c->hot()) {
        hot(hot() + 0.08f);
    } else if (c->cold()) {
        cold(cold() + 0.08f);
    } else {
        hot(hot() + 0.03f);
        cold(cold() + 0.03f);
    }
}

void SPDisease::CreatePurityVampire(Country* c) {
    if (c == nullptr) {
        return;
    }
    SPDiseaseData& d = diseaseData;
    qCWarning(logModel) << "CREATING VAMPIRE!";
    d.purityEnabledFlag = 0;
    d.bonusPriority += 3;
    // The price is the present trigger, less a fifth once shadow day is over, so it must be worked
    // out before the trigger is redrawn. With a trigger of 1000 and a pot of 1100 after shadow
    // day, 800 is taken and 300 stays, and the next trigger falls between 960 and 1320. A pot
    // smaller than the price ends at 0.
    const auto taken = std::int64_t(double(d.vampireConversionPotTrigger) * (shadowDayDone() ? 0.8 : 1.0));
    d.vampireConversionPot = std::max<std::int64_t>(d.vampireConversionPot - taken, 0);
    d.vampireConversionPotTrigger = std::int64_t(FloatRand(0.8f, 1.1f) * float(d.vampireConversionPotTrigger) * 1.2f);
    if (Technology* purity = GetTechnology(QStringLiteral("purity_of_the_chosen"))) {
        DeEvolveTech(*purity, true);
    }
    const float healthMax = d.vampHealthIncrease > 0 ? 110.0f : 100.0f;
    // The vampire begins wounded: 60 health below difficulty 2 and 40 from there on, out of 100 or
    // 110.
    AddNewVampire(c, std::nullopt, d.difficulty < 2 ? 60.0f : 40.0f, healthMax);
    LocalDisease* ld = GetLocalDisease(c);
    ld->vampireBirthCount(ld->vampireBirthCount() + 1);
    c->TransferPopulation(1, Pop::INFECTED, this, Pop::ZOMBIE, 0);
    PlayVampireCreated();
}

// Picks one of three countries that still have no dead and stores its number, 1 to 3 in the order
// of ids, as the story. When none qualifies, the story and the severity keep their values.
void SPDisease::ChooseVampireNarrativePath() {
    World* world = World::instance;
    const QString ids[] = {QStringLiteral("turkey"), QStringLiteral("central_european_states"),
                           QStringLiteral("united_kingdom")};
    QList<int> candidates;
    for (int i = 0; i < 3; ++i) {
        // A world without one of the three offers the others.
        Country* c = world->GetCountry(ids[i]);
        if (c != nullptr && c->deadPopulation() <= 0) {
            candidates.append(i);
        }
    }
    if (candidates.isEmpty()) {
        return;
    }
    // Range leaves out its upper bound, so size() fits here, whereas IntRand includes it and is
    // called with size() - 1 for an index. The list holds indexes into ids: with {0, 2} and a draw
    // of 1, chosen is 2 and the story 3.
    const int chosen = candidates[int(randomness::Range(0, int(candidates.size())))];
    vampireNarrativeStory(chosen + 1);
    Country* c = world->GetCountry(ids[chosen]);
    c->govLocalSeverity(c->govLocalSeverity() - 3);
}

// The new vampire starts with only 10 health. An infected person is turned if the country has one,
// otherwise a healthy one.
void SPDisease::CreateUlvrethVampire(Country* c) {
    if (c == nullptr) {
        return;
    }
    AddNewVampire(c, std::nullopt, 10, diseaseData.vampHealthIncrease > 0 ? 110.0f : 100.0f);
    const Pop from = GetLocalDisease(c)->infectedPopulation() > 0 ? Pop::INFECTED : Pop::HEALTHY;
    c->TransferPopulation(1, from, this, Pop::ZOMBIE, 0);
    PlayVampireCreated();
}

// Kills 0.1 to 5 percent of the healthy and, by a separate draw, of the infected; a group of 1000
// or fewer is spared. Of 1,000,000 healthy people, 1,000 to 50,000 die. Vampires keep 20 to 70
// percent of their health, so the strike alone does not bring a living one down to 0.
void SPDisease::KorrithNuke(Country* c) {
    if (c == nullptr) {
        return;
    }
    LocalDisease* ld = GetLocalDisease(c);
    if (c->healthyPopulation() > 1000) {
        c->TransferPopulation(double(FloatRand(0.001f, 0.05f)) * double(c->healthyPopulation()), Pop::HEALTHY, this,
                              Pop::DEAD, 0);
    }
    if (ld->infectedPopulation() > 1000) {
        c->TransferPopulation(double(FloatRand(0.001f, 0.05f)) * double(ld->infectedPopulation()), Pop::INFECTED, this,
                              Pop::DEAD, 0);
    }
    if (ld->zombie() > 0) {
        for (const auto& v : GetVampires(c)) {
            v->vampireHealth *= FloatRand(0.2f, 0.7f);
        }
    }
}

// Places a fort in the given country at once, without the choice of country that PlaceDorvForts
// and GrevikUpdate make. Disease types other than VAMPIRE and GREVIK are left alone.
void SPDisease::CustomForceQellSpawn(Country* fortCountry) {
    if (fortCountry == nullptr || (diseaseType() != EDiseaseType::VAMPIRE && diseaseType() != EDiseaseType::GREVIK)) {
        return;
    }
    SPDiseaseData& d = diseaseData;
    if (!firstFortSelected()) {
        firstFortSelected(true);
        d.fortSelectionDay = d.zdayCounter;
    }
    fortCountry->fortState(EFortState::FORT_ALIVE);
    // Only the vampire disease gets fort health, because JudgeVampireFort fells a fort when it
    // reaches 0. The maximum is 75, 90 or 100, rising with difficulty. GrevikUpdate judges forts
    // by the people and zombies in the country instead.
    if (diseaseType() == EDiseaseType::VAMPIRE) {
        LocalDisease* ld = GetLocalDisease(fortCountry);
        float healthMax = 100.0f;
        if (d.difficulty <= 0) {
            healthMax *= 0.75f;
        } else if (d.difficulty == 1) {
            healthMax *= 0.9f;
        }
        ld->fortHealthMax(healthMax);
        ld->fortHealth(healthMax);
        if (fortCountry->hasApeLab()) {
            fortCountry->ChangeApeLabStateF(EApeLabState::APE_LAB_NONE, false);
        }
    }
    d.daysUntilMinifortPlaneSpawn = IntRand(12, 30);
    d.numberOfFortsCreated += 1;
    World::instance->AddFort(fortCountry);
}

void SPDisease::CustomCreateVampire(Country* c) {
    if (c == nullptr || diseaseType() != EDiseaseType::VAMPIRE) {
        return;
    }
    qCWarning(logModel).noquote() << "CREATING CUSTOM VAMPIRE in " + c->id();
    LocalDisease* ld = GetLocalDisease(c);
    // The person is moved first and the vampire added after, so a country with nobody to turn gets
    // an error in the log and no vampire.
    if (ld->infectedPopulation() > 0) {
        c->TransferPopulation(1, Pop::INFECTED, this, Pop::ZOMBIE, 0);
    } else if (ld->healthyPopulation() > 0) {
        c->TransferPopulation(1, Pop::HEALTHY, this, Pop::ZOMBIE, 0);
    } else {
        qCCritical(logModel) << "No population to turn into vampires!";
        return;
    }
    const SPDiseaseData& d = diseaseData;
    AddNewVampire(c, std::nullopt, d.difficulty < 2 ? 60.0f : 40.0f, d.vampHealthIncrease > 0 ? 110.0f : 100.0f);
    ld->vampireBirthCount(ld->vampireBirthCount() + 1);
    PlayVampireCreated();
}

// A negative f wounds instead of healing. At 80 health of 100, an f of 30 gives 100 and an f of
// -90 gives 0, which GameUpdate_Vampire takes as dead at the end of its turn.
void SPDisease::CustomHealVampires(Country* c, float f) {
    if (c == nullptr || diseaseType() != EDiseaseType::VAMPIRE) {
        return;
    }
    qCInfo(logModel).noquote() << "HEAL VAMPIRE IN " + c->id() + " BY " + Number(f);
    for (const auto& v : GetVampires(c)) {
        // std::clamp needs an upper bound that is not below the lower one, hence the max with 0.
        v->vampireHealth = std::clamp(v->vampireHealth + f, 0.0f, std::max(v->vampireHealthMax, 0.0f));
    }
}

void SPDisease::CustomHealVampires(float f) {
    if (diseaseType() != EDiseaseType::VAMPIRE) {
        return;
    }
    qCInfo(logModel).noquote() << "HEAL ALL VAMPIRES BY " + Number(f);
    for (const auto& v : vampires) {
        v->vampireHealth = std::clamp(v->vampireHealth + f, 0.0f, std::max(v->vampireHealthMax, 0.0f));
    }
}

// Refuses two technologies by id for the vampire disease; for other disease types the answer is
// true whatever the id.
bool SPDisease::CanMutate(const QString& tech) {
    return !(diseaseType() == EDiseaseType::VAMPIRE &&
             (tech == QLatin1String("purity_of_the_chosen") || tech == QLatin1String("shadow_slaves")));
}
