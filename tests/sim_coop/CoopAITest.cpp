/*
 * Runs the computer partner's controller on the second disease of a CoopGame whose strains are all
 * zero, and checks which technology it saves for and when it evolves it. The host only records an
 * evolved technology instead of applying it, so the outcome is read from its list.
 */
#include "CoopFixture.h"
#include "model/Technology.h"
#include "sim_coop/CoopAIController.h"
#include "support/TestEnvironment.h"

namespace {
/// The computer's disease with one technology of each kind, and the air and water ones.
struct Partner {
    Partner() : game({}, {}) {
        ai = game.diseases[1];
        for (auto [id, type] : {std::pair{"air_1", ETechType::transmission},
                                {"water_1", ETechType::transmission},
                                {"cough", ETechType::symptom},
                                {"hardening", ETechType::ability}}) {
            auto tech = std::make_shared<Technology>();
            tech->id = QString::fromLatin1(id);
            tech->name = tech->id;
            tech->gridType = type;
            // Negative means a price: each costs 5 of the 100 points set below, so no technology
            // is held back for lack of points.
            tech->cost = -5;
            ai->technologies.append(tech);
        }
        ai->mData._evoPoints = 100;
    }
    CoopGame game;
    CoopDisease* ai = nullptr;
    CoopAIController controller;
};
} // namespace

TEST(CoopAI, SavesForATargetAndEvolvesItOnlyAfterTheFirstTurn) {
    randomness::Seed(4);
    Partner p;
    p.game.world.DiseaseTurn(1);
    p.controller.AIUpdate();
    ASSERT_NE(p.controller.evolveTarget, nullptr);
    EXPECT_EQ(p.controller.CoopDisease, p.ai);
    EXPECT_TRUE(p.game.host.evolved.isEmpty()); // enough DNA, but not on turn 1
    // Hardly anyone infected: the choice is a transmission.
    EXPECT_EQ(p.controller.targetTechType, ETechType::transmission);
    EXPECT_EQ(p.controller.evolveTarget->gridType, ETechType::transmission);

    Technology* target = p.controller.evolveTarget;
    p.game.world.DiseaseTurn(2);
    p.controller.AIUpdate();
    // The single entry is the target chosen on turn 1: it is kept between the turns and dropped
    // once evolved.
    EXPECT_EQ(p.game.host.evolved, QList<Technology*>{target});
    EXPECT_EQ(p.controller.evolveTarget, nullptr);
}

TEST(CoopAI, LateInTheGameItWantsAirOrWaterFirst) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        randomness::Seed(seed);
        Partner p;
        p.ai->globalInfectedPercent(0.5f); // any kind could be drawn
        p.game.world.DiseaseTurn(60);
        p.ai->turnNumber(60);
        // Set by hand, because ChooseTargetTech() is called here without the AIUpdate() that sets
        // it in the test above.
        p.controller.CoopDisease = p.ai;
        p.controller.ChooseTargetTech();
        ASSERT_NE(p.controller.evolveTarget, nullptr);
        const QString id = p.controller.evolveTarget->id;
        EXPECT_TRUE(id == "air_1" || id == "water_1") << id.toStdString() << " with seed " << seed;
    }
}
