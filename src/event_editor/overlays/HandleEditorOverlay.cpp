/*
 * Loads one handle's tree when the overlay opens and gives it back through `onApply` at most once,
 * as OK and Cancel share the `closing` flag.
 */
#include "event_editor/overlays/HandleEditorOverlay.h"

#include "shell/text/CLocalisationManager.h"

QString HandleEditorOverlay::Heading() const {
    const QString type = titleTypeTag.isEmpty() ? QString() : CLocalisationManager::GetText(titleTypeTag);
    const QString label = editorParams ? editorParams->label : QString();
    if (titleActionTag.isEmpty() || label.isEmpty())
        return type;
    return QStringLiteral("%1 %2 - %3").arg(type, label, CLocalisationManager::GetText(titleActionTag));
}

Routine HandleEditorOverlay::ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) {
    // Params of another type leave this null: editing starts from a default node and OK has no one
    // to hand it to. The cast must come before `parameters` is moved.
    editorParams = std::dynamic_pointer_cast<HandleEditor_WindowParams>(parameters);
    SetSyntaxTree(editorParams ? editorParams->tree : EventNode());
    Initialise();
    TreeChanged();
    return QuillmereWindow::ProcessOpen(std::move(parameters), dir);
}

void HandleEditorOverlay::ClickedApply() {
    if (closing || !CanApply())
        return;
    closing = true;
    if (editorParams && editorParams->onApply)
        editorParams->onApply(SyntaxTree());
    CloseSelf();
}

void HandleEditorOverlay::ClickedClose() {
    if (closing)
        return;
    closing = true;
    CloseSelf();
}
