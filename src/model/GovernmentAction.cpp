/*
 * Picks a measure for a country to take against its diseases and applies it. Action texts are
 * loaded once per family into one list; CheckGovernmentActions tests that list against each
 * disease with local data in the country, keeps the pairs ActionPossible accepts, draws one and
 * passes it to PerformGovernmentAction. The two halves are tied by the taken marks: performing
 * sets them on the country and, for research actions, on the local disease, and the next check
 * reads them. Checking has side effects, since a failed draw can raise an action's bonus.
 */
#include "model/GovernmentAction.h"
#include "events/ParameterisedString.h"
#include "model/Country.h"
#include "model/DataImporter.h"
#include "model/Disease.h"
#include "model/GameManager.h"
#include "model/LocalDisease.h"
#include "model/ModelUtils.h"
#include "model/World.h"

namespace {
// A three-way condition: above 0 needs the flag, below 0 needs it clear, 0 does not look.
bool ThreeWay(int condition, bool flag) {
    // With condition 1 the result is the flag itself, with -1 its opposite, so -1 and a clear flag
    // pass.
    return condition == 0 || (condition > 0 ? flag : !flag);
}

// A text field counts as unset when it is empty or holds the single character 0.
bool IsSet(const QString& id) {
    return !id.isEmpty() && id != QStringLiteral("0");
}

// Priority triggers: with none set the test passes, else one set trigger must be exceeded.
bool Triggered(bool globalSet, bool globalExceeded, bool localSet, bool localExceeded) {
    if (!globalSet && !localSet)
        return true;
    // One exceeded trigger is enough; a set trigger that is not exceeded does not veto the other.
    return (globalSet && globalExceeded) || (localSet && localExceeded);
}
} // namespace

EActionDiseaseType GovernmentAction::GetType(EDiseaseType diseaseType) {
    switch (diseaseType) {
    case EDiseaseType::TOLVAN:
        return EActionDiseaseType::TOLVAN;
    case EDiseaseType::GREVIK:
        return EActionDiseaseType::GREVIK;
    case EDiseaseType::FENDOR_FLU:
        return EActionDiseaseType::FENDOR_FLU;
    case EDiseaseType::VAMPIRE:
        return EActionDiseaseType::VAMPIRE;
    // TUTORIAL lands here and gets the STANDARD family, although GetPath gives it a file of its
    // own.
    default:
        return EActionDiseaseType::STANDARD;
    }
}

QString GovernmentAction::GetPath(EDiseaseType diseaseType) {
    const QString base = QStringLiteral("World/GovernmentActions/govactions_");
    switch (diseaseType) {
    case EDiseaseType::TOLVAN:
        return base + "tolvan";
    case EDiseaseType::GREVIK:
        // The file name differs from the enum name here, so paths cannot be built from the type's
        // name.
        return base + "zombie";
    case EDiseaseType::FENDOR_FLU:
        return base + "fendor_flu";
    case EDiseaseType::TUTORIAL:
        return base + "tutorial";
    case EDiseaseType::VAMPIRE:
        return base + "vampire";
    default:
        return base + "standard";
    }
}

std::optional<QString> GovernmentAction::GetData(EDiseaseType diseaseType) {
    return CGameManager::LoadGameText(GetPath(diseaseType));
}

float GovernmentAction::GetRandomBonus(const Disease& d) const {
    const auto it = bonuses->find(d.name);
    // Looks up without inserting, so reading the bonus of a disease that has none leaves the
    // shared map unchanged.
    return it == bonuses->end() ? 0.0f : it->second;
}

void GovernmentAction::IncreaseRandomBonus(const Disease& d, float f) {
    (*bonuses)[d.name] += f;
}

void GovernmentActionManager::LoadActions(const QString& actionData, EActionDiseaseType actionType) {
    if (actionTypesLoaded.contains(actionType))
        return;
    // The type is marked before the text is looked at, so an empty text also uses up its one load
    // and a later call for that type returns early.
    actionTypesLoaded.insert(actionType);
    if (!actionData.isEmpty())
        actions.append(DataImporter::ImportGovernmentActions(actionData, actionType));
}

EActionDiseaseType GovernmentActionManager::GetActionType(const Disease& d) const {
    const auto it = diseaseActionLookup.find(d.diseaseType());
    return it != diseaseActionLookup.end() ? it->second : EActionDiseaseType::STANDARD;
}

std::shared_ptr<GovernmentAction> GovernmentActionManager::FindAction(const QString& name,
                                                                      const Disease& disease) const {
    const auto family = GetActionType(disease);
    // The first match in load order wins when a family action and an ALL action share an id.
    for (const auto& action : actions)
        if (action->id == name && (action->type == family || action->type == EActionDiseaseType::ALL))
            return action;
    return nullptr;
}

