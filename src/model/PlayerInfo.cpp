/*
 * Gives a player's record its base behaviour. The accessors for stored data log an error and
 * return a fixed result such as false, 0 or an empty text, so callers carry on as if nothing were
 * stored. The methods towards the end work out unlocked diseases, completion and stars from what
 * those accessors and the two rating methods return.
 */
#include "model/PlayerInfo.h"
#include "platform/Log.h"

#include <algorithm>

namespace {
void NotImplemented() {
    qCCritical(logModel) << "NOT IMPLEMENTED";
}
} // namespace

void IPlayerInfo::IncrementAchievementStat(EAchievement, int, int) {
    NotImplemented();
}

bool IPlayerInfo::GetAchievement(EAchievement) {
    NotImplemented();
    return false;
}

void IPlayerInfo::SetAchievement(EAchievement) {
    NotImplemented();
}

int IPlayerInfo::GetDiseaseCompletion(EDiseaseType) {
    NotImplemented();
    return 0;
}

void IPlayerInfo::SetDiseaseCompletion(EDiseaseType, int) {
    NotImplemented();
}

bool IPlayerInfo::GetDiseaseUnlocked(EDiseaseType) {
    NotImplemented();
    return false;
}

void IPlayerInfo::SetDiseaseUnlocked(EDiseaseType) {
    NotImplemented();
}

bool IPlayerInfo::GetScenarioUnlocked(const QString&) {
    NotImplemented();
    return false;
}

void IPlayerInfo::SetScenarioUnlocked(const QString&) {
    NotImplemented();
}

int IPlayerInfo::GetSpeedrunScore(EDiseaseType) {
    NotImplemented();
    return 0;
}

QString IPlayerInfo::GetSpeedrunName(EDiseaseType) {
    NotImplemented();
    return QStringLiteral("");
}

void IPlayerInfo::SetSpeedrunScore(Disease*, int) {
    NotImplemented();
}

void IPlayerInfo::SetGeneUnlocked(const Gene&) {
    NotImplemented();
}

bool IPlayerInfo::GetGeneUnlocked(const Gene&) {
    NotImplemented();
    return false;
}

int IPlayerInfo::GetIntStat(const QString&) {
    NotImplemented();
    return -1;
}

void IPlayerInfo::SetIntStat(const QString&, int) {
    NotImplemented();
}

bool IPlayerInfo::GetCheatUnlocked(ECheatType) {
    NotImplemented();
    return false;
}

void IPlayerInfo::SaveMyScenarioCompletion() {
    NotImplemented();
}

void IPlayerInfo::LoadMyScenarioCompletion() {
    NotImplemented();
}

void IPlayerInfo::SaveMyCheatCompletion() {
    NotImplemented();
}

void IPlayerInfo::LoadMyCheatCompletion() {
    NotImplemented();
}

// Gives 0 without logging. GetScenarioStars asks for a rating at four difficulties in a row, and 0
// simply earns no star there.
int IPlayerInfo::GetScenarioRating(const ScenarioInformation&, int) {
    return 0;
}

int IPlayerInfo::GetScenarioDiseaseRating(const ScenarioInformation&, int, EDiseaseType) {
    return 0;
}

// Asks HasUnlockedDisease instead of the stored flag, so the types that are open to everyone are
// included. The result follows the enumeration's index order.
QList<EDiseaseType> IPlayerInfo::GetUnlockedDiseases() {
    QList<EDiseaseType> result;
    for (std::size_t i = 0; i < enums::Count<EDiseaseType>(); ++i)
        if (HasUnlockedDisease(enums::FromIndex<EDiseaseType>(i)))
            result.append(enums::FromIndex<EDiseaseType>(i));
    return result;
}

// A type passes as soon as one difficulty from 0 to 3 is rated above 2, and the first type without
// such a rating ends the walk with false. Ratings of 0, 3, 1, 0 pass; 2, 2, 2, 2 don't. Locked
// types are checked too.
bool IPlayerInfo::CompletedEveryDiseaseInScenarioWith3Biohazards(const ScenarioInformation& scen) {
    for (std::size_t i = 0; i < enums::Count<EDiseaseType>(); ++i) {
        bool any = false;
        for (int difficulty = 0; difficulty <= 3 && !any; ++difficulty)
            any = GetScenarioDiseaseRating(scen, difficulty, enums::FromIndex<EDiseaseType>(i)) > 2;
        if (!any)
            return false;
    }
    return true;
}

// Hands out at most three stars from the hardest difficulty down; an entry holds the difficulty
// that earned the star, or -1 for none. With ratings 3, 3, 0, 1 for difficulties 0 to 3,
// difficulty 3 earns one star, 2 none and 1 the remaining two, which gives {3, 1, 1}.
std::array<int, 3> IPlayerInfo::GetScenarioStars(const ScenarioInformation& si, std::optional<EDiseaseType> dtype) {
    std::array<int, 3> stars{-1, -1, -1};
    int rating[4];
    for (int difficulty = 0; difficulty <= 3; ++difficulty)
        rating[difficulty] =
            dtype ? GetScenarioDiseaseRating(si, difficulty, *dtype) : GetScenarioRating(si, difficulty);
    int sum = 0, placed = 0;
    for (int difficulty = 3; difficulty >= 0; --difficulty) {
        // The cap of 3 - sum can't turn negative, because sum grows only by amounts already
        // capped, so the bounds of clamp stay in order. Negative ratings count as 0.
        const int n = std::clamp(rating[difficulty], 0, 3 - sum);
        if (n >= 1 && placed <= 2)
            for (int k = 0; k < n && placed < 3; ++k)
                stars[std::size_t(placed++)] = difficulty;
        sum += n;
    }
    return stars;
}

bool IPlayerInfo::HasUnlockedDisease(EDiseaseType type) {
    if (type == EDiseaseType::BACTERIA)
        return true;
    if (type == EDiseaseType::FENDOR_FLU) {
        // This makes the query write as well: the type is recorded as unlocked each time it is
        // asked about, also from GetUnlockedDiseases.
        SetDiseaseUnlocked(EDiseaseType::FENDOR_FLU);
        return true;
    }
    return GetDiseaseUnlocked(type);
}

bool IPlayerInfo::HasUnlockedScenario(const QString& scenarioName, const QString& alwaysUnlocked) {
    // An empty alwaysUnlocked exempts no scenario. Without the first test, an empty scenario name
    // would equal it and count as unlocked.
    if (!alwaysUnlocked.isEmpty() && scenarioName == alwaysUnlocked)
        return true;
    return GetScenarioUnlocked(scenarioName);
}
