#include "sim_multi/MultiWorld.h"

#include "model/Gems.h"
#include "model/ModelHost.h"
#include "model/Vehicle.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "sim_multi/MultiCountry.h"
#include "sim_multi/MultiDisease.h"
#include "sim_multi/MultiLocalDisease.h"

MultiWorld::MultiWorld(MultiLibrary& library) : library(library) {}

MultiWorld::~MultiWorld() {
    library.Cleanup();
}

void MultiWorld::StartSimulation() {
    for (Disease* d : diseases) {
        d->FindSuperCureCountry();
    }
    qCInfo(logModel).noquote() << QLatin1String(library.rules.startLog);
    const qsizetype count = countries.size();
    std::vector<MultiDiseaseFields*> diseaseRecords(std::size_t(diseases.size()));
    std::vector<MultiCountryFields*> countryRecords(static_cast<std::size_t>(count));
    std::vector<MultiLocalDiseaseFields*> localRecords(std::size_t(diseases.size() * count));
    BeforeTables();
    for (qsizetype i = 0; i < diseases.size(); ++i) {
        auto* d = static_cast<MultiDisease*>(diseases[i]);
        qCInfo(logModel).noquote() << "---d: " + enums::Text(d->diseaseType()) +
                                          (library.rules.logsTotals
                                               ? ", d.totalInfected:" + numbers::FormatInt(d->totalInfected())
                                               : QString());
        diseaseRecords[std::size_t(i)] = &d->Fields();
        for (qsizetype j = 0; j < count; ++j) {
            auto* c = static_cast<MultiCountry*>(countries[j]);
            if (i == 0) {
                countryRecords[std::size_t(j)] = &c->Fields();
            }
            localRecords[std::size_t(j + i * count)] =
                &static_cast<MultiLocalDisease*>(d->GetLocalDisease(c))->Fields();
        }
    }
    qCInfo(logModel).noquote() << "SETTING DISEASES: " + numbers::FormatInt(qint64(diseaseRecords.size()));
    library.SetDiseases(diseaseRecords);
    qCInfo(logModel).noquote() << "SETTING COUNTRIES: " + numbers::FormatInt(qint64(countryRecords.size()));
    library.SetCountries(countryRecords);
    qCInfo(logModel).noquote() << "SETTING LOCAL DISEASES: " + numbers::FormatInt(qint64(localRecords.size()));
    library.SetLocalDiseases(localRecords);
}

void MultiWorld::UpdateDiseasesAndCountries(int turn) {
    for (int i = 0; i < diseases.size(); ++i) {
        Disease* d = diseases[(i + turn) % diseases.size()];
        d->turnNumber(turn);
        d->recentEventCounter(d->recentEventCounter() + 1);
        d->GameUpdate();
    }
    for (Country* c : countries) {
        c->GameUpdate();
        CheckGovernmentActions(c);
    }
}

void MultiWorld::Clear() {
    // Gems leave their countries' lists as they go, so they go while the countries are still there.
    updatedGems.clear();
    activeGems.clear();
    ownedGems.clear();
    World::Clear();
    // Always released, whatever the game type: the tables point into records that are about to go.
    library.Cleanup();
    updatedNexuses.clear();
    activeNexuses.clear();
    allHistory.clear();
}

void MultiWorld::SetNexus(Disease* forDisease, Country* forCountry) {
    forDisease->SetNexus(forCountry);
    nexusCountries.insert(forCountry);
    UpdateNexus(forDisease, forCountry);
    LocalDisease* ld = forDisease->GetLocalDisease(forCountry);
    if (ld->allInfected() <= 0) {
        ModelHost::Current().AddReplayEvent(QStringLiteral("LOG_MESSAGE"), 0, 0, forDisease,
                                            "INITIAL TRANSFER OF POP: " + forDisease->name + " in " + forCountry->name);
        forDisease->nexus()->TransferPopulation(100, EPopulationType::HEALTHY, forDisease, EPopulationType::INFECTED,
                                                0);
        if (library.rules.logsTotals) {
            qCInfo(logModel).noquote() << "______forDisease:" + numbers::FormatInt(forDisease->totalInfected());
        }
    }
}

