/*
 * Carries a window from creation to deletion. On completion it reports itself to the registered
 * manager, which then drives Open and Close; Open keeps the record, and FinaliseDestroy later
 * takes the closeFunc from it. Input needs two consents, the window's own interactable flag and
 * the manager's inputAllowed, and the item starts disabled until both hold.
 */
#include "shell/windows/Window.h"

#include "platform/Log.h"
#include "shell/windows/WindowManager.h"

Window::Window(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
    setEnabled(false);
}

Window::~Window() = default;

const QMetaObject* Window::WindowClass() const {
    const QMetaObject* meta = metaObject();
    // The type QML makes from a template has "_QML" in its class name; climbing past such types
    // gives the C++ class that FindWindow compares with.
    while (meta->superClass() && QByteArray(meta->className()).contains("_QML"))
        meta = meta->superClass();
    return meta;
}

void Window::componentComplete() {
    QQuickItem::componentComplete();
    OnCreated();
}

void Window::OnCreated() {
    if (auto* manager = WindowManager::Registered()) {
        // CloseSelf does nothing until this is set.
        parentManager = manager;
        manager->SetWindow(this);
    }
}

void Window::OnFirstFrame() {
    hasStarted = true;
}

Routine Window::Open(std::shared_ptr<WindowParams> parameters, int dir) {
    param = parameters;
    co_await ProcessOpen(std::move(parameters), dir);
}

Routine Window::Close(int dir) {
    Disable();
    co_await ProcessClose(dir);
}

void Window::SetCloseFunc(std::function<void()> closeFunc) {
    if (!param)
        param = std::make_shared<WindowParams>();
    param->closeFunc = std::move(closeFunc);
}

Routine Window::ProcessOpen(std::shared_ptr<WindowParams>, int dir) {
    co_await Show(dir);
    OnOpenComplete();
}

Routine Window::Show(int) {
    co_return;
}

void Window::OnOpenComplete() {
    Enable();
}

Routine Window::ProcessClose(int) {
    co_return;
}

void Window::FinaliseDestroy() {
    // A second call ends here, so the closeFunc cannot run twice.
    if (finalised)
        return;
    finalised = true;
    // The record may be the window's last owner of what the callback captured, so keep it alive through the call.
    const auto record = param;
    setVisible(false);
    // Deletion waits for the event loop, so the object still exists while the callback runs.
    deleteLater();
    if (record && record->closeFunc)
        record->closeFunc();
}

void Window::CloseSelf() {
    if (parentManager)
        parentManager->CloseWindow(this);
}

void Window::SetInteractable(bool value) {
    interactable = value;
    UpdateEnabled();
}

void Window::SetInputAllowed(bool allowed) {
    inputAllowed = allowed;
    UpdateEnabled();
}

void Window::UpdateEnabled() {
    setEnabled(interactable && inputAllowed);
}
