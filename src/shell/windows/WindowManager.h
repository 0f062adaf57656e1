#pragma once
#include "platform/Multicast.h"
#include "platform/Routine.h"
#include "shell/windows/Window.h"

#include <QObject>
#include <QPointer>
#include <deque>
#include <vector>

class QQmlEngine;

/// The window stack. Requests become actions in a queue that one routine works off, each opening or closing waiting
/// for the window's animation before the next starts. `OpenWindow` replaces the top screen and records it for going
/// back; `OpenWindowOverlay` puts a box over it. While the stack is busy no window takes input; otherwise only the
/// top one does.
class WindowManager : public QObject {
    Q_OBJECT

public:
    enum class State { IDLE, LOADING, CLOSING, OPENING, EMPTY, PREPPING };

    /// Windows are made with `engine` and placed under `holder`, taking its size.
    WindowManager(QQmlEngine* engine, QQuickItem* holder);
    ~WindowManager() override;

    /// The registered manager; there is one for the run of the app.
    static WindowManager* instance();
    static WindowManager* Registered();

    template <typename T>
    void OpenWindow(std::shared_ptr<WindowParams> parameters = {}, int dir = 0) {
        OpenWindowByName(T::staticMetaObject.className(), std::move(parameters), dir);
    }
    template <typename T>
    void OpenWindow(int dir) {
        OpenWindow<T>({}, dir);
    }
    template <typename T>
    void OpenWindowOverlay(std::shared_ptr<WindowParams> parameters = {}) {
        OpenWindowOverlayByName(T::staticMetaObject.className(), std::move(parameters));
    }
    template <typename T>
    T* FindWindow() const {
        for (const auto& window : currentWindows)
            if (window && window->WindowClass() == &T::staticMetaObject)
                return static_cast<T*>(window.data());
        return nullptr;
    }

    void OpenWindowByName(const QString& templateName, std::shared_ptr<WindowParams> parameters, int dir);
    void OpenWindowOverlayByName(const QString& templateName, std::shared_ptr<WindowParams> parameters);
    void OpenPreviousWindow(int dir);
    void CloseWindow();
    void CloseWindow(Window* window);
    void CloseAllWindows();

    Window* GetCurrentWindow() const;
    std::vector<Window*> GetCurrentWindows() const;
    /// The window being loaded, or else the top one: the boot's steps run while their window is still opening,
    /// before the stack counts it as open.
    Window* GetLoadingOrCurrentWindow() const { return currentWindow ? currentWindow.data() : GetCurrentWindow(); }
    void SetWindow(Window* window) { currentWindow = window; }
    State GetState() const { return state; }
    bool Busy() const { return state != State::IDLE && state != State::EMPTY; }
    bool HasPendingActions() const { return isRunning || !actionQueue.empty(); }
    void LoseFocus();
    void GainFocus();
    /// Tells every open window that the UI language changed.
    void RefreshAll();

    Multicast<Window*> OnWindowOpen;
    Multicast<> OnAllWindowsClosed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct WindowAction {
        enum class Type { OPEN, CLOSE } type = Type::OPEN;
        QString templateName;
        QPointer<Window> window;
        std::shared_ptr<WindowParams> parameters;
        int direction = 0;
    };

    void Queue(std::shared_ptr<WindowAction> action, bool start = true);
    void StartProcessActions();
    Routine ProcessActions();
    Routine LoadWindow(std::shared_ptr<WindowAction> action);
    Routine CloseOne(std::shared_ptr<WindowAction> action);
    void SetState(State value);
    void UpdateInput();
    void FitWindows();
    bool IsClosingOrQueued(const Window* window) const;

    QQmlEngine* engine;
    QPointer<QQuickItem> windowHolder;
    std::vector<QPointer<Window>> currentWindows;
    QPointer<Window> currentWindow;
    QPointer<Window> previousWindow;
    QPointer<Window> closingWindow;
    bool isRunning = false;
    State state = State::IDLE;
    std::deque<std::shared_ptr<WindowAction>> actionQueue;
    std::vector<std::shared_ptr<WindowAction>> historyStack;
    Routines routines;
};
