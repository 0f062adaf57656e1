#pragma once
#include "shell/windows/Scene.h"
#include "support/TestEnvironment.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

/// A real scene offscreen on a test clock: a window of the given size whose 1280 x 720 design canvas is scaled to
/// fit, a window stack under it, and pointer and key input sent as real events.
class Stage {
public:
    explicit Stage(QSize size = {1280, 720});
    ~Stage();

    WindowManager& Manager() { return scene.Manager(); }
    QQuickWindow& Surface() { return scene.Window(); }
    QQmlEngine& Engine() { return scene.Engine(); }
    Window* Top() { return scene.Manager().GetCurrentWindow(); }
    testenv::ManualTime& Time() { return time; }

    /// Steps frames until the stack is idle and nothing is due within five seconds, or the limit is reached; false
    /// then.
    bool Settle(int maxFrames = 1200);
    /// Every visible item of the top window that a person could act on or read, in tree order.
    std::vector<QQuickItem*> Controls();
    /// The visible control bound to `operation`, or showing `text`, in the top window: a field is found by the text
    /// drawn in it, or by its placeholder while it is empty.
    QQuickItem* Find(const QString& operationOrText);
    /// What a control shows the author: a field's drawn text, not the value it is bound to; a label's text.
    static QString Shown(QQuickItem* control);
    static bool IsField(const QQuickItem* control) { return control->property("multiline").isValid(); }
    /// A press and release at the centre of the item, as a finger or mouse would.
    void Tap(QQuickItem* item);
    /// The same at a point of the window.
    void TapAt(QPointF point);
    /// The same with a finger on a touch screen.
    void Touch(QQuickItem* item);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Drag(QPointF from, QPointF to);
    QImage Shot();
    void Resize(QSize size);

private:
    testenv::ManualTime time;
    Scene scene;
    QQuickWindow& window = scene.Window();
};
