#include "CoopFixture.h"
#include "model/Technology.h"
#include "model/TestModel.h"
#include "support/TestEnvironment.h"

#include <QLibrary>

#include <algorithm>

TEST(CoopGame, ALethalPairWinsOnceNobodyIsLeftAlive) {
    randomness::Seed(11);
    SeededDraws draws(11);
    // The cure never comes: both diseases spread over every border until everyone is dead.
    CoopGame game({2.0f, 0.3f, 0}, {2.0f, 0.3f, 0});
    const int end = game.Play(400);
    ASSERT_GT(end, 11);
    EXPECT_EQ(game.world.gameOverDescription, "!!GAME OVER STATE[F] - NO INFECTED LEFT!!");
    EXPECT_EQ(game.world.gameEndResult, EndGameResult::Dead);
    EXPECT_TRUE(game.world.gameWon);
    EXPECT_EQ(game.world.winner, game.diseases[0]); // the local player's disease
    for (CoopCountry* c : game.countries) {
        EXPECT_EQ(c->deadPopulation(), 1000000) << c->id().toStdString();
    }
    for (CoopDisease* d : game.diseases) {
        EXPECT_EQ(d->turnNumber(), end - 1); // the deciding turn runs no disease
    }
}

TEST(CoopGame, BothCuredEndsWithoutAWinner) {
    randomness::Seed(5);
    SeededDraws draws(5);
    CoopGame game({0.6f, 0.0f, 1}, {0.6f, 0.0f, 1});
    const int end = game.Play(400);
    ASSERT_GT(end, 11);
    EXPECT_EQ(game.world.gameOverDescription, "!!GAME OVER STATE[D] - NO INFECTED LEFT!!");
    EXPECT_EQ(game.world.gameEndResult, EndGameResult::Cured);
    EXPECT_FALSE(game.world.gameWon);
    EXPECT_EQ(game.world.winner, nullptr);
    for (CoopDisease* d : game.diseases) {
        EXPECT_TRUE(d->cureFlag());
        EXPECT_TRUE(d->isDefeated());
        EXPECT_EQ(d->defeatType(), EDefeatType::CURED);
        EXPECT_TRUE(d->isPartnerDefeated());
        EXPECT_EQ(d->totalInfected(), 0);
    }
}

TEST(CoopGame, OneCuredAndOneDeadEndsWithoutAWinner) {
    randomness::Seed(3);
    SeededDraws draws(3);
    // The second disease kills its few infected at once and is never cured; the first is noticed and cured.
    CoopGame game({0.6f, 0.0f, 1}, {0.0f, 3.0f, 0});
    const int end = game.Play(400);
    ASSERT_GT(end, 11);
    EXPECT_EQ(game.world.gameOverDescription, "!!GAME OVER STATE[E] - NO INFECTED LEFT!!");
    EXPECT_EQ(game.world.gameEndResult, EndGameResult::Dead);
    EXPECT_FALSE(game.world.gameWon);
    EXPECT_EQ(game.world.winner, nullptr);
    EXPECT_EQ(game.diseases[0]->defeatType(), EDefeatType::CURED);
    EXPECT_EQ(game.diseases[1]->defeatType(), EDefeatType::DEAD);
    EXPECT_FALSE(game.diseases[1]->cureFlag());
    EXPECT_GT(game.diseases[1]->totalKilled(), 0);
}

