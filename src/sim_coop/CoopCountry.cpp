/*
 * Moves people between the healthy, infected and dead counts of a country where one person may
 * carry two diseases. Each disease splits its infected into controlled and uncontrolled; the
 * uncontrolled already count among the partner's controlled, so they must not outnumber them.
 * TransferPopulation picks the single or multiple infection path, and both use pipes that hold
 * fractions back until whole people can move. The lethal attack and the immune shock kill carriers
 * of both diseases through the multiple path. The remaining methods apply benign mimic and co-op
 * lab effects to the diseases' local records.
 */
#include "sim_coop/CoopCountry.h"

#include "model/ModelUtils.h"
#include "model/Vehicle.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "sim_coop/CoopDisease.h"
#include "sim_coop/CoopHost.h"
#include "sim_coop/CoopLibrary.h"
#include "sim_coop/CoopLocalDisease.h"
#include "sim_coop/CoopWorld.h"

#include <cmath>

using ModelUtils::FloatRand;
using ModelUtils::IntRand;
using ModelUtils::RoundToLong;
using Pop = EPopulationType;

namespace {
QString Num(double value) {
    return numbers::FormatFloat(value, 15);
}

QString Int(long long value) {
    return numbers::FormatInt(value);
}

bool FromInfected(Pop from) {
    return from == Pop::INFECTED || from == Pop::INFECTED_SHARED;
}

// The whole part of what a pipe holds; NaN and infinities hold nobody.
std::int64_t Whole(double value) {
    return std::isfinite(value) ? ModelUtils::TruncToLong(value) : 0;
}
} // namespace

CoopCountry::CoopCountry() : MultiCountry(CoopLibrary()) {
    Bind(mData);
}

void CoopCountry::id(QString value) {
    // mData.id is a bare pointer into idText's buffer, so idText is stored first and must not
    // change without the pointer being set again. A null string gives a null pointer, not an empty
    // text.
    idText = value.isNull() ? QByteArray() : value.toUtf8();
    mData.id = value.isNull() ? nullptr : idText.constData();
}

void CoopCountry::Initialise() {
    MultiCountry::Initialise();
    nexusInfectionStarted = false;
    mData.doubleInfected = false;
}

CoopLocalDisease* CoopCountry::LocalOf(Disease* d) {
    // A null disease and a local record of another type both give null, so callers need only test
    // the result.
    return d != nullptr ? dynamic_cast<CoopLocalDisease*>(d->GetLocalDisease(this)) : nullptr;
}

CoopLocalDisease* CoopCountry::OtherLocal(Disease* acting) {
    return LocalOf(OtherThan(acting));
}

double CoopCountry::TransferPopulation(double number, EPopulationType from, Disease* acting, EPopulationType to,
                                       double defenderKillAttribution) {
    if (AllowMultipleInfections()) {
        return TransferPopulationMultipleInfection(number, from, acting, to, defenderKillAttribution);
    }
    // The single path takes no kill attribution: it credits its dead to the acting disease alone.
    return TransferPopulationSingleInfection(number, from, acting, to);
}

