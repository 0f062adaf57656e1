/*
 * Answers lookups by disease type and turns text ids into readable words. A request for government
 * action data first picks a path for the type, then reads the text at that path through CUtils.
 * These lookups are static and need no manager object; the list of month names is the only state
 * an object holds.
 */
#include "model/GameManager.h"
#include "model/ModelHost.h"
#include "shell/text/CUtils.h"

CGameManager& CGameManager::instance() {
    static CGameManager shared;
    return shared;
}

void CGameManager::SetupMonths() {
    // This appends rather than replaces, and the constructor has already called it once. Another
    // call on the same object would make the list 26 entries long instead of 13.
    Months.append({QString(""), "January", "February", "March", "April", "May", "June", "July", "August", "September",
                   "October", "November", "December"});
}

QString CGameManager::GetDiseaseName(EDiseaseType type) {
    // The position in this table is the numeric value of EDiseaseType, so the order has to follow
    // the enum. The blank entry holds place 10, which keeps "Shadow Morbex" at 11.
    static const char* const names[] = {"Bacteria",     "Virus",      "Fungus",     "Parasite",
                                        "Prion",        "Nano-Virus", "Bio-Weapon", "Tolvan Worm",
                                        "Grevik Virus", "Fendor Flu", "",           "Shadow Morbex"};
    const int index = int(type);
    // Both ends are checked because an enum can hold a number cast from outside its list: -1 and
    // 12 give an empty text instead of reading beyond the table.
    if (index < 0 || index >= int(std::size(names)))
        return QStringLiteral("");
    return QString::fromLatin1(names[index]);
}

QString CGameManager::GetGovActionPath(EDiseaseType type) {
    // Unlike the action's own path, the tutorial reads the standard actions here.
    if (type == EDiseaseType::TUTORIAL)
        return QStringLiteral("World/GovernmentActions/govactions_standard");
    return GovernmentAction::GetPath(type);
}

EActionDiseaseType CGameManager::GetGovActionType(EDiseaseType type) {
    // The tutorial has no special case here, unlike in GetGovActionPath, so its type is whatever
    // GovernmentAction gives.
    return GovernmentAction::GetType(type);
}

std::optional<QString> CGameManager::GetGovActionData(EDiseaseType type) {
    return LoadGameText(GetGovActionPath(type));
}

std::optional<QString> CGameManager::LoadGameText(const QString& path) {
    return CUtils::LoadData(path);
}

const QList<int>& CGameManager::GetScenarioRatingBands() {
    static const QList<int> bands{0, 35000, 65000};
    return bands;
}

void CGameManager::SetPaused(bool, bool) {
    Placeholder("CGameManager.SetPaused");
}

EDiseaseType CGameManager::GetDiseaseType(const QString&) {
    Placeholder("CGameManager.GetDiseaseType");
    return EDiseaseType::BACTERIA;
}

int CGameManager::GetDifficulty(const QString&) {
    Placeholder("CGameManager.GetDifficulty");
    return 0;
}

void CGameManager::SetDifficulty(int) {
    Placeholder("CGameManager.SetDifficulty");
}

void CGameManager::ClearGame() {
    Placeholder("CGameManager.ClearGame");
}

bool CGameManager::DiseaseIsCheat(EDiseaseType) {
    Placeholder("CGameManager.DiseaseIsCheat");
    return false;
}

std::optional<EDiseaseType> CGameManager::GetDiseaseNext(EDiseaseType) {
    Placeholder("CGameManager.GetDiseaseNext");
    return std::nullopt;
}

EAchievement CGameManager::GetCompletionAchievement(EDiseaseType) {
    Placeholder("CGameManager.GetCompletionAchievement");
    return EAchievement::A_000;
}

EAchievement CGameManager::GetMegaCompletionAchievement(EDiseaseType) {
    Placeholder("CGameManager.GetMegaCompletionAchievement");
    return EAchievement::A_000;
}

void CGameManager::UnlockAllScenariosForPlayer() {
    Placeholder("CGameManager.UnlockAllScenariosForPlayer");
}

void CGameManager::GameSpeedChanged(int) {
    Placeholder("CGameManager.GameSpeedChanged");
}

int CGameManager::GetActiveAbilityCost(EAbilityType, Disease*) {
    Placeholder("CGameManager.GetActiveAbilityCost");
    return 0;
}

namespace LexiconManager {
QString GetText(const QString& id) {
    // Only a null id is marked; an empty but non-null id passes through and comes back empty.
    if (id.isNull())
        return QStringLiteral("[null]");
    QString text = id;
    if (text.startsWith(QStringLiteral("scen_")))
        text = text.mid(5);
    else if (text.startsWith(QStringLiteral("global_")))
        text = text.mid(7);
    // The prefixes contain underscores themselves, so they have to be cut before this step. At
    // most one is cut: "scen_black_death" gives "black death", and "scen_global_x" gives "global
    // x".
    return text.replace(u'_', u' ');
}
} // namespace LexiconManager