TEST(CoopGame, ALabWorksAgainstTheNoticedDiseaseUntilItIsDefeated) {
    randomness::Seed(7);
    SeededDraws draws(7);
    // The first disease is noticed and cured only slowly; the second dies out at once and is never a lab's target.
    CoopGame game({0.6f, 0.0f, 0.3f}, {0.0f, 3.0f, 0});
    CoopDisease* first = game.diseases[0];
    int noticedTurns = 0;
    CoopCountry* lab = nullptr;
    while (lab == nullptr && game.world.DiseaseTurn() < 300) {
        noticedTurns += first->diseaseNoticed() ? 1 : 0;
        game.world.GameUpdate();
        for (CoopCountry* c : game.countries) {
            if (c->coopLabStatus() == ECoopLabState::COOP_LAB_ACTIVE) {
                lab = c;
            }
        }
    }
    ASSERT_NE(lab, nullptr);
    EXPECT_FALSE(game.world.gameEnded);
    // On difficulty 0 a lab needs more than 45 + a draw of 0 to 30 turns in which a disease was noticed.
    EXPECT_GE(noticedTurns, 46);
    EXPECT_LE(noticedTurns, 76);
    EXPECT_EQ(game.world.coopLabCounter, 0);
    EXPECT_EQ(lab->coopLabDiseaseId(), first->id());
    EXPECT_EQ(first->coopLabCounter(), 1);
    EXPECT_EQ(static_cast<World&>(game.world).updatedCoopLabs, QList<Country*>{lab});

    // Once its disease is defeated the lab closes, and the partner gets a cure bubble there.
    first->BeDefeated(EDefeatType::DEAD);
    game.world.bonusIcons.clear();
    game.world.GameUpdate();
    EXPECT_EQ(lab->coopLabStatus(), ECoopLabState::COOP_LAB_NONE);
    EXPECT_EQ(first->coopLabCounter(), 0);
    EXPECT_EQ(first->coopLabsDestroyed, 0);
    EXPECT_EQ(static_cast<World&>(game.world).updatedCoopLabs, (QList<Country*>{lab, lab}));
    const bool cureBubble = std::any_of(game.world.bonusIcons.begin(), game.world.bonusIcons.end(), [&](auto& b) {
        return b->type == EBonusIconType::CURE && b->country == lab && b->disease == game.diseases[1];
    });
    EXPECT_TRUE(cureBubble);
}

TEST(CoopGame, NoTurnUpToTheTenthEndsTheGame) {
    randomness::Seed(2);
    SeededDraws draws(2);
    CoopGame game({0.0f, 0.0f}, {0.0f, 0.0f});
    for (CoopCountry* c : game.countries) { // nobody is infected any more
        for (CoopDisease* d : game.diseases) {
            c->TransferPopulation(100, EPopulationType::INFECTED, d, EPopulationType::HEALTHY, 0);
        }
    }
    EXPECT_EQ(game.Play(10), 0);
    for (CoopDisease* d : game.diseases) {
        EXPECT_EQ(d->turnNumber(), 10);
    }
    EXPECT_EQ(game.Play(1), 1);
    EXPECT_EQ(game.world.gameOverDescription, "!!GAME OVER STATE[C] - NO INFECTED LEFT!!");
}

TEST(CoopWorld, AnUnscheduledFlightSharesItsPassengersOnlyWhereBothDiseasesAreCommon) {
    struct Case {
        std::int64_t first, second;
        std::vector<int> carried;
        int acting;
    };
    // A million people in the origin: shared above a tenth each, else all go to the disease with more there, the
    // flight's own one on a tie.
    for (const Case& c : {Case{300000, 200000, {60, 40}, 0}, Case{300000, 100000, {100, 0}, 0},
                          Case{50000, 400000, {0, 100}, 1}, Case{50000, 50000, {100, 0}, 0}}) {
        CoopGame game({}, {});
        CoopCountry* origin = game.countries[0];
        for (int i = 0; i < 2; ++i) {
            auto* ld = static_cast<CoopLocalDisease*>(game.diseases[std::size_t(i)]->GetLocalDisease(origin));
            ld->mData._controlledInfected = i == 0 ? c.first : c.second;
            ld->mData.uncontrolledInfected = 0;
        }
        origin->currentPopulation(1000000);
        game.world.ClearVehicles();
        // Asked through the shared world, as the abilities are: the co-operative rule still decides.
        MultiWorld& world = game.world;
        world.CreateUnscheduledFlight(game.diseases[0], {Vec3{}, Vec3{}}, {origin, game.countries[3]}, 100);
        ASSERT_EQ(game.world.GetVehicles().size(), 1);
        const Vehicle& flight = *game.world.GetVehicles().first();
        EXPECT_EQ(flight.subType, EVehicleSubType::Unscheduled);
        EXPECT_EQ(flight.delay, 0.0f);
        EXPECT_EQ(flight.actingDisease, game.diseases[std::size_t(c.acting)]) << c.first << " " << c.second;
        std::vector<int> carried = flight.infected.value_or(std::vector<int>{});
        carried.resize(2);
        EXPECT_EQ(carried, c.carried) << c.first << " " << c.second;
        EXPECT_EQ(game.diseases[0]->GetActiveAbilityUse(EAbilityType::unscheduled_flight), 1);
    }
}

TEST(CoopWorld, ANukeLeavesAtOnce) {
    CoopGame game({}, {});
    SeededDraws draws(3);
    game.world.ClearVehicles();
    game.world.CreateNukeLaunch(game.diseases[1], {Vec3{}, Vec3{}}, {game.countries[0], game.countries[2]});
    ASSERT_EQ(game.world.GetVehicles().size(), 1);
    const Vehicle& nuke = *game.world.GetVehicles().first();
    EXPECT_EQ(nuke.subType, EVehicleSubType::Nuke);
    EXPECT_EQ(nuke.delay, 0.0f);
    EXPECT_EQ(nuke.actingDisease, game.diseases[1]);
}