// Works in two halves. The first switch splits the people into e, not infected by the acting
// disease, f, its controlled infected, and g, its uncontrolled infected; the second books the
// three parts at the destination. The result is the overflow worked out by the branch taken; a
// fraction left in the pipe is not part of it.
double CoopCountry::TransferPopulationMultipleInfection(double number, EPopulationType from, Disease* acting,
                                                        EPopulationType to, double defenderKillAttribution) {
    // A negative number is a move the other way: -5 from INFECTED to HEALTHY becomes 5 from
    // HEALTHY to INFECTED. The swap comes before GetPipe, so both spellings share a pipe.
    if (number < 0) {
        number = -number;
        std::swap(from, to);
    }
    CoopLocalDisease* a = LocalOf(acting);
    if (a == nullptr) {
        return number; // every group here is counted per disease: without one nobody can move
    }
    CoopLocalDisease* b = OtherLocal(acting);
    PopulationPipe& pipe = GetPipe(acting, from, to);
    // With 0.75 on each call and an empty pipe, the first call moves nobody; the second finds 1.5,
    // moves one person and leaves 0.5.
    pipe.Add(number);
    const std::int64_t n = Whole(pipe.val());
    if (n < 1) {
        return 0;
    }
    // The whole part leaves the pipe before the limits below apply, so people who cannot be moved
    // do not pile up in it.
    pipe.Add(-double(n));

    if (from == Pop::HEALTHY && to == Pop::INFECTED) {
        return Infect(n, *a, b, acting);
    }

    const std::int64_t ac = a->mData._controlledInfected;
    const std::int64_t au = a->mData.uncontrolledInfected;
    const std::int64_t bu = b != nullptr ? b->mData.uncontrolledInfected : 0;
    std::int64_t e = 0, f = 0, g = 0;
    double overflow = 0;
    switch (from) {
    case Pop::HEALTHY:
        // Those the acting disease has not infected may still carry the partner's, so the healthy
        // count is a second limit.
        e = std::min(n, a->mData.uninfectedPopulation);
        if (e > mData.healthyPopulation) {
            e = mData.healthyPopulation;
        }
        overflow = double(n - e);
        mData.healthyPopulation -= e;
        break;
    case Pop::INFECTED: {
        const std::int64_t m = std::min(n, ac + au);
        // Takes from both groups in proportion. With 60 controlled, 40 uncontrolled and n at 50, u
        // is 0.4, so g is 20 and f is 30.
        const float u = ac + au >= 1 ? std::clamp(float(au) / float(ac + au), 0.0f, 1.0f) : 0.0f;
        g = RoundToLong(double(u) * double(m));
        f = m - g;
        if (g > au) {
            overflow = double(g - au);
            g = au;
        }
        f = std::min(f, ac);
        break;
    }
    case Pop::INFECTED_SHARED: {
        const std::int64_t m = std::min(n, ac + au);
        // Carriers of both are the acting disease's uncontrolled plus the partner's uncontrolled,
        // who sit among the acting disease's controlled. With au 30, bu 10, ac 50 and n 20, w is
        // 0.75, so own is 15, f is 5 and g stays 15.
        const std::int64_t s = au + bu;
        const float w = s >= 1 ? float(au) / float(s) : 1.0f;
        const std::int64_t shared = std::min(m, s);
        const std::int64_t own = std::min(RoundToLong(double(w) * double(shared)), au);
        f = std::min(shared - own, bu);
        // What is left over when bu is too small goes back to the acting disease's own
        // uncontrolled.
        g = own + std::max<std::int64_t>(0, shared - own - bu);
        if (g > au) {
            overflow = double(g - au);
            g = au;
        }
        break;
    }
    case Pop::DEAD:
        e = std::min(n, mData.deadPopulation);
        overflow = double(n - e);
        mData.deadPopulation -= e;
        e = std::min(e, a->mData.killedPopulation);
        a->mData.killedPopulation -= e;
        break;
    case Pop::NONE:
        mData.originalPopulation += n;
        break;
    default:
        qCCritical(logModel).noquote() << "UNHANDLED 'from' POP TYPE: " + enums::Text(from);
        return overflow;
    }

    const std::int64_t total = e + f + g;
    switch (to) {
    case Pop::HEALTHY:
        if (FromInfected(from)) {
            // Someone cured of the acting disease may still carry another, and then becomes that
            // disease's controlled instead of healthy. With f at 30 and 10 uncontrolled in the
            // other record, 10 change over and 20 turn healthy. The g people need no such step, as
            // the partner already counts them as controlled.
            std::int64_t k = f;
            if (f >= 1 && a->mData._controlledInfected >= 1) {
                for (LocalDisease* other : localDiseases) {
                    auto* x = dynamic_cast<CoopLocalDisease*>(other);
                    if (x == nullptr || x == a) {
                        continue;
                    }
                    const std::int64_t t = std::min(k, x->mData.uncontrolledInfected);
                    x->mData._controlledInfected += t;
                    x->mData.uncontrolledInfected -= t;
                    k -= t;
                }
            }
            a->_controlledInfected(a->mData._controlledInfected - f);
            a->uncontrolledInfected(a->mData.uncontrolledInfected - g);
            if (k > 0) {
                mData.healthyPopulation += k;
            }
        }
        break;
    case Pop::INFECTED:
        a->_controlledInfected(a->mData._controlledInfected + e);
        if (g < 0) {
            qCCritical(logModel).noquote() << name + " uncontrolled change < 0 attacker: " + acting->name +
                                                  " fROM: " + enums::Text(from) + " to " + enums::Text(to) +
                                                  " number:" + Num(number);
        }
        a->uncontrolledInfected(a->mData.uncontrolledInfected + g);
        break;
    case Pop::DEAD: {
        if (FromInfected(from) && total > 0) {
            World* world = World::instance;
            if (world != nullptr && world->diseases.size() > 2) {
                qCCritical(logModel) << "ERROR! Control/Uncontrolled infection population transfer not supported "
                                        "for >2 players. Refactor!";
            }
            // Kept from before the subtraction, because the partner's share below is a share of
            // this count.
            const std::int64_t c0 = a->mData._controlledInfected;
            a->_controlledInfected(c0 - f);
            a->uncontrolledInfected(a->mData.uncontrolledInfected - g);
            if (localDiseases.size() > 1 && b != nullptr) {
                // The g people who died were also the partner's controlled, so they leave that
                // count too.
                b->_controlledInfected(b->mData._controlledInfected - std::min(g, b->mData._controlledInfected));
                // Some of the f people also carried the partner's disease. In a shared transfer
                // all of them did, so r stays f. Otherwise the partner loses its share: with f 30,
                // c0 60 and 11 uncontrolled in b, 5.5 is rounded down to 5.
                std::int64_t r = f;
                if (from == Pop::INFECTED && b->mData.uncontrolledInfected < c0) {
                    // In double: the product of two populations passes the range of a 32-bit float's integers.
                    r = c0 > 0 ? ModelUtils::TruncToLong(
                                     std::floor(double(f) * double(b->mData.uncontrolledInfected) / double(c0)))
                               : 0;
                }
                if (r > b->mData.uncontrolledInfected) {
                    qCCritical(logModel).noquote() << "Wanted to remove " + Int(r) + " uncontrolled from " +
                                                          Int(b->mData.diseaseID) + " but only " +
                                                          Int(b->mData.uncontrolledInfected) + " left";
                    r = b->mData.uncontrolledInfected;
                }
                b->uncontrolledInfected(b->mData.uncontrolledInfected - r);
                if (defenderKillAttribution > 0) {
                    b->mData.killedPopulation +=
                        ModelUtils::TruncToLong(std::floor(double(total) * defenderKillAttribution));
                }
                // Checks the rule that the partner's uncontrolled are part of the acting disease's
                // controlled.
                if (a->mData._controlledInfected < b->mData.uncontrolledInfected) {
                    qCCritical(logModel).noquote()
                        << name + " defender has more uncontrolled than attacker has controlled: " +
                               Int(b->mData.uncontrolledInfected) + " UC " + Int(a->mData._controlledInfected) +
                               " transferring :" + enums::Text(from) + " to DEAD num: " + Num(number) +
                               " attacker: " + acting->name;
                }
            }
        }
        if (total < 0) {
            qCCritical(logModel).noquote() << "NEGATIVE ALL CHANGED FOR DEAD? " + Int(total) +
                                                  " controlled: " + Int(f) + " shared: 0 uncontrolled: " + Int(g) +
                                                  " FROM: " + enums::Text(from) + " to DEAD number: " + Num(number);
        }
        // Each person dies once for the country, even when both diseases lose a carrier.
        mData.deadPopulation += total;
        // Uses the same rounding as the partner's share above, so the two shares add up to total:
        // 101 dead at 0.5 give the partner 50 and the acting disease 51.
        a->mData.killedPopulation +=
            total - ModelUtils::TruncToLong(std::floor(double(total) * defenderKillAttribution));
        break;
    }
    case Pop::NONE:
        mData.originalPopulation -= total;
        break;
    default:
        qCCritical(logModel).noquote() << "UNHANDLED 'to' POP TYPE: " + enums::Text(to);
        break;
    }
    return overflow;
}

