#include "model/ModelHost.h"
#include "model/Network.h"

namespace {
ModelHost defaultHost;
ModelHost* current = &defaultHost;
} // namespace

void ModelHost::AddReplayEvent(const QString&, int, int, Disease*, const QString&) {}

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

std::shared_ptr<INetwork> ModelHost::network() {
    return std::make_shared<SteamNetwork>();
}

void ModelHost::NotImplemented(const QString& operation) {
    throw NotImplementedError(operation + QStringLiteral(" is not implemented"));
}

ModelHost& ModelHost::Current() {
    return *current;
}

ModelHost::Scope::Scope(ModelHost& host) : previous(current) {
    current = &host;
}

ModelHost::Scope::~Scope() {
    current = previous;
}
