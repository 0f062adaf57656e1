#include "account/windows/AccountTexts.h"

#include "shell/text/CLocalisationManager.h"

QString AccountText(const QString& tag) {
    return CLocalisationManager::GetText(tag);
}
