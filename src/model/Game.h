#pragma once
#include "model/Records.h"
#include "model/ReplayData.h"

#include <QVariantList>
#include <map>

// clang-format off
#define QM_GAME_STATE(X) X(None) X(Initialise) X(Choosing) X(ChoosingCountry) X(InProgress) X(EndGame)
QM_DECLARE_ENUM(GameState, "IGame::GameState", QM_GAME_STATE)
#define QM_END_GAME_REASON(X) X(COMPLETE) X(OPPONENT_LEFT) X(LOST_CONNECTION) X(DESYNC)
QM_DECLARE_ENUM(EndGameReason, "IGame::EndGameReason", QM_END_GAME_REASON)
// clang-format on

/// The main game's current game as the model sees it: its type, whether it replays and its replay record. Its own
/// operations are placeholders that fail as not implemented.
class IGame {
public:
    using GameType = ::GameType;
    using GameState = ::GameState;
    using EndGameReason = ::EndGameReason;
    using EndGameResult = ::EndGameResult;
    using NewsItem = ::NewsItem;
    using GameStats = ::GameStats;

    /// The statistics and news of a game so far.
    class GameHistory {
    public:
        std::map<int, QList<::GameStats>>& GameStats() { return stats; }
        QList<std::shared_ptr<::NewsItem>>& NewsStories() { return newsStories; }
        void Clear() {
            stats.clear();
            newsStories.clear();
        }

    private:
        std::map<int, QList<::GameStats>> stats;
        QList<std::shared_ptr<::NewsItem>> newsStories;
    };

    virtual ~IGame() = default;

    bool IsReplayActive = false;
    std::shared_ptr<::ReplayData> ReplayData = std::make_shared<::ReplayData>();
    int Difficulty = 0;

    Disease* GetMyDisease();
    Disease* GetOtherDisease(Disease* disease);
    /// The game type of that name, letter case ignored; Invalid, with a warning, for any other text.
    static GameType ParseGameType(const QString& str);
};

/// A versus game: two players, one of whom may be the computer.
class MultiplayerGame : public IGame {
public:
    bool IsAIGame = false;
    std::shared_ptr<IPlayerInfo> myPlayer, opponentPlayer;

    IPlayerInfo* GetTheirDisease();
    void AIEvolveTech(Disease* disease, Technology* tech);
    void SendEvoPoints(Disease* disease, int currentPoints, int points, bool isGain);
};

/// A co-operative game: two players against the cure.
class CooperativeGame : public MultiplayerGame {};

/// What a new game is started with.
class GameSetupParameters {};

/// Writes and reads a whole running game; both are placeholders.
class GameSerializer {
public:
    static QString Save(World* world, ReplayData* replayRecording, IGame::GameHistory* history, bool networking);
    static void LoadGame(const QString& str, World* w, ReplayData* replay, IGame::GameHistory* gameHistory,
                         const QList<std::shared_ptr<Gene>>& availableGenes);
};

/// The store of high scores.
class IScores {
public:
    /// One score; making one is a placeholder.
    class Score {
    public:
        Score() = default;
        Score(const QString& nom, int s, int r, EGameType g, EDiseaseType d, const QString& scen);
    };

    virtual ~IScores() = default;
    void AddScore(const Score& score);
};
