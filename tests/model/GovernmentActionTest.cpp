/*
 * Checks how GovernmentActionManager judges, draws for, picks and performs government actions for
 * one disease in one country. ActionScene builds a baseline that passes, and the tests then change
 * a few values of it and compare the outcome. Random numbers come from ScriptedDraws, a queue
 * filled in advance, so the order of the draws is itself under test: first the chance of an
 * action, then the pick among the candidates. Whatever is left in the queue shows how far the code
 * got. The last test calls PerformGovernmentAction directly and reads the effects back from the
 * country, its local diseases and the world's news.
 */
#include "model/GovernmentAction.h"
#include "model/TestModel.h"

#include <functional>

namespace {
/// One disease in one country where every condition of a plain action holds: the action may be taken as soon as its
/// chance draw allows.
struct ActionScene {
    // The disease and the country must both exist before the local disease that joins them can be
    // fetched. An importance of 1 leaves a weighed global priority unchanged, and a priority
    // counter of 1 matters because a counter of 0 refuses the action.
    ActionScene() {
        d = world.Add("Flu");
        c = world.AddTestCountry("chad");
        // The downcast is unchecked, so it relies on the test disease handing out TestLocalDisease
        // objects.
        ld = static_cast<TestLocalDisease*>(d->GetLocalDisease(c));
        c->test_govActionsAllowed = true;
        c->test_importance = 1;
        d->priorityCounter(1);
        action.id = QStringLiteral("act");
        action.type = EActionDiseaseType::ALL;
        // Equal to the default roll of the condition table, and 0.5 is exact in binary, so a row
        // that leaves both alone sits precisely on the bound.
        action.conditionRandom = 0.5f;
    }
    // Declared first and so destroyed last: the raw pointers below lead to objects obtained from
    // this world, and the action and the manager go before it.
    TestWorld world;
    TestDisease* d = nullptr;
    TestCountry* c = nullptr;
    TestLocalDisease* ld = nullptr;
    // Not registered with the manager. Tests that go through CheckGovernmentActions append a
    // shared copy of it, while the others pass it by reference.
    GovernmentAction action;
    GovernmentActionManager manager;
};
} // namespace

