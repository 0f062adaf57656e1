/*
 * Moves people between healthy, infected and dead for the diseases in one country, and runs the
 * country's share of a two-player turn: vehicles, attacks, cure research, public order and totals.
 * A person carrying both diseases is in the controlled count of one and in the uncontrolled count
 * of the other, so one disease's uncontrolled people are a part of the other's controlled people.
 * The transfer methods keep that overlap while they change the packed records, and collect
 * fractions of people in pipes until a whole person can move. Attacks and strikes go through these
 * transfers, and the step methods refresh the stored totals and shares that other methods read.
 */
#include "sim_multi/MultiCountry.h"

#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/Vehicle.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "sim_multi/MultiDisease.h"
#include "sim_multi/MultiLocalDisease.h"
#include "sim_multi/MultiWorld.h"

#include <cmath>

using ModelUtils::RoundToLong;
using Pop = EPopulationType;

namespace {
QString Num(std::int64_t v) {
    return numbers::FormatInt(static_cast<long long>(v));
}
QString Num(double v) {
    return numbers::FormatFloat(v, 17);
}
QString Name(Pop p) {
    return enums::Text(p);
}
/// A count lowered or raised, stopping at 0 unless it was already negative.
std::int64_t Floored(std::int64_t count, std::int64_t change) {
    const std::int64_t result = count + change;
    return (result < 0 && count >= 0) ? 0 : result;
}
// The records are packed: their 8-byte fields are read by value, never bound to a reference.
std::int64_t Min(std::int64_t a, std::int64_t b) {
    return a < b ? a : b;
}
std::int64_t Max(std::int64_t a, std::int64_t b) {
    return a > b ? a : b;
}
// A positive attack counts double, a negative one once: mod 1 with attack 4 gives 9, with attack
// -0.8 it gives 0.2. The lower limit keeps the factor above zero, however strong the defence.
float AttackFactor(float mod, float attack) {
    return std::clamp(mod + attack * (attack > 0 ? 2.0f : 1.0f), 0.01f, 10.0f);
}
} // namespace

MultiCountry::MultiCountry(MultiLibrary& library) : library(library) {}

void MultiCountry::Bind(MultiCountryFields& record) {
    fields = &record;
}

// The cast is unchecked, so the country's records must all be MultiLocalDisease objects.
MultiLocalDisease* MultiCountry::Local(Disease* d) {
    return d != nullptr ? static_cast<MultiLocalDisease*>(GetLocalDisease(d)) : nullptr;
}

// Returns the first disease in the world's list that is not `d`, which is the opponent when there
// are two. If that one is not a MultiDisease the result is null, and the search does not go on.
MultiDisease* MultiCountry::OtherThan(const Disease* d) {
    if (World::instance == nullptr) {
        return nullptr;
    }
    for (Disease* other : World::instance->diseases) {
        if (other != d) {
            return dynamic_cast<MultiDisease*>(other);
        }
    }
    return nullptr;
}

bool MultiCountry::AllowMultipleInfections() const {
    auto* w = dynamic_cast<MultiWorld*>(World::instance);
    // Without a MultiWorld, multiple infections count as allowed.
    return w == nullptr || w->allowMultipleInfections;
}

void MultiCountry::Initialise() {
    Country::Initialise();
    localDiseases.clear();
    // Everyone starts healthy, so the original population must be known by now.
    healthyPopulation(originalPopulation());
    publicOrder(1);
    borderStatus(true);
    airportStatus(true);
    portStatus(true);
    govActionsAllowed(true);
}

double MultiCountry::TransferPopulation(double number, Pop from, Disease* acting, Pop to,
                                        double defenderKillAttribution) {
    if (AllowMultipleInfections()) {
        return TransferPopulationMultipleInfection(number, from, acting, to, defenderKillAttribution);
    }
    // The kill attribution has no part in this mode: the acting disease is credited with all the
    // deaths.
    return TransferPopulationSingleInfection(number, from, acting, to);
}

