#include "model/TutorialSystem.h"

namespace KelbryDigital {
namespace {
void Fail(const char* operation) {
    ModelHost::Current().NotImplemented(QStringLiteral("TutorialSystem.") + QLatin1String(operation));
}
} // namespace

bool TutorialSystem::IsModuleActive(const QString&) {
    Fail("IsModuleActive");
    return false;
}

void TutorialSystem::MarkModuleComplete(const QString&) {
    Fail("MarkModuleComplete");
}

void TutorialSystem::RegisterInterface(void*) {
    Fail("RegisterInterface");
}

bool TutorialSystem::IsModuleComplete(const QString&) {
    Fail("IsModuleComplete");
    return false;
}

void TutorialSystem::CheckModule(const std::function<bool()>&, const QString&, bool) {
    Fail("CheckModule");
}

void TutorialSystem::SetLocalisedDictionary(const QString&, const QHash<QString, QString>&) {
    Fail("SetLocalisedDictionary");
}
} // namespace KelbryDigital
