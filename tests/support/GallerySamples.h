#pragma once
#include "event_editor/syntax/EventNode.h"
#include "shell/windows/WindowParams.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

/// How the gallery shows one window: the record it opens with, filled with believable content, and the screen it
/// stands on when it is a box. Windows without an entry open as screens with no record.
class Stage;
class Window;

struct GallerySample {
    std::function<std::shared_ptr<WindowParams>()> params;
    QString over = {};                  // a screen to open first; empty for a screen itself
    std::function<void()> prepare = {}; // run before the window opens
};

std::map<QString, GallerySample>& GallerySamples();

/// Makes a believable scenario the one being edited, with every lab on, for the editor's windows.
void GalleryScenario();

/// The variable of the built-in list with that id, as a condition or an assignment names it; null when none has it.
EventNode CatalogueVariable(const char* id);

/// Every window class that has a template, in name order; templates of pooled pieces are left out.
QStringList GalleryWindows();

/// Opens the window on a booted app as the gallery shows it: over its screen, with its sample record. Gives the
/// window once it stands fully open, or nullptr when it did not open.
Window* OpenGallerySample(Stage& stage, const QString& name);
