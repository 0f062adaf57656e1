#pragma once
#include "shell/windows/QuillmereWindow.h"

#include <memory>

/// The base of the editor's screens: the menu and help buttons that every one of them has, and the opening of
/// the next screen, which waits for its own piece of the editor when that is not there yet.
class EditorScreen : public QuillmereWindow {
    Q_OBJECT

public:
    /// Stacks the editor's options menu.
    Q_INVOKABLE void ClickMenu();
    /// Stacks the screen's help text.
    Q_INVOKABLE void ClickTooltip();

    /// Opens the screen of that class, replacing the current one.
    static void OpenScreen(const char* screen, std::shared_ptr<WindowParams> params, int dir);

protected:
    /// The tag of the screen's help text; empty for none.
    virtual QString HelpTag() const { return {}; }
    /// Stacks the box of that class over this screen.
    static void Stack(const char* box, std::shared_ptr<WindowParams> params = {});
    /// Asks `messageTag`, whose yes throws the author's work away, and runs `yes` once the question has gone.
    static void Confirm(const QString& messageTag, std::function<void()> yes);
};
