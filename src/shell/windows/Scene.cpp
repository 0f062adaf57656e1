#include "shell/windows/Scene.h"

#include "platform/ui/Controls.h"
#include "platform/ui/IconProvider.h"
#include "platform/ui/Palette.h"
#include "platform/ui/PictureProvider.h"

#include <QCoreApplication>

Scene::Scene(QSize size) {
    // The templates are compiled afresh at each start rather than cached on disk: a disk that fills while Qt writes
    // its cache leaves a cut-off file behind, and every later start then fails to load its windows. Compiling them
    // costs a few milliseconds a window. Read by Qt when it loads the first template, which comes later.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    ui::RegisterControls();
    engine.addImageProvider(QStringLiteral("icons"), new IconProvider);
    engine.addImageProvider(QStringLiteral("pictures"), new PictureProvider);
    window.setTitle(QStringLiteral("Quillmere"));
    window.setColor(Palette::background());
    // Three quarters of the design canvas: the smallest text of the kit, 15 units, stays 11 pixels high.
    window.setMinimumSize({960, 540});
    window.resize(size);
    canvas = new QQuickItem(window.contentItem());
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    canvas->setClip(true);
    manager = std::make_unique<WindowManager>(&engine, canvas);
    QObject::connect(&window, &QWindow::widthChanged, [this] { Fit(); });
    QObject::connect(&window, &QWindow::heightChanged, [this] { Fit(); });
    Fit();
}

Scene::~Scene() {
    manager.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Scene::Fit() {
    const double w = window.width(), h = window.height();
    if (w <= 0 || h <= 0)
        return;
    const double scale = w / h >= 1280.0 / 720 ? h / 720 : w / 1280;
    canvas->setScale(scale);
    canvas->setSize({w / scale, h / scale});
}

void Scene::Resize(QSize size) {
    window.resize(size);
    Fit();
}
