#include "model/ModelHost.h"

namespace {
ModelHost defaultHost;
ModelHost* current = &defaultHost;
} // namespace

void ModelHost::AddReplayEvent(const QString&, int, int, Disease*, const QString&) {}

QString ModelHost::GetDisplayDate() {
    throw NotImplementedError("CGameManager.GetDisplayDate is not implemented");
}

void ModelHost::SendEvoPoints(Disease*, int, int, bool) {
    throw NotImplementedError("MultiplayerGame.SendEvoPoints is not implemented");
}

void ModelHost::AIEvolveTech(Disease*, Technology*) {
    throw NotImplementedError("MultiplayerGame.AIEvolveTech is not implemented");
}

bool ModelHost::IsModuleSectionComplete(const QString&) {
    throw NotImplementedError("TutorialSystem.IsModuleSectionComplete is not implemented");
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
