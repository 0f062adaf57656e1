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

ModelHost::Scope::Scope(ModelHost& host) : previous(current) {
    current = &host;
}

ModelHost::Scope::~Scope() {
    current = previous;
}
