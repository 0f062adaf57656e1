/*
 * Gathers what the game knows of one player: plain public fields for identity, presence and
 * current disease, beside virtual calls about progress, scores and unlocks. Code works through an
 * IPlayerInfo and a platform's profile overrides the virtual calls, so callers need not know which
 * profile they hold. The calls with a body here are silent defaults that store nothing.
 */
#pragma once
#include "model/vocabulary/Enumerations.h"

#include <QImage>
#include <QList>
#include <QString>
#include <array>
#include <memory>

class Disease;
class Gene;
class ScenarioInformation;

/// The base of a player's profile: most answers need the platform's profile, which this base does not have, so it
/// logs "NOT IMPLEMENTED" and gives an empty answer.
class IPlayerInfo {
public:
    /// A player's skill, as matchmaking rates it.
    class PlayerStats {
    public:
        int SkillValue = 0;
    };

    // Virtual, so that a derived profile deleted through this base runs its own destructor too.
    virtual ~IPlayerInfo() = default;
    QString name;
    // Created with the player, so there is a stats object to read from the start. Copying an
    // IPlayerInfo copies the pointer, and both copies then share one PlayerStats.
    std::shared_ptr<PlayerStats> playerStats = std::make_shared<PlayerStats>();
    bool isInGame = false;
    QString playerStatus;
    bool isOnline = false;
    QImage avatar;
    // Not owned: the destructor leaves the disease alone. Null until one is set.
    Disease* disease = nullptr;
    int speed = 1;
    bool disconnected = false;
    bool statsLoaded = false;

    virtual QString GetName() const { return name; }
    virtual void IncrementAchievementStat(EAchievement achievement, int amount, int target);
    virtual bool GetAchievement(EAchievement ach);
    virtual void SetAchievement(EAchievement ach);
    virtual int GetDiseaseCompletion(EDiseaseType diseaseType);
    virtual void SetDiseaseCompletion(EDiseaseType diseaseType, int val);
    virtual bool GetDiseaseUnlocked(EDiseaseType type);
    virtual void SetDiseaseUnlocked(EDiseaseType type);
    virtual bool GetScenarioUnlocked(const QString& scenarioName);
    virtual void SetScenarioUnlocked(const QString& scenarioName);
    virtual int GetSpeedrunScore(EDiseaseType disease);
    virtual QString GetSpeedrunName(EDiseaseType disease);
    virtual void SetSpeedrunScore(Disease* disease, int val);
    virtual void SetGeneUnlocked(const Gene& g);
    virtual bool GetGeneUnlocked(const Gene& g);
    virtual QList<EDiseaseType> GetUnlockedDiseases();
    virtual int GetIntStat(const QString& statName);
    virtual void SetIntStat(const QString& statName, int val);
    virtual bool GetCheatUnlocked(ECheatType cheatType);
    virtual void UpdateCheatProgress(ECheatType, int, EDiseaseType) {}
    // The count defaults to 0 while the completions below default to -1, so a caller cannot test
    // both for "no answer" in the same way.
    virtual int GetCheatCompletionCount(ECheatType, int) { return 0; }
    virtual int GetCheatCompletion(ECheatType) { return -1; }
    // Overriding just one of the two GetCheatCompletion overloads hides the other for calls made
    // through the derived type.
    virtual int GetCheatCompletion(ECheatType, EDiseaseType) { return -1; }
    virtual int GetScenarioRating(const ScenarioInformation& scen, int difficulty);
    virtual void SetScenarioRating(const ScenarioInformation&, int, EDiseaseType, int) {}
    virtual int GetScenarioDiseaseRating(const ScenarioInformation& scen, int difficulty, EDiseaseType disease);
    virtual int GetScenarioDiseaseCompletion(const ScenarioInformation&, EDiseaseType) { return -1; }
    virtual void SaveMyScenarioCompletion();
    virtual void LoadMyScenarioCompletion();
    virtual void SaveMyCheatCompletion();
    virtual void LoadMyCheatCompletion();
    virtual bool CompletedEveryDiseaseInScenarioWith3Biohazards(const ScenarioInformation& scen);
    virtual std::array<int, 3> GetScenarioStars(const ScenarioInformation& si, std::optional<EDiseaseType> dtype);
    // A null string, for which isEmpty() is true.
    virtual QString GetPlayerLanguage() { return {}; }

    // Not virtual, unlike the calls above: a derived profile cannot change this check by
    // overriding it.
    bool HasUnlockedDisease(EDiseaseType type);
    /// `alwaysUnlocked` is the game's first official scenario, which needs no unlocking.
    bool HasUnlockedScenario(const QString& scenarioName, const QString& alwaysUnlocked = {});
};
