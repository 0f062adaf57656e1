/*
 * Runs the window stack: requests to open or close become queued actions, and ProcessActions works
 * them off one at a time, awaiting each window's animation. LoadWindow creates a window from its
 * QML file; the window reports itself through SetWindow, which fills currentWindow, and joins
 * currentWindows only after its opening has ended. CloseOne takes a window off that list before
 * the animation and runs its closeFunc near the end. State changes pass through SetState, which
 * also decides again which window takes input.
 */
#include "shell/windows/WindowManager.h"

#include "platform/Log.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {
WindowManager* registered = nullptr;

// Swaps 1 and -1; any other direction becomes 0.
int Reverse(int dir) {
    return dir == 1 ? -1 : dir == -1 ? 1 : 0;
}

QString NameOf(const Window* window) {
    return window ? window->ClassName() : QStringLiteral("undefined");
}
} // namespace

WindowManager::WindowManager(QQmlEngine* engine, QQuickItem* holder) : engine(engine), windowHolder(holder) {
    registered = this;
    connect(holder, &QQuickItem::widthChanged, this, &WindowManager::FitWindows);
    connect(holder, &QQuickItem::heightChanged, this, &WindowManager::FitWindows);
    // The holder may already be in a window, for which windowChanged will not fire, or may enter
    // one later; Escape has to be caught in both cases.
    if (holder->window())
        holder->window()->installEventFilter(this);
    connect(holder, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
        if (window)
            window->installEventFilter(this);
    });
}

WindowManager::~WindowManager() {
    // The running routine uses this object's queue and lists, so it is cancelled before they go.
    routines.CancelAll();
    if (registered == this)
        registered = nullptr;
}

WindowManager* WindowManager::instance() {
    return registered;
}

WindowManager* WindowManager::Registered() {
    return registered;
}

void WindowManager::OpenWindowByName(const QString& templateName, std::shared_ptr<WindowParams> parameters, int dir) {
    // A screen change is dropped while the stack is busy, whereas an overlay is queued and waits
    // its turn.
    if (Busy()) {
        qCInfo(logWindows) << "Busy: dropped the opening of" << templateName;
        return;
    }
    qCInfo(logWindows) << "Open" << templateName;
    if (currentWindow) {
        auto close = std::make_shared<WindowAction>();
        close->type = WindowAction::Type::CLOSE;
        close->window = currentWindow;
        close->direction = Reverse(dir);
        // The closing is queued without starting the routine; queuing the opening below starts it,
        // so both are waiting in the right order when it runs.
        Queue(close, false);
    }
    auto open = std::make_shared<WindowAction>();
    open->templateName = templateName;
    open->parameters = std::move(parameters);
    open->direction = dir;
    historyStack.push_back(open);
    Queue(open);
}

void WindowManager::OpenWindowOverlayByName(const QString& templateName, std::shared_ptr<WindowParams> parameters) {
    auto open = std::make_shared<WindowAction>();
    open->templateName = templateName;
    open->parameters = std::move(parameters);
    // While the stack is busy the running routine finds the action by itself, as it loops until
    // the queue is empty.
    Queue(open, !Busy());
}

void WindowManager::OpenPreviousWindow(int dir) {
    // The screen being left stays in the history under the one reopened, so that a later step back still finds it.
    if (Busy() || historyStack.size() < 2)
        return;
    const auto previous = historyStack[historyStack.size() - 2];
    // With A and B in the history this drops B and leaves A last. A's own action is queued again,
    // so nothing is pushed.
    historyStack.pop_back();
    if (currentWindow) {
        auto close = std::make_shared<WindowAction>();
        close->type = WindowAction::Type::CLOSE;
        close->window = currentWindow;
        close->direction = Reverse(dir);
        Queue(close, false);
    }
    previous->direction = Reverse(dir);
    Queue(previous);
}

void WindowManager::CloseWindow() {
    if (currentWindow)
        CloseWindow(currentWindow);
}

