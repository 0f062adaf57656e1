#pragma once
#include "model/Game.h"
#include "model/GovernmentAction.h"
#include "model/ModelHost.h"
#include "model/ReplayData.h"

#include <QStringList>

class ISaves;
class IScores;

// clang-format off
#define QM_ONLINE_TYPE(X) X(GT_Offline) X(GT_Online)
QM_DECLARE_ENUM(EOnlineType, "EOnlineType", QM_ONLINE_TYPE)
// clang-format on

/// The main game's game manager as far as the model needs it: fixed tables of names and paths, and what the running
/// game is, asked of the model's host. Its other operations are placeholders that fail as not implemented.
class CGameManager {
public:
    /// The shared manager, made at first use and kept.
    static CGameManager& instance();

    static bool IsAIGame() { return ModelHost::Current().isAIGame(); }
    static bool IsCoopMPGame() { return ModelHost::Current().isCoopMPGame(); }
    static bool IsMultiplayerGame() { return ModelHost::Current().isMultiplayerGame(); }
    static IGame::GameType gameType() { return ModelHost::Current().gameType(); }
    static IGame* game() { return ModelHost::Current().game(); }

    /// The local player's profile, for the game's own screens; the model asks the host for the player's disease.
    static inline std::shared_ptr<IPlayerInfo> localPlayerInfo;
    static inline EGameType meGameType = EGameType::CLASSIC;
    static inline EOnlineType meOnlineType = EOnlineType::GT_Offline;
    static inline std::shared_ptr<ISaves> mpSaves;
    static inline QString mDynamicNewsText;
    static inline std::shared_ptr<IScores> mpScores;
    /// The main game's official scenario ids, in their fixed order; a setting of the main game, empty here.
    static inline QStringList orderedScenarios;
    static inline std::shared_ptr<IPlayerInfo> mpPlayer;

    /// An empty text and the twelve month names, so that entry n names month n.
    QStringList Months;
    CGameManager() { SetupMonths(); }
    void SetupMonths();

    /// The display name of a disease type; an empty text for the tutorial and for values without a name.
    static QString GetDiseaseName(EDiseaseType type);
    static QString GetGovActionPath(EDiseaseType type);
    static EActionDiseaseType GetGovActionType(EDiseaseType type);
    /// The built-in action file of the type's family; none when it is missing.
    static std::optional<QString> GetGovActionData(EDiseaseType type);
    static std::optional<QString> LoadGameText(const QString& path);
    /// The rating bands of a scenario score: 0, 35000, 65000.
    static const QList<int>& GetScenarioRatingBands();

    static QString GetDisplayDate() { return ModelHost::Current().GetDisplayDate(); }
    static void SetPaused(bool paused, bool showMenu);
    static EDiseaseType GetDiseaseType(const QString& name);
    static int GetDifficulty(const QString& token);
    static void SetDifficulty(int difficulty);
    static void ClearGame();
    static bool DiseaseIsCheat(EDiseaseType type);
    static std::optional<EDiseaseType> GetDiseaseNext(EDiseaseType type);
    static EAchievement GetCompletionAchievement(EDiseaseType type);
    static EAchievement GetMegaCompletionAchievement(EDiseaseType type);
    static void UnlockAllScenariosForPlayer();
    static void GameSpeedChanged(int speed);
    static int GetActiveAbilityCost(EAbilityType type, Disease* disease);
};

/// The main game's options; a new one at every call, with extra popups off.
class COptionsManager {
public:
    static COptionsManager instance() { return {}; }
    bool mbExtraPopups = false;
};

namespace LexiconManager {
/// A readable stand-in for a text id: "scen_" or else "global_" dropped, underscores as blanks; "[null]" for none.
QString GetText(const QString& id);
/// The language the main game shows its texts in.
inline QString currentLanguage;
} // namespace LexiconManager