// An immune shock lifts the co-operative lethality by 1 (the versus one by 2), and a co-operative benign mimic is not
// counted and attacks by its own measure, also when the shared local disease is asked.
TEST(CoopLocalDisease, AbilitiesAskedOfTheSharedLocalDiseaseKeepTheCooperativeRules) {
    CoopGame game({}, {});
    auto* local = static_cast<CoopLocalDisease*>(game.diseases[0]->GetLocalDisease(game.countries[1]));
    MultiLocalDisease& shared = *local;
    shared.ImmuneShock();
    EXPECT_EQ(local->mData.immuneShockCounter, 1);
    EXPECT_EQ(local->diseaseSpecificLocalLethality(), 1.0f);
    auto* partner = static_cast<CoopLocalDisease*>(game.diseases[1]->GetLocalDisease(game.countries[1]));
    shared.BenignMimic();
    EXPECT_EQ(local->mData.benignMimicCounter, game.diseases[0]->benignCounterMax);
    EXPECT_EQ(local->benignMimicCount, 0);
    // The other disease here is attacked by 1 (by 4 in versus) and both raise their research allocation by 0.1.
    EXPECT_EQ(partner->LocalNonControlInfectAttack, 1);
    EXPECT_EQ(local->LocalNonControlInfectAttack, 0);
    EXPECT_FLOAT_EQ(partner->cureResearchAllocation(), 0.1f);
    EXPECT_FLOAT_EQ(local->cureResearchAllocation(), 0.1f);
    shared.BenignMimicEnd();
    EXPECT_EQ(local->mData.benignMimicCounter, 0); // the co-operative end asks nothing of the map's placeholders
    EXPECT_EQ(partner->LocalNonControlInfectAttack, 0);
    EXPECT_FLOAT_EQ(partner->cureResearchAllocation(), 0.1f);
}

TEST(CoopDisease, TheLibraryCountsTheInfectedOfTheLocalTurnsWithoutTheSporesThatLandAfter) {
    randomness::Seed(3);
    SeededDraws draws(3);
    CoopGame game({0.0f, 0.0f}, {0.0f, 0.0f});
    CoopDisease& fungus = *game.diseases[0];
    fungus.diseaseType(EDiseaseType::FUNGUS);
    fungus.fungusSporeTick(0); // the spores are due this turn, in a country this disease has not reached
    const auto infected = [&] {
        std::int64_t sum = 0;
        for (CoopCountry* c : game.countries) {
            for (LocalDisease* ld : c->localDiseases) {
                sum += ld->_controlledInfected();
            }
        }
        return sum;
    };
    const auto lastInfectedPop = reinterpret_cast<std::int64_t (*)()>(
        QLibrary(QStringLiteral("MorbexExternalCoop")).resolve("StandInLastInfectedPop"));
    ASSERT_NE(lastInfectedPop, nullptr);
    fungus.GameUpdate();
    EXPECT_EQ(fungus.turnsSinceFungusSporeReleased(), 0);
    EXPECT_GE(infected() - lastInfectedPop(), 50);
}

TEST(CoopDisease, GivingATechnologyUpMakesAnUnnoticedPartnerMutateSoonerWithinItsNewTrigger) {
    struct Case {
        int difficulty;
        EDiseaseType partnerType;
        bool free, partnerNoticed;
        float counter;
        float trigger, counterAfter; // from a trigger of 100
    };
    // The trigger shrinks to 75% (virus) or 45% on difficulty 2, else 82% or 52%; the counter is then kept between 35%
    // and 92% of it.
    const Case cases[] = {
        {2, EDiseaseType::VIRUS, false, false, 100, 75, 69},
        {2, EDiseaseType::VIRUS, false, false, 68, 75, 68},
        {2, EDiseaseType::BACTERIA, false, false, 16, 45, 16},
        {2, EDiseaseType::BACTERIA, false, false, 10, 45, 15.75f},
        {0, EDiseaseType::VIRUS, false, false, 50, 82, 50},
        {1, EDiseaseType::BACTERIA, false, false, 60, 52, 47.84f},
        {3, EDiseaseType::FUNGUS, false, false, 0, 52, 18.2f},
        {2, EDiseaseType::VIRUS, true, false, 100, 100, 100},
        {2, EDiseaseType::VIRUS, false, true, 100, 100, 100},
    };
    for (const Case& c : cases) {
        CoopGame game({}, {});
        CoopDisease& d = *game.diseases[0];
        CoopDisease& partner = *game.diseases[1];
        d.mData.difficulty = c.difficulty;
        partner.diseaseType(c.partnerType);
        partner.diseaseNoticed(c.partnerNoticed);
        partner.mutationTrigger(100);
        partner.mutationCounter(c.counter);
        Technology tech;
        tech.id = "cough";
        tech.gridType = ETechType::symptom;
        d.ApplyEvolveTech(tech, true);
        d.ApplyDeEvolveTech(tech, c.free);
        const std::string label = std::to_string(c.difficulty) + " " + std::to_string(int(c.partnerType));
        EXPECT_FLOAT_EQ(partner.mutationTrigger(), c.trigger) << label;
        EXPECT_FLOAT_EQ(partner.mutationCounter(), c.counterAfter) << label;
    }
}

