/*
 * Walks the loaded events for one disease, decides which of them fire and which outcomes run, and
 * has a test mode that tries the events and returns a report. Evaluate filters by counters,
 * limits, scenario and conditions, settles on a country where the event asks for one, then hands
 * over to RunOutcomes, which treats outcomes as IF chains or as a weighted pool for DrawWeighted.
 * The running event, disease, country and local disease are kept in the current* members, which
 * must be set before the helpers resolve targets or names.
 */
#include "events/evaluation/EventEvaluator.h"
#include "events/GameEventManager.h"
#include "events/evaluation/EvaluationText.h"
#include "model/Country.h"
#include "model/Disease.h"
#include "model/LocalDisease.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/Technology.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <limits>

using namespace evaluation;

EventEvaluator::EventEvaluator(World& world) : world(world) {}

// Nothing is derived or checked here: local must be the one that belongs to disease and country,
// because later steps take it as it is. Evaluate and TestEvent set these members themselves.
void EventEvaluator::SetContext(GameEvent* event, Disease* disease, Country* country, LocalDisease* local) {
    currentEvent = event;
    currentDisease = disease;
    currentCountry = country;
    currentLocal = local;
}

QString EventEvaluator::Name() const {
    return currentEvent ? Str(currentEvent->name) : QString();
}

void EventEvaluator::Debug(const QString& line) const {
    if (currentEvent && currentEvent->debug)
        qCInfo(logEvents).noquote() << line;
}

void EventEvaluator::Error(const QString& line) const {
    qCCritical(logEvents).noquote() << line;
}

LocalDisease* EventEvaluator::LocalOf(Disease* disease) {
    return disease && currentCountry ? disease->GetLocalDisease(currentCountry) : nullptr;
}

