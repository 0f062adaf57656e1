#include "model/TestModel.h"
#include "sim_single/SinglePlayerGame.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
SinglePlayerGame VampireGame() {
    return SinglePlayerGame({.type = EDiseaseType::VAMPIRE, .infectiousness = 0, .lethality = 0});
}
} // namespace

TEST(SinglePlayerVampires, EscapePlanesLeaveHalfAUnitApartAndOneMoreForTheSameFort) {
    SinglePlayerGame game({.type = EDiseaseType::VAMPIRE, .infectiousness = 0, .lethality = 0});
    for (int i : {0, 1, 2}) {
        game.countries[i]->fortState(EFortState::FORT_ALIVE);
        game.world.AddFort(game.countries[i]);
    }
    game.world.ClearVehicles();
    {
        ScriptedDraws draws({0, 0, 0, 0, 1, 0}); // middle, middle, east; each new plane draws its own delay first
        game.disease->SpawnFortEscapePlanes(game.countries[0], 3);
    }
    std::vector<std::pair<QString, float>> planes;
    for (const auto& v : game.world.GetVehicles()) {
        EXPECT_EQ(v->subType, EVehicleSubType::FortEscapees);
        planes.emplace_back(v->destination->id(), v->delay);
    }
    EXPECT_EQ(planes, (std::vector<std::pair<QString, float>>{{"middle", 0}, {"middle", 1.5f}, {"east", 2}}));

    game.world.ClearVehicles();
    game.countries[1]->fortState(EFortState::FORT_DESTROYED);
    game.countries[2]->fortState(EFortState::FORT_DESTROYED);
    game.disease->SpawnFortEscapePlanes(game.countries[0], 3); // no fort left to flee to
    EXPECT_TRUE(game.world.GetVehicles().isEmpty());
}

TEST(SinglePlayerVampires, HealingStaysWithinZeroAndTheMaximum) {
    testenv::ExpectWarning("CREATING CUSTOM VAMPIRE in ");
    SinglePlayerGame game = VampireGame();
    SPCountry* west = game.countries[0];
    game.disease->CustomCreateVampire(west);
    game.disease->CustomCreateVampire(game.countries[1]);
    ASSERT_EQ(game.disease->vampires.size(), 2);
    const auto& here = game.disease->vampires[0];
    const auto& there = game.disease->vampires[1];
    EXPECT_EQ(game.Local("west")->zombie(), 1); // a person became the vampire
    game.disease->CustomHealVampires(west, 500);
    EXPECT_EQ(here->vampireHealth, here->vampireHealthMax);
    EXPECT_EQ(there->vampireHealth, 60); // another country
    game.disease->CustomHealVampires(-500);
    EXPECT_EQ(here->vampireHealth, 0);
    EXPECT_EQ(there->vampireHealth, 0);

    // A disease of another type has no vampires to make or heal.
    SinglePlayerGame plain({.infectiousness = 0, .lethality = 0});
    plain.disease->CustomCreateVampire(plain.countries[0]);
    plain.disease->CustomHealVampires(10);
    EXPECT_TRUE(plain.disease->vampires.isEmpty());
}

TEST(SinglePlayerVampires, ACastleBubblePaysByTheShareInfectedAndTheVampiresThere) {
    SinglePlayerGame game = VampireGame();
    SPLocalDisease* west = game.Local("west");
    west->CreateCastle(Vec3{1, 1, 0});
    EXPECT_TRUE(west->HasCastle());
    west->mData.infectedPercent = 0.95f;
    west->mData.zombie = 3;
    game.disease->numCastleBubblesWithoutTouch(2);
    game.disease->evoPoints(0);
    BonusIcon icon(game.disease, game.countries[0], EBonusIconType::CASTLE);
    {
        ScriptedDraws draws({0}); // no DNA counter: the random part is 0 or 1
        game.disease->OnBonusIconClicked(icon);
    }
    EXPECT_EQ(game.disease->evoPoints(), 6); // 1.5 + (3 + 2) + 0, truncated
    EXPECT_EQ(game.disease->numCastleBubblesWithoutTouch(), 1);
    ASSERT_FALSE(game.host.running.ReplayData->replayEvents.isEmpty());
    const ReplayData::ReplayEvent& recorded = game.host.running.ReplayData->replayEvents.last();
    EXPECT_EQ(recorded.type, ReplayEventType::EVO_POINTS);
    EXPECT_EQ(recorded.id, 6);

    game.host.replaying = true; // a replay repeats the recorded points instead
    game.disease->OnBonusIconClicked(icon);
    EXPECT_EQ(game.disease->evoPoints(), 6);
    EXPECT_EQ(game.disease->numCastleBubblesWithoutTouch(), 0);
}

TEST(SinglePlayerVampires, TwoTechnologiesNeverMutateForVampires) {
    SinglePlayerGame vampire = VampireGame();
    SinglePlayerGame plain({.infectiousness = 0, .lethality = 0});
    for (const char* tech : {"purity_of_the_chosen", "shadow_slaves", "blood_rage"}) {
        const bool special = QLatin1String(tech) != QLatin1String("blood_rage");
        EXPECT_EQ(vampire.disease->CanMutate(QLatin1String(tech)), !special) << tech;
        EXPECT_TRUE(plain.disease->CanMutate(QLatin1String(tech))) << tech;
    }
}
