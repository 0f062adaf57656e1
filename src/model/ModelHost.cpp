/*
 * Supplies the fallback answers of a model host and keeps track of the host in use. Operations
 * without an implementation go through the virtual NotImplemented, which throws by default; the
 * returns after those calls are reached only when a host overrides it to return. Replay entries
 * pass from the host's game() to that game's ReplayData.
 */
#include "model/ModelHost.h"
#include "model/Game.h"
#include "model/Network.h"

namespace {
ModelHost defaultHost;
ModelHost* current = &defaultHost;
} // namespace

namespace {
/// The running game's record, when there is one and it knows the entry's type.
template <typename Value>
void Record(IGame* game, const QString& kind, int turn, int eventTurn, Disease* disease, const Value& value) {
    // The default host's game() is null, so its entries end here without an error.
    if (game == nullptr || game->ReplayData == nullptr)
        return;
    // A kind that does not parse as a ReplayEventType is dropped silently.
    if (const auto type = enums::Parse<ReplayEventType>(kind))
        game->ReplayData->AddEvent(*type, turn, eventTurn, disease, value);
}
} // namespace

void ModelHost::AddReplayEvent(const QString& kind, int turn, int eventTurn, Disease* disease, const QString& text) {
    Record(game(), kind, turn, eventTurn, disease, text);
}

void ModelHost::AddReplayEventId(const QString& kind, int turn, int eventTurn, Disease* disease, int id) {
    Record(game(), kind, turn, eventTurn, disease, id);
}

QString ModelHost::GetDisplayDate() {
    NotImplemented(QStringLiteral("CGameManager.GetDisplayDate"));
    return {};
}

void ModelHost::SendEvoPoints(Disease*, int, int, bool) {
    NotImplemented(QStringLiteral("MultiplayerGame.SendEvoPoints"));
}

void ModelHost::AIEvolveTech(Disease*, Technology*) {
    NotImplemented(QStringLiteral("MultiplayerGame.AIEvolveTech"));
}

bool ModelHost::IsModuleSectionComplete(const QString&) {
    NotImplemented(QStringLiteral("TutorialSystem.IsModuleSectionComplete"));
    return false;
}

bool ModelHost::IsModuleActive(const QString&) {
    NotImplemented(QStringLiteral("TutorialSystem.IsModuleActive"));
    return false;
}

bool ModelHost::IsModuleComplete(const QString&) {
    NotImplemented(QStringLiteral("TutorialSystem.IsModuleComplete"));
    return false;
}

void ModelHost::MarkModuleComplete(const QString&) {
    NotImplemented(QStringLiteral("TutorialSystem.MarkModuleComplete"));
}

void ModelHost::RegisterTutorialInterface(void*) {
    NotImplemented(QStringLiteral("TutorialSystem.RegisterInterface"));
}

void ModelHost::CheckModule(const std::function<bool()>&, const QString&, bool) {
    NotImplemented(QStringLiteral("TutorialSystem.CheckModule"));
}

void ModelHost::SetLocalisedDictionary(const QString&, const QHash<QString, QString>&) {
    NotImplemented(QStringLiteral("TutorialSystem.SetLocalisedDictionary"));
}

std::shared_ptr<INetwork> ModelHost::network() {
    return std::make_shared<SteamNetwork>();
}

void ModelHost::NotImplemented(const QString& operation) {
    throw NotImplementedError(operation + QStringLiteral(" is not implemented"));
}

ModelHost& ModelHost::Current() {
    return *current;
}

// The old pointer is saved before it is replaced, so guards can be nested: installing A, then B,
// returns to A and then to the default. They have to end in reverse order, and a host must outlive
// its guard.
ModelHost::Scope::Scope(ModelHost& host) : previous(current) {
    current = &host;
}

ModelHost::Scope::~Scope() {
    current = previous;
}