// Spreads n infections over healthy people and the partner's infected. The first become
// controlled, the second uncontrolled, and the partner's own counts stay as they are. An immune
// shock counter of 1 or more makes four attempts out of each one.
double CoopCountry::Infect(std::int64_t n, CoopLocalDisease& a, CoopLocalDisease* b, Disease* acting) {
    double overflow = 0;
    std::int64_t e = a.mData.immuneShockCounter >= 1 ? 4 * n : n;
    e = std::min(e, a.mData.uninfectedPopulation);
    const std::int64_t uninfected = a.mData.uninfectedPopulation;
    // The share of possible targets who carry nothing. With 60 healthy among 100 uninfected and e
    // at 10, h is 6 and the remaining 4 are tried on the partner's infected. Without uninfected
    // people the share is 0, which avoids the division.
    const float s = uninfected >= 1 ? std::clamp(float(mData.healthyPopulation) / float(uninfected), 0.0f, 1.0f) : 0.0f;
    std::int64_t h = std::min(RoundToLong(double(s) * double(e)), e);
    if (mData.healthyPopulation < h) {
        overflow = double(h - mData.healthyPopulation);
        h = mData.healthyPopulation;
    }
    std::int64_t r = e - h;
    std::int64_t g = 0;
    if (r > 0) {
        // Only the partner's controlled who do not yet carry the acting disease can be added.
        // Without a partner record the room is not positive, so nobody becomes uncontrolled.
        const std::int64_t room = (b != nullptr ? b->mData._controlledInfected : 0) - a.mData.uncontrolledInfected;
        const std::int64_t cap = std::max<std::int64_t>(0, room);
        if (room < r) {
            overflow = double(r - cap);
            r = cap;
        }
        auto* actingCoop = dynamic_cast<CoopDisease*>(acting);
        auto* other = b != nullptr ? dynamic_cast<CoopDisease*>(b->disease) : nullptr;
        const float attack = a.LocalNonControlInfectAttack + (actingCoop ? actingCoop->NonControlInfectAttack : 0.0f) -
                             (other ? other->ControlInfectDefence : 0.0f);
        // An advantage over the defence counts double, a deficit once. With a modifier of 1, an
        // attack of 0.25 gives 1.5 and turns 4 people into 6, while -0.25 gives 0.75 and turns
        // them into 3. The lower bound keeps the factor above zero.
        const float k = std::clamp(
            (actingCoop ? actingCoop->NonControlInfectMod : 1.0f) + attack * (attack > 0 ? 2.0f : 1.0f), 0.01f, 10.0f);
        g = RoundToLong(double(r) * double(k));
        if (g < 0) {
            qCCritical(logModel).noquote() << name + " negative uncontrolled change: " + Int(g) + " after attack";
            g = 0;
        } else {
            // The factor can raise g above r, so the room has to limit it a second time.
            g = std::min(g, cap);
        }
    }
    if (mData.healthyPopulation - h < 0) {
        qCCritical(logModel).noquote() << name + " NEGATIVE UNINFECTED?";
    }
    mData.healthyPopulation -= h;
    a._controlledInfected(a.mData._controlledInfected + h);
    a.uncontrolledInfected(a.mData.uncontrolledInfected + g);
    return overflow;
}