void MultiWorld::UpdateNexus(Disease* disease, Country* country) {
    if (nexusCountries.contains(country)) {
        updatedNexuses[disease] = dynamic_cast<MultiCountry*>(country);
    }
}

void MultiWorld::TryCreateNexusDNABubble(Disease* disease, Country* country) {
    if (nexusCountries.contains(country)) {
        activeNexuses[disease] = dynamic_cast<MultiCountry*>(country);
    }
}

GemEffect* MultiWorld::CreateGemEffect(const GemAbility& ability, Disease* d, Country* c, std::optional<Vec3> pos) {
    std::shared_ptr<GemEffect> gem(GemEffect::Create(d, c, ability).release());
    if (gem == nullptr) {
        return nullptr;
    }
    gem->position = pos;
    ownedGems.append(gem);
    updatedGems.append(gem);
    activeGems.append(gem);
    return gem.get();
}

void MultiWorld::MoveGemEffect(GemEffect* gem, Country* to) {
    gem->SetCountry(to, 1);
}

void MultiWorld::RemoveGemEffect(GemEffect* gem) {
    for (const std::shared_ptr<GemEffect>& owned : ownedGems) {
        if (owned.get() == gem) {
            updatedGems.append(owned);
        }
    }
    activeGems.removeIf([gem](const std::shared_ptr<GemEffect>& g) { return g.get() == gem; });
}

void MultiWorld::CreateUnscheduledFlight(Disease* disease, const QList<Vec3>& positions,
                                         const QList<Country*>& targetCountries, int infected) {
    if (targetCountries.size() < 2 || positions.size() < 2) {
        return;
    }
    disease->RecordActiveAbilityUse(EAbilityType::unscheduled_flight);
    std::shared_ptr<Vehicle> vehicle = Vehicle::Create();
    vehicle->actingDisease = disease;
    vehicle->type = EVehicleType::Airplane;
    vehicle->subType = EVehicleSubType::Unscheduled;
    vehicle->delay = 0; // an ability's vehicle leaves at once, not after the pool's random start
    vehicle->SetRoute(targetCountries[0], targetCountries[1], positions[0], positions[1]);
    const auto line = [&](const char* prefix, Disease* d) {
        qCInfo(logModel).noquote() << QLatin1String(prefix) + numbers::FormatInt(infected) + "  for: " + d->name +
                                          ", from:" + targetCountries[0]->name + ", to:" + targetCountries[1]->name;
    };
    line("MPWorld.CreateUnscheduled [1]: ", disease);
    vehicle->AddInfected(*disease, infected);
    for (Disease* other : diseases) {
        if (other == disease) {
            continue;
        }
        const std::int64_t uninfected = other->GetLocalDisease(targetCountries[0])->uninfected();
        if (uninfected < infected) {
            line("MPWorld.CreateUnscheduled [2]: ", other);
            vehicle->AddInfected(*other, int(infected - uninfected));
        }
    }
    AddVehicle(vehicle);
}

void MultiWorld::CreateNukeLaunch(Disease* disease, const QList<Vec3>& positions,
                                  const QList<Country*>& targetCountries) {
    if (targetCountries.size() < 2 || positions.size() < 2) {
        return;
    }
    std::shared_ptr<Vehicle> vehicle = Vehicle::Create();
    vehicle->type = EVehicleType::Missile;
    vehicle->subType = EVehicleSubType::Nuke;
    vehicle->delay = 0;
    vehicle->actingDisease = disease;
    vehicle->SetRoute(targetCountries[0], targetCountries[1], positions[0], positions[1]);
    AddVehicle(vehicle);
}
