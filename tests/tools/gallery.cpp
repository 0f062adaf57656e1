// Writes <WindowClass>.png for every window that has a template, or only for the windows named:
//   gallery DIR [LANGUAGE] [WIDTHxHEIGHT] [WINDOW...]
#include "shell/text/CLocalisationManager.h"
#include "support/Driver.h"
#include "support/GallerySamples.h"
#include "support/TestEnvironment.h"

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
    // A data folder of its own, so that galleries run side by side do not empty each other's.
    testenv::ScratchFolders();
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 2) {
        err << "gallery DIR [LANGUAGE] [WIDTHxHEIGHT] [WINDOW...]\n";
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
    QStringList chosen;
    for (int i = 4; i < argc; ++i)
        chosen << QString::fromLocal8Bit(argv[i]);
    for (const QString& name : chosen)
        if (!GalleryWindows().contains(name)) {
            err << name << " is not a window of the gallery\n";
            return 2;
        }
    int failed = 0;
    for (const QString& name : GalleryWindows()) {
        if (!chosen.isEmpty() && !chosen.contains(name))
            continue;
        Driver driver(size);
        driver.root.Start();
        driver.stage.Settle(6000);
        // The language is given by its code or by its name, as "de" or "German".
        QStringList codes;
        bool known = false;
        for (int i = 0; i < CLocalisationManager::GetLanguageNum(); ++i) {
            const QString languageName = CLocalisationManager::GetLanguageName(i);
            const QString code = CLocalisationManager::GetLanguageCode(languageName);
            codes << code;
            if (code == language || languageName == language) {
                CLocalisationManager::SetActiveLanguage(languageName);
                known = true;
            }
        }
        if (!known) {
            err << language << " is not a language of the app; the languages are " << codes.join(u' ') << '\n';
            return 2;
        }
        if (!OpenGallerySample(driver.stage, name)) {
            err << name << ": did not open\n";
            ++failed;
            continue;
        }
        driver.stage.Shot().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
    return failed == 0 ? 0 : 1;
}