// Takes whole people out of `from`, splits them by the count they stand in, and books them into
// `to`. The first switch fills P, H, U and R, the second applies them. The result is the number of
// people R that the source could not supply, and it is not put back into the pipe.
double MultiCountry::TransferPopulationMultipleInfection(double number, Pop from, Disease* acting, Pop to, double k) {
    // NaN or infinity moves nothing: the pipe would keep it for good.
    if (!std::isfinite(number) || acting == nullptr) {
        return 0;
    }
    const double n = number;
    // A negative number is the same move backwards, so it also uses the pipe of the reversed
    // direction.
    if (number < 0) {
        number = -number;
        std::swap(from, to);
    }
    PopulationPipe& pipe = GetPipe(acting, from, to);
    // The pipe keeps the fraction for later calls: with 0.7 in it, adding 0.4 makes 1.1, so one
    // person moves and 0.1 stays.
    pipe.Add(number);
    const auto w = static_cast<std::int64_t>(pipe.val());
    if (w < 1) {
        return 0;
    }
    pipe.Add(-double(w));

    MultiLocalDisease* A = Local(acting);
    MultiDisease* other = OtherThan(acting);
    MultiLocalDisease* B = other != nullptr ? Local(other) : nullptr;
    MultiLocalDiseaseFields zero;
    // Lets the sums below read the opponent's counts as 0 when there is no opponent here. Writes
    // to `b` in the death branch are guarded by the test on B.
    zero._controlledInfected = zero.uncontrolledInfected = 0;
    MultiLocalDiseaseFields& a = A->Fields();
    MultiLocalDiseaseFields& b = B != nullptr ? B->Fields() : zero;
    MultiCountryFields& c = Fields();
    auto* X = static_cast<MultiDisease*>(acting);

    // P counts people from the country's healthy or dead pool, H those from the acting disease's
    // controlled count, U those in its uncontrolled count, and R those who could not be moved.
    std::int64_t P = 0, H = 0, U = 0, R = 0;
    switch (from) {
    case Pop::HEALTHY: {
        std::int64_t m = w;
        if (to == Pop::INFECTED && a.immuneShockCounter >= 1) {
            // An immune shock speeds up infection: 10 people become 40 if the opponent has
            // infected anyone here, and 17 otherwise.
            m = RoundToLong(double(w) * double(b._controlledInfected + b.uncontrolledInfected >= 1 ? 4.0f : 1.7f));
        }
        m = Min(m, a.uninfectedPopulation);
        if (to == Pop::INFECTED) {
            // The uninfected of this disease include people the opponent holds, so the new
            // infections are split by the healthy share. With 600 healthy among 1000 uninfected,
            // 50 infections take 30 healthy people and aim the other 20 at the opponent's.
            const float s = a.uninfectedPopulation < 1
                                ? 0.0f
                                : std::clamp(float(c.healthyPopulation) / float(a.uninfectedPopulation), 0.0f, 1.0f);
            P = Min(RoundToLong(double(s * float(m))), m);
            if (c.healthyPopulation < P) {
                R = P - c.healthyPopulation;
                P = c.healthyPopulation;
            }
            std::int64_t rest = m - P;
            U = rest;
            if (rest > 0) {
                // Room is the number of people the opponent controls whom this disease has not
                // infected yet. With room for 15 and 20 wanted, 5 go into R and 15 are tried.
                const std::int64_t room = b._controlledInfected - a.uncontrolledInfected;
                const std::int64_t cap = Max(room, 0);
                if (room < rest) {
                    R = rest - cap;
                    rest = cap;
                }
                // The local and the global attack bonus add up, and the opponent's defence is
                // taken off before the factor is formed.
                const float attack = A->LocalNonControlInfectAttack + X->NonControlInfectAttack -
                                     (other != nullptr ? other->ControlInfectDefence : 0.0f);
                const float factor = AttackFactor(X->NonControlInfectMod, attack);
                U = RoundToLong(double(rest) * double(factor));
                if (U < 0) {
                    qCCritical(logModel).noquote()
                        << name + " negative uncontrolled change: " + Num(U) + " after attack";
                    U = 0;
                } else {
                    // A factor above 1 could pass the room left: 15 people times 2 is 30, cut back
                    // to 15. Beyond that, uncontrolled people would outnumber the opponent's
                    // controlled ones.
                    U = Min(U, cap);
                }
            }
            c.healthyPopulation -= P;
        } else {
            P = Min(m, c.healthyPopulation);
            R = Max(m - c.healthyPopulation, 0);
            c.healthyPopulation -= P;
        }
        break;
    }
    case Pop::INFECTED: {
        const std::int64_t t = Min(a._controlledInfected + a.uncontrolledInfected, w);
        const std::int64_t all = a.uncontrolledInfected + a._controlledInfected;
        // Takes from both counts in proportion. With 300 controlled and 100 uncontrolled the share
        // is 0.25, so 40 people split into U = 10 and H = 30.
        const float share = all == 0 ? 0.0f : std::clamp(float(a.uncontrolledInfected) / float(all), 0.0f, 1.0f);
        U = RoundToLong(double(float(t) * share));
        H = t - U;
        // Float rounding on large populations can push U past the real count, so both parts are
        // held to what is there.
        if (a.uncontrolledInfected < U) {
            R = U - a.uncontrolledInfected;
            U = a.uncontrolledInfected;
        }
        H = Min(H, a._controlledInfected);
        break;
    }
    case Pop::DEAD:
        P = Min(w, c.deadPopulation);
        R = Max(w - c.deadPopulation, 0);
        c.deadPopulation -= P;
        P = Min(P, a.killedPopulation);
        a.killedPopulation -= P;
        break;
    case Pop::NONE:
        c.originalPopulation += w;
        break;
    // Draws only on people who carry both diseases, which is the sum of the two uncontrolled
    // counts. With 30 of ours, 10 of theirs and 20 wanted, the share is 0.75: U = 15 come from
    // ours and H = 5 from theirs, whom we control.
    case Pop::INFECTED_SHARED: {
        const std::int64_t t = Min(a._controlledInfected + a.uncontrolledInfected, w);
        const std::int64_t pool = a.uncontrolledInfected + b.uncontrolledInfected;
        const float share = pool < 1 ? 1.0f : float(a.uncontrolledInfected) / float(pool);
        const std::int64_t m = Min(t, pool);
        const std::int64_t g = Min(RoundToLong(double(share * float(m))), a.uncontrolledInfected);
        H = Min(m - g, b.uncontrolledInfected);
        // When the opponent's uncontrolled people cannot cover their part, ours make up the
        // difference.
        U = b.uncontrolledInfected < m - g ? m - b.uncontrolledInfected : g;
        if (a.uncontrolledInfected < U) {
            R = U - a.uncontrolledInfected;
            U = a.uncontrolledInfected;
        }
        break;
    }
    default:
        qCCritical(logModel).noquote() << "UNHANDLED 'from' POP TYPE: " + Name(from);
        break;
    }

    const std::int64_t all = P + H + U;
    switch (to) {
    case Pop::HEALTHY:
        if (from == Pop::INFECTED || from == Pop::INFECTED_SHARED) {
            std::int64_t r = H;
            if (H >= 1 && a._controlledInfected >= 1) {
                // Cured people who also carry another disease do not become healthy; they pass
                // into that disease's controlled count. With H = 10 and 4 of them shared, 4 change
                // hands and 6 turn healthy.
                for (LocalDisease* ld : localDiseases) {
                    if (ld == A) {
                        continue;
                    }
                    MultiLocalDiseaseFields& l = static_cast<MultiLocalDisease*>(ld)->Fields();
                    const std::int64_t j = Min(l.uncontrolledInfected, r);
                    l._controlledInfected = Floored(l._controlledInfected, j);
                    l.uncontrolledInfected -= j;
                    r -= j;
                }
            }
            a._controlledInfected = Floored(a._controlledInfected, -H);
            // These people stay infected, since the opponent controls them, so they are not added
            // to the healthy.
            a.uncontrolledInfected -= U;
            if (r > 0) {
                c.healthyPopulation += r;
            }
        }
        break;
    case Pop::INFECTED:
        // Newly infected healthy people come under this disease's control. The U others stay in
        // the opponent's controlled count and are merely marked as shared.
        a._controlledInfected = Floored(a._controlledInfected, P);
        a.uncontrolledInfected += U;
        break;
    case Pop::DEAD:
        if ((from == Pop::INFECTED || from == Pop::INFECTED_SHARED) && all > 0) {
            if (World::instance != nullptr && World::instance->diseases.size() > 2) {
                qCCritical(logModel).noquote() << "ERROR! Control/Uncontrolled infection population transfer not "
                                                  "supported for >2 players. Refactor!";
            }
            // Kept from before the deaths are taken off, because the proportion below needs the
            // old count.
            const std::int64_t c0 = a._controlledInfected;
            a._controlledInfected = Floored(a._controlledInfected, -H);
            a.uncontrolledInfected -= U;
            if (localDiseases.size() > 1 && B != nullptr) {
                // The U dead were people the opponent controlled, so they must leave that count as
                // well.
                b._controlledInfected = Floored(b._controlledInfected, -Min(U, b._controlledInfected));
                std::int64_t N = H;
                // Of the H dead, the opponent loses those it had also infected. In a shared
                // transfer that is all of them, otherwise a proportion: H = 30 with 60 of 300
                // shared gives N = 6. The comparison also keeps the divisor above zero.
                if (from == Pop::INFECTED && b.uncontrolledInfected < c0) {
                    // The product of two populations overflows 64 bits above three billion: taken in double.
                    N = static_cast<std::int64_t>(double(H) * double(b.uncontrolledInfected) / double(c0));
                }
                if (b.uncontrolledInfected < N) {
                    qCCritical(logModel).noquote() << "Wanted to remove " + Num(N) + " uncontrolled from " +
                                                          Num(std::int64_t(b.diseaseID)) + " but only " +
                                                          Num(b.uncontrolledInfected) + " left";
                    N = b.uncontrolledInfected;
                }
                b.uncontrolledInfected -= N;
                if (k > 0) {
                    b.killedPopulation += static_cast<std::int64_t>(double(all) * k);
                }
                // Checks the overlap rule after the deaths: the opponent's uncontrolled people
                // must fit within our controlled ones. A breach is logged, not corrected.
                if (a._controlledInfected < b.uncontrolledInfected) {
                    qCCritical(logModel).noquote()
                        << name + " defender has more uncontrolled than attacker has controlled: " +
                               Num(b.uncontrolledInfected) + " UC " + Num(a._controlledInfected) +
                               " transferring :" + Name(from) + " to " + "DEAD" + " num: " + Num(n) +
                               " attacker: " + acting->name;
                }
            }
        }
        if (all < 0) {
            qCCritical(logModel).noquote() << "NEGATIVE ALL CHANGED FOR DEAD? " + Num(all) + " controlled: " + Num(H) +
                                                  " shared: 0 uncontrolled: " + Num(U) + " FROM: " + Name(from) +
                                                  " to DEAD number: " + Num(n);
        }
        c.deadPopulation += all;
        // Truncates just as the opponent's credit above does, so the two add up to the total: 101
        // deaths at 0.5 give 50 to the opponent and 51 here.
        a.killedPopulation += all - static_cast<std::int64_t>(double(all) * k);
        break;
    case Pop::NONE:
        c.originalPopulation -= all;
        break;
    default:
        qCCritical(logModel).noquote() << "UNHANDLED 'to' POP TYPE: " + Name(to);
        break;
    }
    return double(R);
}