void GovernmentActionManager::CheckGovernmentActions(Country& c) {
    if (!World::instance)
        return;
    std::vector<std::pair<GovernmentAction*, Disease*>> candidates;
    for (Disease* d : World::instance->diseases) {
        // A disease without local data for this country contributes no candidates.
        LocalDisease* ld = d->GetLocalDisease(&c);
        if (!ld)
            continue;
        // Each action is tested separately for each disease, so one that suits two diseases is
        // listed twice and has two places in the draw.
        for (const auto& action : actions)
            if (ActionPossible(c, *d, *ld, *action))
                candidates.emplace_back(action.get(), d);
    }
    // Must come before the draw: with no candidates the upper bound below would be -1. With three
    // candidates the draw is asked for 0 to 2, and at most one action is performed per call.
    if (candidates.empty())
        return;
    const auto pick = RandomSource::Current().Range(0, std::int64_t(candidates.size()) - 1);
    const auto& [action, disease] = candidates[std::size_t(pick)];
    PerformGovernmentAction(c, *disease, *action);
}

// Runs the fixed conditions first and the random draw last. The order matters because a failed
// draw may raise the bonus, and only an action that met all its other conditions should earn that.
bool GovernmentActionManager::ActionPossible(Country& c, Disease& d, LocalDisease& ld, GovernmentAction& a) {
    if (!c.govActionsAllowed() || (!a.ignorePriorityCounter && d.priorityCounter() <= 0))
        return false;
    const auto family = GetActionType(d);
    if (a.type != EActionDiseaseType::ALL && a.type != family)
        return false;
    // A country action is looked up on the country and so is taken once there. A research action
    // is looked up on the local disease, so the same country can take it again for another
    // disease.
    if (a.actionLevel() == EActionLevel::COUNTRY ? c.IsActionTaken(a.id) : ld.IsActionTaken(a.id))
        return false;
    if ((a.conditionHasAirport >= 1 && !c.hasAirport()) || (a.conditionHasPort >= 1 && !c.hasPorts()) ||
        (a.conditionHasAirport < 0 && c.hasAirport()) || (a.conditionHasPort < 0 && c.hasPorts()))
        return false;
    // Only a wealthy country adds the priority from deaths. The sum is then scaled by importance
    // and must strictly exceed the trigger: priority 10 with importance 0.5 gives 5, which passes
    // a trigger of 4 but not one of 5.
    const float globalPriority = d.globalPriority() + (c.wealthy() ? d.globalDeadPriority() : 0.0f);
    if (!Triggered(a.triggerGlobalPriority > 0, globalPriority * c.importance() > a.triggerGlobalPriority,
                   a.triggerLocalPriority > 0, ld.localPriority() > a.triggerLocalPriority))
        return false;
    // A condition of 0 or less is switched off, and a measure equal to the condition passes: with
    // condition 20, 19 fails and 20 is enough.
    const auto below = [](float condition, float measure) { return condition > 0 && measure < condition; };
    if (below(a.conditionPopulationDead, c.deadPercent()) ||
        below(a.conditionGlobalInfectedPercent, d.globalInfectedPercent()) ||
        below(a.conditionLocalInfectedPercent, c.infectedPercent()) ||
        below(a.conditionLocalInfectedAndDeadPerc, c.infectedPercent() + c.deadPercent()) ||
        below(a.conditionDiseaseSeverity, ld.localSeverity()) ||
        below(a.conditionPopulationZombie, c.zombiePercent()) ||
        below(a.conditionPopulationDeadOrZombie, c.zombieOrDeadPercent()))
        return false;
    if (IsSet(a.conditionTechResearched) && !d.IsTechEvolved(a.conditionTechResearched))
        return false;
    if (IsSet(a.conditionTechNotResearched) && d.IsTechEvolved(a.conditionTechNotResearched))
        return false;
    if (!ThreeWay(a.conditionZday, d.zday()) || !ThreeWay(a.conditionZdayDone, d.zdayDone()) ||
        !ThreeWay(a.conditionIsFort, c.HasFort()))
        return false;
    if (d.diseaseType() == EDiseaseType::FENDOR_FLU) {
        if (!Triggered(a.triggerApePriorityLevelGlobal >= 1,
                       d.apePriorityLevelGlobal() * c.importance() > float(a.triggerApePriorityLevelGlobal),
                       a.triggerApePriorityLevelLocal >= 1,
                       ld.apePriorityLevelLocal() > float(a.triggerApePriorityLevelLocal)))
            return false;
        // Only the exact values 1 and -1 are looked at, unlike ThreeWay, which goes by sign.
        if ((a.conditionLabStatus == 1 && !c.hasApeLab()) || (a.conditionLabStatus == -1 && c.hasApeLab()))
            return false;
        // These minimums have no off switch; the default 0 passes because it turns away only
        // negative measures.
        if (ld.apeInfectedPercent() < a.conditionApeInfectedPercent ||
            ld.apeTotalAlivePopulation() < a.conditionApeTotalAlivePopulation ||
            d.apeTotalDeadPercent() < a.conditionApeDeadPercent)
            return false;
    }
    if (d.diseaseType() == EDiseaseType::VAMPIRE) {
        if (float(ld.zombie()) < a.conditionNumZombie || !ThreeWay(a.conditionIsShadowDayDone, d.shadowDayDone()) ||
            c.healthyPercent() < a.conditionLocalHealthyPercent)
            return false;
        if ((a.conditionIsLab == 1 && !c.hasApeLab()) || (a.conditionIsLab == -1 && c.hasApeLab()))
            return false;
        // A condition of 3 needs an alert of at least 3. The value -1 works the other way round,
        // as a ceiling: the alert may then be at most 1.
        if (d.dorvAlert() < float(a.conditionDorvAlert) || (a.conditionDorvAlert == -1 && d.dorvAlert() > 1))
            return false;
        if (!Triggered(a.conditionGlobalVampActivity > 0,
                       d.vampireActivity() * c.importance() > a.conditionGlobalVampActivity,
                       a.conditionLocalVampActivity > 0, ld.localVampireActivity() > a.conditionLocalVampActivity))
            return false;
    }
    // A mark on either the country or the local disease satisfies this; the opposite condition
    // below requires both to be clear.
    if (IsSet(a.conditionActionTaken) && !c.IsActionTaken(a.conditionActionTaken) &&
        !ld.IsActionTaken(a.conditionActionTaken))
        return false;
    if (IsSet(a.conditionActionNotTaken) &&
        (c.IsActionTaken(a.conditionActionNotTaken) || ld.IsActionTaken(a.conditionActionNotTaken)))
        return false;
    const float r = ModelUtils::FloatRand(0, 1);
    // The bonus widens the chance: a conditionRandom of 0.05 after three failed draws for this
    // disease passes when r is at most about 0.08, provided randomIncreaseFlag is set.
    if (r <= a.conditionRandom + a.GetRandomBonus(d))
        return true;
    if (a.randomIncreaseFlag)
        a.IncreaseRandomBonus(d, 0.01f);
    return false;
}

