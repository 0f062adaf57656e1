#pragma once
#include "model/ModelTypes.h"
#include "model/PlayerInfo.h"

#include <QDateTime>
#include <map>

class ScenarioInformation;

// clang-format off
#define QM_REPLAY_EVENT_TYPE(X)                                                                                        \
    X(BONUS_ICON_PRESSED) X(BONUS_ICON_FADED) X(VEHICLE_ARRIVED) X(TECH_EVOLVED) X(TECH_DEEVOLVED) X(REANIMATE)        \
    X(ZOMBIE_HORDE) X(TOLVAN_PLANE) X(EXTRA_POPUPS_ENABLED) X(EXTRA_POPUPS_DISABLED) X(APE_HORDE_CREATED)              \
    X(APE_HORDE_CHANGE_COUNTRY) X(VEHICLE_DISAPPEAR) X(DRONE_ATTACK) X(VEHICLE_SOURCE_POSITION) X(APE_RAMPAGE)         \
    X(APE_STEALTH) X(APE_CREATE_COLONY) X(LOG_MESSAGE) X(MP_PART_ENDED) X(UNSCHEDULED_FLIGHT) X(IMMUNE_SHOCK)          \
    X(BENIGN_MIMIC) X(EVO_POINTS) X(DNA_POINTS_GAINED) X(POST_TURN_LOG) X(TOLVAN_PLANE_LANDED)                         \
    X(VEHICLE_PLANE_MINIFORT_ARRIVED) X(INFECT_BOOST) X(LETHAL_BOOST) X(NUKE_LAUNCH) X(NUKE_STRIKE) X(BLOOD_RAGE)      \
    X(VAMPIRE_VEHICLE_CREATED) X(CREATE_CASTLE) X(VEHICLE_PLANE_FORTESCAPEES_ARRIVED) X(DRONE_CIRCLE) X(DRONE_DESTROYED)
QM_DECLARE_ENUM(ReplayEventType, "ReplayData::ReplayEventType", QM_REPLAY_EVENT_TYPE)
#define QM_SAVE_GAME_TYPE(X) X(CLASSIC) X(SPEEDRUN) X(OFFICIAL) X(CUSTOM) X(TUTORIAL) X(NONE)
QM_DECLARE_ENUM(EGameType, "EGameType", QM_SAVE_GAME_TYPE)
// clang-format on

/// The random seeds of a game and the events that a replay must repeat, in the order they happened.
class ReplayData {
public:
    using ReplayEventType = ::ReplayEventType;
    struct DiseaseParameters {
        QString name, techWinTitle, techWinText, techWinIcon;
        EDiseaseType type = EDiseaseType::BACTERIA;
        int difficulty = 0;
        QString nexus, superCure;
        int playerID = 0;
        std::optional<std::map<QString, int>> shuffleMap, shuffleStartMap;
    };
    struct ReplayEvent {
        ReplayEventType type = ReplayEventType::BONUS_ICON_PRESSED;
        int turn = 0;
        int eventTurn = 0;
        int id = 0;
        QString param;
        int diseaseID = 0;
    };

    int initialSeed = 0;
    int initialBonusIcon = 0;
    std::int64_t startDate = 0;
    bool showExtraPopups = false;
    QList<DiseaseParameters> diseases;
    QStringList genes;
    int cheatFlags = 0;
    QList<ReplayEvent> replayEvents;
    QList<int> gameSeeds;
    QList<int> eventSeeds;

    int maxEventTurn() const { return int(eventSeeds.size()) - 1; }
    int maxGameTurn() const { return int(gameSeeds.size()) - 1; }
    void GameTurn(int seed) { gameSeeds.append(seed); }
    void EventTurn(int seed) { eventSeeds.append(seed); }
    /// The seed of a turn counted from 1; nothing for a turn that was not recorded.
    std::optional<int> GetGameSeed(int turn) const;
    std::optional<int> GetEventSeed(int turn) const;
    void SetGenes(const QList<std::shared_ptr<Gene>>& list);
    void SetCheatFlags(int flags) { cheatFlags = flags; }
    void AddDisease(const Disease& d);
    void AddEvent(ReplayEventType type, int turn, int eventTurn, const Disease* d, int id);
    void AddEvent(ReplayEventType type, int turn, int eventTurn, const Disease* d, QString param);
    void Rewind() { lastEvent = 0; }
    /// The events of exactly that turn pair; the walk resumes where the last one stopped.
    std::optional<QList<ReplayEvent>> GetEvents(int gameTurn, int eventTurn);

private:
    qsizetype lastEvent = 0;
};

/// The one-line summary of a saved game, with its text form of twelve fields joined by ":".
class SaveMetaData {
public:
    static constexpr int CURRENT_SAVE_VERSION = 2;

    SaveMetaData() = default;
    /// Reads a summary; nothing when a field does not convert.
    static std::optional<SaveMetaData> FromText(const QString& text);
    QString ToString() const;

    bool valid = false;
    int saveSlot = 0, gameTurn = 0, difficulty = 0, infectedPercent = 0, deadPercent = 0, curePercent = 0;
    QString diseaseName, scenario;
    QDateTime date;
    EDiseaseType diseaseType = EDiseaseType::BACTERIA;
    EGameType gameType = EGameType::CLASSIC;
    int saveVersion = CURRENT_SAVE_VERSION;
};
