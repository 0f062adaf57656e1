/*
 * Turns a game type's name into its enum value and passes the versus game's evolution messages on
 * to the model's host. The two forwarding methods keep no state of their own and look the host up
 * at each call, so the host current at that moment gets the message.
 */
#include "model/Game.h"
#include "model/ModelHost.h"
#include "platform/Log.h"

Disease* IGame::GetMyDisease() {
    Placeholder("IGame.GetMyDisease");
    return nullptr;
}

Disease* IGame::GetOtherDisease(Disease*) {
    Placeholder("IGame.GetOtherDisease");
    return nullptr;
}

GameType IGame::ParseGameType(const QString& str) {
    // The test is for a found name, not for a nonzero value, so a type whose enum value is 0 is
    // still returned here.
    if (const auto type = enums::Parse<GameType>(str, Qt::CaseInsensitive))
        return *type;
    qCWarning(logModel).noquote() << "Unable to parse game type '" + str + "' as IGame.GameType";
    // Callers get no exception for an unknown name, so they have to compare the result with
    // Invalid.
    return GameType::Invalid;
}

IPlayerInfo* MultiplayerGame::GetTheirDisease() {
    Placeholder("MultiplayerGame.GetTheirDisease");
    return nullptr;
}

void MultiplayerGame::AIEvolveTech(Disease* disease, Technology* tech) {
    ModelHost::Current().AIEvolveTech(disease, tech);
}

void MultiplayerGame::SendEvoPoints(Disease* disease, int currentPoints, int points, bool isGain) {
    ModelHost::Current().SendEvoPoints(disease, currentPoints, points, isGain);
}

QString GameSerializer::Save(World*, ReplayData*, IGame::GameHistory*, bool) {
    Placeholder("GameSerializer.Save");
    return {};
}

void GameSerializer::LoadGame(const QString&, World*, ReplayData*, IGame::GameHistory*,
                              const QList<std::shared_ptr<Gene>>&) {
    Placeholder("GameSerializer.LoadGame");
}

IScores::Score::Score(const QString&, int, int, EGameType, EDiseaseType, const QString&) {
    Placeholder("IScores.Score");
}

void IScores::AddScore(const Score&) {
    Placeholder("IScores.AddScore");
}
