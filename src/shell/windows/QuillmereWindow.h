#pragma once
#include "shell/windows/Window.h"

/// The animated base of the app's windows: invisible until it animates in, entering from the right, the left or
/// fading as the stack's direction says, taking no input while it leaves. With `animated` set (the default) it
/// plays the named enter and exit animations; otherwise it fades its opacity with an eased tween.
class QuillmereWindow : public Window {
    Q_OBJECT
    Q_PROPERTY(bool animated MEMBER animated)
    Q_PROPERTY(QString lastTrigger READ LastTrigger NOTIFY triggered)

public:
    explicit QuillmereWindow(QQuickItem* parent = nullptr);

    QString LastTrigger() const { return lastTrigger; }
    static constexpr double ANIMATE_IN_LEN = 0.2;

Q_SIGNALS:
    void triggered(const QString& name);

protected:
    void OnCreated() override;
    void Disable() override;
    Routine ProcessClose(int dir) override;
    Routine Show(int dir) override;
    void PreFinaliseDestroy() override;

    virtual void OnAnimateInComplete() {}
    virtual Routine ScrollToPositionCo(float) { co_return; }
    virtual void QuickFadeOutComplete() { QuickFadeIn(); }

    void ScrollToIndex(int itemCount, int index);
    /// Whether a field of the window that the author can type into holds text: a box that only uses what was
    /// typed when a button says so keeps it on the back key then.
    bool HoldsTypedText() const;
    void QuickFadeOut();
    void QuickFadeIn();

    float animationLength = 0.1f;

private:
    Routine AnimateIn(int dir);
    double AnimateOut(int dir);
    void SetTrigger(const QString& name);
    /// Moves opacity and the horizontal offset from where they are to the given end over `seconds`.
    Routine Tween(double toOpacity, double fromOffset, double toOffset, double seconds, std::function<void()> done);
    void StartTween(double toOpacity, double fromOffset, double toOffset, double seconds, std::function<void()> done);

    bool animated = true;
    QString lastTrigger;
    Routine tween;
    Routine finishing;
    bool inTweenCallback = false;
};
