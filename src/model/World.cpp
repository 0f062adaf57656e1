/*
 * Keeps the state of one running game: it owns countries and diseases, counts turns, runs the
 * events and passes news, popups, icons and vehicles on through lists that others read. Initialise
 * makes a world current, imports its countries and then calls Start, which sums their populations
 * and builds fresh managers. Events, government actions and diseases are added after that.
 * Diseases and countries are looked up by list position, so an id must stay equal to its index.
 * Vehicles leave through one path that returns them to the pool and drops them from the lists.
 */
#include "model/World.h"
#include "events/GameEventManager.h"
#include "events/ParameterisedString.h"
#include "events/evaluation/EventEvaluator.h"
#include "model/DataImporter.h"
#include "model/GovernmentAction.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/ModelValueConvert.h"
#include "model/Technology.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

namespace {
// The registration macro reads the class name from here; undefining it right after keeps World out
// of any later expansion.
#define QM_ACCESS_CLASS World
QM_REGISTER_ACCESS(QM_WORLD_FIELDS, QM_WORLD_PROPERTIES, members::World())
#undef QM_ACCESS_CLASS
} // namespace

World::World() {
    (void)registered;
}

World::~World() {
    // Nothing may reach a world that is gone.
    if (instance == this)
        instance = nullptr;
}

const ClassInfo& World::Class() const {
    return members::World();
}

QString World::ToString() const {
    return QStringLiteral("World");
}

int World::DiseaseTurn() const {
    return diseaseTurn;
}

void World::DiseaseTurn(int value) {
    diseaseTurn = value;
}

// Built on first use and bound to this world. Start and Clear drop it, so don't keep the reference
// across either call.
EventEvaluator& World::evaluator() {
    if (!eventEvaluator)
        eventEvaluator = std::make_unique<EventEvaluator>(*this);
    return *eventEvaluator;
}

// A scenario replaces the country and route texts separately, each only when its own is not empty:
// a scenario with country data and no routes plays its countries with the routes passed in. The
// order text always comes from the caller.
World* World::Initialise(World* world, const Scenario* scenario, const QString& countryText, const QString& routeText,
                         const QString& countryOrderText) {
    // Leaves the previous world current.
    if (!world)
        return nullptr;
    QString countries = countryText, routes = routeText;
    if (scenario && !scenario->countryData.isEmpty())
        countries = scenario->countryData;
    if (scenario && !scenario->routeData.isEmpty())
        routes = scenario->routeData;
    // Set before the import, so any import code that looks up the current world finds this one.
    // Start sets it again for callers that skip Initialise.
    instance = world;
    DataImporter::ImportWorld(*world, countries, routes, countryOrderText);
    // Has to follow the import, because it initialises and counts the imported countries. It also
    // resets the scenario and speed run flags, so set those after Initialise returns.
    world->Start();
    return world;
}

void World::LoadDynamicNews(const QString& newsData) {
    dynamicNews = DataImporter::ImportDynamicNews(newsData);
}

// Start creates the manager, so a call before it does nothing and logs nothing. A read error goes
// to the log and is not reported to the caller.
void World::LoadEvents(const QString& eventData, EEventDiseaseType eventType, bool allowAchievements,
                       const std::optional<QString>& categories) {
    if (!eventManager)
        return;
    QString error;
    if (!eventManager->LoadEvents(eventData, eventType, allowAchievements, categories, &error))
        qCCritical(logModel).noquote() << "Events could not be read: " + error;
}

// Like LoadEvents, this is silently dropped until Start has made the manager.
void World::LoadGovernmentActions(const QString& actionData, EActionDiseaseType actionType) {
    if (governmentActionManager)
        governmentActionManager->LoadActions(actionData, actionType);
}

void World::CheckGovernmentActions(Country* forCountry) {
    if (governmentActionManager && forCountry)
        governmentActionManager->CheckGovernmentActions(*forCountry);
}