// Works without uncontrolled counts: infected people are those in the controlled count. It uses
// the same pipes and sign rule as the other mode, and returns the part the source could not
// supply.
double MultiCountry::TransferPopulationSingleInfection(double number, Pop from, Disease* acting, Pop to) {
    if (!std::isfinite(number) || acting == nullptr) {
        return 0;
    }
    Pop src = from, dst = to;
    if (number < 0) {
        std::swap(src, dst);
    }
    const double n = std::abs(number);
    MultiLocalDisease* A = Local(acting);
    // This comes before the pipe, so a fraction of a person is logged too.
    if (dst == Pop::INFECTED && A->allInfected() == 0 && n > 0) {
        qCInfo(logModel).noquote() << acting->name + " just transferred: " + Num(n) + " in " + id();
    }
    PopulationPipe& pipe = GetPipe(acting, src, dst);
    pipe.Add(n);
    const auto w = static_cast<std::int64_t>(pipe.val());
    if (w <= 0) {
        return 0;
    }
    pipe.Add(-double(w));
    MultiCountryFields& c = Fields();
    MultiLocalDiseaseFields& a = A->Fields();
    std::int64_t moved = w, R = 0;
    switch (src) {
    case Pop::HEALTHY:
        moved = Min(w, c.healthyPopulation);
        c.healthyPopulation -= moved;
        R = w - moved;
        break;
    case Pop::INFECTED:
        moved = Min(w, a._controlledInfected);
        a._controlledInfected = Floored(a._controlledInfected, -moved);
        R = w - moved;
        break;
    case Pop::DEAD:
        moved = Min(w, c.deadPopulation);
        c.deadPopulation -= moved;
        // The country's dead can include deaths credited to the other disease, so this disease's
        // own credit stops at 0.
        a.killedPopulation = Max(a.killedPopulation - moved, 0);
        R = w - moved;
        break;
    case Pop::NONE:
        c.originalPopulation += w;
        break;
    default:
        qCCritical(logModel).noquote() << "UNHANDLED 'from' POP TYPE: " + Name(src);
        break;
    }
    switch (dst) {
    case Pop::DEAD:
        c.deadPopulation += moved;
        a.killedPopulation += moved;
        break;
    case Pop::HEALTHY:
        c.healthyPopulation += moved;
        break;
    case Pop::INFECTED:
        a._controlledInfected = Floored(a._controlledInfected, moved);
        break;
    case Pop::NONE:
        c.originalPopulation -= moved;
        break;
    default:
        qCCritical(logModel).noquote() << "UNHANDLED 'to' POP TYPE: " + Name(dst);
        break;
    }
    return double(Max(R, 0));
}