TEST(CoopCountry, AnotherDiseasesBenignMimicBringsCureResearchByTheMedicalBudget) {
    struct Case {
        std::int64_t mimicInfected; // of a million
        float roll, publicOrder;
        float research;
    };
    // max(share, 0.1) x budget 10 x (4.5 to 6) x max(order, 0.2).
    const Case cases[] = {
        {50000, 0, 0, 0.9f},
        {50000, 1, 0, 1.2f},
        {50000, 0, 0.5f, 2.25f},
        {300000, 0, 0, 2.7f},
    };
    for (const Case& c : cases) {
        CoopGame game({}, {});
        CoopCountry* midwest = game.countries[1];
        auto* acting = static_cast<CoopLocalDisease*>(game.diseases[0]->GetLocalDisease(midwest));
        auto* mimic = static_cast<CoopLocalDisease*>(game.diseases[1]->GetLocalDisease(midwest));
        midwest->medicalBudget(10);
        midwest->govPublicOrder(c.publicOrder);
        mimic->mData.benignMimicCounter = 5;
        mimic->mData._controlledInfected = c.mimicInfected;
        ScriptedDraws draws({c.roll});
        midwest->CountryBenignMimic(game.diseases[0]);
        EXPECT_FLOAT_EQ(acting->localCureResearch(), c.research) << c.mimicInfected << " " << c.roll;
    }

    // Its own mimic keeps the acting disease's research at nothing; a dead country or no mimic brings none.
    CoopGame game({}, {});
    CoopCountry* midwest = game.countries[1];
    auto* acting = static_cast<CoopLocalDisease*>(game.diseases[0]->GetLocalDisease(midwest));
    acting->localCureResearch(7);
    midwest->CountryBenignMimic(game.diseases[0]);
    EXPECT_EQ(acting->localCureResearch(), 7);
    acting->mData.benignMimicCounter = 2;
    midwest->CountryBenignMimic(game.diseases[0]);
    EXPECT_EQ(acting->localCureResearch(), 0);
    acting->mData.benignMimicCounter = 0;
    acting->localCureResearch(7);
    static_cast<CoopLocalDisease*>(game.diseases[1]->GetLocalDisease(midwest))->mData.benignMimicCounter = 5;
    midwest->deadPercent(1);
    midwest->CountryBenignMimic(game.diseases[0]);
    EXPECT_EQ(acting->localCureResearch(), 7);
}

TEST(CoopCountry, ANexusTriesItsDnaBubbleWhenTheTimerRunsDownFromOneAndSetsItToTwentyToForty) {
    for (int wait : {20, 40}) {
        CoopGame game({}, {});
        CoopCountry* nexus = game.countries[0];
        std::vector<int> bubbleTurns;
        std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
        for (int turn = 1; turn <= 2 * wait + 3; ++turn) {
            ScriptedDraws draws({double(wait)});
            game.world.activeNexuses.clear();
            nexus->GameUpdate();
            if (game.world.activeNexuses.contains(game.diseases[0])) {
                bubbleTurns.push_back(turn);
            }
            ranges.insert(ranges.end(), draws.ranges.begin(), draws.ranges.end());
        }
        // The first turn only sets the timer; each bubble turn sets it again.
        EXPECT_EQ(bubbleTurns, (std::vector<int>{wait + 1, 2 * wait + 1})) << wait;
        EXPECT_EQ(ranges, (std::vector<std::pair<std::int64_t, std::int64_t>>(3, {20, 41}))) << wait;
    }
}