// Runs a table of small changes to the baseline. Every row states whether the action is possible
// and whether the roll was used up, which tells a refusal by a condition from a refusal by chance.
TEST(GovernmentActions, EachConditionHoldsAtItsBoundAndFailsJustPastIt) {
    struct Case {
        const char* what;
        // Changes a fresh scene in place before the check. The lambdas join their assignments with
        // the comma operator to stay a single statement.
        std::function<void(ActionScene&)> set;
        bool possible;
        bool drawn = true; // the chance is drawn only once every other test has passed
        // Just the row for a roll above the chance replaces this value; 0.51 is then past the 0.5
        // of the scene, so the draw is consumed and the action still refused.
        float roll = 0.5f;
    };
    using S = ActionScene&;
    // Two kinds of bound appear here. Priority triggers must be exceeded: 5 against 5 fails and
    // 5.1 passes. Minimum shares and counts are met by equality: a dead share of 0.25 against 0.25
    // passes and 0.24 fails. For the yes-or-no conditions, 1 demands the feature and -1 demands
    // its absence. A row refused by a condition must also say that nothing was drawn, since the
    // field for it defaults to true.
    const Case cases[] = {
        {"a roll equal to the chance", [](S) {}, true},
        {"a roll just above the chance", [](S) {}, false, true, 0.51f},
        {"no priority", [](S s) { s.d->priorityCounter(0); }, false, false},
        {"no priority, ignored", [](S s) { s.d->priorityCounter(0), s.action.ignorePriorityCounter = true; }, true},
        {"actions stopped", [](S s) { s.c->test_govActionsAllowed = false; }, false, false},
        {"a worm disease and a standard action",
         [](S s) { s.d->diseaseType(EDiseaseType::TOLVAN), s.action.type = EActionDiseaseType::STANDARD; }, false,
         false},
        {"a worm disease and a worm action",
         [](S s) { s.d->diseaseType(EDiseaseType::TOLVAN), s.action.type = EActionDiseaseType::TOLVAN; }, true},
        {"a bacterium and a standard action", [](S s) { s.action.type = EActionDiseaseType::STANDARD; }, true},
        {"a bacterium and a zombie action", [](S s) { s.action.type = EActionDiseaseType::GREVIK; }, false, false},
        {"taken in the country", [](S s) { s.c->SetActionTaken(s.action); }, false, false},
        // A disease-level action taken here for another disease is still open to this one.
        {"disease level, taken in the country only",
         [](S s) { s.action.changeResearchAllocation = 0.1f, s.c->SetActionTaken(s.action); }, true},
        {"disease level, taken by this disease",
         [](S s) { s.action.changeResearchAllocation = 0.1f, s.ld->SetActionTaken(s.action.id); }, false, false},
        {"needs an airport, has none", [](S s) { s.action.conditionHasAirport = 1; }, false, false},
        {"needs an airport, has one", [](S s) { s.action.conditionHasAirport = 1, s.c->test_airport = true; }, true},
        {"needs no airport, has one", [](S s) { s.action.conditionHasAirport = -1, s.c->test_airport = true; }, false,
         false},
        {"needs no ports, has some", [](S s) { s.action.conditionHasPort = -1, s.c->test_hasPorts = true; }, false,
         false},
        {"local trigger 5 at 5", [](S s) { s.action.triggerLocalPriority = 5, s.ld->localPriority(5); }, false, false},
        {"local trigger 5 at 5.1", [](S s) { s.action.triggerLocalPriority = 5, s.ld->localPriority(5.1f); }, true},
        // The global priority is weighed by the country's importance and, where it is wealthy, adds the dead.
        {"global trigger 10 at 5 x 2",
         [](S s) { s.action.triggerGlobalPriority = 10, s.d->globalPriority(5), s.c->test_importance = 2; }, false,
         false},
        {"global trigger 10 at 5 x 2.5",
         [](S s) { s.action.triggerGlobalPriority = 10, s.d->globalPriority(5), s.c->test_importance = 2.5f; }, true},
        {"global trigger 10 at (5 + 1 dead) x 2, poor",
         [](S s) {
             // Counting the dead would give (5 + 1) x 2 = 12 and pass. This country is not
             // wealthy, so the sum stays 5 x 2 = 10, which does not exceed the trigger.
             s.action.triggerGlobalPriority = 10, s.d->globalPriority(5), s.d->globalDeadPriority(1);
             s.c->test_importance = 2;
         },
         false, false},
        {"global trigger 10 at (5 + 1 dead) x 2, wealthy",
         [](S s) {
             // The same numbers with the wealthy flag: (5 + 1) x 2 = 12, which is above 10.
             s.action.triggerGlobalPriority = 10, s.d->globalPriority(5), s.d->globalDeadPriority(1);
             s.c->test_importance = 2, s.c->test_wealthy = true;
         },
         true},
        {"either trigger: only the local one exceeded",
         [](S s) {
             // With both triggers set, one of them is enough: the local priority 6 is above 5
             // while the global priority is left as the scene made it.
             s.action.triggerGlobalPriority = 10, s.action.triggerLocalPriority = 5;
             s.ld->localPriority(6);
         },
         true},
        {"dead share at its minimum",
         [](S s) { s.action.conditionPopulationDead = 0.25f, s.c->test_deadPercent = 0.25f; }, true},
        {"dead share below it", [](S s) { s.action.conditionPopulationDead = 0.25f, s.c->test_deadPercent = 0.24f; },
         false, false},
        {"global infected share below it",
         [](S s) { s.action.conditionGlobalInfectedPercent = 0.5f, s.d->globalInfectedPercent(0.49f); }, false, false},
        {"local infected share below it",
         [](S s) { s.action.conditionLocalInfectedPercent = 0.5f, s.c->test_infectedPercent = 0.49f; }, false, false},
        {"infected and dead together at the minimum",
         [](S s) {
             // Two quarters add up to exactly 0.5 in floating point, so this row truly tests
             // equality and not a rounding result.
             s.action.conditionLocalInfectedAndDeadPerc = 0.5f;
             s.c->test_infectedPercent = 0.25f, s.c->test_deadPercent = 0.25f;
         },
         true},
        {"infected alone short of the minimum",
         [](S s) { s.action.conditionLocalInfectedAndDeadPerc = 0.5f, s.c->test_infectedPercent = 0.25f; }, false,
         false},
        {"severity below it", [](S s) { s.action.conditionDiseaseSeverity = 2, s.ld->localSeverity(1.9f); }, false,
         false},
        {"zombie share below it",
         [](S s) { s.action.conditionPopulationZombie = 0.1f, s.c->test_zombiePercent = 0.05f; }, false, false},
        {"zombies and dead together at the minimum",
         [](S s) {
             // Here the zombies and the dead are summed, 0.25 + 0.25, and the sum may equal the
             // minimum.
             s.action.conditionPopulationDeadOrZombie = 0.5f;
             s.c->test_zombiePercent = 0.25f, s.c->test_deadPercent = 0.25f;
         },
         true},
        {"needs zombie day, before it", [](S s) { s.action.conditionZday = 1; }, false, false},
        {"needs no zombie day, during it", [](S s) { s.action.conditionZday = -1, s.d->zday(true); }, false, false},
        {"needs zombie day done, done", [](S s) { s.action.conditionZdayDone = 1, s.d->zdayDone(true); }, true},
        {"needs a fort, has one",
         [](S s) { s.action.conditionIsFort = 1, s.c->test_fortState = EFortState::FORT_ALIVE; }, true},
        {"needs no fort, has one",
         [](S s) { s.action.conditionIsFort = -1, s.c->test_fortState = EFortState::FORT_ALIVE; }, false, false},
        {"follows an action not yet taken", [](S s) { s.action.conditionActionTaken = "first"; }, false, false},
        {"follows an action taken by the disease",
         [](S s) { s.action.conditionActionTaken = "first", s.ld->SetActionTaken("first"); }, true},
        {"\"0\" names no action", [](S s) { s.action.conditionActionTaken = "0"; }, true},
        {"must not follow one the disease took",
         [](S s) { s.action.conditionActionNotTaken = "first", s.ld->SetActionTaken("first"); }, false, false},
        // Apes: their triggers count from 1, and their three minimums are tested even at 0.
        {"apes: local trigger 3 at 3",
         [](S s) {
             // The disease type is switched first, because these rows are about the conditions of
             // ape diseases. A level equal to the trigger is not enough, as with the plain local
             // trigger.
             s.d->diseaseType(EDiseaseType::FENDOR_FLU), s.action.triggerApePriorityLevelLocal = 3;
             s.ld->apePriorityLevelLocal(3);
         },
         false, false},
        {"apes: local trigger 3 at 3.5",
         [](S s) {
             s.d->diseaseType(EDiseaseType::FENDOR_FLU), s.action.triggerApePriorityLevelLocal = 3;
             s.ld->apePriorityLevelLocal(3.5f);
         },
         true},
        {"apes: global trigger 4 at 2 x 2",
         [](S s) {
             // The country's importance weighs this level as well: 2 x 2 = 4, which equals the
             // trigger and therefore fails.
             s.d->diseaseType(EDiseaseType::FENDOR_FLU), s.action.triggerApePriorityLevelGlobal = 4;
             s.d->apePriorityLevelGlobal(2), s.c->test_importance = 2;
         },
         false, false},
        {"apes: needs a lab, has none",
         [](S s) { s.d->diseaseType(EDiseaseType::FENDOR_FLU), s.action.conditionLabStatus = 1; }, false, false},
        {"apes: infected share below it",
         [](S s) {
             s.d->diseaseType(EDiseaseType::FENDOR_FLU), s.action.conditionApeInfectedPercent = 0.1f;
             s.ld->apeInfectedPercent(0.05f);
         },
         false, false},
        {"apes: a dead share below a minimum of 0",
         [](S s) { s.d->diseaseType(EDiseaseType::FENDOR_FLU), s.d->apeTotalDeadPercent(-0.5f); }, false, false},
        // Vampires.
        {"vampires: 5 needed, 5 there",
         [](S s) { s.d->diseaseType(EDiseaseType::VAMPIRE), s.action.conditionNumZombie = 5, s.ld->zombie(5); }, true},
        {"vampires: 5 needed, 4 there",
         [](S s) { s.d->diseaseType(EDiseaseType::VAMPIRE), s.action.conditionNumZombie = 5, s.ld->zombie(4); }, false,
         false},
        {"vampires: a calm alert wanted, alert 1",
         [](S s) { s.d->diseaseType(EDiseaseType::VAMPIRE), s.action.conditionDorvAlert = -1, s.d->dorvAlert(1); },
         true},
        {"vampires: a calm alert wanted, alert 2",
         [](S s) { s.d->diseaseType(EDiseaseType::VAMPIRE), s.action.conditionDorvAlert = -1, s.d->dorvAlert(2); },
         false, false},
        {"vampires: alert 2 wanted, alert 1",
         [](S s) { s.d->diseaseType(EDiseaseType::VAMPIRE), s.action.conditionDorvAlert = 2, s.d->dorvAlert(1); },
         false, false},
        {"vampires: healthy share below it",
         [](S s) {
             s.d->diseaseType(EDiseaseType::VAMPIRE), s.action.conditionLocalHealthyPercent = 0.5f;
             s.c->test_healthyPercent = 0.4f;
         },
         false, false},
        {"vampires: global activity 1 at 0.5 x 2",
         [](S s) {
             // Activity is weighed by importance and must exceed the wanted value: 0.5 x 2 = 1 is
             // not above 1.
             s.d->diseaseType(EDiseaseType::VAMPIRE), s.action.conditionGlobalVampActivity = 1;
             s.d->vampireActivity(0.5f), s.c->test_importance = 2;
         },
         false, false},
        {"vampires: local activity 1 at 1.5",
         [](S s) {
             s.d->diseaseType(EDiseaseType::VAMPIRE), s.action.conditionLocalVampActivity = 1;
             s.ld->localVampireActivity(1.5f);
         },
         true},
    };
    for (const Case& c : cases) {
        // A new scene for every row, because some rows record actions as taken and others change
        // the disease type, and neither may reach the next row.
        ActionScene s;
        c.set(s);
        // One value is queued, after the setter has run, so that the check below is the sole
        // consumer.
        ScriptedDraws draws({c.roll});
        EXPECT_EQ(s.manager.ActionPossible(*s.c, *s.d, *s.ld, s.action), c.possible) << c.what;
        // An empty queue means that the chance was drawn. A value still there means that a
        // condition ended the check earlier.
        EXPECT_EQ(draws.values.empty(), c.drawn) << c.what;
    }
}