// The path for countries where multiple infections are off. It counts a disease's infected by the
// controlled number alone and leaves the uncontrolled one untouched.
double CoopCountry::TransferPopulationSingleInfection(double number, EPopulationType from, Disease* acting,
                                                      EPopulationType to) {
    CoopLocalDisease* a = LocalOf(acting);
    if (to == Pop::INFECTED && a != nullptr && a->allInfected() <= 0 && number > 0) {
        qCInfo(logModel).noquote() << acting->name + " just transferred: " + Num(number) + " in " + id();
    }
    if (number < 0) {
        number = -number;
        std::swap(from, to);
    }
    // The INFECTED and DEAD branches below use the local record without a test of their own and
    // rely on this one.
    const bool perDisease = from == Pop::INFECTED || to == Pop::INFECTED || from == Pop::DEAD || to == Pop::DEAD;
    if (a == nullptr && perDisease) {
        return number; // infected and killed are counted per disease: without one nobody can move
    }
    PopulationPipe& pipe = GetPipe(acting, from, to);
    pipe.Add(number);
    const std::int64_t n = Whole(pipe.val());
    if (n < 1) {
        return 0;
    }
    pipe.Add(-double(n));

    std::int64_t moved = n;
    double overflow = 0;
    switch (from) {
    case Pop::HEALTHY:
        moved = std::min(n, mData.healthyPopulation);
        mData.healthyPopulation -= moved;
        overflow = double(n - moved);
        break;
    case Pop::INFECTED:
        moved = std::min(n, a->mData._controlledInfected);
        a->_controlledInfected(a->mData._controlledInfected - moved);
        overflow = double(n - moved);
        break;
    case Pop::DEAD:
        moved = std::min(n, mData.deadPopulation);
        mData.deadPopulation -= moved;
        // The country's dead include those killed by the other disease, so more may be moved than
        // this disease has killed; its count then stops at 0.
        a->mData.killedPopulation = a->mData.killedPopulation < moved ? 0 : a->mData.killedPopulation - moved;
        overflow = double(n - moved);
        break;
    case Pop::NONE:
        // People from NONE are new to the country, so the original population grows with the group
        // that receives them.
        mData.originalPopulation += n;
        break;
    default:
        qCCritical(logModel).noquote() << "UNHANDLED 'from' POP TYPE: " + enums::Text(from);
        break;
    }
    switch (to) {
    case Pop::DEAD:
        mData.deadPopulation += moved;
        a->mData.killedPopulation += moved;
        break;
    case Pop::HEALTHY:
        mData.healthyPopulation += moved;
        break;
    case Pop::INFECTED:
        a->_controlledInfected(a->mData._controlledInfected + moved);
        break;
    case Pop::NONE:
        mData.originalPopulation -= moved;
        break;
    default:
        qCCritical(logModel).noquote() << "UNHANDLED 'to' POP TYPE: " + enums::Text(to);
        break;
    }
    return overflow;
}

