// The local turn under the vampire disease: its research lab, the castle and its bubbles, the fight between forts,
// people and the vampires here, their healing, and the moves of people.
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "sim_single/SPCountry.h"
#include "sim_single/SPDisease.h"
#include "sim_single/SPLocalDisease.h"
#include "sim_single/SPLocalDiseaseExternal.h"

#include <cmath>

using ModelUtils::FloatRand;
using ModelUtils::IntRand;
using Pop = EPopulationType;

bool SPLocalDisease::HasCastle() const {
    // Any other castle state counts as no castle, which turns off the bubbles and castle healing
    // and leaves the people's attack at full strength.
    return mData.castleState == ECastleState::CASTLE_ALIVE;
}

void SPLocalDisease::SpawnCastleDnaBubble() {
    SPDisease* d = spDisease();
    // The turn spawns no more bubbles once this count reaches 5.
    d->numCastleBubblesWithoutTouch(d->numCastleBubblesWithoutTouch() + 1);
    World::instance->AddBonusIcon(std::make_shared<BonusIcon>(d, country(), EBonusIconType::CASTLE));
}

void SPLocalDisease::ClickCastleBubble(BonusIcon&) {
    SPDisease* d = spDisease();
    // Acts as a switch of 0 or 1 that lowers the steps below: the top one is passed above a share
    // of 0.8 instead of 0.9.
    const float quicker = d->vampLairDnaQuicker() >= 1 ? 1.0f : 0.0f;
    const float share = mData.infectedPercent;
    float b = -2;
    if (share + 0.1f * quicker > 0.9f) {
        b = 1.5f;
    } else if (share + 0.1f * quicker > 0.65f) {
        b = 1;
    } else if (share + 0.09f * quicker > 0.4f) {
        b = 0;
    } else if (share + 0.05f * quicker > 0.08f) {
        b = -1;
    }
    // Upper limit for the random extra. A counter of 8 with half the world infected gives 4; a
    // counter below 1 gives 0.
    const int e =
        d->castleDnaCounter() < 1
            ? 0
            : numbers::SaturatingToInt(std::nearbyint(d->globalInfectedPercent() * float(d->castleDnaCounter())));
    const int r = IntRand(0, e + 1);
    // Never pays less than 1: a share of 0.05 without the quickener, no vampires and a draw of 0
    // would come to 0.
    const int reward = std::max(numbers::SaturatingToInt(b + float(mData.zombie + 2) + float(r)), 1);
    d->evoPoints(d->evoPoints() + reward);
    ModelHost& host = ModelHost::Current();
    if (host.hasGame()) {
        host.AddReplayEventId(QStringLiteral("EVO_POINTS"), World::instance->DiseaseTurn(), World::instance->eventTurn,
                              d, reward);
    }
}

