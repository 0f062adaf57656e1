#include "event_editor/syntax/SyntaxContext.h"

#include "shell/text/CLocalisationManager.h"

std::optional<EventVariableInfo> SyntaxContext::FindVariable(const QString&, const QString&) const {
    return std::nullopt;
}

QString SyntaxContext::VariableTitle(const QString& name, const QString& targetName) const {
    if (const auto variable = FindVariable(name, targetName); variable && !variable->title.isEmpty())
        return CLocalisationManager::GetText(variable->title, true);
    return name;
}

QString SyntaxContext::CountryTitle(const QString&) const {
    return {};
}

QString SyntaxContext::EmptyText() const {
    return CLocalisationManager::GetText(QStringLiteral("MP_Empty_Gene_Description"), true);
}

const SyntaxContext& SyntaxContext::None() {
    static const SyntaxContext none;
    return none;
}