// The raised chance is kept per action and disease, not per country: a failure in one country
// improves the odds in the next, and another disease gains nothing from it.
TEST(GovernmentActions, AFailedChanceRaisesItForTheDiseaseInEveryCountry) {
    ActionScene s;
    TestCountry* other = s.world.AddTestCountry("mali");
    // Without this the second country would refuse the action before its draw, and the script
    // would be out of step.
    other->test_govActionsAllowed = true;
    // Copied from the scene, so it keeps the id, the type and the other values that make it pass;
    // the chance and its growth are then set on the copy alone.
    auto action = std::make_shared<GovernmentAction>(s.action);
    action->conditionRandom = 0.2f;
    action->randomIncreaseFlag = true;
    s.manager.actions.append(action);
    // Three chance draws and a final 0, which is the index of the pick made once the action has
    // become a candidate.
    ScriptedDraws draws({0.215, 0.215, 0.215, 0});
    s.manager.CheckGovernmentActions(*s.c);   // 0.215 > 0.2: the chance grows to 0.21
    s.manager.CheckGovernmentActions(*other); // still above 0.21: 0.22
    EXPECT_FALSE(s.c->IsActionTaken("act") || other->IsActionTaken("act"));
    // Two failures at 0.01 each.
    EXPECT_FLOAT_EQ(action->GetRandomBonus(*s.d), 0.02f);
    s.manager.CheckGovernmentActions(*s.c); // now within it: taken, the one candidate picked
    EXPECT_TRUE(draws.values.empty());
    EXPECT_TRUE(s.c->IsActionTaken("act"));
    // The successful draw, 0.215 against 0.22, neither raises the bonus further nor resets it.
    EXPECT_FLOAT_EQ(action->GetRandomBonus(*s.d), 0.02f);
    EXPECT_FLOAT_EQ(action->GetRandomBonus(TestDisease("Other")), 0.0f);
}