void WindowManager::CloseWindow(Window* window) {
    // Two clicks on a close button would otherwise queue two closings of the same window.
    if (!window || IsClosingOrQueued(window))
        return;
    auto close = std::make_shared<WindowAction>();
    close->type = WindowAction::Type::CLOSE;
    close->window = window;
    Queue(close);
}

void WindowManager::CloseAllWindows() {
    bool first = true;
    // Goes from the top window down, so boxes close before the screen beneath them. Only the first
    // closing starts the routine; the others just join the queue.
    for (auto it = currentWindows.rbegin(); it != currentWindows.rend(); ++it) {
        if (!*it || IsClosingOrQueued(*it))
            continue;
        auto close = std::make_shared<WindowAction>();
        close->type = WindowAction::Type::CLOSE;
        close->window = *it;
        Queue(close, first);
        first = false;
    }
}

bool WindowManager::IsClosingOrQueued(const Window* window) const {
    // A window being closed has already had its action taken off the queue, so it is checked
    // separately.
    if (closingWindow == window)
        return true;
    for (const auto& action : actionQueue)
        if (action->type == WindowAction::Type::CLOSE && action->window == window)
            return true;
    return false;
}

Window* WindowManager::GetCurrentWindow() const {
    for (auto it = currentWindows.rbegin(); it != currentWindows.rend(); ++it)
        if (*it)
            return *it;
    return nullptr;
}

std::vector<Window*> WindowManager::GetCurrentWindows() const {
    std::vector<Window*> windows;
    for (const auto& window : currentWindows)
        if (window)
            windows.push_back(window);
    return windows;
}

void WindowManager::LoseFocus() {
    // GetCurrentWindows returns a new list, so a window that changes the stack in its callback
    // does not disturb this loop.
    for (auto* window : GetCurrentWindows())
        window->LoseFocus1();
}

void WindowManager::GainFocus() {
    if (currentWindow)
        currentWindow->GainFocus();
}

void WindowManager::RefreshAll() {
    for (auto* window : GetCurrentWindows())
        window->Refresh();
}

void WindowManager::Queue(std::shared_ptr<WindowAction> action, bool start) {
    actionQueue.push_back(std::move(action));
    if (start)
        StartProcessActions();
}

void WindowManager::StartProcessActions() {
    if (isRunning)
        return;
    // PREPPING counts as busy, so input is withheld from here on, before the first action has
    // begun.
    SetState(State::PREPPING);
    routines.Start(ProcessActions());
}

Routine WindowManager::ProcessActions() {
    isRunning = true;
    while (!actionQueue.empty()) {
        auto action = actionQueue.front();
        // Taken off before any wait, so actions queued meanwhile simply line up behind.
        actionQueue.pop_front();
        if (action->type == WindowAction::Type::OPEN) {
            LoseFocus();
            co_await LoadWindow(action);
            if (currentWindow) {
                currentWindows.push_back(currentWindow);
                // LoadWindow returned to IDLE before the window was on the list, so input is
                // decided again now that it is on top.
                UpdateInput();
                OnWindowOpen.Raise(currentWindow.data());
            }
        } else {
            co_await CloseOne(action);
        }
    }
    isRunning = false;
    // Still PREPPING when no action set another state, for example when the only one was the
    // closing of a window that no longer exists.
    if (state == State::PREPPING)
        SetState(currentWindows.empty() ? State::EMPTY : State::IDLE);
}

