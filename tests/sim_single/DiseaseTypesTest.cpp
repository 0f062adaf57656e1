/*
 * Plays seeded games of the zombie, ape and vampire diseases and checks the milestones each one
 * leaves behind. The long games watch or steer the world from a callback run on each turn, since
 * some states are gone by the end, and then check that no turn lost people from the totals. Two of
 * them use the shared countdown helper to see the closing turns. The fort tests at the end skip
 * playing: they set up forts by hand and run a single update to check the division behind the
 * victory count.
 */
#include "model/InterfaceManager.h"
#include "sim_single/SinglePlayerGame.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
/// The countdown of closing turns after the game has ended.
std::vector<int> Countdown(SinglePlayerGame& game, int turns, const std::function<void(int)>& eachTurn = {}) {
    std::vector<int> countdown;
    game.Play(turns, [&](int turn) {
        // Calling an empty std::function throws, and the callback is optional. It runs before the
        // countdown is read, so the caller sees the turn first.
        if (eachTurn) {
            eachTurn(turn);
        }
        // Nothing is recorded while the game is undecided, so the list holds just the closing
        // turns. A game that runs to its end gives 5, 4, 3, 2, 1, 0.
        if (game.world.gameEnded) {
            countdown.push_back(game.world.turnsUntilGameEnd);
        }
    });
    return countdown;
}
} // namespace