void CoopCountry::CountryLethalAttack(double killed, Disease* acting) {
    auto* d = dynamic_cast<CoopDisease*>(acting);
    CoopLocalDisease* a = LocalOf(acting);
    if (d == nullptr || a == nullptr) {
        return;
    }
    CoopDisease* partner = d->Partner();
    CoopLocalDisease* p = LocalOf(partner);
    const std::int64_t shared = a->mData.uncontrolledInfected + (p != nullptr ? p->mData.uncontrolledInfected : 0);
    // Scales the kills to the part of the infected who carry both. With 100 killed and 30 shared
    // among 120 infected, c is 0.25 and 25 kills are left before the factor k.
    const float c = mData.totalInfected != 0 ? float(shared) / float(mData.totalInfected) : 0.0f;
    const float diff = d->NonControlLethalAttack - (partner != nullptr ? partner->ControlLethalDefence : 0.0f);
    // Weighs attack against defence as Infect does: a modifier of 1 and a lead of 0.5 give 2,
    // which makes 50 of those 25.
    const float k = std::clamp(d->NonControlLethalMod + diff * (diff > 0 ? 2.0f : 1.0f), 0.01f, 10.0f);
    const std::int64_t x = RoundToLong(std::floor(double(c) * killed) * double(k));
    if (x > 0) {
        // An attribution of 0 credits the acting disease with all of these dead.
        TransferPopulationMultipleInfection(double(x), Pop::INFECTED_SHARED, acting, Pop::DEAD, 0);
    }
}

void CoopCountry::CountryImmuneShock(Disease* acting) {
    CoopLocalDisease* a = LocalOf(acting);
    // LocalOf gives null for a null disease, so this test also covers the use of acting below.
    if (a == nullptr) {
        return;
    }
    const float counter = float(a->mData.immuneShockCounter);
    const float lethality = acting->globalLethalityMax();
    // Grows with the cube of the counter: at 4 it is 64 times 2.5, or 160, so 144 to 176 after the
    // random factor. A lethality below 1 does not lower it.
    const float x =
        FloatRand(0.9f, 1.1f) * (counter * counter * counter * 10 * 0.25f * std::max(lethality * lethality, 1.0f));
    if (x > 0) {
        // The partner is credited with 45 to 55 per cent of the dead, as both diseases were in the
        // people who died.
        TransferPopulationMultipleInfection(double(x), Pop::INFECTED_SHARED, acting, Pop::DEAD,
                                            double(FloatRand(0.45f, 0.55f)));
    }
}

