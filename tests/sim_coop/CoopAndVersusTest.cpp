/*
 * Plays versus and co-operative games one after another in the same process and checks that
 * neither kind disturbs the other and that each keeps its own rules and log lines. A CoopGame
 * clears its world in its destructor, so the inner scopes decide when a game is over and the
 * library's tables have to be empty.
 */
#include "CoopFixture.h"
#include "model/Gene.h"
#include "sim_coop/CoopLibrary.h"
#include "sim_versus/VersusGame.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>

TEST(CoopAndVersus, GamesOfBothKindsFollowEachOtherInOneProcess) {
    const auto versus = [] {
        // Seeded anew in each call, so the two runs can be compared entry by entry; a difference
        // would point to state left over in the process.
        versus_test::SeededDraws draws(7);
        versus_test::VersusGame game({2.0f, 0.5f, 0.0f}, {1.2f, 0.3f, 0.0f});
        const int end = game.Play(300);
        EXPECT_GT(end, 11);
        return QStringList(game.host.replay) << QString::number(end);
    };
    const QStringList first = versus();
    EXPECT_TRUE(VersusLibrary().diseasePointers().empty());
    {
        randomness::Seed(5);
        SeededDraws draws(5);
        CoopGame game({0.6f, 0.0f, 1}, {0.6f, 0.0f, 1});
        EXPECT_GT(game.Play(400), 11);
        EXPECT_EQ(game.world.gameEndResult, EndGameResult::Cured);
    }
    EXPECT_TRUE(CoopLibrary().diseasePointers().empty());
    EXPECT_TRUE(CoopLibrary().localDiseasePointers().empty());
    // The versus game after the co-operative one runs as it did before it.
    EXPECT_EQ(versus(), first);
}

TEST(CoopAndVersus, AGeneRevealsTheNexusOfAVersusDiseaseOnly) {
    auto gene = std::make_shared<Gene>();
    gene->nexusVisibility = true;
    gene->evolveCostMultiplier = 1;
    {
        versus_test::SeededDraws draws(1);
        versus_test::VersusGame game({0, 0, 0}, {0, 0, 0});
        game.diseases[0]->ApplyGene(gene);
        EXPECT_TRUE(game.diseases[0]->nexusVisibility());
    }
    SeededDraws draws(1);
    CoopGame game({}, {});
    game.diseases[0]->ApplyGene(gene);
    EXPECT_FALSE(game.diseases[0]->nexusVisibility());
    // The gene did reach the co-operative disease, so the hidden nexus above is its rule and not a
    // gene that was ignored.
    EXPECT_EQ(game.diseases[0]->genes.size(), 1);
}

TEST(CoopAndVersus, EachGameOpensWithItsOwnSetUpLines) {
    const auto setUp = [](const QStringList& messages) {
        return messages.filter(QRegularExpression(QStringLiteral("^(INITIALISE DISEASES|---d: |______forDisease:)")));
    };
    {
        SeededDraws draws(1);
        CoopGame game({}, {});
        EXPECT_EQ(setUp(testenv::Messages()),
                  (QStringList{"INITIALISE DISEASES COOP!", "---d: BACTERIA", "---d: BACTERIA"}));
    }
    // Messages pile up over the test, so the versus lines are taken from this mark on.
    const qsizetype before = testenv::Messages().size();
    versus_test::SeededDraws draws(1);
    versus_test::VersusGame game({0, 0, 0}, {0, 0, 0});
    const QStringList versus = setUp(testenv::Messages().mid(before));
    ASSERT_GE(versus.size(), 3);
    EXPECT_EQ(versus[0], "INITIALISE DISEASES");
    EXPECT_TRUE(versus[1].startsWith("---d: ") && versus[1].contains(", d.totalInfected:")) << versus[1].toStdString();
    EXPECT_TRUE(versus.filter("______forDisease:").size() == 2);
}
