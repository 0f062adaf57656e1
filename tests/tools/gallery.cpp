// Writes <WindowClass>.png for every window that has a template: gallery DIR [LANGUAGE] [WIDTHxHEIGHT]
#include "platform/Resources.h"
#include "shell/text/CLocalisationManager.h"
#include "support/Driver.h"
#include "support/GallerySamples.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTextStream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Without this, a machine without sound cards fills the terminal with the sound system's complaints.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    const QString data = QDir::tempPath() + QStringLiteral("/quillmere-gallery");
    QDir(data).removeRecursively();
    QDir().mkpath(data + QStringLiteral("/runtime"));
    QFile::setPermissions(data + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_DATA_HOME", data.toUtf8());
    qputenv("XDG_RUNTIME_DIR", (data + QStringLiteral("/runtime")).toUtf8());
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 2) {
        err << "gallery DIR [LANGUAGE] [WIDTHxHEIGHT]\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("en");
    QSize size(1280, 720);
    if (argc > 3) {
        const auto match = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(QString::fromLocal8Bit(argv[3]));
        if (!match.hasMatch()) {
            err << "The size is WIDTHxHEIGHT, as 1600x720\n";
            return 2;
        }
        size = {match.captured(1).toInt(), match.captured(2).toInt()};
    }
    QDir().mkpath(folder);
    const QStringList templates = QDir(QStringLiteral(":/UI/Windows")).entryList({QStringLiteral("*.qml")});
    int failed = 0;
    for (const QString& file : templates) {
        const QString name = QFileInfo(file).baseName();
        // Templates of pooled pieces, such as property widgets, are no windows.
        const QMetaType type = QMetaType::fromName((name + QStringLiteral("*")).toUtf8());
        if (!type.metaObject() || !type.metaObject()->inherits(&Window::staticMetaObject))
            continue;
        Driver driver(size);
        driver.root.Start();
        driver.stage.Settle(6000);
        for (int i = 0; i < CLocalisationManager::GetLanguageNum(); ++i)
            if (CLocalisationManager::GetLanguageCode(CLocalisationManager::GetLanguageName(i)) == language)
                CLocalisationManager::SetActiveLanguage(CLocalisationManager::GetLanguageName(i));
        auto& stack = driver.stage.Manager();
        stack.CloseAllWindows();
        driver.stage.Settle();
        const auto sample = GallerySamples().find(name);
        const bool box = resources::Text(QStringLiteral("UI/Windows/") + file)
                             .value_or(QString())
                             .contains(QStringLiteral("MessageBox {"));
        QString under = sample != GallerySamples().end() ? sample->second.over : QString();
        if (under.isEmpty() && box)
            under = QStringLiteral("MainMenuWindow");
        auto params = sample != GallerySamples().end() && sample->second.params ? sample->second.params()
                                                                                : std::shared_ptr<WindowParams>();
        if (!under.isEmpty() && resources::Exists(QStringLiteral("UI/Windows/") + under + QStringLiteral(".qml"))) {
            stack.OpenWindowByName(under, {}, 0);
            driver.stage.Settle();
        }
        if (name.startsWith(QStringLiteral("UIScenarioEditor_")))
            GalleryScenario();
        if (sample != GallerySamples().end() && sample->second.prepare)
            sample->second.prepare();
        if (under.isEmpty())
            stack.OpenWindowByName(name, params, 0);
        else
            stack.OpenWindowOverlayByName(name, params);
        // Shot as soon as the window stands, since some, such as the loading windows, close by themselves.
        for (int frame = 0; frame < 600; ++frame) {
            Window* top = driver.stage.Top();
            if (top && top->ClassName() == name && top->opacity() == 1)
                break;
            driver.stage.Time().Frames(1);
            QCoreApplication::processEvents();
        }
        Window* top = driver.stage.Top();
        if (!top || top->ClassName() != name) {
            err << name << ": did not open\n";
            ++failed;
            continue;
        }
        driver.stage.Shot().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
    return failed == 0 ? 0 : 1;
}