// Books infections brought in from outside, without the attack factor or the immune shock boost.
// It shares the healthy-to-infected pipe with the other transfers, so fractions left by one count
// towards the next. The result is the number beyond the uninfected population.
double MultiCountry::TransferInfected(double number, Disease* acting) {
    if (!std::isfinite(number) || acting == nullptr) {
        return 0;
    }
    PopulationPipe& pipe = GetPipe(acting, Pop::HEALTHY, Pop::INFECTED);
    pipe.Add(number);
    auto b = static_cast<std::int64_t>(pipe.val());
    if (b <= 0) {
        b = 0;
    } else {
        pipe.Add(-double(b));
    }
    MultiLocalDiseaseFields& a = Local(acting)->Fields();
    MultiDisease* other = OtherThan(acting);
    MultiLocalDisease* B = other != nullptr ? Local(other) : nullptr;
    std::int64_t R = 0;
    if (a.uninfectedPopulation < b) {
        R = b - a.uninfectedPopulation;
        b = a.uninfectedPopulation;
    }
    MultiCountryFields& c = Fields();
    const float s = a.uninfectedPopulation <= 0
                        ? 0.0f
                        : std::clamp(float(c.healthyPopulation) / float(a.uninfectedPopulation), 0.0f, 1.0f);
    // Same split by the healthy share as in the general transfer; the remaining b - p fall on
    // people the opponent controls.
    const std::int64_t p = Min(RoundToLong(double(s * float(b))), b);
    c.healthyPopulation -= p;
    if (c.healthyPopulation < 0) {
        qCWarning(logModel).noquote() << "Blah";
        c.healthyPopulation = 0;
    }
    std::int64_t u = 0;
    if (B != nullptr) {
        const MultiLocalDiseaseFields& bf = B->Fields();
        u = b - p;
        // Keeps the uncontrolled count within the opponent's controlled count: with 90 already
        // shared out of 100, 20 more are cut to 10.
        if (a.uncontrolledInfected + u > bf._controlledInfected) {
            u = bf._controlledInfected - a.uncontrolledInfected;
        }
    }
    a._controlledInfected = Floored(a._controlledInfected, p);
    a.uncontrolledInfected += u;
    return double(R);
}

