/*
 * Plays a window's entering, leaving and quick fades as coroutines around one tween, which moves
 * opacity and x together. OnCreated makes the window transparent, Show brings it in once the base
 * has shown it, and ProcessClose waits for the time AnimateOut returns before the base closes it.
 * StartTween replaces the tween in progress, and the new one starts from the current opacity. A
 * direction of 1 means forwards, -1 back, and other values fade in place.
 */
#include "shell/windows/QuillmereWindow.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// How far, as a share of the width, a screen slides while it enters or leaves.
constexpr double SLIDE = 0.06;

// A cosine curve, slow at both ends: 0.25 gives about 0.15 and 0.5 gives 0.5. The clamp keeps a
// late frame from overshooting.
double Ease(double t) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0));
}

// Searches depth first and skips everything below an invisible item. Read-only fields do not
// count.
bool HoldsText(const QQuickItem* item) {
    if (!item->isVisible())
        return false;
    if ((item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) &&
        !item->property("readOnly").toBool() && !item->property("text").toString().isEmpty())
        return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), HoldsText);
}
} // namespace

QuillmereWindow::QuillmereWindow(QQuickItem* parent) : Window(parent) {}

bool QuillmereWindow::HoldsTypedText() const {
    return HoldsText(this);
}

void QuillmereWindow::OnCreated() {
    Window::OnCreated();
    setOpacity(0);
}

Routine QuillmereWindow::Show(int dir) {
    co_await Window::Show(dir);
    co_await AnimateIn(dir);
}

Routine QuillmereWindow::AnimateIn(int dir) {
    if (animated) {
        SetTrigger(dir == 1    ? QStringLiteral("DoEnterRight")
                   : dir == -1 ? QStringLiteral("DoEnterLeft")
                               : QStringLiteral("DoFadeIn"));
        // Entering forwards at a width of 1280, the window starts 76.8 units to the right.
        StartTween(1, dir * SLIDE, 0, ANIMATE_IN_LEN, {});
        co_await Seconds(ANIMATE_IN_LEN);
        // The wait and the tween run separately, so the end values are set here to hold before
        // OnAnimateInComplete, whichever finishes first.
        setOpacity(1);
        setX(0);
        OnAnimateInComplete();
        co_return;
    }
    const QPointer<QuillmereWindow> self(this);
    // The time shrinks with the opacity still to gain: from 0.4 it takes 0.06 of the 0.1 seconds.
    // This branch does not wait for the tween; the callback reports its end.
    StartTween(1, 0, 0, animationLength * (1 - opacity()), [self] {
        if (self)
            self->OnAnimateInComplete();
    });
}

void QuillmereWindow::Disable() {
    SetInteractable(false);
    Window::Disable();
}

Routine QuillmereWindow::ProcessClose(int dir) {
    co_await Seconds(AnimateOut(dir));
    co_await Window::ProcessClose(dir);
}

double QuillmereWindow::AnimateOut(int dir) {
    if (animated) {
        SetTrigger(QStringLiteral("DoExit") + (dir == 1    ? QStringLiteral("Right")
                                               : dir == -1 ? QStringLiteral("Left")
                                                           : QString()));
        // A window leaving forwards slides out to the left; one leaving back slides out to the right.
        StartTween(0, 0, -dir * SLIDE, ANIMATE_IN_LEN, {});
        return ANIMATE_IN_LEN;
    }
    const double seconds = animationLength * opacity();
    StartTween(0, 0, 0, seconds, {});
    return seconds;
}

void QuillmereWindow::PreFinaliseDestroy() {
    SetInteractable(true);
    Window::PreFinaliseDestroy();
}

void QuillmereWindow::ScrollToIndex(int itemCount, int index) {
    // The result runs from 1 for the first item down to 0. With 20 items, index 10 gives 10 / 13.3
    // - 0.06, about 0.69, and so a position of about 0.31.
    const double x = std::clamp(static_cast<double>(index) / (itemCount - 6.7) - 0.06, 0.0, 1.0);
    routines.Start(ScrollToPositionCo(static_cast<float>(1 - x)));
}

void QuillmereWindow::QuickFadeOut() {
    if (!animated)
        return;
    SetTrigger(QStringLiteral("DoQuickFadeOut"));
    const QPointer<QuillmereWindow> self(this);
    // By default the callback fades back in, which starts a new tween from within the old one's
    // callback.
    StartTween(0, 0, 0, animationLength, [self] {
        if (self)
            self->QuickFadeOutComplete();
    });
}

void QuillmereWindow::QuickFadeIn() {
    if (!animated)
        return;
    SetTrigger(QStringLiteral("DoQuickFadeIn"));
    StartTween(1, 0, 0, animationLength, {});
}

void QuillmereWindow::SetTrigger(const QString& name) {
    lastTrigger = name;
    Q_EMIT triggered(name);
}

void QuillmereWindow::StartTween(double toOpacity, double fromOffset, double toOffset, double seconds,
                                 std::function<void()> done) {
    // A tween whose end callback starts the next one is still running then, so it is kept rather than destroyed.
    if (inTweenCallback)
        finishing = std::move(tween);
    else
        tween.Cancel();
    Routine started = Tween(toOpacity, fromOffset, toOffset, seconds, std::move(done));
    // A tween that is already done is not stored, so it cannot overwrite one that its callback has
    // put in `tween`.
    if (!started.Done())
        tween = std::move(started);
}

Routine QuillmereWindow::Tween(double toOpacity, double fromOffset, double toOffset, double seconds,
                               std::function<void()> done) {
    const double fromOpacity = opacity();
    const double start = Scheduler::Instance().Now();
    for (;;) {
        // A length of zero counts as finished, which avoids the division and jumps to the end
        // values in one pass.
        const double t = seconds > 0 ? (Scheduler::Instance().Now() - start) / seconds : 1;
        const double eased = Ease(t);
        setOpacity(fromOpacity + (toOpacity - fromOpacity) * eased);
        setX(width() * (fromOffset + (toOffset - fromOffset) * eased));
        if (t >= 1)
            break;
        co_await NextFrame();
    }
    if (done) {
        inTweenCallback = true;
        done();
        inTweenCallback = false;
    }
}
