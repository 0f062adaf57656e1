#include "VersusGame.h"

#include <gtest/gtest.h>

using versus_test::SeededDraws;
using versus_test::VersusGame;

TEST(VersusGame, ALethalRaceCrossesLandAirAndSeaAndIsWonByTheLargerToll) {
    SeededDraws draws(7);
    VersusGame game({2.0f, 0.5f, 0.0f}, {1.2f, 0.3f, 0.0f});
    const int end = game.Play(300);
    ASSERT_GT(end, 11);
    // Everybody died; the state that names a winner decided it on the turn it was first met.
    EXPECT_TRUE(game.world.gameWon);
    EXPECT_EQ(game.world.gameEndResult, EndGameResult::Dead);
    EXPECT_TRUE(game.world.gameOverDescription.startsWith("!!GAME OVER STATE[C]"))
        << game.world.gameOverDescription.toStdString();
    const int winner = game.Score(0) > game.Score(1) ? 0 : 1;
    EXPECT_EQ(game.world.winner, game.diseases[winner]);
    EXPECT_NE(game.Score(0), game.Score(1));
    EXPECT_EQ(game.world.turnsUntilGameEnd, 0);
    // The first disease, from west, killed in every country: by land in middle, by air in east, by sea in south.
    for (MPCountry* c : game.countries) {
        EXPECT_GT(static_cast<MPLocalDisease*>(game.diseases[0]->GetLocalDisease(c))->killedPopulation(), 0)
            << c->id().toStdString();
    }
    EXPECT_NE(std::find(game.arrivals.begin(), game.arrivals.end(), game.countries[2]), game.arrivals.end());
    EXPECT_NE(std::find(game.arrivals.begin(), game.arrivals.end(), game.countries[3]), game.arrivals.end());
    // The deciding turn runs no disease; people are conserved.
    EXPECT_EQ(game.diseases[0]->turnNumber(), end - 1);
    for (MPCountry* c : game.countries) {
        EXPECT_EQ(c->deadPopulation() + c->healthyPopulation() + c->totalInfected(), c->originalPopulation());
    }
    EXPECT_FALSE(game.diseases[1]->EvolvedTechnologies().empty()); // the computer played
}

TEST(VersusGame, TwoCuredDiseasesEndTheGameWithoutAWinner) {
    SeededDraws draws(3);
    VersusGame game({0.6f, 0.0f, 1.0f}, {0.6f, 0.0f, 1.0f});
    const int end = game.Play(400);
    ASSERT_GT(end, 11);
    EXPECT_FALSE(game.world.gameWon);
    EXPECT_EQ(game.world.winner, nullptr);
    EXPECT_EQ(game.world.gameEndResult, EndGameResult::Cured);
    EXPECT_EQ(game.world.gameOverDescription, "!!GAME OVER STATE[F] - NO INFECTED LEFT!!");
    EXPECT_TRUE(game.diseases[0]->cureFlag());
    EXPECT_TRUE(game.diseases[1]->cureFlag());
    EXPECT_LE(game.world.GetTotalInfected(), 4);
    // A later turn finds the game over again and only counts down.
    game.world.GameUpdate();
    EXPECT_EQ(game.world.turnsUntilGameEnd, 0);
    EXPECT_EQ(game.diseases[0]->turnNumber(), end - 1);
}

TEST(VersusGame, TheSameSeedGivesTheSameReplayAndAClearedWorldStartsClean) {
    const auto run = [](unsigned seed) {
        SeededDraws draws(seed);
        VersusGame game({1.5f, 0.4f, 0.0f}, {1.5f, 0.4f, 0.0f});
        const int end = game.Play(300);
        QStringList trace = game.host.replay;
        trace.append(QStringLiteral("end %1 winner %2").arg(end).arg(game.world.winner ? game.world.winner->name : ""));
        for (MPDisease* d : game.diseases) {
            trace.append(QStringLiteral("%1 %2 %3").arg(d->totalInfected()).arg(d->totalDead()).arg(d->evoPoints()));
        }
        return trace;
    };
    const QStringList first = run(21);
    EXPECT_GT(first.size(), 10);
    EXPECT_EQ(run(21), first);
    EXPECT_NE(run(22), first);
    // Each game cleared its world: the library holds no address of records that are gone.
    EXPECT_TRUE(VersusLibrary().diseasePointers().empty());
    EXPECT_TRUE(VersusLibrary().localDiseasePointers().empty());
}

TEST(VersusGame, NoGameEndsUpToTheTenthTurnAndANothingLibraryEndsItOnTheEleventh) {
    SeededDraws draws(5);
    // Nobody is ever infected: from the first turn that checks, the game is over, with no winner.
    VersusGame game({1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, false);
    EXPECT_EQ(game.Play(10), 0);
    EXPECT_EQ(game.diseases[0]->turnNumber(), 10);
    EXPECT_EQ(game.Play(1), 1);
    EXPECT_EQ(game.world.DiseaseTurn(), 11);
    EXPECT_FALSE(game.world.gameWon);
    EXPECT_EQ(game.world.winner, nullptr);
    EXPECT_EQ(game.world.gameEndResult, EndGameResult::Dead);
    EXPECT_EQ(game.world.turnsUntilGameEnd, 0);
}