// Hands the acting disease's controlled people to the target. Both uncontrolled counts are
// cleared, because no overlap remains once one disease holds everyone. Both diseases need a record
// here and must differ, or the last two lines would wipe out the sum just made.
void MultiCountry::TransferAllInfected(Disease* acting, Disease* target) {
    MultiLocalDiseaseFields& x = Local(acting)->Fields();
    MultiLocalDiseaseFields& y = Local(target)->Fields();
    y._controlledInfected = Floored(y._controlledInfected, x._controlledInfected);
    y.uncontrolledInfected = 0;
    x._controlledInfected = 0;
    x.uncontrolledInfected = 0;
}

void MultiCountry::VehicleArrived(Vehicle& vehicle, int) {
    Disease* acting = vehicle.actingDisease;
    if (vehicle.subType == EVehicleSubType::Cure) {
        if (acting == nullptr) {
            return;
        }
        Country* cureCountry = acting->superCureCountry();
        // A cure plane that lands elsewhere sends another on to the super cure country; the test
        // against this country stops the chain there.
        if (cureCountry != nullptr && cureCountry != this && World::instance != nullptr) {
            std::shared_ptr<Vehicle> plane = Vehicle::Create();
            plane->type = EVehicleType::Airplane;
            plane->subType = EVehicleSubType::Cure;
            plane->actingDisease = acting;
            plane->SetRoute(this, cureCountry);
            World::instance->AddVehicle(plane);
        }
        SpawnCureIcon(acting);
        return;
    }
    if (!vehicle.infected.has_value() || World::instance == nullptr) {
        return;
    }
    // Ordinary planes and boats carry no acting disease: their infected land without a bonus.
    MultiLocalDisease* L = acting != nullptr ? Local(acting) : nullptr;
    const std::vector<int>& counts = *vehicle.infected;
    // The index in the list is the disease's index in the world.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        int count = counts[i];
        Disease* d = World::instance->GetDisease(int(i));
        if (count <= 0 || d == nullptr) {
            continue;
        }
        if (d == acting && L != nullptr && L->unscheduledFlightCounter() > 0) {
            // The acting disease alone gets the bonus: a counter of 3 adds 30 people to those
            // aboard.
            count += std::max(1, L->unscheduledFlightCounter() * 10);
        }
        if (vehicle.subType == EVehicleSubType::Unscheduled) {
            qCInfo(logModel).noquote() << d->name + " Unscheduled Infected: " + numbers::FormatInt(count);
        }
        TransferInfected(count, d);
    }
    if (vehicle.subType == EVehicleSubType::Unscheduled && L != nullptr) {
        // Comes after the loop, whose bonus still reads the counter.
        L->UnscheduledFlight();
    }
}

