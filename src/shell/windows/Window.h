#pragma once
#include "platform/Routine.h"
#include "shell/windows/WindowParams.h"

#include <QQuickItem>

class WindowManager;

/// The base of every screen and box: a scene object made from the template named after its class, opened and closed
/// by the WindowManager one at a time. Behaviour lives here and in subclasses; the template is layout and look.
class Window : public QQuickItem {
    Q_OBJECT

public:
    explicit Window(QQuickItem* parent = nullptr);
    ~Window() override;

    Routine Open(std::shared_ptr<WindowParams> parameters, int dir);
    Routine Close(int dir);
    /// Replaces the closeFunc of the record the window was opened with, making a record when it had none.
    void SetCloseFunc(std::function<void()> closeFunc);
    bool HasStarted() const { return hasStarted; }
    /// The window's own C++ class, beneath the type its template makes of it.
    const QMetaObject* WindowClass() const;
    QString ClassName() const { return QString::fromUtf8(WindowClass()->className()); }

    /// Called on every open window after a change of UI language.
    virtual void Refresh() {}
    /// Called on every open window before another window is loaded.
    virtual void LoseFocus1() {}
    /// Writes into the scenario what the window holds and has not written yet: before a save, a pause or a quit.
    virtual void WritePending() {}
    /// Called on the window that becomes current after the one above it closed.
    virtual void GainFocus() {}
    /// The device's back key, Escape here; only the top window of an idle stack gets it.
    virtual void NavigateBack() {}

    /// Whether the window itself accepts input; the stack may still withhold it while busy or covered.
    bool Interactable() const { return interactable; }

protected:
    void componentComplete() override;
    virtual void OnCreated();
    virtual void OnFirstFrame();
    virtual void Enable() {}
    virtual void Disable() {}
    virtual Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir);
    virtual Routine Show(int dir);
    virtual void OnOpenComplete();
    virtual Routine ProcessClose(int dir);
    virtual void PreFinaliseDestroy() {}
    virtual void FinaliseDestroy();

    Q_INVOKABLE void CloseSelf();
    void SetInteractable(bool value);
    const std::shared_ptr<WindowParams>& Param() const { return param; }

    /// Routines that end with the window.
    Routines routines;
    WindowManager* parentManager = nullptr;

private:
    friend class WindowManager;
    void SetInputAllowed(bool allowed);
    void UpdateEnabled();

    bool hasStarted = false;
    bool interactable = true;
    bool inputAllowed = false;
    bool finalised = false;
    std::shared_ptr<WindowParams> param;
};

/// A window whose record is of type P: `Params()` is that record, or a default one when the window was opened with
/// none or with a record of another type. `FillFromParams` puts the record into the labels before the window
/// animates in.
template <typename P, typename Base>
class TypedWindow : public Base {
public:
    using Base::Base;

protected:
    const P& Params() const { return *typed; }
    P& MutableParams() { return *typed; }
    virtual void FillFromParams() {}
    Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) override {
        typed = std::dynamic_pointer_cast<P>(parameters);
        if (!typed)
            typed = std::make_shared<P>();
        FillFromParams();
        return Base::ProcessOpen(std::move(parameters), dir);
    }

private:
    std::shared_ptr<P> typed = std::make_shared<P>();
};