void CoopCountry::CountryBenignMimic(Disease* acting) {
    CoopLocalDisease* a = LocalOf(acting);
    if (a == nullptr) {
        return;
    }
    // A disease whose own mimic is running loses its local cure research and gains none from
    // another's.
    if (a->mData.benignMimicCounter > 0) {
        a->mData.localCureResearch = 0;
        return;
    }
    if (deadPercent() >= 1) {
        return;
    }
    for (LocalDisease* other : localDiseases) {
        auto* x = dynamic_cast<CoopLocalDisease*>(other);
        if (x == nullptr || x == a || x->mData.benignMimicCounter <= 0) {
            continue;
        }
        // The part of the country that carries the mimicking disease but not this one, never taken
        // below a tenth. With 500 controlled, 100 uncontrolled and 1000 people it is 0.4.
        const float share = std::max(float(x->mData._controlledInfected - a->mData.uncontrolledInfected) /
                                         float(mData.originalPopulation),
                                     0.1f);
        const float research = share * (medicalBudget() * FloatRand(4.5f, 6)) * std::max(govPublicOrder(), 0.2f);
        a->localCureResearch(a->localCureResearch() + research);
        // The first mimicking disease found is enough, so research is added once per call.
        break;
    }
}

void CoopCountry::BenignMimic(CoopLocalDisease* actingLD) {
    for (LocalDisease* other : localDiseases) {
        auto* x = dynamic_cast<CoopLocalDisease*>(other);
        if (x == nullptr) {
            continue;
        }
        x->cureResearchAllocation(x->cureResearchAllocation() + 0.1f);
        if (x != actingLD) {
            // Infect adds this to the attack, where a positive sum counts double: from 0, one
            // point lifts a factor of 1 to 3.
            x->LocalNonControlInfectAttack += 1;
        }
    }
}

void CoopCountry::BenignMimicEnd(CoopLocalDisease* actingLD) {
    for (LocalDisease* other : localDiseases) {
        auto* x = dynamic_cast<CoopLocalDisease*>(other);
        if (x != nullptr && x != actingLD) {
            // Has to run once for each BenignMimic with the same record, or the added attack stays
            // with the other diseases.
            x->LocalNonControlInfectAttack -= 1;
        }
    }
}

void CoopCountry::SpawnCoopLab(CoopDisease* d) {
    qCInfo(logModel).noquote() << "CoopCountry[" + name + "].SpawnCoopLab - d:" + d->name;
    // Status and owner are set before UpdateCoopLab, which is handed this country. RemoveCoopLab
    // later finds the disease by the id stored here.
    coopLabStatus(ECoopLabState::COOP_LAB_ACTIVE);
    coopLabDiseaseId(d->id());
    if (World::instance != nullptr) {
        World::instance->UpdateCoopLab(this);
    }
    publicOrder(publicOrder() + 0.2f);
    if (CoopLocalDisease* local = LocalOf(d)) {
        local->cureResearchAllocation(local->cureResearchAllocation() + 0.5f);
        local->mData.coopLabLocalCounter += 1;
    }
    d->coopLabCounter(d->coopLabCounter() + 1);
}

void CoopCountry::RemoveCoopLab(bool destroy) {
    // Set before the world is looked up, so the status changes even when there is no world and the
    // disease's counters cannot be reached.
    coopLabStatus(destroy ? ECoopLabState::COOP_LAB_DESTROYED : ECoopLabState::COOP_LAB_NONE);
    World* world = World::instance;
    if (world == nullptr) {
        return;
    }
    world->UpdateCoopLab(this);
    auto* d = dynamic_cast<CoopDisease*>(world->GetDisease(coopLabDiseaseId()));
    if (d == nullptr) {
        return;
    }
    d->coopLabCounter(d->coopLabCounter() - 1);
    if (destroy) {
        d->coopLabsDestroyed += 1;
    }
    if (CoopLocalDisease* local = LocalOf(d)) {
        // Takes back exactly what SpawnCoopLab added to the allocation.
        local->cureResearchAllocation(local->cureResearchAllocation() - 0.5f);
        local->mData.coopLabLocalCounter = 0;
    }
}

float CoopCountry::DroneAttack(Disease*, bool, float) {
    qCCritical(logModel) << "Drones not supported in MP";
    // Returned whatever the arguments are, and no count is changed.
    return -1;
}