TEST(SinglePlayerDiseaseTypes, AZombieGameRaisesTheDeadBuildsAFortAndEndsWhenNobodyIsAlive) {
    testenv::ExpectWarning("QELL SELECTED: ");
    testenv::ExpectWarning("QELL NEW FORT: ");
    SinglePlayerGame game(
        {.type = EDiseaseType::GREVIK, .infectiousness = 0.3f, .lethality = 0.05f, .research = -1, .seed = 21});
    // The day can be over when the game returns, so the flag is latched turn by turn.
    bool zombieDay = false;
    const std::vector<int> countdown =
        Countdown(game, 600, [&](int) { zombieDay = zombieDay || game.disease->zday(); });
    EXPECT_TRUE(zombieDay);
    EXPECT_TRUE(game.disease->zdayDone());
    EXPECT_TRUE(game.disease->firstFortSelected());
    EXPECT_FALSE(game.world.createdForts.isEmpty());
    EXPECT_TRUE(game.disease->zombieWin());
    EXPECT_FALSE(game.disease->zombieLoss());
    EXPECT_TRUE(game.world.gameWon);
    EXPECT_EQ(countdown, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    // The win leaves neither healthy nor infected people, while zombies remain.
    EXPECT_EQ(game.disease->totalInfected(), 0);
    EXPECT_EQ(game.disease->totalHealthy(), 0);
    EXPECT_GT(game.disease->totalZombie(), 0);
    // The streamed text is evaluated only when the expectation fails, so front() is not reached on
    // an empty list.
    EXPECT_TRUE(game.unbalancedTurns.empty()) << "people lost on turn " << game.unbalancedTurns.front();
}

TEST(SinglePlayerDiseaseTypes, AnApeGameRunsItsLabsColoniesDronesAndRampages) {
    SinglePlayerGame game(
        {.type = EDiseaseType::FENDOR_FLU, .infectiousness = 0.4f, .lethality = 0.05f, .research = -1, .seed = 31});
    game.disease->droneThreshold(20);
    Country* labCountry = nullptr;
    bool rampaged = false;
    const int end = game.Play(400, [&](int turn) {
        // The colony is placed once, on turn 12, which is why the count of colony uses below must
        // be exactly 1.
        if (turn == 12) {
            game.world.UseActiveAbility(EAbilityType::create_colony, game.disease, {Vec3{1, 2, 0}, Vec3{1, 2, 0}},
                                        {game.countries[0], game.countries[0]}, -1);
        }
        // The search has no break, so the last country in the list with a lab is taken. The
        // rampage sits in the else branch and therefore comes no earlier than the turn after the
        // lab was found, and the flag keeps it to one use.
        if (labCountry == nullptr) {
            for (SPCountry* c : game.countries) {
                if (c->hasApeLab()) {
                    labCountry = c;
                }
            }
        } else if (!rampaged) {
            game.world.UseActiveAbility(EAbilityType::rampage, game.disease, {Vec3{}, Vec3{}}, {labCountry, labCountry},
                                        -1);
            rampaged = true;
        }
    });
    // Play returns 0 when the turns run out before the game ends, so an undecided game stops the
    // test here.
    ASSERT_GT(end, 0);
    EXPECT_TRUE(game.world.gameWon);
    EXPECT_GT(game.disease->apeTotalDead(), 0);
    ASSERT_NE(labCountry, nullptr);
    EXPECT_EQ(labCountry->apeLabStatus(), EApeLabState::APE_LAB_DESTROYED); // the rampage took it
    EXPECT_TRUE(game.world.achievements.contains(static_cast<EAchievement>(110)));
    EXPECT_EQ(game.disease->apeNumCreateColonyAAUsed(), 1);
    EXPECT_GT(game.Local("west")->droneAttackSuccessFlag(), 0); // drones struck the colony's apes
    EXPECT_TRUE(game.unbalancedTurns.empty()) << "people lost on turn " << game.unbalancedTurns.front();
}

TEST(SinglePlayerDiseaseTypes, AVampireGameRunsThroughVDayTheFortsAndTheShadowDay) {
    testenv::ExpectWarning("CREATING CUSTOM VAMPIRE in ");
    testenv::ExpectWarning("DORV SPAWNING FORTS! ");
    SinglePlayerGame game(
        {.type = EDiseaseType::VAMPIRE, .infectiousness = 0.12f, .lethality = 0.015f, .research = -1, .seed = 41});
    CSoundManager sound;
    CSoundManager::instance = &sound;
    // The first person of a vampire game dies; the first vampire feeds on the rest.
    game.disease->CreateInitialVampire(game.countries[0]);
    game.disease->CustomCreateVampire(game.countries[0]);
    bool vday = false;
    std::shared_ptr<Vampire> doomed;
    const std::vector<int> countdown = Countdown(game, 600, [&](int turn) {
        vday = vday || game.disease->vday();
        // The second country gets its own vampire once more than 100 people there are infected.
        // Its pointer is read from the end of the list straight after creation, and holding it
        // shared keeps the vampire valid for comparison after it has left the list.
        if (doomed == nullptr && game.Local("middle")->infectedPopulation() > 100) {
            game.disease->CustomCreateVampire(game.countries[1]);
            doomed = game.disease->vampires.last();
            EXPECT_EQ(doomed->vampireHealth, 60);
        } else if (doomed != nullptr && turn % 50 == 0 && game.disease->vampires.contains(doomed)) {
            game.disease->CustomHealVampires(game.countries[1], -500); // gone the next turn
        }
    });
    EXPECT_TRUE(vday);
    EXPECT_TRUE(game.disease->vdayDone());
    EXPECT_EQ(game.disease->dorvAlert(), 1.0f);
    EXPECT_GE(game.disease->numberOfFortsCreated(), 1);
    EXPECT_GE(game.disease->fortDestroyedNumber(), 1);
    EXPECT_TRUE(game.disease->shadowDayDone());
    EXPECT_TRUE(game.disease->vampireWin());
    EXPECT_TRUE(game.world.gameWon);
    EXPECT_EQ(countdown, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    ASSERT_NE(doomed, nullptr);
    // A dead vampire moves from the one list to the other, so both sides of the move are checked.
    EXPECT_TRUE(game.world.destroyedVampires.contains(doomed));
    EXPECT_FALSE(game.disease->vampires.contains(doomed));
    EXPECT_EQ(game.Local("middle")->numberDeadVampires(), 1);
    EXPECT_EQ(game.host.placeholders.count("CSoundManager.PlaySFX"), 3); // one for each vampire made
    // The shared pointer refers to a local object of this test and must not outlive it.
    CSoundManager::instance = nullptr;
    EXPECT_TRUE(game.unbalancedTurns.empty()) << "people lost on turn " << game.unbalancedTurns.front();
}

TEST(SinglePlayerDiseaseTypes, TheZombieFortVictoriesAreSharedOverTheFortsStillStanding) {
    testenv::ExpectWarning("QELL NEW FORT: ");
    SinglePlayerGame game({.type = EDiseaseType::GREVIK, .seed = 5});
    SPCountry* standing = game.Country("west");
    SPCountry* falling = game.Country("east");
    for (SPCountry* fort : {standing, falling}) {
        fort->fortState(EFortState::FORT_ALIVE);
        game.world.AddFort(fort);
    }
    // The modifier is 1.5 and one fort survives, so the count is 3 / (1.5 x 1) = 2. The fallen
    // fort has to leave the list before the division: with two forts the result would be 3 / (1.5
    // x 2) = 1.
    standing->battleVictoryCount(3);
    falling->healthyPopulation(0);
    falling->totalInfected(0);
    falling->totalZombie(500); // fewer than 200 people left beside the zombies: the fort falls
    game.disease->fortDifficultyModifier(1.5f);
    game.disease->GrevikUpdate();
    EXPECT_EQ(falling->fortState(), EFortState::FORT_DESTROYED);
    EXPECT_EQ(game.world.fortCountries, QList<Country*>{standing});
    EXPECT_FLOAT_EQ(game.disease->globalBattleVictoryCount(), 2.0f);
}

// The fort victories are divided by the modifier times the forts left; either can be 0, and a division by 0 gives 0
// in the record that the library reads and in the variable that events compare, never NaN.
TEST(SinglePlayerDiseaseTypes, FortVictoriesDividedByNoFortOrNoModifierAreZero) {
    struct Case {
        EDiseaseType type;
        float modifier;
        bool falls;
    };
    // Each case makes the divisor 0 in its own way: 1.5 times no fort left after the fall, and a
    // modifier of 0 times one standing fort.
    for (const Case& c : {Case{EDiseaseType::GREVIK, 1.5f, true}, Case{EDiseaseType::VAMPIRE, 0.0f, false}}) {
        SCOPED_TRACE(int(c.type));
        SinglePlayerGame game({.type = c.type, .seed = 5});
        SPCountry* fort = game.Country("east");
        fort->fortState(EFortState::FORT_ALIVE);
        game.world.AddFort(fort);
        game.Local("east")->fortHealth(50);
        game.Local("east")->fortHealthMax(100);
        if (c.falls) {
            fort->healthyPopulation(0);
            fort->totalInfected(0);
            fort->totalZombie(500);
        }
        game.disease->fortDifficultyModifier(c.modifier);
        // The two types reach the division by different updates, so each case runs its own.
        if (c.type == EDiseaseType::GREVIK) {
            game.disease->GrevikUpdate();
        } else {
            game.disease->GameUpdate();
        }
        EXPECT_EQ(fort->fortState(), c.falls ? EFortState::FORT_DESTROYED : EFortState::FORT_ALIVE);
        // The modifier keeps its value, so a 0 is handled in the division and not by replacing the
        // setting.
        EXPECT_EQ(game.disease->fortDifficultyModifier(), c.modifier);
        // The record and the reflected variable are read separately. A NaN would fail here,
        // because it compares unequal to 0.
        EXPECT_EQ(game.disease->diseaseData.globalBattleVictoryCount, 0.0f);
        const auto variable = modelaccess::Find(game.disease->Class(), u"globalBattleVictoryCount");
        EXPECT_EQ(variable.Get(*game.disease), ModelValue(0.0f));
    }
}
