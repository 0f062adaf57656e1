/*
 * Gives editor screens their common ways to open a page, stack a box, show help and ask for
 * confirmation, all ending at the window manager or a tooltip. Windows opened by name first pass a
 * check that their QML resource exists.
 */
#include "editor/home/EditorScreen.h"

#include "platform/Resources.h"
#include "shell/boxes/NoticeBoxes.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

void EditorScreen::ClickMenu() {
    Stack("UIScenarioEditor_Options_Window");
}

void EditorScreen::ClickTooltip() {
    // An empty tag means the screen has no help, so the click does nothing.
    if (HelpTag().isEmpty())
        return;
    ShowTooltip(CLocalisationManager::GetText(HelpTag()));
}

namespace {
// A window whose part of the editor is not there yet answers with a notice instead of failing to load.
bool Available(const QString& name) {
    // The name must match the resource exactly: "UIScenarioEditor_Options_Window" is sought as
    // "UI/Windows/UIScenarioEditor_Options_Window.qml". On false the notice is already open, so
    // callers just stop.
    if (resources::Exists(QStringLiteral("UI/Windows/") + name + QStringLiteral(".qml")))
        return true;
    WindowManager::instance()->OpenWindowOverlay<BetaUnavailableFeatureWindow>();
    return false;
}
} // namespace

void EditorScreen::OpenScreen(const char* screen, std::shared_ptr<WindowParams> params, int dir) {
    const QString name = QString::fromUtf8(screen);
    if (Available(name))
        WindowManager::instance()->OpenWindowByName(name, std::move(params), dir);
}

void EditorScreen::Stack(const char* box, std::shared_ptr<WindowParams> params) {
    const QString name = QString::fromUtf8(box);
    if (Available(name))
        WindowManager::instance()->OpenWindowOverlayByName(name, std::move(params));
}

// Takes a text tag, not the text itself. Only a yes handler is set, so the calling screen is not
// told of a refusal.
void EditorScreen::Confirm(const QString& messageTag, std::function<void()> yes) {
    auto params = std::make_shared<AlertWindowParams>();
    params->message = CLocalisationManager::GetText(messageTag);
    params->yesFunc = std::move(yes);
    params->destructive = true;
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}