// Runs one pass over the events for this disease. An event that gets through the filters counts as
// fired even if none of its outcomes applied. The plain filters come first, and the conditions,
// which may draw random numbers, after them.
void EventEvaluator::Evaluate(Disease& disease) {
    if (!world.eventManager)
        return;
    // A copy of the list: an outcome may load events and so grow the manager's list.
    const auto events = world.eventManager->events;
    for (const auto& shared : events) {
        GameEvent& ev = *shared;
        currentEvent = &ev;
        const QString name = Str(ev.name);
        if (!(disease.recentEventCounter() > ev.recentEventCounter))
            continue;
        // Firings are counted per event name and disease. A limit of 3 allows three. A limit of 0
        // allows one, because the entry appears with the first firing, and a negative limit does
        // not stop the event here.
        const auto fired = world.firedEvents.find(name);
        if (fired != world.firedEvents.end()) {
            const auto count = fired->second.find(disease.id());
            if (count != fired->second.end() && ev.limit >= 0 && (ev.limit == 0 || count->second >= ev.limit))
                continue;
        }
        if (ev.tutorial && (disease.isSpeedRun() || !disease.showExtraPopups())) {
            // Marked finished although it did not run, so that conditions which need all of their
            // eventsFired are not held up by it: CheckDiseaseCondition accepts a finished event
            // there as well as a fired one.
            ev.finished = true;
            continue;
        }
        const QString scenario = disease.scenario();
        // "Empty" is a keyword for having no scenario, not a scenario name. An absent or empty
        // requireScenario fits any scenario.
        if (ev.requireScenario == QStringLiteral("Empty") && !scenario.isEmpty())
            continue;
        if (ev.scenarios == EEventScenarioType::RESTRICTED && world.scenarioEventRestriction)
            continue;
        if (ev.requireScenario && !ev.requireScenario->isEmpty() && *ev.requireScenario != "Empty" &&
            *ev.requireScenario != scenario)
            continue;

        // The disease condition is checked with no country set, so nothing from the previous event
        // leaks into it. ACTING_DISEASE lets effects and texts refer back to this disease after a
        // switch to another.
        currentCountry = nullptr;
        currentLocal = nullptr;
        currentDisease = &disease;
        diseaseMapReference.clear();
        diseaseMapReference.insert(QStringLiteral("ACTING_DISEASE"), &disease);

        if (ev.diseaseCondition && !CheckDiseaseCondition(*ev.diseaseCondition, disease, false))
            continue;

        const auto* countryNodes = ev.countryCondition ? &ev.countryCondition->parameterConditions : nullptr;
        const auto* localNodes = ev.localCondition ? &ev.localCondition->parameterConditions : nullptr;
        const bool hasCountryNodes = countryNodes && *countryNodes && !(*countryNodes)->empty();
        const bool hasLocalNodes = localNodes && *localNodes && !(*localNodes)->empty();
        // Without such conditions the event runs with no country at all. With them, the countries
        // that pass are collected first and one of them is drawn, rather than the first match
        // being taken.
        if (hasCountryNodes || hasLocalNodes) {
            QList<Country*> canRunCountries;
            QList<LocalDisease*> canRunLocalDiseases;
            for (Country* country : world.countries) {
                currentCountry = country;
                currentLocal = disease.GetLocalDisease(country);
                if (hasCountryNodes && CheckParameters(*countryNodes, country, false, ECombinationOp::NONE) == 0)
                    continue;
                if (hasLocalNodes && CheckParameters(*localNodes, currentLocal, false, ECombinationOp::NONE) == 0)
                    continue;
                // This roll is made per country and counts only if the local condition has
                // parameter conditions too. A roll or chance below 1 switches it off.
                if (hasLocalNodes && ev.localCondition->randomRoll >= 1 && ev.localCondition->randomChance >= 1 &&
                    !(ModelUtils::IntRand(0, ev.localCondition->randomRoll) < ev.localCondition->randomChance))
                    continue;
                canRunCountries.append(country);
                canRunLocalDiseases.append(currentLocal);
            }
            if (canRunCountries.isEmpty()) {
                currentCountry = nullptr;
                currentLocal = nullptr;
                continue;
            }
            const int pick = ModelUtils::IntRand(0, int(canRunCountries.size()) - 1);
            currentCountry = canRunCountries[pick];
            currentLocal = canRunLocalDiseases[pick];
        }

        auto& host = ModelHost::Current();
        if (host.isMultiplayerGame())
            host.AddReplayEvent(QStringLiteral("LOG_MESSAGE"), world.DiseaseTurn(), world.eventTurn, &disease,
                                QStringLiteral("%1/%2: event: %3 running for %4 in country: %5")
                                    .arg(numbers::FormatInt(world.DiseaseTurn()), numbers::FormatInt(world.eventTurn),
                                         name, disease.name,
                                         currentCountry ? currentCountry->id() : QStringLiteral("none")));

        chances.clear();
        chanceTotal = 0;
        if (ev.eventOutcomes)
            RunOutcomes(disease);

        // operator[] creates the entry at zero on the first firing, and from then on its presence
        // alone means fired to CheckDiseaseCondition. The count is per disease, while finished
        // belongs to the event and is shared by all diseases.
        int& count = world.firedEvents[name][disease.id()];
        count += 1;
        if (count >= ev.limit)
            ev.finished = true;
        if (ev.resetRecentEventCounter)
            disease.recentEventCounter(0);
    }
    currentEvent = nullptr;
}