// Can run again on a world that already has countries: they are initialised once more and the
// totals are rebuilt from zero.
void World::Start() {
    instance = this;
    scenarioEventRestriction = false;
    scenarioScoreMultiplier = 1.0f;
    isScenario = false;
    isSpeedRun = false;
    trackedHordes.clear();
    // A new manager starts without the events loaded into the old one, so load them again after
    // each Start. The government actions below follow the same rule.
    eventManager = std::make_shared<GameEventManager>();
    qCInfo(logModel) << "EVENT MANAGER CREATED";
    eventEvaluator.reset();
    governmentActionManager = std::make_shared<GovernmentActionManager>();
    totalPopulation = 0;
    apeTotalPopulation = 0;
    for (Country* country : countries) {
        // Runs before the populations are read, so the totals reflect the initialised country.
        country->Initialise();
        totalPopulation += country->originalPopulation();
        apeTotalPopulation += country->apeOriginalPopulation();
    }
    // Keeps the total positive for code that divides by it; a world without countries gets 1, the
    // value Clear leaves too.
    if (totalPopulation <= 0)
        totalPopulation = 1;
    // The counters are static and outlive a world. Replay events name vehicles by id, so each game
    // has to count from the same start.
    Vehicle::ResetCounter(0);
    BonusIcon::ResetCounter(0);
    testWinGame = false;
}

void World::Clear() {
    // Lists that point at the countries and diseases go with them, so nothing refers to a cleared world.
    countries.clear();
    // Only the record of seen news goes; the loaded dynamicNews stays. Achievements and the
    // managers are kept as well, and the world remains current if it was.
    dynamicNewsSeen.clear();
    diseases.clear();
    news.clear();
    popupMessages.clear();
    bonusIcons.clear();
    createdForts.clear();
    destroyedForts.clear();
    fortCountries.clear();
    firedEvents.clear();
    nexusCountries.clear();
    updatedLabs.clear();
    updatedCastles.clear();
    updatedCoopLabs.clear();
    updatedColonies.clear();
    destroyedVampires.clear();
    vehicles.clear();
    trackedHordes.clear();
    trackedLabPlanes.clear();
    countryTransferPipes.clear();
    winner = nullptr;
    eventTurn = 0;
    diseaseTurn = 0;
    totalPopulation = 1;
    testWinGame = false;
    gameWon = false;
    gameEnded = false;
    turnsUntilGameEnd = 0;
    eventEvaluator.reset();
    // Freed last, since the lists above hold raw pointers to these objects. Moving this up would
    // leave those lists dangling while they are being emptied.
    ownedDiseases.clear();
    ownedCountries.clear();
}

void World::UseActiveAbility(EAbilityType, Disease*, const QList<Vec3>&, const QList<Country*>&, int) {}

void World::GameUpdate() {
    // Counted before the update, so the first update of a new or cleared world runs as turn 1, and
    // whatever is stamped during it carries that number.
    diseaseTurn += 1;
    DoGameUpdate(diseaseTurn);
}

// Evaluates each disease once, starting one place further on with each turn so that no disease is
// always first. With 3 diseases, turn 4 gives the order 1, 2, 0 and turn 5 gives 2, 0, 1.
void World::DoEventUpdate(int turn) {
    eventTurn = turn;
    // Taken once, so a disease added by an event waits for the next pass. With no diseases the
    // loop never runs and the modulo below never sees zero.
    const int count = int(diseases.size());
    for (int i = 0; i < count; ++i) {
        // The 64-bit sum cannot overflow for a large turn. Adding count folds a negative remainder
        // back into range: turn -1 with 3 diseases gives -1, then 2.
        const int index = int((std::int64_t(i) + eventTurn) % count + count) % count;
        evaluator().Evaluate(*diseases[index]);
    }
}

Disease* World::AddDisease(std::unique_ptr<Disease> disease) {
    // Taken before the move below empties the unique_ptr.
    Disease* raw = disease.get();
    // The size before the append is the index the disease will get, which is what GetDisease and
    // the per-disease arrays of vehicles count on.
    raw->id(int(diseases.size()));
    // Copied at this moment; changing the world's flag later does not reach diseases already
    // added.
    raw->isSpeedRun(isSpeedRun);
    ownedDiseases.push_back(std::move(disease));
    // The id is already set here, but the disease is not in the list yet, so GetDisease cannot
    // find it during Initialise.
    raw->Initialise();
    diseases.append(raw);
    return raw;
}