// Follows the pick for one, two and three candidates by checking the range asked for and the
// action that was performed. With two, the range {0, 1} contains just 0, so a0 is taken; with
// three, {0, 2} contains 0 and 1, and the scripted 1 takes a1.
TEST(GovernmentActions, TheChoiceNeverFallsOnTheLastOfSeveralCandidates) {
    struct Case {
        int actions;
        int pick;
        std::pair<std::int64_t, std::int64_t> range;
        const char* performed;
    };
    // One draw for each action's chance, then the pick over [0, count - 1).
    for (const Case& c : {Case{1, 0, {0, 0}, "a0"}, Case{2, 0, {0, 1}, "a0"}, Case{3, 1, {0, 2}, "a1"}}) {
        ActionScene s;
        std::deque<double> script;
        for (int i = 0; i < c.actions; ++i) {
            auto action = std::make_shared<GovernmentAction>(s.action);
            // The ids run a0, a1, a2 in the order of appending, so an index picked from the list
            // can be matched with the expected name.
            action->id = QStringLiteral("a%1").arg(i);
            action->changePublicOrder = float(i + 1);
            s.manager.actions.append(action);
            // A draw of 0 is within the scene's chance of 0.5, so all the actions become
            // candidates.
            script.push_back(0);
        }
        script.push_back(c.pick);
        ScriptedDraws draws(script);
        s.manager.CheckGovernmentActions(*s.c);
        EXPECT_TRUE(draws.values.empty()) << c.actions;
        // Guards the call of back() below, which is undefined on an empty container.
        ASSERT_FALSE(draws.ranges.empty());
        // The pick is the last draw, so its range is the last one recorded.
        EXPECT_EQ(draws.ranges.back(), c.range) << c.actions;
        EXPECT_TRUE(s.c->IsActionTaken(c.performed)) << c.actions;
        // However many candidates there were, a single check performs one action.
        EXPECT_EQ(s.c->governmentActionEvents.size(), 1) << c.actions;
    }
}

