#include "model/TutorialSystem.h"

namespace {
[[noreturn]] void Fail(const char* operation) {
    throw NotImplementedError(QStringLiteral("TutorialSystem.%1 is not implemented").arg(QLatin1String(operation)));
}
} // namespace

bool TutorialSystem::IsModuleActive(const QString&) {
    Fail("IsModuleActive");
}

void TutorialSystem::MarkModuleComplete(const QString&) {
    Fail("MarkModuleComplete");
}

void TutorialSystem::RegisterInterface(void*) {
    Fail("RegisterInterface");
}

bool TutorialSystem::IsModuleComplete(const QString&) {
    Fail("IsModuleComplete");
}

void TutorialSystem::CheckModule(const std::function<bool()>&, const QString&, bool) {
    Fail("CheckModule");
}

void TutorialSystem::SetLocalisedDictionary(const QString&, const QHash<QString, QString>&) {
    Fail("SetLocalisedDictionary");
}