Country* World::AddCountry(std::unique_ptr<Country> country) {
    Country* raw = country.get();
    ownedCountries.push_back(std::move(country));
    raw->Initialise();
    // Set after Initialise, unlike a disease's id, so Initialise cannot use it and cannot
    // overwrite it. It is the index GetCountry(int) looks up.
    raw->countryNumber(int(countries.size()));
    countries.append(raw);
    return raw;
}

// Linear search; with duplicate ids the first country added wins, and an unknown id gives null.
Country* World::GetCountry(const QString& id) const {
    for (Country* c : countries)
        if (c->id() == id)
            return c;
    return nullptr;
}

Country* World::GetCountry(int number) const {
    // Out of range is an ordinary answer here and gives null without a log line, while GetDisease
    // warns.
    return number >= 0 && number < countries.size() ? countries[number] : nullptr;
}

Disease* World::GetDisease(int id) const {
    if (id >= 0 && id < diseases.size())
        return diseases[id];
    qCWarning(logModel) << "Invalid disease access";
    return nullptr;
}

// Makes the country the disease's starting point and gives it a first case if it has none. Calling
// it again for a country that already has infected adds no further case.
void World::SetNexus(Disease* forDisease, Country* forCountry) {
    if (!forDisease || !forCountry)
        return;
    forDisease->SetNexus(forCountry);
    nexusCountries.insert(forCountry);
    // Read back from the disease, so the transfers below happen only if it really holds a nexus
    // now.
    Country* nexus = forDisease->nexus();
    if (!nexus)
        return;
    LocalDisease* local = forDisease->GetLocalDisease(forCountry);
    if (local && local->allInfected() <= 0) {
        qCInfo(logModel).noquote() << "INITIAL TRANSFER OF POP: " + forDisease->name + " in " + forCountry->name;
        // A vampire disease starts from one person moved to the dead pool, other types from one
        // infected.
        const auto to =
            forDisease->diseaseType() == EDiseaseType::VAMPIRE ? EPopulationType::DEAD : EPopulationType::INFECTED;
        nexus->TransferPopulation(1, EPopulationType::HEALTHY, forDisease, to, 0);
    }
    // Reads totalHealthy after the first transfer, so it asks only for the people still healthy.
    if (forDisease->HasCheat(ECheatType::TURBO))
        nexus->TransferPopulation(double(nexus->totalHealthy()), EPopulationType::HEALTHY, forDisease,
                                  EPopulationType::INFECTED, 0);
}

// Follows SetNexus, but leaves nexusCountries alone and infects the first person whatever the
// disease type.
void World::SetSecondNexus(Disease* forDisease, Country* forCountry) {
    if (!forDisease || !forCountry)
        return;
    forDisease->secondNexus(forCountry);
    LocalDisease* local = forDisease->GetLocalDisease(forCountry);
    if (local && local->allInfected() <= 0) {
        qCInfo(logModel).noquote() << "INITIAL TRANSFER OF POP: " + forDisease->name + " in " + forCountry->name;
        forCountry->TransferPopulation(1, EPopulationType::HEALTHY, forDisease, EPopulationType::INFECTED, 0);
    }
    if (forDisease->HasCheat(ECheatType::TURBO))
        forCountry->TransferPopulation(double(forCountry->totalHealthy()), EPopulationType::HEALTHY, forDisease,
                                       EPopulationType::INFECTED, 0);
}

void World::AddBonusIcon(std::shared_ptr<BonusIcon> bonusIcon) {
    // Overwrites any turn the caller set. The icon is used without a check and must not be null;
    // the same goes for AddNewsItem.
    bonusIcon->bornTurn = diseaseTurn;
    bonusIcons.append(std::move(bonusIcon));
}

void World::AddNewsItem(std::shared_ptr<NewsItem> newsItem) {
    newsItem->turn = diseaseTurn;
    news.append(std::move(newsItem));
}

