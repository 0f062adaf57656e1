/*
 * Forwards the model's tutorial calls to the current game host, passing arguments and results
 * through unchanged. The host is looked up on each call and not kept, so a call reaches whichever
 * host is current at that moment.
 */
#include "model/TutorialSystem.h"

namespace KelbryDigital {
bool TutorialSystem::IsModuleActive(const QString& str) {
    return ModelHost::Current().IsModuleActive(str);
}

void TutorialSystem::MarkModuleComplete(const QString& str) {
    ModelHost::Current().MarkModuleComplete(str);
}

void TutorialSystem::RegisterInterface(void* ob) {
    ModelHost::Current().RegisterTutorialInterface(ob);
}

bool TutorialSystem::IsModuleComplete(const QString& str) {
    return ModelHost::Current().IsModuleComplete(str);
}

// The condition is handed on without being called here; whether and when it runs is up to the
// host.
void TutorialSystem::CheckModule(const std::function<bool()>& withCondition, const QString& moduleName,
                                 bool updateSection) {
    ModelHost::Current().CheckModule(withCondition, moduleName, updateSection);
}

void TutorialSystem::SetLocalisedDictionary(const QString& moduleName,
                                            const QHash<QString, QString>& localisedDictionary) {
    ModelHost::Current().SetLocalisedDictionary(moduleName, localisedDictionary);
}
} // namespace KelbryDigital
