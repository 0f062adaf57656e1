#pragma once
#include "shell/windows/WindowManager.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

/// The app's scene: a top-level window whose 1280 x 720 design canvas is scaled to fit any shape (wide screens keep
/// 720 units of height, narrow ones 1280 of width), the engine that makes windows from their templates, and the
/// window stack placed on the canvas.
class Scene {
public:
    explicit Scene(QSize size = {1280, 720});
    ~Scene();

    QQuickWindow& Window() { return window; }
    QQmlEngine& Engine() { return engine; }
    WindowManager& Manager() { return *manager; }
    QQuickItem* Canvas() { return canvas; }
    void Resize(QSize size);

private:
    void Fit();

    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* canvas = nullptr;
    std::unique_ptr<WindowManager> manager;
};