// Kills people who carry both diseases, all credited to the acting one. With 200 shared among 1000
// infected, 50 killed become 10, and a factor of 2 makes 20. The product is truncated before the
// factor, so less than one whole person kills nobody.
void MultiCountry::CountryLethalAttack(double killed, Disease* acting) {
    MultiLocalDisease* A = Local(acting);
    MultiDisease* other = OtherThan(acting);
    MultiLocalDisease* B = other != nullptr ? Local(other) : nullptr;
    const std::int64_t total = totalInfected();
    const float share =
        total > 0 ? float(A->uncontrolledInfected() + (B != nullptr ? B->uncontrolledInfected() : 0)) / float(total)
                  : 0.0f;
    auto* X = static_cast<MultiDisease*>(acting);
    const float a = X->NonControlLethalAttack - (other != nullptr ? other->ControlLethalDefence : 0.0f);
    const float factor = AttackFactor(X->NonControlLethalMod, a);
    const std::int64_t n = RoundToLong(std::trunc(double(share) * killed) * double(factor));
    if (n > 0) {
        TransferPopulationMultipleInfection(double(n), Pop::INFECTED_SHARED, acting, Pop::DEAD, 0);
    }
}

void MultiCountry::CountryImmuneShock(Disease* acting) {
    const float c = float(Local(acting)->immuneShockCounter());
    const float m = acting->globalLethalityMax();
    // Grows with the cube of the counter: 4 with a lethality of at most 1 gives 160, spread from
    // 144 to 176 by the random factor. A counter of 0 kills nobody.
    const float n = ModelUtils::FloatRand(0.9f, 1.1f) * (c * c * c * 10.0f * 0.25f * std::max(m * m, 1.0f));
    if (n > 0) {
        TransferPopulationMultipleInfection(n, Pop::INFECTED_SHARED, acting, Pop::DEAD,
                                            ModelUtils::FloatRand(0.45f, 0.55f));
    }
}

// Sets the local cure research against the acting disease. Its own running mimic holds that
// research at zero; another disease's mimic in this country adds to it instead.
void MultiCountry::CountryBenignMimic(Disease* acting) {
    MultiLocalDisease* L = Local(acting);
    if (L->benignMimicCounter() > 0) {
        L->localCureResearch(0);
        return;
    }
    if (deadPercent() >= 1) {
        return;
    }
    MultiLocalDisease* M = nullptr;
    for (LocalDisease* ld : localDiseases) {
        auto* candidate = static_cast<MultiLocalDisease*>(ld);
        if (candidate != L && candidate->benignMimicCounter() >= 1) {
            M = candidate;
            break;
        }
    }
    if (M == nullptr) {
        return;
    }
    MultiDisease* D = M->mpDisease();
    const float p = std::clamp(std::max(acting->globalPriority(), D->globalPriority()) / 50.0f, 0.1f, 2.0f);
    // The further the counter is below its maximum, the stronger the effect: 5 left of 20 gives t
    // = 0.75 and f = 0.85. A maximum of 0 gives 0.4.
    const float t = D->benignCounterMax != 0
                        ? float(D->benignCounterMax - M->benignMimicCounter()) / float(D->benignCounterMax)
                        : 0.0f;
    const float f = t < 0 ? 0.4f : 0.4f + 0.6f * std::min(t, 1.0f);
    const float r = ModelUtils::FloatRand(0, 1);
    const float original = float(originalPopulation());
    const float infectedShare =
        original != 0 ? float(M->_controlledInfected() - L->uncontrolledInfected()) / original : 0.0f;
    // The floors of 0.3 and 0.7 keep research going under poor public order or few infections.
    const float research =
        std::max(govPublicOrder(), 0.3f) * (std::max(infectedShare, 0.7f) * ((r + 9.0f) * (medicalBudget() * (p * f))) *
                                            (std::pow(float(M->benignMimicCount), 1.7f) + 1.0f));
    // One call adds at most 4% of the cure requirements.
    L->localCureResearch(L->localCureResearch() + std::min(research, 0.04f * acting->cureRequirements()));
}

