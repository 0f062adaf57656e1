#pragma once
#include "model/GovernmentAction.h"
#include "model/ReplayData.h"

#include <QStringList>

/// The main game's game manager as far as the model needs it: fixed tables of names and paths. What depends on a
/// running game goes through ModelHost.
namespace CGameManager {
/// The display name of a disease type; an empty text for the tutorial and for values without a name.
QString GetDiseaseName(EDiseaseType type);
QString GetGovActionPath(EDiseaseType type);
EActionDiseaseType GetGovActionType(EDiseaseType type);
/// The rating bands of a scenario score: 0, 35000, 65000.
const QList<int>& GetScenarioRatingBands();
/// An empty text and the twelve month names, so that entry n names month n.
QStringList Months();
} // namespace CGameManager

namespace IGame {
/// The game type of that name, letter case ignored; Invalid, with a warning, for any other text.
GameType ParseGameType(const QString& str);
} // namespace IGame

namespace LexiconManager {
/// A readable stand-in for a text id: "scen_" or else "global_" dropped, underscores as blanks; "[null]" for none.
QString GetText(const QString& id);
} // namespace LexiconManager
