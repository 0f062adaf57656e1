/*
 * Defines the hooks through which labels and buttons reach the rest of the app, registers the
 * control kit with QML, and routes a button's operation to the item around it that has a method of
 * that name. The hooks start empty, so callers test them before use. Ops::run finds its receiver
 * through Target, which climbs the visual parents.
 */
#include "platform/ui/Controls.h"

#include "platform/Log.h"
#include "platform/ui/AutoTranslateLabel.h"
#include "platform/ui/Palette.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QQmlEngine>

std::function<QString(const QString&)> ui::LabelTexts::lookup;
std::function<void(QQuickItem*)> ui::LabelTexts::adjustFont;
std::function<bool()> ui::LabelTexts::withoutBestFit;
Multicast<> ui::LabelTexts::changed;
std::function<void()> ui::ControlSounds::click;

namespace {
// Compares names alone: signals and slots count as well as invokable methods, whatever parameters
// they take.
bool HasMethod(const QObject* object, const QByteArray& name) {
    const QMetaObject* meta = object->metaObject();
    for (int i = meta->methodOffset(); i >= 0 && i < meta->methodCount(); ++i)
        if (meta->method(i).name() == name)
            return true;
    for (int i = 0; i < meta->methodCount(); ++i)
        if (meta->method(i).name() == name)
            return true;
    return false;
}
} // namespace

void ui::RegisterControls() {
    static bool done = false;
    if (done)
        return;
    done = true;
    // Emoji in an author's texts take the colour font before any other font that has them in one colour only.
    QFont::insertSubstitution(QStringLiteral("Inter"), QStringLiteral("Noto Color Emoji"));
    qmlRegisterType<AutoTranslateLabel>("Quillmere", 1, 0, "AutoTranslateLabel");
    // A module of its own: the Theme that extends it is part of "Quillmere", and a template may not import its own
    // module.
    qmlRegisterType<Palette>("Quillmere.Palette", 1, 0, "Palette");
    // The engine that asks for the singleton owns the object made here and deletes it.
    qmlRegisterSingletonType<Ops>("Quillmere", 1, 0, "Ops",
                                  [](QQmlEngine*, QJSEngine*) -> QObject* { return new Ops; });
    const QDir controls(QStringLiteral(":/UI/Controls"));
    for (const QFileInfo& file : controls.entryInfoList({QStringLiteral("*.qml")}, QDir::Files)) {
        // The resource path already starts with a colon, so ":/UI/Controls/Button.qml" becomes
        // "qrc:/UI/Controls/Button.qml", and its base name gives the type Button.
        const QUrl url(QStringLiteral("qrc") + file.absoluteFilePath());
        const QByteArray name = file.baseName().toUtf8();
        if (name == "Theme")
            qmlRegisterSingletonType(url, "Quillmere", 1, 0, name.constData());
        else
            qmlRegisterType(url, "Quillmere", 1, 0, name.constData());
    }
}

// Starts at `from` itself, so a control that has the method takes the operation before its
// parents; null once the top is passed.
QObject* Ops::Target(QQuickItem* from, const QString& operation) {
    const QByteArray name = operation.toUtf8();
    for (QQuickItem* item = from; item; item = item->parentItem())
        if (HasMethod(item, name))
            return item;
    return nullptr;
}

void Ops::run(QQuickItem* from, const QString& operation) {
    if (operation.isEmpty())
        return;
    // Played before the receiver is looked up, so a press is heard even when nothing takes the
    // operation.
    if (ui::ControlSounds::click)
        ui::ControlSounds::click();
    QObject* target = Target(from, operation);
    if (!target) {
        qCWarning(logWindows) << "Nothing around the control takes" << operation;
        return;
    }
    qCInfo(logWindows) << "Run" << operation;
    // Called without arguments; when the target lives in the calling thread, the operation has run
    // before this returns.
    QMetaObject::invokeMethod(target, operation.toUtf8().constData());
}