// Strengthens the other diseases' infection attack here while the mimic runs. BenignMimicEnd must
// later be called with the same record to take that back.
void MultiCountry::BenignMimic(MultiLocalDisease* actingLD) {
    for (LocalDisease* ld : localDiseases) {
        auto* L = static_cast<MultiLocalDisease*>(ld);
        L->cureResearchAllocation(L->cureResearchAllocation() + 0.1f);
        if (L != actingLD) {
            L->LocalNonControlInfectAttack += 4;
            if (L->infectedPercent() < 0.25f) {
                L->NonControlLethalAttack -= 0.8f;
                // Counted so that the end undoes the reduction only where it was made, even if the
                // infected share has crossed 25% since.
                L->bmLethalReductionsApplied += 1;
            }
        }
    }
}

void MultiCountry::BenignMimicEnd(MultiLocalDisease* actingLD) {
    for (LocalDisease* ld : localDiseases) {
        auto* L = static_cast<MultiLocalDisease*>(ld);
        if (L == actingLD) {
            continue;
        }
        L->LocalNonControlInfectAttack -= 4;
        if (L->bmLethalReductionsApplied > 0) {
            L->NonControlLethalAttack += 0.8f;
            L->bmLethalReductionsApplied -= 1;
        }
    }
}

// Kills the sender's infected, the shared ones, the opponent's infected and then the healthy. The
// transfers leave the stored infected total as it is, so it is asked for again and again, and each
// transfer caps it at what the disease still holds.
void MultiCountry::NukeStrike(Disease* sender) {
    TransferPopulation(double(totalInfected()), Pop::INFECTED, sender, Pop::DEAD, 0);
    TransferPopulation(double(totalInfected()), Pop::INFECTED_SHARED, sender, Pop::DEAD, 0);
    if (MultiDisease* other = OtherThan(sender)) {
        // Here the opponent is the acting disease; with multiple infections allowed, an
        // attribution of 1 credits all these deaths to the sender.
        TransferPopulation(double(totalInfected()), Pop::INFECTED, other, Pop::DEAD, 1);
    }
    TransferPopulation(double(healthyPopulation()), Pop::HEALTHY, sender, Pop::DEAD, 0);
    nukedBy(sender->nuclearCountry() != nullptr ? sender->nuclearCountry()->name : QString());
    nuked(true);
}

void MultiCountry::StepNexusDna() {
    if (diseaseNexus == nullptr) {
        return;
    }
    const int before = ticksToNexusDnaSpawnTime;
    ticksToNexusDnaSpawnTime -= 1;
    // A countdown that reaches its end from 1 tries for a bubble and restarts at 20 to 40 calls.
    // One already at 0 or below just restarts, without a bubble.
    if (before <= 1) {
        if (before == 1) {
            if (auto* w = dynamic_cast<MultiWorld*>(World::instance)) {
                w->TryCreateNexusDNABubble(diseaseNexus, this);
            }
        }
        ticksToNexusDnaSpawnTime = randomness::Range(20, 41);
    }
}

void MultiCountry::StepPercentages() {
    const float original = float(originalPopulation());
    // Despite the name these are shares from 0 to 1, so half the population is 0.5. An original
    // population of 0 gives 0.
    const auto percent = [original](std::int64_t v) { return original != 0 ? float(v) / original : 0.0f; };
    deadPercent(percent(totalDead()));
    infectedPercent(percent(totalInfected()));
    zombiePercent(percent(totalZombie()));
    healthyPercent(percent(totalHealthy()));
}

bool MultiCountry::StepPublicOrder() {
    float infectedPublicOrder = 0;
    bool worm = false;
    for (LocalDisease* ld : localDiseases) {
        // A disease with a negative effect counts as 0 and cannot offset another's.
        infectedPublicOrder += std::max(ld->GetPublicOrderEffect(), 0.0f);
        worm = worm || (ld->disease != nullptr && ld->disease->diseaseType() == EDiseaseType::TOLVAN);
    }
    const double difficulty = World::instance != nullptr && !World::instance->diseases.isEmpty()
                                  ? double(World::instance->diseases.first()->difficultyVariable())
                                  : 0.0;
    library.UpdatePublicOrder(Fields(), infectedPublicOrder, difficulty);
    // Tells whether any disease here is of the TOLVAN type; StepRoutes takes such a flag to slow
    // traffic by severity.
    return worm;
}