// Performs the same action for two diseases in one country. The effects on the country must show
// the amount of a single application, while the research allocation and the news come once for
// each disease.
TEST(GovernmentActions, ADiseaseLevelActionChangesTheCountryOnceAndEachDiseasesResearch) {
    ActionScene s;
    TestDisease* second = s.world.Add("Pox");
    second->priorityCounter(1);
    // A research change makes this a disease-level action, which can be performed again for the
    // second disease after the first has taken it.
    s.action.changeResearchAllocation = 0.1f;
    s.action.changePublicOrder = -0.25f;
    s.action.changeLocalInfectiousness = 0.5f;
    s.action.changeCorpseTransmission = 0.3f;
    s.action.changeLocalDanger = 2; // apes only
    // A change of -1 closes the borders, which are set open below so that the change can be seen.
    s.action.changeLandBorders = -1;
    s.action.newsFlag = true;
    s.c->test_borderStatus = true;
    s.manager.PerformGovernmentAction(*s.c, *s.d, s.action);
    s.manager.PerformGovernmentAction(*s.c, *second, s.action);
    // Applied twice, these three would read -0.5, 1.0 and 0.6.
    EXPECT_FLOAT_EQ(s.c->govPublicOrder(), -0.25f);
    EXPECT_FLOAT_EQ(s.c->govLocalInfectiousness(), 0.5f);
    EXPECT_FLOAT_EQ(s.c->govLocalCorpseTransmission(), 0.3f);
    // The scene's disease is not an ape disease, so the danger change of 2 has no effect.
    EXPECT_EQ(s.c->localDanger(), 0.0f);
    EXPECT_FALSE(s.c->borderStatus());
    EXPECT_FLOAT_EQ(s.ld->cureResearchAllocation(), 0.1f);
    EXPECT_FLOAT_EQ(second->GetLocalDisease(s.c)->cureResearchAllocation(), 0.1f);
    EXPECT_TRUE(s.ld->IsActionTaken("act"));
    EXPECT_EQ(s.world.news.size(), 2); // the news comes for each disease

    // A corpse transmission already below 0 is left there; apes feel the danger.
    for (const auto& [corpse, after] : {std::pair{-0.1f, -0.1f}, {0.0f, 0.3f}}) {
        ActionScene apes;
        apes.d->diseaseType(EDiseaseType::FENDOR_FLU);
        // The two rows lie on either side of the rule: -0.1 is below 0 and stays, while 0 is not
        // below it and takes the 0.3.
        apes.c->test_govLocalCorpseTransmission = corpse;
        apes.action.changeCorpseTransmission = 0.3f;
        apes.action.changeLocalDanger = 2;
        apes.manager.PerformGovernmentAction(*apes.c, *apes.d, apes.action);
        EXPECT_FLOAT_EQ(apes.c->govLocalCorpseTransmission(), after) << corpse;
        EXPECT_FLOAT_EQ(apes.c->localDanger(), 2.0f);
    }
}