// A lone outcome needs just its conditions: its logicalOp and chance are ignored. With several,
// outcomes without a logicalOp gather in a pool, and the next one that has a logicalOp, or the end
// of the list, triggers a draw. One event can therefore make several draws.
void EventEvaluator::RunOutcomes(Disease& disease) {
    GameEvent& ev = *currentEvent;
    const auto& outcomes = *ev.eventOutcomes;
    const QString name = Name();
    if (outcomes.size() == 1) {
        if (CheckConditions(disease, currentLocal, currentCountry, outcomes.front(), false))
            ApplyOutcome(disease, currentLocal, currentCountry, &outcomes.front(), ev);
        return;
    }
    // chainOpen says that an IF has been seen, so ELSEIF and ELSE are allowed. branchTaken says
    // that a branch of that chain has run.
    bool chainOpen = false;
    bool branchTaken = false;
    for (const auto& oc : outcomes) {
        // The pool is drawn before this outcome is looked at, so the drawn effects are already in
        // the model when the conditions below are tested.
        if (oc.logicalOp != ELogicalOp::NONE && !chances.empty())
            DrawWeighted(disease);
        const bool ownCondition = oc.diseaseCondition || oc.countryCondition || oc.localCondition;
        switch (oc.logicalOp) {
        case ELogicalOp::IF: {
            Debug(name + " IF CONDITION");
            bool applied = false;
            if (CheckConditions(disease, currentLocal, currentCountry, oc, false)) {
                Debug(name + " IF CONDITION MATCHED");
                ApplyOutcome(disease, currentLocal, currentCountry, &oc, ev);
                applied = true;
            }
            chainOpen = true;
            branchTaken = applied;
            break;
        }
        case ELogicalOp::ELSEIF:
            if (!chainOpen) {
                Error(name + " No preceding IF - invalid ELSEIF");
                chainOpen = false;
            } else if (branchTaken) {
                // The conditions are not evaluated after a taken branch, so they draw no random
                // numbers.
                chainOpen = true;
            } else {
                const bool applied = CheckConditions(disease, currentLocal, currentCountry, oc, false);
                if (applied)
                    ApplyOutcome(disease, currentLocal, currentCountry, &oc, ev);
                chainOpen = true;
                branchTaken = applied;
            }
            break;
        case ELogicalOp::ELSE:
            // Conditions on an ELSE are reported and ignored, and the outcome still applies.
            // branchTaken then goes back to false, so plain outcomes after an ELSE that ran can
            // join the pool.
            if (branchTaken) {
                branchTaken = true;
            } else if (!chainOpen) {
                Error(name + " No preceding IF - invalid ELSE");
                chainOpen = false;
                branchTaken = false;
            } else {
                if (ownCondition)
                    Error(name + ": Cannot have DiseaseCondition/CountryContion or LocalCondition in an ELSE "
                                 "Outcome - ignoring.");
                ApplyOutcome(disease, currentLocal, currentCountry, &oc, ev);
                chainOpen = true;
                branchTaken = false;
            }
            break;
        // Leaves the chain alone, so an ELSE after it still answers to the IF before it. Unlike an
        // ELSE, an ALWAYS with conditions of its own is not applied.
        case ELogicalOp::ALWAYS:
            if (ownCondition)
                Error(name + ": Cannot have DiseaseCondition/CountryContion or LocalCondition in an ELSE Outcome - "
                             "ignoring.");
            else
                ApplyOutcome(disease, currentLocal, currentCountry, &oc, ev);
            break;
        default:
            // A plain outcome is passed over while branchTaken is set. Otherwise it joins the
            // pool, with its chance as weight, once its conditions hold.
            if (branchTaken) {
                branchTaken = true;
            } else if (oc.chance == 0) {
                Error(name + " Zero chance event found - skipping");
                branchTaken = false;
            } else {
                Debug(name + " adding chance");
                if (CheckConditions(disease, currentLocal, currentCountry, oc, false)) {
                    chances.push_back({&oc, oc.chance});
                    chanceTotal += oc.chance;
                }
                branchTaken = false;
            }
            break;
        }
    }
    Debug(name + " chances: " + numbers::FormatInt(qint64(chances.size())));
    if (!chances.empty())
        DrawWeighted(disease);
}