void MultiCountry::StepRoutes(bool air, bool worm) {
    if (World::instance == nullptr) {
        return;
    }
    const auto& routes = air ? airRoutes : seaRoutes;
    if (routes.isEmpty() || !(air ? airportStatus() : portStatus())) {
        return;
    }
    for (const std::shared_ptr<TravelRoute>& route : routes) {
        if (!route->initialised) {
            // A random start between -1 and 1 keeps the routes from departing all together.
            route->currentTime = 2.0f * randomness::Unit() - 1.0f;
            route->forward = randomness::Range(0, 11) > 5;
            route->initialised = true;
        }
        // Flips the direction for 80 of the 101 values. This happens on each pass, departure or
        // not, and before the two ends are chosen.
        if (randomness::Range(0, 101) <= 79) {
            route->forward = !route->forward;
        }
        auto* origin = static_cast<MultiCountry*>(route->forward ? route->source : route->destination);
        auto* destination = static_cast<MultiCountry*>(route->forward ? route->destination : route->source);
        // A route without both ends is skipped; so is a trip to or from a closed airport or port.
        const auto open = [air](const MultiCountry* c) { return air ? c->airportStatus() : c->portStatus(); };
        if (origin == nullptr || destination == nullptr || !open(origin) || !open(destination)) {
            continue;
        }
        // With the flag set, a severity of 25 at the origin cuts progress to 0.75.
        const float s = worm ? 1.0f - origin->totalSeverity() / 100.0f : 1.0f;
        const float fill = origin->originalPopulation() != 0
                               ? float(origin->currentPopulation()) / float(origin->originalPopulation())
                               : 0.0f;
        // A frequency of 0.5 with half of the population left adds 0.25 per call, so a trip leaves
        // about every fourth call.
        route->currentTime += route->frequency * fill * s;
        if (route->currentTime < 1) {
            continue;
        }
        // Subtracting 1 keeps the surplus for the next trip; a route sends at most one vehicle per
        // call.
        route->currentTime -= 1;
        QList<Disease*> kept;
        for (Disease* d : World::instance->diseases) {
            auto* md = static_cast<MultiDisease*>(d);
            MultiLocalDisease* from = origin->Local(d);
            MultiLocalDisease* to = destination->Local(d);
            // Both ends need a record of every disease in the world, as the records are read
            // without a null test.
            const bool crossed = air ? library.AirTransfer(md->Fields(), from->Fields(), origin->Fields(), to->Fields(),
                                                           destination->Fields())
                                     : library.SeaTransfer(md->Fields(), from->Fields(), origin->Fields(), to->Fields(),
                                                           destination->Fields());
            if (crossed) {
                kept.append(d);
            }
        }
        std::shared_ptr<Vehicle> vehicle = Vehicle::Create();
        vehicle->type = air ? EVehicleType::Airplane : EVehicleType::Boat;
        vehicle->subType = EVehicleSubType::Normal;
        vehicle->SetRoute(origin, destination);
        for (Disease* d : kept) {
            // A disease that crosses puts 1 to 10 infected aboard. The vehicle leaves even when
            // none crossed.
            vehicle->AddInfected(*d, randomness::Range(1, 11));
        }
        World::instance->AddVehicle(vehicle);
    }
}

void MultiCountry::StepTotals() {
    // Uses the infected and zombie totals as they stand before they are refreshed below.
    currentPopulation(totalInfected() + totalZombie() + totalHealthy());
    // Once set, the flag is not cleared here, even if the shares fall again.
    if (!isDestroyed() && deadPercent() + zombiePercent() >= 1) {
        isDestroyed(true);
    }
    std::int64_t infected = 0, zombies = 0;
    for (LocalDisease* ld : localDiseases) {
        // Only controlled people are summed: the uncontrolled are already in the other disease's
        // controlled count and would be counted twice.
        infected += ld->_controlledInfected();
        zombies += ld->zombie();
    }
    totalInfected(infected);
    totalZombie(zombies);
}

// Copies both sides' uninfected counts, and their shares of the original population from 0 to 1,
// for the local player's display. Without a local player's disease the old values stay.
void MultiCountry::StepPlayerView() {
    Disease* mine = ModelHost::Current().localPlayerDisease();
    if (mine == nullptr) {
        return;
    }
    const double original = double(originalPopulation());
    if (MultiLocalDisease* L = Local(mine)) {
        myUninfected(float(L->uninfectedPopulation()));
        myUninfectedPercentage(float(original != 0 ? double(L->uninfectedPopulation()) / original : 0.0));
    }
    if (MultiDisease* other = OtherThan(mine)) {
        MultiLocalDisease* T = Local(other);
        theirUninfected(float(T->uninfectedPopulation()));
        theirUninfectedPercentage(float(original != 0 ? double(T->uninfectedPopulation()) / original : 0.0));
    }
}
