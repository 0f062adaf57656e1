#pragma once
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

/// The home screen: the roads to creating and sharing scenarios, the settings, the about screen and the
/// promotions. Every arrival here ends the editing and reloads the library.
class MainMenuWindow : public QuillmereWindow {
    Q_OBJECT
    Q_PROPERTY(bool development READ Development CONSTANT)

public:
    Q_INVOKABLE void ClickCreate();
    Q_INVOKABLE void ClickShare();
    Q_INVOKABLE void ClickSettings();
    Q_INVOKABLE void ClickFlag();
    Q_INVOKABLE void ClickMerch();
    Q_INVOKABLE void ClickAbout();
    Q_INVOKABLE void ClickDebugScenarios();

    /// Whether the build shows its developer tools, the debug scenario button among them.
    static bool Development();

protected:
    Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) override;
};
