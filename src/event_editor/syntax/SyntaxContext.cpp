/*
 * Answers questions about variables, countries and triggers with defaults that know nothing, and
 * builds the shown texts on top of them. VariableTitle, TriggerText and ValueText call the virtual
 * lookups, so a derived context that overrides FindVariable, CountryTitle or TriggerTitle changes
 * their results too.
 */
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

QString SyntaxContext::TriggerTitle(const QString&, const QString&) const {
    return {};
}

QString SyntaxContext::TriggerText(const QString& kind, const QString& id) const {
    const QString title = TriggerTitle(kind, id);
    return title.isEmpty() ? id : title;
}

// The kinds are tried in order: flag, country, then listed options. An unknown variable, or a
// value without a text of its own, gives nothing, and the caller decides what to show.
std::optional<QString> SyntaxContext::ValueText(const QString& value, const QString& name,
                                                const QString& targetName) const {
    const auto info = FindVariable(name, targetName);
    if (!info)
        return std::nullopt;
    if (info->flag) {
        // "True", "TRUE" and "1" count as on; anything else, the empty text included, counts as
        // off. The first toggle label belongs to on.
        const bool on = value.compare(u"true", Qt::CaseInsensitive) == 0 || value == u"1";
        // The words of the variable's own switch read better than yes and no: "Airports open is Closed".
        if (info->toggleLabels.size() == 2)
            return CLocalisationManager::GetText(info->toggleLabels[on ? 0 : 1]);
        return CLocalisationManager::GetText(on ? QStringLiteral("UI_Yes") : QStringLiteral("UI_No"));
    }
    if (info->country) {
        const QString shown = CountryTitle(value);
        return shown.isEmpty() ? value : shown;
    }
    // The tag is looked for first, so an option that has no translation does not show up as a bare
    // tag.
    if (!info->options.isEmpty() && CLocalisationManager::LanguageHasTag(u"UI_Enum_"_qs + value))
        return CLocalisationManager::GetText(u"UI_Enum_"_qs + value);
    return std::nullopt;
}

QString SyntaxContext::EmptyText() const {
    return CLocalisationManager::GetText(QStringLiteral("MP_Empty_Gene_Description"), true);
}

const SyntaxContext& SyntaxContext::None() {
    // Created on the first call and shared by all callers, so the reference can be kept.
    static const SyntaxContext none;
    return none;
}