void GovernmentActionManager::PerformGovernmentAction(Country& c, Disease& d, const GovernmentAction& a) {
    // Country-wide changes are applied once. When a research action comes back for a second
    // disease, this block is skipped and only the news and the research change below run.
    if (!c.IsActionTaken(a.id)) {
        c.govLocalInfectiousness(c.govLocalInfectiousness() + a.changeLocalInfectiousness);
        c.govLocalSeverity(c.govLocalSeverity() + a.changeLocalSeverity);
        c.govLocalLethality(c.govLocalLethality() + a.changeLocalLethality);
        // A negative corpse transmission is left as it is, whatever the action would add.
        if (c.govLocalCorpseTransmission() >= 0)
            c.govLocalCorpseTransmission(c.govLocalCorpseTransmission() + a.changeCorpseTransmission);
        c.govPublicOrder(c.govPublicOrder() + a.changePublicOrder);
        c.localHumanCombatStrength(c.localHumanCombatStrength() + a.changeCombatStrength);
        c.localHumanCombatStrengthMax(c.localHumanCombatStrengthMax() + a.changeMaxCombatStrength);
        if (d.diseaseType() == EDiseaseType::FENDOR_FLU) {
            c.localDanger(c.localDanger() + a.changeLocalDanger);
            c.govLocalApeInfectiousness(c.govLocalApeInfectiousness() + a.changeGovLocalApeInfectiousness);
            c.govLocalApeLethality(c.govLocalApeLethality() + a.changeGovLocalApeLethality);
        }
        // For borders, ports and the permission to act, 0 leaves the state alone, a positive value
        // sets true and a negative one sets false.
        if (a.changeLandBorders != 0)
            c.borderStatus(a.changeLandBorders > 0);
        if (a.changeAirBorders != 0)
            c.airportStatus(a.changeAirBorders > 0);
        if (a.changeSeaBorders != 0)
            c.portStatus(a.changeSeaBorders > 0);
        if (a.changeAllowGovAction != 0)
            c.govActionsAllowed(a.changeAllowGovAction > 0);
    }
    if (a.newsFlag && World::instance)
        World::instance->AddNewsItem(std::make_shared<NewsItem>(
            std::make_shared<ParameterisedString>(a.newsContent, QStringList{QStringLiteral("country.name")}), &d, &c,
            a.newsPriority));
    // The same test makes actionLevel return DISEASE, so the mark set here is the one
    // ActionPossible reads for these actions.
    if (a.changeResearchAllocation != 0) {
        if (LocalDisease* ld = d.GetLocalDisease(&c)) {
            ld->cureResearchAllocation(ld->cureResearchAllocation() + a.changeResearchAllocation);
            ld->SetActionTaken(a.id);
        }
    }
    // The country is marked for research actions too, which is what makes the guard at the top
    // skip the second time. Marking before that guard would lose the country changes.
    c.SetActionTaken(a);
}
