// The tutorial's timed modules in a single-player game: which module starts on which turn, and what completing one
// schedules.
#include "model/GameManager.h"
#include "model/InterfaceManager.h"
#include "model/LocalDisease.h"
#include "sim_single/SPDisease.h"
#include "sim_single/SPWorld.h"

namespace {
// The condition handed to CheckModule always holds, so the caller has to decide whether the module
// is due.
void Show(const char* module, bool updateSection) {
    TutorialSystem::CheckModule([] { return true; }, QLatin1String(module), updateSection);
}

void Pause() {
    CGameManager::SetPaused(true, true);
}

// Takes the name of a section, such as "News Screen", not the id of a module, such as "25A".
bool Complete(const char* section) {
    return TutorialSystem::IsModuleSectionComplete(QLatin1String(section));
}

bool NoModuleActive() {
    return !TutorialSystem::IsModuleActive(QString(""));
}
} // namespace

// Needs at least one disease, which DoGameUpdate has checked before the call. Modules 3B and 5A
// are tested on their own; the others form one chain, so at most one of them starts in a turn. A
// trigger matches on its exact turn only: if an earlier branch is taken or its other conditions
// fail then, it does not start until it is given a new turn.
void SPWorld::RunTutorialTriggers() {
    auto* d = static_cast<SPDisease*>(diseases.first());
    const int turn = DiseaseTurn();
    // The first country in list order with anyone infected, or null, in which case the module is
    // shown without a bubble.
    const auto firstInfected = [&]() -> Country* {
        for (Country* c : countries) {
            LocalDisease* ld = d->GetLocalDisease(c);
            if (ld != nullptr && ld->allInfected() > 0) {
                return c;
            }
        }
        return nullptr;
    };
    // Has no trigger turn: it is tested each time until 3B is active or complete. The limit
    // matches the one in AddBonusIcon, which would refuse the bubble at one infected person or
    // fewer.
    if (GetTotalInfected() > 1 && !TutorialSystem::IsModuleActive(QStringLiteral("3B")) &&
        !TutorialSystem::IsModuleComplete(QStringLiteral("3B"))) {
        d->numInfectBubblesWithoutTouch(d->numInfectBubblesWithoutTouch() + 1);
        if (Country* where = firstInfected()) {
            auto icon = std::make_shared<BonusIcon>(d, where, EBonusIconType::INFECT);
            icon->delay = 0;
            AddBonusIcon(icon);
        }
        Pause();
        Show("3B", false);
    }
    if (turnsToTrigger5A == turn) {
        d->numDNABubbles(d->numDNABubbles() + 1);
        d->numDNABubblesWithoutTouch(d->numDNABubblesWithoutTouch() + 1);
        d->dnaBubbleShowing(true);
        if (Country* where = firstInfected()) {
            AddBonusIcon(std::make_shared<BonusIcon>(d, where, EBonusIconType::DNA));
        }
        Show("5A", false);
        turnsToTrigger5A = -1;
    }

    const auto due = [turn](int trigger) { return trigger != -1 && trigger == turn; };
    if (due(turnsToTrigger7A)) {
        Show("7A", true);
        turnsToTrigger7A = -1;
    } else if (due(turnsToTrigger8A)) {
        Pause();
        Show("8A", false);
        turnsToTrigger8A = -1;
    } else if (due(turnsToTrigger9A)) {
        Pause();
        Show("9A", false);
        turnsToTrigger9A = -1;
    } else if (due(turnsToTrigger11A) && NoModuleActive() && Complete("Controlling Time/Pausing") &&
               !Complete("Evolving a Tech")) {
        Show("11A", true);
        turnsToTrigger11A = -1;
    } else if (due(turnsToTrigger19A) && NoModuleActive()) {
        // Waits for 500,000 infected by moving its own trigger: if it is due on turn 60 and the
        // count is too low, it is tested again on turn 70.
        if (GetTotalInfected() < 500000) {
            turnsToTrigger19A = turn + 10;
        } else {
            Show("19A", true);
            turnsToTrigger19A = -1;
        }
    } else if (due(turnsToTrigger22A) && NoModuleActive() && !Complete("ZoomIn/Out")) {
        if (Camera_Zoom::instance != nullptr) {
            // With the zoom factor already at 0.5 or less there is nothing left to practise, so
            // 22A is marked complete and 23A follows at once. Without a camera neither is shown,
            // and the trigger is still cleared.
            if (Camera_Zoom::instance->ZoomFactor <= 0.5f) {
                TutorialSystem::MarkModuleComplete(QStringLiteral("22A"));
                Show("23A", true);
            } else {
                Show("22A", true);
            }
        }
        turnsToTrigger22A = -1;
    } else if (due(turnsToTrigger25A) && NoModuleActive() && !Complete("News Screen")) {
        Pause();
        Show("25A", true);
        turnsToTrigger25A = -1;
    } else if (due(turnsToTrigger27A) && !TutorialSystem::IsModuleComplete(QStringLiteral("27A"))) {
        TutorialSystem::SetLocalisedDictionary(QStringLiteral("29A"), {{QStringLiteral("disease"), d->name}});
        Pause();
        Show("27A", true);
        turnsToTrigger27A = -1;
    }
}

// The first chain links single modules by name. The second part runs after any completed module
// once both opening sections are done, so each completion sets its triggers anew. One on turn 30
// puts 11A on 39, 19A on 40, and 22A and 25A on 45; another on turn 35 moves each five turns
// later. The section tests in RunTutorialTriggers are what keep 11A, 22A and 25A from starting
// again after they have been learned.
void SPWorld::OnTutorialComplete(const KelbryDigital::Tutorial::Module& module) {
    const int turn = DiseaseTurn();
    if (module.Name == QLatin1String("2A")) {
        Pause();
        Show("3A", false);
    } else if (module.Name == QLatin1String("4B")) {
        turnsToTrigger5A = turn + 7;
    } else if (module.Name == QLatin1String("6A")) {
        turnsToTrigger7A = turn + 10;
    } else if (module.Name == QLatin1String("7B")) {
        turnsToTrigger8A = turn + 2;
    } else if (module.Name == QLatin1String("8A")) {
        turnsToTrigger9A = turn + 2;
    }
    if (Complete("Introduction") && Complete("Getting DNA")) {
        turnsToTrigger11A = turn + 9;
        turnsToTrigger19A = turn + 10;
        turnsToTrigger22A = turn + 15;
        turnsToTrigger25A = turn + 15;
        // The last module is scheduled only when every section listed here is complete and free
        // play is not.
        if (Complete("Evolving a Tech") && Complete("Controlling Time/Pausing") && Complete("Infecting New Country") &&
            Complete("Country Info") && Complete("ZoomIn/Out") && Complete("News Screen") && Complete("World/Cure") &&
            !Complete("Free Play")) {
            turnsToTrigger27A = turn + 3;
        }
    }
}

void SPWorld::OnTutorialModeExit(const KelbryDigital::Tutorial::Module&) {
    ClearTriggers();
}
