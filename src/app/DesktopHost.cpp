#include "DesktopHost.h"

#include "BuildConstants.h"
#include "document/CustomScenario.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

QString DesktopHost::FilesDir() {
    return files::DataDir();
}

bool DesktopHost::ShareScenario(const QString& dataPath, const QString& fileName) {
    if (!files::IsPlainFileName(fileName))
        return false;
    const QString archive = fileName + QStringLiteral(".morbexinc");
    SaveCopy(QStringLiteral("Share scenario"), QDir(dataPath).filePath(archive), archive);
    return true;
}

bool DesktopHost::LaunchScenario(const QString&, const QString& scenarioName) {
    const QString game = qEnvironmentVariable("QUILLMERE_GAME");
    if (game.isEmpty() || !files::IsPlainFileName(scenarioName))
        return false;
    const QString archive = QDir(files::DataDir()).filePath(scenarioName + QStringLiteral(".morbexinc"));
    return QProcess::startDetached(game, {archive});
}

void DesktopHost::DownloadMorbexInc() {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(build::gameStorePage)));
}

// The language file has just been written into the scenarios folder under its code; the first argument is only the
// name that a phone's share sheet gives the file.
bool DesktopHost::ShareTranslationFile(const QString&, const QString& languageCode) {
    const QString fileName = languageCode + QStringLiteral(".txt");
    const auto source = files::Child(CustomScenario::GetScenarioLocalStoragePath(), fileName);
    if (!source)
        return false;
    SaveCopy(QStringLiteral("Share translation"), QDir::cleanPath(*source), fileName);
    return true;
}

void DesktopHost::SelectImage(const QString& title, const QString& receiver, const QString& method) {
    auto* dialog = new QFileDialog(nullptr, title, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                   QStringLiteral("Images (*.png *.jpg *.jpeg)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, [receiver, method](const QString& path) {
        // The receiver deletes what it is given, so it gets a copy under the picture's own name.
        static QTemporaryDir temporary;
        const QString copy = QDir(temporary.path()).filePath(QFileInfo(path).fileName());
        QFile::remove(copy);
        if (!QFile::copy(path, copy))
            return;
        const QSize size = QImageReader(copy).size();
        HostMessages::Deliver(receiver, method,
                              QString::number(size.width()) + QStringLiteral("||") + QString::number(size.height()) +
                                  QStringLiteral("||") + copy);
    });
    dialog->open();
}

void DesktopHost::SelectTranslationFile(const QString& title, const QString& receiver, const QString& method) {
    auto* dialog = new QFileDialog(nullptr, title, QDir::homePath(), QStringLiteral("Translations (*.txt)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this,
            [receiver, method](const QString& path) { HostMessages::Deliver(receiver, method, path); });
    dialog->open();
}

bool DesktopHost::LaunchGame2(const QString&, const QString& scenarioFileName) {
    qCInfo(logApp) << "No test app on this platform for" << scenarioFileName;
    return false;
}

void DesktopHost::SharePlainText(const QString&, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void DesktopHost::SaveCopy(const QString& title, const QString& source, const QString& suggested) {
    auto* dialog = new QFileDialog(nullptr, title, QDir::home().filePath(suggested));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    connect(dialog, &QFileDialog::fileSelected, this, [source](const QString& target) {
        QFile::remove(target);
        if (!QFile::copy(source, target))
            qCWarning(logFiles) << "Could not copy" << source << "to" << target;
    });
    dialog->open();
}