void World::AddAchievement(EAchievement achievement) {
    auto& host = ModelHost::Current();
    // In the tutorial, achievements are dropped until the free play section is complete. hasGame
    // comes first, so the game type is asked only when there is a game.
    if (host.hasGame() && host.gameType() == GameType::Tutorial &&
        !host.IsModuleSectionComplete(QStringLiteral("Free Play")))
        return;
    achievements.append(achievement);
}

void World::ShowGameEndMessage(Disease* disease) {
    if (!disease)
        return;
    AddNewsItem(std::make_shared<NewsItem>(disease->endMessageTitle, disease, nullptr, 3));
    popupMessages.append(std::make_shared<PopupMessage>(disease->endMessageImage, disease->endMessageTitle,
                                                        ModelHost::Current().GetDisplayDate(), disease->endMessageText,
                                                        disease, nullptr, PopupType::Default));
}

void World::EvolveRandomTech(Disease* disease, const QStringList* randomTech, Country* country) {
    if (!disease)
        return;
    // Null when the disease had nothing to evolve; then neither the mutation flag nor a popup is
    // set.
    Technology* tech = disease->EvolveRandomTech(randomTech);
    if (!tech)
        return;
    disease->mutatedThisTurn(true);
    const QString grid = enums::Text(tech->gridType);
    // Two stages of filling in: the grid's text replaces {0} right here, while %s stays in the
    // string for ParameterisedString to fill from its parameters.
    auto title =
        std::make_shared<ParameterisedString>(QStringLiteral("%s {0} mutated").replace("{0}", grid),
                                              std::vector<StringParameter>{StringParameter(std::nullopt, tech->name)});
    auto message = std::make_shared<ParameterisedString>(
        QStringLiteral("%s has mutated and developed the %s {0} without using DNA points").replace("{0}", grid),
        std::vector<StringParameter>{StringParameter(QStringLiteral("disease.name"), std::nullopt),
                                     StringParameter(std::nullopt, tech->name)});
    auto& host = ModelHost::Current();
    QString icon;
    if (host.isMultiplayerGame()) {
        // By now the technology has evolved and the flag is set, so another player's mutation
        // still takes effect and only the popup is held back.
        if (disease != host.localPlayerDisease())
            return;
        icon = QStringLiteral("Mp_popup_disease");
    } else {
        icon = disease->diseaseType() == EDiseaseType::VAMPIRE ? QStringLiteral("vamp_shadow_morbex")
                                                               : QStringLiteral("popup_disease");
    }
    popupMessages.append(std::make_shared<PopupMessage>(icon, title, host.GetDisplayDate(), message, disease, country,
                                                        PopupType::Default));
}

void World::DeEvolveRandomTech(Disease* disease) {
    if (!disease)
        return;
    Technology* tech = disease->DeEvolveRandomTech(nullptr);
    if (!tech)
        return;
    disease->mutatedThisTurn(true);
    const QString grid = enums::Text(tech->gridType);
    // The grid's enum text is part of both names, so renaming that text also changes which title
    // and message are asked for.
    auto title =
        std::make_shared<ParameterisedString>("MP_Mutation_Devolve_" + grid + "_Title",
                                              std::vector<StringParameter>{StringParameter(std::nullopt, tech->name)});
    auto message = std::make_shared<ParameterisedString>(
        "MP_Mutation_Devolve_" + grid + "_Text",
        std::vector<StringParameter>{StringParameter(QStringLiteral("disease.name"), std::nullopt),
                                     StringParameter(std::nullopt, tech->name)});
    auto& host = ModelHost::Current();
    // Checked in every game mode, unlike in EvolveRandomTech, and again only after the change
    // itself has been made.
    if (disease != host.localPlayerDisease())
        return;
    popupMessages.append(std::make_shared<PopupMessage>(QStringLiteral("Mp_popup_disease"), title,
                                                        host.GetDisplayDate(), message, disease, nullptr,
                                                        PopupType::Warning));
}

// fortCountries is the lasting watch list for UpdateDestroyedForts, createdForts the short-lived
// news for the map.
void World::AddFort(Country* c) {
    fortCountries.append(c);
    createdForts.append(c);
}

