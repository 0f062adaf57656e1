/*
 * Puts the box's text together from the success message and any warning the last save left in
 * Quillmere, as the box opens.
 */
#include "shell/boxes/ScenarioSavedConfirmationWindow.h"

#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

QML_TYPE(ScenarioSavedConfirmationWindow)

QString ScenarioSavedConfirmationWindow::Message(const QString& warning) {
    QString text = CLocalisationManager::GetText(QStringLiteral("UI_Save_Successful_Text"));
    if (!warning.isEmpty())
        text +=
            QStringLiteral("\n\n") + CLocalisationManager::GetText(QStringLiteral("UI_Save_Warning")) + u' ' + warning;
    return text;
}

Routine ScenarioSavedConfirmationWindow::ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) {
    // Without a Quillmere instance the warning is empty, so the success text stands alone.
    mainLbl->SetText(Message(Quillmere::instance ? Quillmere::instance->lastSaveErrorMessage : QString()));
    return QuillmereWindow::ProcessOpen(std::move(parameters), dir);
}
