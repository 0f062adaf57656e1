/*
 * Small helpers shared by the pickers, which look up shown text, order titles and reach the
 * current scenario.
 */
#include "editor/pickers/PickerSupport.h"

#include "document/properties/ValueProperties.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

#include <QLocale>

namespace pickers {
QString Text(const QString& tag) {
    return CLocalisationManager::GetText(tag);
}

QString Title(const TextProperty* title) {
    return title ? CLocalisationManager::GetText(title->value, true) : QString();
}

const QCollator& TitleOrder() {
    static const QCollator order{QLocale(QLocale::English, QLocale::UnitedStates)};
    return order;
}

// Null without a Quillmere instance too, so callers test the result; the pointer is borrowed, not
// owned.
CustomScenario* Current() {
    return Quillmere::instance ? Quillmere::instance->CurrentScenario().get() : nullptr;
}
} // namespace pickers