void World::UpdateDestroyedForts() {
    // Collected first, because removing from fortCountries while looping over it would invalidate
    // the loop.
    QList<Country*> destroyed;
    for (Country* c : fortCountries)
        if (c->fortState() == EFortState::FORT_DESTROYED)
            destroyed.append(c);
    for (Country* c : destroyed) {
        // Leaving the watch list means a loss is reported once. removeOne takes a single entry,
        // which matches destroyed holding one entry per listing.
        fortCountries.removeOne(c);
        destroyedForts.append(c);
    }
}

void World::TrackHorde(std::shared_ptr<Vehicle> vehicle) {
    // Looks at the type alone, so the subtype plays no part; a vehicle of another type is logged
    // and left out.
    if (vehicle->type == EVehicleType::ZombieHorde)
        trackedHordes.append(std::move(vehicle));
    else
        qCWarning(logModel).noquote() << "Unable to track vehicle : " + enums::Text(vehicle->type);
}

void World::TrackLabPlane(std::shared_ptr<Vehicle> vehicle) {
    if (vehicle->type == EVehicleType::Airplane && vehicle->subType == EVehicleSubType::ApeLabPlane)
        trackedLabPlanes.append(std::move(vehicle));
    else
        qCWarning(logModel).noquote() << "Unable to track plane vehicle : " + enums::Text(vehicle->type);
}

// Searches the hordes of the current world, whichever world it is called on. A null country
// matches the first horde that is between countries, as its currentCountry is null.
std::shared_ptr<Vehicle> World::GetHordeFromCountry(const Country* country) const {
    if (!instance)
        return nullptr;
    for (const auto& horde : instance->trackedHordes)
        if (horde->currentCountry() == country)
            return horde;
    return nullptr;
}

// The same search by destination; a null country finds the first horde that has none.
std::shared_ptr<Vehicle> World::GetHordeToCountry(const Country* country) const {
    if (!instance)
        return nullptr;
    for (const auto& horde : instance->trackedHordes)
        if (horde->destination == country)
            return horde;
    return nullptr;
}

// A destroyed vehicle goes back to the pool, so no list may keep it: it would come back as another vehicle.
void World::Forget(const std::shared_ptr<Vehicle>& vehicle, bool labPlanes) {
    // Compares by address and drops every entry of the vehicle. The reference must not be an
    // element of one of these lists, since the first removal would take it away before the next
    // list is searched.
    vehicles.removeAll(vehicle);
    trackedHordes.removeAll(vehicle);
    if (labPlanes)
        trackedLabPlanes.removeAll(vehicle);
}

void World::VehicleArrived(const std::shared_ptr<Vehicle>& vehicle, int presetInt) {
    auto& host = ModelHost::Current();
    // Recorded before the arrival takes effect, and not during a replay, which would otherwise
    // record its own events. Mini forts are left out.
    if (host.hasGame() && !host.isReplayActive() && vehicle->subType != EVehicleSubType::MiniFort)
        host.AddReplayEventId(QStringLiteral("VEHICLE_ARRIVED"), diseaseTurn, eventTurn, nullptr, vehicle->id);
    // The country takes the cargo before Destroy, because afterwards the vehicle belongs to the
    // pool.
    if (vehicle->destination)
        vehicle->destination->VehicleArrived(*vehicle, presetInt);
    vehicle->Destroy();
    Forget(vehicle, true);
}

void World::VehicleDisappeared(const std::shared_ptr<Vehicle>& vehicle) {
    vehicle->Destroy();
    Forget(vehicle, false);
}

// Changes the subtype only; the drone keeps its place in the vehicle lists.
void World::DroneStartCircling(Vehicle& v) {
    auto& host = ModelHost::Current();
    if (host.hasGame() && !host.isReplayActive())
        host.AddReplayEventId(QStringLiteral("DRONE_CIRCLE"), diseaseTurn, eventTurn, v.actingDisease, v.id);
    v.subType = EVehicleSubType::TargetingDrone_Circular;
}