Routine WindowManager::LoadWindow(std::shared_ptr<WindowAction> action) {
    // The window's OnCreated reports to whichever manager is registered, so it has to be this one.
    registered = this;
    SetState(State::LOADING);
    currentWindow = nullptr;
    const int below = static_cast<int>(GetCurrentWindows().size());
    QQmlComponent component(engine,
                            QUrl(QStringLiteral("qrc:/UI/Windows/") + action->templateName + QStringLiteral(".qml")));
    // Creation is split in two so that the parent, size and z are set before componentComplete
    // runs in the window.
    QObject* made = component.isReady() ? component.beginCreate(engine->rootContext()) : nullptr;
    auto* window = qobject_cast<Window*>(made);
    if (window) {
        window->setParentItem(windowHolder);
        window->setParent(windowHolder);
        // With no window below z is 1, with one 3, with two 5, which leaves a free level between
        // neighbours.
        window->setSize(windowHolder->size());
        // Later windows lie above earlier ones.
        window->setZ(1 + 2 * below);
        // Runs componentComplete, through which the window calls SetWindow and becomes
        // currentWindow.
        component.completeCreate();
    }
    // A root object that is not a Window must have its creation completed too before it is
    // deleted.
    if (made && !window)
        component.completeCreate();
    if (!window || component.isError()) {
        qCWarning(logWindows).noquote() << "Could not open" << action->templateName << component.errorString();
        delete made;
        currentWindow = nullptr;
        SetState(currentWindows.empty() ? State::EMPTY : State::IDLE);
        currentWindow = GetCurrentWindow();
        co_return;
    }
    while (!currentWindow)
        co_await NextFrame();
    // The window may be destroyed during the waits below; the QPointer then turns null.
    const QPointer<Window> opened = currentWindow;
    SetState(State::OPENING);
    co_await NextFrame();
    if (!opened)
        co_return;
    opened->OnFirstFrame();
    // A failing opening is logged by the routine itself; the stack goes on.
    co_await opened->Open(action->parameters, action->direction);
    SetState(State::IDLE);
}

Routine WindowManager::CloseOne(std::shared_ptr<WindowAction> action) {
    const QPointer<Window> window = action->window;
    // Off the list before the animation, so GetCurrentWindow already gives the window beneath,
    // though CLOSING keeps input from it.
    std::erase(currentWindows, window);
    std::erase_if(currentWindows, [](const QPointer<Window>& w) { return !w; });
    if (!window)
        co_return;
    // From here until the animation ends, further requests to close this window are ignored by
    // CloseWindow.
    closingWindow = window;
    SetState(State::CLOSING);
    co_await window->Close(action->direction);
    closingWindow = nullptr;
    previousWindow = window;
    currentWindow = nullptr;
    if (!currentWindows.empty()) {
        currentWindow = currentWindows.back();
        currentWindow->GainFocus();
        // The state has to leave CLOSING before FinaliseDestroy: a closeFunc may open a screen,
        // and OpenWindowByName drops that request while the stack is busy.
        SetState(State::IDLE);
    } else {
        SetState(State::EMPTY);
    }
    if (previousWindow) {
        // An exception from a closeFunc is logged here, so it does not end the routine and strand
        // the rest of the queue.
        try {
            previousWindow->PreFinaliseDestroy();
            previousWindow->FinaliseDestroy();
        } catch (const std::exception& error) {
            qCCritical(logWindows).noquote()
                << QString::fromUtf8(error.what()) +
                       QStringLiteral("\nEncountered issue calling PreFinaliseDestroy()/FinaliseDestroy() when "
                                      "attempting to close window ") +
                       NameOf(previousWindow) + QStringLiteral(" from window ") + NameOf(currentWindow);
        }
    }
    // Tested after the closeFunc, which may have queued a new window. When one screen replaces
    // another, the waiting opening keeps this from being raised in between.
    if (actionQueue.empty() && currentWindows.empty())
        OnAllWindowsClosed.Raise();
}

void WindowManager::SetState(State value) {
    state = value;
    UpdateInput();
}

void WindowManager::UpdateInput() {
    // While busy top is null, so the loop withholds input from every window on the list.
    const Window* top = Busy() ? nullptr : GetCurrentWindow();
    for (auto* window : GetCurrentWindows()) {
        window->SetInputAllowed(window == top);
        if (window == top && !window->hasActiveFocus())
            window->forceActiveFocus();
    }
}

void WindowManager::FitWindows() {
    for (auto* window : GetCurrentWindows())
        window->setSize(windowHolder->size());
    // A window still loading or opening is not on the list yet and has to be resized on its own.
    if (currentWindow)
        currentWindow->setSize(windowHolder->size());
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The state can be IDLE between two actions, so the queue is checked as well. Escape is
        // swallowed even when no window gets it.
        if (!Busy() && !HasPendingActions())
            if (auto* top = GetCurrentWindow())
                top->NavigateBack();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