TEST(CoopCountry, ALabRaisesPublicOrderAndTheResearchAllocationAndItsRemovalTakesOnlyTheAllocationBack) {
    for (bool destroy : {false, true}) {
        CoopGame game({}, {});
        CoopCountry* midwest = game.countries[1];
        CoopDisease& d = *game.diseases[1];
        auto* local = static_cast<CoopLocalDisease*>(d.GetLocalDisease(midwest));
        midwest->publicOrder(0.5f);
        local->cureResearchAllocation(0.25f);
        midwest->SpawnCoopLab(&d);
        EXPECT_EQ(midwest->coopLabStatus(), ECoopLabState::COOP_LAB_ACTIVE);
        EXPECT_EQ(midwest->coopLabDiseaseId(), 1);
        EXPECT_FLOAT_EQ(midwest->publicOrder(), 0.7f);
        EXPECT_FLOAT_EQ(local->cureResearchAllocation(), 0.75f);
        EXPECT_EQ(local->mData.coopLabLocalCounter, 1);
        EXPECT_EQ(d.coopLabCounter(), 1);
        midwest->RemoveCoopLab(destroy);
        EXPECT_EQ(midwest->coopLabStatus(), destroy ? ECoopLabState::COOP_LAB_DESTROYED : ECoopLabState::COOP_LAB_NONE);
        EXPECT_FLOAT_EQ(midwest->publicOrder(), 0.7f);
        EXPECT_FLOAT_EQ(local->cureResearchAllocation(), 0.25f);
        EXPECT_EQ(local->mData.coopLabLocalCounter, 0);
        EXPECT_EQ(d.coopLabCounter(), 0);
        EXPECT_EQ(d.coopLabsDestroyed, destroy ? 1 : 0);
    }
}

TEST(CoopDisease, RegularDnaComesEverySevenToFourteenTurnsWhileTheDiseaseHasInfected) {
    CoopGame game({}, {});
    SeededDraws draws(9);
    CoopDisease& d = *game.diseases[0];
    const std::vector<int> paid = TurnsThatPayOnePoint(game.world, d, 1200);
    ASSERT_GT(paid.size(), 80u);
    EXPECT_EQ(paid.front(), 1); // the first turn that counts infected finds the first payment due
    EXPECT_EQ(Gaps(paid), Span(7, 14));
}

namespace {
/// Answers the turn's lab draw (from 0 to 20, or to 30 on the easiest difficulty) with its lowest or highest value,
/// and every other draw from a seeded stream.
class LabDraw : public RandomSource {
public:
    explicit LabDraw(bool highest) : highest(highest), scope(*this) {}
    std::int64_t Range(std::int64_t low, std::int64_t high) override {
        if (low == 0 && (high == 21 || high == 31)) {
            asked.push_back(high - 1);
            return highest ? high - 1 : 0;
        }
        return seeded.Range(low, high);
    }
    float Unit() override { return seeded.Unit(); }

    std::vector<std::int64_t> asked;

private:
    bool highest;
    SeededDraws seeded{5};
    RandomSource::Scope scope;
};
} // namespace

TEST(CoopWorld, ALabComesOnceTheNoticedTurnsPassFortyFivePlusTheTurnsDraw) {
    struct Case {
        int difficulty;
        bool highest;
        int counted; // before the turn, which counts one more
        bool lab;
    };
    const Case cases[] = {
        {0, false, 44, false}, {0, false, 45, true}, {0, true, 74, false}, {0, true, 75, true},
        {1, false, 45, true},  {1, true, 64, false}, {1, true, 65, true},  {2, true, 65, true},
    };
    for (const Case& c : cases) {
        CoopGame game({}, {});
        game.host.difficulty = c.difficulty;
        game.diseases[0]->diseaseNoticed(true);
        game.world.coopLabCounter = c.counted;
        LabDraw draws(c.highest);
        game.world.DoGameUpdate(5); // before turn 11 no game ends
        EXPECT_EQ(draws.asked, std::vector<std::int64_t>{c.difficulty == 0 ? 30 : 20}) << c.difficulty;
        const bool lab = std::any_of(game.countries.begin(), game.countries.end(), [](CoopCountry* country) {
            return country->coopLabStatus() == ECoopLabState::COOP_LAB_ACTIVE;
        });
        EXPECT_EQ(lab, c.lab) << c.difficulty << " " << c.counted;
        EXPECT_EQ(game.world.coopLabCounter, c.lab ? 0 : c.counted + 1) << c.difficulty << " " << c.counted;
    }
}