// Records the loss and applies its effect at the destination. It does not remove the vehicle,
// which is the job of VehicleDisappeared.
void World::DroneDestroyed(Vehicle& v) {
    auto& host = ModelHost::Current();
    if (host.hasGame() && !host.isReplayActive())
        host.AddReplayEventId(QStringLiteral("DRONE_DESTROYED"), diseaseTurn, eventTurn, v.actingDisease, v.id);
    qCInfo(logModel).noquote() << "DRONE DESTROYED IN: " + (v.destination ? v.destination->id() : QString());
    if (v.actingDisease && v.destination)
        if (LocalDisease* ld = v.actingDisease->GetLocalDisease(v.destination)) {
            ld->consumeFlag(0);
            ld->localVampireActivity(ld->localVampireActivity() + 15);
        }
}

// Apes of a horde between countries are in no country but in their disease's stash, so they are
// taken from there and added as dead to the last country. For a horde inside a country this step
// is skipped and the vehicle just disappears.
void World::HordeKilled(const std::shared_ptr<Vehicle>& horde) {
    if (!horde->currentCountry() && horde->lastHordeCountry && horde->apes) {
        for (std::size_t i = 0; i < horde->apes->size(); ++i) {
            const std::int64_t count = (*horde->apes)[i];
            if (count <= 0)
                continue;
            // The position in apes is the disease id.
            Disease* d = GetDisease(int(i));
            if (!d)
                continue;
            // Never takes more than the stash holds, so it cannot go negative: a horde of 500 with
            // 300 in the stash gives 300 dead and a stash of 0.
            const std::int64_t n = std::min(count, d->apeHordeStash());
            horde->lastHordeCountry->TransferPopulation(double(n), EPopulationType::NONE, d, EPopulationType::APE_DEAD,
                                                        0);
            d->apeHordeStash(d->apeHordeStash() - n);
        }
    }
    VehicleDisappeared(horde);
}

void World::ResetDroneData(Vehicle& droneVehicle) {
    if (Disease* d = droneVehicle.actingDisease) {
        d->daysSinceGlobalDrone(0);
        // Raises the threshold by 4 percent and cuts off the fraction: 30 gives 31.2 and becomes
        // 31, while 10 gives 10.4 and stays 10.
        d->droneThreshold(ModelUtils::TruncToInt(float(d->droneThreshold()) * 1.04f));
    }
}

// Handles three moves for each disease: from one country straight to another, out of a country
// into the stash (no to), and out of the stash into a country (no from). It does not write the
// horde's currentCountry itself.
void World::ChangeApeHordeCountry(Vehicle& apeHorde, Country* from, Country* to) {
    // Another country's flag is left alone if the horde isn't in it. This runs before the check
    // for apes, so the flag is cleared even when the move is given up.
    if (from && from == apeHorde.currentCountry())
        from->apeHordeMoving(false);
    if (!apeHorde.apes) {
        qCCritical(logModel).noquote() << "HORDE CHANGING COUNTRY WITH NO APES! ID " + numbers::FormatInt(apeHorde.id);
        return;
    }
    auto& apes = *apeHorde.apes;
    // Creates the array if absent and grows it up to the index, with new entries at zero. Growing
    // can move the storage, which is why the values below are copied out and written back at the
    // end.
    const auto entry = [](auto& array, std::size_t i) -> auto& {
        if (!array)
            array.emplace();
        if (array->size() <= i)
            array->resize(i + 1);
        return (*array)[i];
    };
    for (std::size_t i = 0; i < apes.size(); ++i) {
        if (apes[i] <= 0)
            continue;
        Disease* d = GetDisease(int(i));
        if (!d)
            continue;
        std::int64_t a = apes[i];
        float e = entry(apeHorde.apesEnteringDead, i);
        const float r = entry(apeHorde.apesHordeRatio, i);
        std::int64_t s = entry(apeHorde.apesStashed, i);
        const auto dead = [&](Country* c) { return float(d->GetLocalDisease(c)->apeDeadPopulation()); };
        if (from) {
            // Takes off the horde's share of the apes that died since it came in. With 1000 apes,
            // 20 dead on entry, 70 now and a ratio of 0.5, it leaves 1000 - 0.5 * 50 = 975. The
            // max keeps a falling death count from enlarging the horde.
            a = ModelUtils::TruncToLong(float(a) - r * std::max(0.0f, dead(from) - e));
            // The result is treated as the part that could not be moved: asking for 975 with a
            // rest of 75 means 900 moved.
            const double rest =
                from->TransferPopulation(double(a), EPopulationType::APE_INFECTED, d, EPopulationType::NONE, 0);
            const std::int64_t moved = ModelUtils::TruncToLong(double(a) - rest);
            if (!to) {
                d->apeHordeStash(d->apeHordeStash() + moved);
                // Remembers exactly what went into the stash, so that arrival takes out the same
                // number.
                s = moved;
            } else {
                to->TransferPopulation(double(moved), EPopulationType::NONE, d, EPopulationType::APE_INFECTED, 0);
                // The new baseline is read after the transfer; deaths from before the arrival are
                // not charged to the horde later.
                e = dead(to);
            }
        } else if (to) {
            // Uses the stashed number rather than the horde's nominal count, so the stash and the
            // country stay in balance.
            to->TransferPopulation(double(s), EPopulationType::NONE, d, EPopulationType::APE_INFECTED, 0);
            d->apeHordeStash(d->apeHordeStash() - s);
            s = 0;
            e = dead(to);
        }
        entry(apeHorde.apesEnteringDead, i) = e;
        apes[i] = a;
        entry(apeHorde.apesStashed, i) = s;
    }
}

