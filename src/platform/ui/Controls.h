#pragma once
#include "platform/Multicast.h"

#include <QObject>
#include <QQuickItem>
#include <functional>

class QQmlEngine;

namespace ui {
/// Makes the control kit (every template under UI/Controls, and Theme as a singleton) usable from templates as
/// module "Quillmere". Call once before the first template loads.
void RegisterControls();

/// Where labels take the text of a tag, and the notice that the UI language changed. The shell connects them to
/// its catalogue; until then a label shows its tag.
struct LabelTexts {
    static std::function<QString(const QString& tag)> lookup;
    static std::function<void(QQuickItem* label)> adjustFont;
    /// True for the languages whose scripts best fit would shrink glyph by glyph.
    static std::function<bool()> withoutBestFit;
    static Multicast<> changed;
    static QString Lookup(const QString& tag) { return lookup ? lookup(tag) : tag; }
};

/// What a control plays when it is pressed; the shell connects it to its sound effects.
struct ControlSounds {
    static std::function<void()> click;
};
} // namespace ui

/// What the buttons of a template call: `Ops.run(this, "ClickYes")` invokes that operation on the window around
/// the button. Exposed to templates as the singleton `Ops`.
class Ops : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void run(QQuickItem* from, const QString& operation);
    /// The nearest enclosing item that declares `operation` as an invokable method.
    static QObject* Target(QQuickItem* from, const QString& operation);
};
