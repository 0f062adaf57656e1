#pragma once
#include "shell/windows/WindowParams.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

/// How the gallery shows one window: the record it opens with, filled with believable content, and the screen it
/// stands on when it is a box. Windows without an entry open as screens with no record.
struct GallerySample {
    std::function<std::shared_ptr<WindowParams>()> params;
    QString over = {};                  // a screen to open first; empty for a screen itself
    std::function<void()> prepare = {}; // run before the window opens
};

std::map<QString, GallerySample>& GallerySamples();

/// Makes a believable scenario the one being edited, with every lab on, for the editor's windows.
void GalleryScenario();