bool World::ClickBonusIcon(BonusIcon& bonusIcon, Disease& clicker) {
    // In co-op any player may click for the owner, and the click still goes to the icon's own
    // disease. An icon without an owner is accepted with no effect.
    if (&clicker == bonusIcon.disease || ModelHost::Current().isCoopMPGame()) {
        if (bonusIcon.disease)
            bonusIcon.disease->OnBonusIconClicked(bonusIcon);
        return true;
    }
    const QString clickerId = numbers::FormatInt(clicker.id());
    // Any other player has to be able to steal the icon; false tells the caller that the click had
    // no effect.
    if (!clicker.CanSteal(bonusIcon)) {
        qCInfo(logModel).noquote() << "Bonus icon: " + numbers::FormatInt(bonusIcon.id) + " clicked by: " + clickerId +
                                          " - owner: " +
                                          (bonusIcon.disease ? numbers::FormatInt(bonusIcon.disease->id())
                                                             : QStringLiteral("null")) +
                                          " clicker: " + clickerId + " but unable to steal";
        return false;
    }
    qCInfo(logModel).noquote() << "Bonus icon: " + numbers::FormatInt(bonusIcon.id) + " stolen by: " + clickerId;
    clicker.StealBonusIcon(bonusIcon);
    return true;
}

void World::HideBonusIcon(BonusIcon& bonusIcon) {
    if (bonusIcon.disease)
        bonusIcon.disease->OnBonusIconHidden(bonusIcon);
}

void World::AddTolvanBubble(Country* inCountry, Disease* disease) {
    // Goes through the virtual AddBonusIcon, so the icon gets its turn stamp and an override in a
    // variant applies to it too.
    AddBonusIcon(std::make_shared<BonusIcon>(disease, inCountry, EBonusIconType::TOLVAN));
}

std::int64_t World::GetTotalDead() const {
    std::int64_t sum = 0;
    for (Disease* d : diseases)
        sum += d->GetCurrentTotalKilled();
    return sum;
}

std::int64_t World::GetTotalInfected() const {
    std::int64_t sum = 0;
    for (Disease* d : diseases)
        sum += d->GetCurrentTotalControlledInfected();
    return sum;
}

// Sums over countries, because healthy people belong to no disease; a sum per disease like the two
// above would count them several times.
std::int64_t World::GetTotalHealthy() const {
    std::int64_t sum = 0;
    for (Country* c : countries)
        sum += c->totalHealthy();
    return sum;
}
