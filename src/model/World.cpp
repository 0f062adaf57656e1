#include "model/World.h"
#include "events/GameEventManager.h"
#include "events/ParameterisedString.h"
#include "events/evaluation/EventEvaluator.h"
#include "model/ModelHost.h"
#include "model/ModelValueConvert.h"
#include "model/Technology.h"
#include "platform/Log.h"

namespace {
#define QM_F(name, T, init) QM_ACCESS_FIELD(World, name, T)
#define QM_N(name, T) QM_ACCESS_NULLABLE(World, name, T)
#define QM_S(name, T) QM_ACCESS_STATIC(World, name, T)
#define QM_P(name, T) QM_ACCESS_PROPERTY_RW(World, name, T)
#define QM_V(name, T, access) QM_ACCESS_PROPERTY_##access(World, name, T)
#define QM_A(name, T, target) QM_ACCESS_PROPERTY_RW(World, name, T)
const MemberAccess fieldAccess[] = {QM_WORLD_FIELDS(QM_F, QM_N, QM_S)};
const MemberAccess propertyAccess[] = {QM_WORLD_PROPERTIES(QM_P, QM_P, QM_V, QM_A, QM_V)};
const bool registered = (modelaccess::Register(members::World(), fieldAccess, propertyAccess), true);
#undef QM_F
#undef QM_N
#undef QM_S
#undef QM_P
#undef QM_V
#undef QM_A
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

EventEvaluator& World::evaluator() {
    if (!eventEvaluator)
        eventEvaluator = std::make_unique<EventEvaluator>(*this);
    return *eventEvaluator;
}

void World::Start() {
    instance = this;
    scenarioEventRestriction = false;
    scenarioScoreMultiplier = 1.0f;
    isScenario = false;
    isSpeedRun = false;
    eventManager = std::make_shared<GameEventManager>();
    qCInfo(logModel) << "EVENT MANAGER CREATED";
    eventEvaluator.reset();
    totalPopulation = 0;
    apeTotalPopulation = 0;
    for (Country* country : countries) {
        country->Initialise();
        totalPopulation += country->originalPopulation();
        apeTotalPopulation += country->apeOriginalPopulation();
    }
    if (totalPopulation <= 0)
        totalPopulation = 1;
    BonusIcon::ResetCounter(0);
    testWinGame = false;
}

void World::Clear() {
    // Lists that point at the countries and diseases go with them, so nothing refers to a cleared world.
    countries.clear();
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
    ownedDiseases.clear();
    ownedCountries.clear();
}

void World::GameUpdate() {
    diseaseTurn += 1;
    DoGameUpdate(diseaseTurn);
}

void World::DoEventUpdate(int turn) {
    eventTurn = turn;
    const int count = int(diseases.size());
    for (int i = 0; i < count; ++i) {
        const int index = int((std::int64_t(i) + eventTurn) % count + count) % count;
        evaluator().Evaluate(*diseases[index]);
    }
}

Disease* World::AddDisease(std::unique_ptr<Disease> disease) {
    Disease* raw = disease.get();
    raw->id(int(diseases.size()));
    raw->isSpeedRun(isSpeedRun);
    ownedDiseases.push_back(std::move(disease));
    raw->Initialise();
    diseases.append(raw);
    return raw;
}

Country* World::AddCountry(std::unique_ptr<Country> country) {
    Country* raw = country.get();
    ownedCountries.push_back(std::move(country));
    raw->Initialise();
    raw->countryNumber(int(countries.size()));
    countries.append(raw);
    return raw;
}

Country* World::GetCountry(const QString& id) const {
    for (Country* c : countries)
        if (c->id() == id)
            return c;
    return nullptr;
}

Country* World::GetCountry(int number) const {
    return number >= 0 && number < countries.size() ? countries[number] : nullptr;
}

Disease* World::GetDisease(int id) const {
    if (id >= 0 && id < diseases.size())
        return diseases[id];
    qCWarning(logModel) << "Invalid disease access";
    return nullptr;
}

void World::SetNexus(Disease* forDisease, Country* forCountry) {
    if (!forDisease || !forCountry)
        return;
    forDisease->SetNexus(forCountry);
    nexusCountries.insert(forCountry);
    Country* nexus = forDisease->nexus();
    if (!nexus)
        return;
    LocalDisease* local = forDisease->GetLocalDisease(forCountry);
    if (local && local->allInfected() <= 0) {
        qCInfo(logModel).noquote() << "INITIAL TRANSFER OF POP: " + forDisease->name + " in " + forCountry->name;
        const auto to =
            forDisease->diseaseType() == EDiseaseType::VAMPIRE ? EPopulationType::DEAD : EPopulationType::INFECTED;
        nexus->TransferPopulation(1, EPopulationType::HEALTHY, forDisease, to, 0);
    }
    if (forDisease->HasCheat(ECheatType::TURBO))
        nexus->TransferPopulation(double(nexus->totalHealthy()), EPopulationType::HEALTHY, forDisease,
                                  EPopulationType::INFECTED, 0);
}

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
    bonusIcon->bornTurn = diseaseTurn;
    bonusIcons.append(std::move(bonusIcon));
}

void World::AddNewsItem(std::shared_ptr<NewsItem> newsItem) {
    newsItem->turn = diseaseTurn;
    news.append(std::move(newsItem));
}

void World::AddAchievement(EAchievement achievement) {
    auto& host = ModelHost::Current();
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
    Technology* tech = disease->EvolveRandomTech(randomTech);
    if (!tech)
        return;
    disease->mutatedThisTurn(true);
    const QString grid = enums::Text(tech->gridType);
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
    auto title =
        std::make_shared<ParameterisedString>("MP_Mutation_Devolve_" + grid + "_Title",
                                              std::vector<StringParameter>{StringParameter(std::nullopt, tech->name)});
    auto message = std::make_shared<ParameterisedString>(
        "MP_Mutation_Devolve_" + grid + "_Text",
        std::vector<StringParameter>{StringParameter(QStringLiteral("disease.name"), std::nullopt),
                                     StringParameter(std::nullopt, tech->name)});
    auto& host = ModelHost::Current();
    if (disease != host.localPlayerDisease())
        return;
    popupMessages.append(std::make_shared<PopupMessage>(QStringLiteral("Mp_popup_disease"), title,
                                                        host.GetDisplayDate(), message, disease, nullptr,
                                                        PopupType::Warning));
}

void World::AddFort(Country* c) {
    fortCountries.append(c);
    createdForts.append(c);
}

void World::UpdateDestroyedForts() {
    QList<Country*> destroyed;
    for (Country* c : fortCountries)
        if (c->fortState() == EFortState::FORT_DESTROYED)
            destroyed.append(c);
    for (Country* c : destroyed) {
        fortCountries.removeOne(c);
        destroyedForts.append(c);
    }
}