void SPLocalDisease::GameUpdate_Vampire() {
    SPDisease* d = spDisease();
    SPCountry* c = spCountry();
    // References to the live records, so each step sees at once what the library has just written.
    SPDiseaseData& dd = d->diseaseData;
    SPCountryData& cd = c->mData;
    // Returns the number of people it could not move; the sums at the end of the turn rely on
    // that.
    const auto move = [c, d](double n, Pop from, Pop to) { return c->TransferPopulation(n, from, d, to, 0.0); };
    const auto labName = [](EApeLabState state) { return enums::Text(state); };

    isSuperCureCountry(c == d->superCureCountry());
    isNexus(c == d->nexus());
    SPLocalDiseaseExternal::LocalDiseaseUpdate_Vampire(mData, cd, dd);

    if (cd.apeLabStatus == EApeLabState::APE_LAB_INACTIVE) {
        // Zero means no wait has been drawn. A draw of 5 is lowered in the same turn, so the lab
        // opens on the fifth turn.
        if (mData.daysTillActive == 0) {
            mData.daysTillActive = IntRand(5, 30);
        }
        const int before = mData.daysTillActive;
        mData.daysTillActive = before - 1;
        if (before == 1) {
            c->ChangeApeLabStateF(EApeLabState::APE_LAB_ACTIVE, false);
            qCInfo(logModel).noquote() << "Vampire lab went active in: " + c->id();
        }
    }
    // Before the shadow day infected people also keep a lab standing; afterwards only healthy ones
    // do.
    if (c->hasApeLab() &&
        (d->shadowDayDone() ? cd.healthyPopulation == 0 : cd.healthyPopulation + allInfected() == 0)) {
        const EApeLabState old = cd.apeLabStatus;
        if (old == EApeLabState::APE_LAB_INACTIVE) {
            mData.daysTillActive = 0;
        }
        qCInfo(logModel).noquote() << "Vampire lab destroyed in: " + c->id() + " was : " + labName(old);
        c->ChangeApeLabStateF(EApeLabState::APE_LAB_DESTROYED, false);
        dd.globalCureResearch *= 0.95f;
    }
    if (HasCastle()) {
        // With vampires present the wait runs out twice as fast.
        mData.castleBubbleCounter -= mData.zombie > 0 ? 2 : 1;
    }
    // The draw comes after the castle and counter tests, so it is skipped when they fail.
    // Reordering them would shift the random sequence of a seeded game.
    if (HasCastle() && mData.castleBubbleCounter <= 1 && IntRand(0, 3) == 0 && !castleBubbleShowing() &&
        dd.numCastleBubblesWithoutTouch <= 4) {
        SpawnCastleDnaBubble();
        const int castles = dd.castleNumber;
        // Three castles give a draw with bounds 5 and 34, plus 45.
        mData.castleBubbleCounter = IntRand(5, castles * castles + 25) + 45;
    }

    SPLocalDiseaseExternal::LocalDiseaseUpdateSecond_Vampire(mData, cd, dd);
    c->GameUpdate_Vampire();
    SPLocalDiseaseExternal::LocalDiseaseUpdateThird_Vampire(mData, cd, dd);

    // Step 7 takes the vampires as the turn found them; step 9 takes them again, and the rest of the turn uses those.
    if (c->HasFort()) {
        // Drawn even with no vampires here, so moving it inside the test would change later draws.
        const int o = IntRand(5, 20);
        if (mData.zombie > 0 && mData.vampirePresenceCounter > o) {
            cd.localHumanCombatStrength -= 0.003f * float(mData.zombie);
            for (const auto& v : d->GetVampires(c)) {
                v->vampireHealth -= float(IntRand(0, 4));
            }
        }
    }
    c->TransmissionUpdate_Vampire();
    InfectOverLand(true);
    // Kept so that a change the library makes in the fourth phase can be noticed and passed to the
    // country.
    const EApeLabState labBefore = cd.apeLabStatus;
    const QList<std::shared_ptr<Vampire>> here = d->GetVampires(c);

    if (mData.zombie > 0 && d->cureFlag() && allInfected() < 1) {
        for (const auto& v : here) {
            // The loss is capped at a fifth of the health plus 2, so at most 12 for a health of
            // 50.
            v->vampireHealth -= std::min(0.2f * v->vampireHealth + 2.0f, FloatRand(1, 0.3f * mData.cureRollout + 1));
        }
    }
    if (mData.zombie > 0 && cd.healthyPopulation + allInfected() < 1) {
        for (const auto& v : here) {
            v->vampireHealth -= float(IntRand(1, 3));
        }
    }
    float h1 = 0, h2 = 0, h3 = 0;
    if (mData.consumeFlag >= 1) {
        for (const auto& v : here) {
            h1 += v->vampireHealth;
            h2 += v->vampireHealthMax;
        }
        h3 = here.isEmpty() ? 0.0f : h2 / float(here.size());
    }
    // Cleared so that whatever stands here after the fourth phase comes from this turn.
    mData.vampireHealthDamage = 0;
    peopleAttackVampire(false);
    SPLocalDiseaseExternal::LocalDiseaseUpdateFourth_Vampire(mData, cd, dd, h1, h2, h3);
    if (cd.apeLabStatus != labBefore) {
        qCInfo(logModel).noquote() << "Vampire lab state change from local disease update in: " + c->id() +
                                          " was: " + labName(labBefore) + " is now " + labName(cd.apeLabStatus);
        c->ChangeApeLabStateF(cd.apeLabStatus, true);
    }

    if (mData.vampireHealthDamage > 0) {
        const auto n = float(here.size());
        for (const auto& v : here) {
            // Damage of 30 over three vampires costs each 10 times 0.5 to 1.5, plus 1. An empty
            // list never reaches the division.
            float x = FloatRand(0.5f, 1.5f) * mData.vampireHealthDamage / n;
            if (x > 0) {
                x += 1;
            }
            // Stops the fall at -1: a health of 4 hit for 9 loses 5.
            v->vampireHealth -= std::min(v->vampireHealth + 1, x);
        }
    }
    if (peopleAttackVampire()) {
        const float s = dd.humanCombatStrength + cd.localHumanCombatStrength + 1;
        for (const auto& v : here) {
            const float p = cd.healthyPercent + (d->shadowDayDone() ? 0.0f : mData.infectedPercent);
            // With `s` at 2, no boost, activity 70 and `p` at 0.5 this is 1.5, or 0.15 under a
            // castle.
            const float u = (s + float(dd.vampireInfectionBoost) + mData.localVampireActivity / 70.0f) *
                            (HasCastle() ? 0.1f : 1.0f) * p;
            const int w = IntRand(0, numbers::SaturatingToInt(u));
            // A health of 100 loses at most 5.1. The outer bound of 0 keeps a negative cap from
            // healing a vampire already below zero.
            v->vampireHealth -= std::max(std::min(float(w), 0.05f * v->vampireHealth + 0.1f), 0.0f);
        }
    }
    const bool fortHere = c->HasFort();
    for (const auto& v : here) {
        float g = 0;
        if (d->cureFlag() && mData.zombie > 0 && allInfected() < 1) {
            g = 0;
        } else if (HasCastle() && mData.zombie >= 1 && !fortHere && mData.consumeFlag <= 0) {
            // With a maximum of 100 and a modifier of 0.04 this heals 4.5 to 5 and beats the flat
            // amount; for small maximums the flat amount wins.
            const float first = (dd.castleHealingMod + 0.01f) * FloatRand(0.9f, 1) * v->vampireHealthMax *
                                (dd.vampHealingBonus >= 1 ? 1.1f : 1.0f);
            const float second = FloatRand(0.6f, 1) + 1 + dd.castleHealingMod;
            g = std::max(first, second);
        } else if (mData.zombie > 0 && !fortHere && mData.consumeFlag > 0 &&
                   cd.healthyPopulation + allInfected() > 10 && dd.vampHealSacrificeMod > 0) {
            g = dd.vampHealSacrificeMod * v->vampireHealthMax * FloatRand(0.7f, 1.3f);
        }
        // Healing comes before the death test, so a vampire at -1 that heals 5 survives.
        v->vampireHealth = std::min(v->vampireHealth + g, v->vampireHealthMax);
        if (v->vampireHealth <= 0 && mData.zombie > 0) {
            mData.Z2D += 1;
        }
    }

    if (mData.I2DAdditional > 0) {
        move(mData.I2DAdditional, Pop::INFECTED, Pop::DEAD);
        mData.I2DAdditional = 0;
    }
    if (mData.H2DAdditional > 0) {
        move(mData.H2DAdditional, Pop::HEALTHY, Pop::DEAD);
        mData.H2DAdditional = 0;
    }
    const float wanted = mData.H2I + mData.infectedPopulationOverride;
    // If 100 are wanted and 30 cannot be moved, 70 count as new infections.
    std::int64_t infectedNow = std::int64_t(double(wanted) - move(wanted, Pop::HEALTHY, Pop::INFECTED));
    const float k = std::max(0.0f, mData.I2D + mData.deadPopulationOverride);
    const double s = move(k, Pop::INFECTED, Pop::DEAD);
    if (s > 0) {
        // Deaths the infected cannot cover fall on the healthy, who count as newly infected too.
        // With 50 deaths and 20 infected, up to 30 are added.
        infectedNow += std::int64_t(s - move(s, Pop::HEALTHY, Pop::DEAD));
    }
    FinishTurn(infectedNow, true);

    // Starts at 1, the value that stays when no vampires are here.
    weakestVampireHealthShare = 1;
    for (const auto& v : here) {
        const float share = ModelUtils::Quotient(v->vampireHealth, v->vampireHealthMax);
        weakestVampireHealthShare = std::min(weakestVampireHealthShare, share);
    }
}
