// A bare Qt Quick window, the yardstick for the editor's start: one QML file with a rectangle and a line of text.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/BareWindow.qml")));
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