// Applies at most one outcome of the pool, chosen by weight. With chances 30 and 70 and a draw of
// 45, the first leaves 15 and the second takes it below zero, so the second runs. A draw of 30 or
// less picks the first. The total is clamped because it is handed to IntRand as an int.
void EventEvaluator::DrawWeighted(Disease& disease) {
    const int total =
        int(std::clamp<std::int64_t>(chanceTotal, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    std::int64_t r = ModelUtils::IntRand(0, total);
    const auto list = std::move(chances);
    chances.clear();
    chanceTotal = 0;
    for (const auto& weighted : list) {
        r -= weighted.chance;
        if (r <= 0) {
            ApplyOutcome(disease, currentLocal, currentCountry, weighted.outcome, *currentEvent);
            break;
        }
    }
}

bool EventEvaluator::CheckConditions(Disease& disease, LocalDisease* local, Country* country, const EventOutcome& oc,
                                     bool test) {
    // In the game the first condition that fails decides: the others draw no random numbers and log nothing. A test
    // evaluates them all, and none can fail.
    if (oc.diseaseCondition && !CheckDiseaseCondition(*oc.diseaseCondition, disease, test) && !test)
        return false;
    if (oc.countryCondition &&
        CheckParameters(oc.countryCondition->parameterConditions, country, test, ECombinationOp::NONE) == 0 && !test)
        return false;
    if (oc.localCondition &&
        CheckParameters(oc.localCondition->parameterConditions, local, test, ECombinationOp::NONE) == 0 && !test)
        return false;
    return true;
}

// The parts are tested in turn and the first that fails decides. Besides answering, the method may
// store a new preemptive tech on the disease, and that stays even if a later part fails.
bool EventEvaluator::CheckDiseaseCondition(const DiseaseCondition& dc, Disease& disease, bool test) {
    // Comes first because tech checks below put this id in place of the word
    // disease.preemptiveTech. If no tech is found, the earlier choice remains.
    if (dc.preemptiveTech && !dc.preemptiveTech->empty()) {
        const QStringList ids(dc.preemptiveTech->begin(), dc.preemptiveTech->end());
        if (Technology* tech = disease.SelectRandomTech(&ids)) {
            disease.preemptiveTech = tech->id;
            disease.preemptiveName = tech->name;
        }
    }
    const auto hasFired = [&](const QString& eventName) {
        const auto it = world.firedEvents.find(eventName);
        return it != world.firedEvents.end() && it->second.count(disease.id()) > 0;
    };
    const GameEventManager& manager = *world.eventManager;
    // Names the manager does not know are passed over, so a list of unknown names alone fails when
    // any one is enough and passes when all are needed. In the latter mode a finished event also
    // counts, even if this disease never fired it.
    if (dc.eventsFired) {
        if (dc.anyEventFired) {
            bool any = false;
            for (const auto& eventName : *dc.eventsFired)
                if (manager.Find(eventName) && hasFired(eventName))
                    any = true;
            if (!any)
                return false;
        } else {
            for (const auto& eventName : *dc.eventsFired) {
                const GameEvent* listed = manager.Find(eventName);
                if (listed && !listed->finished && !hasFired(eventName))
                    return false;
            }
        }
    }
    if (dc.eventsNotFired)
        for (const auto& eventName : *dc.eventsNotFired)
            if (manager.Find(eventName) && hasFired(eventName))
                return false;
    const auto substitute = [&](const QString& id) {
        return id == QStringLiteral("disease.preemptiveTech") ? disease.preemptiveTech : id;
    };
    if (dc.techNotResearched)
        for (const auto& id : *dc.techNotResearched)
            if (disease.IsTechEvolved(substitute(id)))
                return false;
    // An empty list is not the same as no list: it demands that the disease has evolved nothing
    // yet.
    if (dc.techResearched) {
        if (dc.techResearched->empty()) {
            if (!disease.EvolvedTechnologies().empty())
                return false;
        } else if (dc.anyTechResearched) {
            bool any = false;
            for (const auto& id : *dc.techResearched)
                if (disease.IsTechEvolved(id))
                    any = true;
            if (!any)
                return false;
        } else {
            for (const auto& id : *dc.techResearched)
                if (!disease.IsTechEvolved(substitute(id)))
                    return false;
        }
    }
    if (dc.parameterConditions && !dc.parameterConditions->empty() &&
        CheckParameters(dc.parameterConditions, &disease, test, ECombinationOp::NONE) == 0)
        return false;
    // Rolled last, so this number is drawn only when all else holds. The draw must come out below
    // randomChance. With either value below 1 there is no roll and the condition passes.
    if (dc.randomRoll >= 1 && dc.randomChance >= 1)
        return ModelUtils::IntRand(0, dc.randomRoll) < dc.randomChance;
    return true;
}

// Maps a target to the matching current object, and any other target to the object handed in. The
// result may be null, and report decides whether a missing current object is logged here or left
// to the caller.
ModelObject* EventEvaluator::TargetObject(EReflectionTarget target, ModelObject* ob, bool report) {
    switch (target) {
    case EReflectionTarget::COUNTRY:
        if (!currentCountry && report)
            Error("Error in " + Name() + " - tried to target COUNTRY somewhere we have no country...");
        return currentCountry;
    case EReflectionTarget::DISEASE:
        if (!currentDisease && report)
            Error("Error in " + Name() + " - tried to target DISEASE somewhere we have no disease...");
        return currentDisease;
    case EReflectionTarget::LOCALDISEASE:
        if (!currentLocal && report)
            Error("Error in " + Name() + " - tried to target LOCAL somewhere we have no local disease...");
        return currentLocal;
    default:
        return ob;
    }
}

// The cache key is the node's address alone, so a node must be used with one class and must stay
// in place in memory while the cache holds it. A failed lookup is not stored and is tried again
// next time.
const MemberHandle* EventEvaluator::LookUp(const void* node, const ClassInfo& cls, const QString& name) {
    if (auto it = memberCache.find(node); it != memberCache.end())
        return &it->second;
    MemberHandle handle = modelaccess::Find(cls, name);
    if (!handle)
        return nullptr;
    return &memberCache.emplace(node, handle).first->second;
}

// Fills the cache ahead of use. COUNTRY, LOCALDISEASE and DISEASE have a fixed class and resolve
// without a live object. Otherwise the class comes from ob, which is why SELF with a null ob is
// turned away first.
void EventEvaluator::TryCacheLookupData(const ParameterCondition& cond, ModelObject* ob) {
    if (!cond.fieldName || cond.fieldName->isEmpty() || memberCache.count(&cond))
        return;
    if (cond.target == EReflectionTarget::SELF && !ob)
        return;
    const ClassInfo* cls = nullptr;
    switch (cond.target) {
    case EReflectionTarget::COUNTRY:
        cls = &members::Country();
        break;
    case EReflectionTarget::LOCALDISEASE:
        cls = &members::LocalDisease();
        break;
    case EReflectionTarget::DISEASE:
        cls = &members::Disease();
        break;
    default:
        cls = &ob->Class();
        break;
    }
    LookUp(&cond, *cls, *cond.fieldName);
}

Country* EventEvaluator::PickRandomCountry() {
    // Besides giving null for an empty world, this keeps a range of 0 to -1 from IntRand.
    if (world.countries.isEmpty())
        return nullptr;
    return world.countries[ModelUtils::IntRand(0, int(world.countries.size()) - 1)];
}

// Without a setting, an outcome shows outside multiplayer only. Private adds the local player's
// own disease in multiplayer. The remaining setting shows the opponent's disease, except in AI
// games.
bool EventEvaluator::Visible(const EventOutcome& oc, Disease& disease) const {
    const auto& host = ModelHost::Current();
    const bool multiplayer = host.isMultiplayerGame();
    if (!oc.visibility)
        return !multiplayer;
    switch (*oc.visibility) {
    case EEventNewsVisibility::Public:
        return true;
    case EEventNewsVisibility::Private:
        return !multiplayer || &disease == host.localPlayerDisease();
    default:
        return !host.isAIGame() && &disease == host.opponentPlayerDisease();
    }
}

// Holds a tutorial game back until the Free Play section is complete, and then for some turns
// more. The mark moves with each call made before completion: if the last was on turn 40, turns up
// to 49 are still blocked and turn 50 is open.
bool EventEvaluator::TutorialBlocked() {
    auto& host = ModelHost::Current();
    if (host.gameType() != GameType::Tutorial)
        return false;
    if (!host.IsModuleSectionComplete(QStringLiteral("Free Play"))) {
        diseaseTurn = world.DiseaseTurn();
        return true;
    }
    return world.DiseaseTurn() < diseaseTurn + 10;
}

// Ties a text to one disease by id: with id 3, disease.name becomes disease.3.name. The text is
// changed in place, so a caller passes a copy. The result has three parts, so a second run leaves
// it alone. An unknown reference falls back to the disease handed in.
void EventEvaluator::RewriteDiseaseFields(ParameterisedString& text, Disease& disease) {
    if (!text.parameters)
        return;
    for (auto& parameter : *text.parameters) {
        if (!parameter.field)
            continue;
        const QStringList parts = parameter.field->split(u'.');
        if (parts.size() != 2 || parts[0] != QStringLiteral("disease"))
            continue;
        Disease* named = &disease;
        if (parameter.reference && !parameter.reference->isEmpty())
            if (Disease* remembered = diseaseMapReference.value(*parameter.reference))
                named = remembered;
        parameter.field = "disease." + numbers::FormatInt(named->id()) + "." + parts[1];
    }
}

// Tries the events against the disease's nexus country, without looking at limits or scenarios.
// Parameter effects are really applied, so the run can change the disease and the country it is
// given.
QString EventEvaluator::TestEvents(Disease& disease) {
    Country* country = disease.nexus();
    LocalDisease* local = disease.GetLocalDisease(country);
    testReport.clear();
    if (world.eventManager) {
        const auto events = world.eventManager->events;
        for (const auto& ev : events) {
            qCInfo(logEvents).noquote() << "EVENT: " + Str(ev->name);
            TestEvent(*ev, disease, country, local);
        }
    }
    qCInfo(logEvents).noquote() << "Disease: " + disease.name + " type: " + enums::Text(disease.diseaseType()) +
                                       " Report:\n" + testReport;
    currentEvent = nullptr;
    return testReport;
}

// Tests the event's conditions, adds the verdicts to testReport, then tries the outcomes whatever
// the verdicts were.
void EventEvaluator::TestEvent(GameEvent& ev, Disease& disease, Country* country, LocalDisease* local) {
    const QString name = Str(ev.name);
    const auto verdict = [this](bool yes, const char* text) {
        QString line = QString::fromLatin1(text);
        if (yes)
            line.append(QStringLiteral(". Chance 1 in ")).append(numbers::FormatFloat(currentTestEventChance));
        return line;
    };
    currentEvent = &ev;
    currentTestEventChance = 1;
    // The chance is given as one in so many: a roll of 100 with a chance of 25 gives 4.
    if (ev.diseaseCondition && ev.diseaseCondition->randomRoll > 0 && ev.diseaseCondition->randomChance > 0)
        currentTestEventChance = float(ev.diseaseCondition->randomRoll) / float(ev.diseaseCondition->randomChance);
    testReport += name + ":\n";
    currentCountry = nullptr;
    currentLocal = nullptr;
    currentDisease = &disease;
    bool globalPassed = true;
    if (ev.diseaseCondition) {
        const DiseaseCondition& dc = *ev.diseaseCondition;
        if (dc.preemptiveTech && !dc.preemptiveTech->empty()) {
            const QStringList ids(dc.preemptiveTech->begin(), dc.preemptiveTech->end());
            if (Technology* tech = disease.SelectRandomTech(&ids)) {
                disease.preemptiveTech = tech->id;
                disease.preemptiveName = tech->name;
            }
        }
        const GameEventManager& manager = *world.eventManager;
        const auto finished = [&](const QString& eventName) {
            const GameEvent* listed = manager.Find(eventName);
            return listed && listed->finished;
        };
        if (dc.eventsFired) {
            bool any = false, all = true;
            for (const auto& eventName : *dc.eventsFired) {
                if (!manager.Find(eventName))
                    continue;
                any = any || finished(eventName);
                all = all && finished(eventName);
            }
            globalPassed = dc.anyEventFired ? any : all;
        }
        if (dc.eventsNotFired)
            for (const auto& eventName : *dc.eventsNotFired)
                if (finished(eventName))
                    globalPassed = false;
        if (disease.recentEventCounter() < ev.recentEventCounter)
            globalPassed = false;
        if (dc.parameterConditions &&
            CheckParameters(dc.parameterConditions, &disease, true, ECombinationOp::NONE) == 0)
            globalPassed = false;
        const auto checkKnown = [&](const std::optional<std::vector<QString>>& list, bool researched) {
            if (!list)
                return;
            for (const auto& id : *list) {
                // The placeholder stands for a tech chosen at run time, so it is not looked up as
                // an id.
                if (id == QStringLiteral("disease.preemptiveTech") || disease.GetTechnology(id))
                    continue;
                const QString kind = researched ? QStringLiteral("researched") : QStringLiteral("non-researched");
                Error(name + " tried to check for " + kind + " non-existent tech in " +
                      enums::Text(disease.diseaseType()) + " '" + id + "'");
                testReport += "ERROR: " + name + " Tried to check for " + kind + " non-existent tech '" + id + "'\n";
            }
        };
        checkKnown(dc.techNotResearched, false);
        checkKnown(dc.techResearched, true);
        testReport.append(QStringLiteral("  DISEASE: ")).append(verdict(globalPassed, globalPassed ? "YES" : "NO"));
        testReport.append(u'\n');
    }
    // Set only now, so that the disease condition above was tested without a country, as in
    // Evaluate.
    currentCountry = country;
    currentLocal = local;
    const auto* countryNodes = ev.countryCondition ? &ev.countryCondition->parameterConditions : nullptr;
    const auto* localNodes = ev.localCondition ? &ev.localCondition->parameterConditions : nullptr;
    const bool hasCountryNodes = countryNodes && *countryNodes && !(*countryNodes)->empty();
    const bool hasLocalNodes = localNodes && *localNodes && !(*localNodes)->empty();
    if (hasCountryNodes || hasLocalNodes) {
        // Starts from 1 again, so the country line shows the local roll on its own, not multiplied
        // by the disease's.
        currentTestEventChance = 1;
        if (ev.localCondition && ev.localCondition->randomRoll > 0 && ev.localCondition->randomChance > 0)
            currentTestEventChance *= float(ev.localCondition->randomRoll) / float(ev.localCondition->randomChance);
        bool countryPassed = true;
        if (hasCountryNodes && CheckParameters(*countryNodes, country, true, ECombinationOp::NONE) == 0)
            countryPassed = false;
        if (hasLocalNodes && CheckParameters(*localNodes, local, true, ECombinationOp::NONE) == 0)
            countryPassed = false;
        if (globalPassed) {
            testReport.append(QStringLiteral("    COUNTRY: ")).append(country ? country->id() : QString());
            testReport.append(verdict(countryPassed, countryPassed ? " YES" : " NO")).append(u'\n');
        }
    }
    if (!ev.eventOutcomes)
        return;
    bool chainOpen = false;
    // Branches do not exclude one another here: IF, ELSEIF and ELSE outcomes of one chain are all
    // tried, so the effects of each get exercised.
    for (const auto& oc : *ev.eventOutcomes) {
        const bool ownCondition = oc.diseaseCondition || oc.countryCondition || oc.localCondition;
        bool skip = false;
        switch (oc.logicalOp) {
        case ELogicalOp::IF:
            chainOpen = true;
            // The result is dropped because a test does not fail. The call is made for what the
            // evaluation does on the way.
            CheckConditions(disease, local, country, oc, true);
            break;
        case ELogicalOp::ELSEIF:
            if (!chainOpen) {
                qCInfo(logEvents).noquote() << "Incorrect ELSEIF Statement - " + name;
                skip = true;
            } else {
                CheckConditions(disease, local, country, oc, true);
            }
            break;
        case ELogicalOp::ELSE:
            if (!chainOpen)
                Error("No preceding IF - will always trigger - " + name);
            if (ownCondition)
                Error(name + ": Cannot have DiseaseCondition/CountryContion or LocalCondition in an ELSE Outcome - "
                             "ignoring.");
            break;
        case ELogicalOp::ALWAYS:
            if (ownCondition) {
                Error(name + ": Cannot have DiseaseCondition/CountryContion or LocalCondition in an ELSE Outcome - "
                             "ignoring.");
                skip = true;
            }
            break;
        default:
            if (oc.chance == 0) {
                qCInfo(logEvents).noquote() << name + " Zero chance event found - skipping";
                skip = true;
            }
            break;
        }
        if (skip)
            continue;
        // Just the parameter effects are run, without scripted functions, news, popups or
        // achievements. No random country is picked either, so local and country effects are left
        // out when their object is null.
        if (oc.diseaseEffect)
            ApplyParameterEffects(oc.diseaseEffect->parameterEffects, &disease);
        if (oc.localEffect && local)
            ApplyParameterEffects(oc.localEffect->parameterEffects, local);
        if (oc.countryEffect && country)
            ApplyParameterEffects(oc.countryEffect->parameterEffects, country);
    }
}
