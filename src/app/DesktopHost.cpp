/*
 * Answers the shell's platform requests with what Qt offers on a desktop. Scenario archives and
 * language files are looked up by name in the scenarios folder, then either handed to an outside
 * program or offered through a save dialog. The pickers and the save dialog return at once and
 * finish in a signal handler when the user accepts a file, so results reach the caller through
 * HostMessages or not at all. A subscription made in the constructor keeps Qt's own dialog texts
 * in the editor's language.
 */
#include "DesktopHost.h"

#include "BuildConstants.h"
#include "document/CustomScenario.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/SimpleBoxes.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <optional>

DesktopHost::DesktopHost() {
    // The handler uses this, so the subscription is held in a member of the host. Only the
    // language code matters to it; the first string is ignored.
    languageChanged =
        CLocalisationManager::LanguageChanged().Add([this](const QString&, const QString& code) { TranslateQt(code); });
}

// For example, "zh-Hant" becomes the locale zh_TW, for which Qt looks up its qtbase_zh_TW
// catalogue.
void DesktopHost::TranslateQt(const QString& languageCode) {
    // The old texts are taken out first and put back only if a catalogue loads. A language without
    // one therefore shows Qt's built-in English rather than the previous language.
    QCoreApplication::removeTranslator(&qtTexts);
    // Qt names its Chinese texts by country rather than by script.
    const QLocale locale(languageCode == u"zh-Hans"   ? QStringLiteral("zh_CN")
                         : languageCode == u"zh-Hant" ? QStringLiteral("zh_TW")
                                                      : languageCode);
    if (qtTexts.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}

QString DesktopHost::FilesDir() {
    return files::DataDir();
}

namespace {
// Archives and the language file last exported are written beside the scenario folders.
std::optional<QString> InScenarios(const QString& fileName) {
    // The storage path already ends in a slash, and cleanPath folds any doubled one. The result is
    // empty when files::Child refuses the name.
    const auto path = files::Child(CustomScenario::GetScenarioLocalStoragePath(), fileName);
    return path ? std::optional(QDir::cleanPath(*path)) : std::nullopt;
}
} // namespace

// True means that the dialog was opened, not that a copy was saved. The name "Flu" leads to the
// archive "Flu.morbexinc"; whether that archive can be read shows only once a target is chosen.
bool DesktopHost::ShareScenario(const QString&, const QString& fileName) {
    const QString name = fileName + CustomScenario::SCENARIO_EXTENSION;
    const auto archive = InScenarios(name);
    if (!archive)
        return false;
    SaveCopy(QStringLiteral("Save the scenario as a file"), *archive, name);
    return true;
}

// The game runs detached and outlives the editor, with the archive's path as its only argument.
// The result is false without QUILLMERE_GAME, for a refused name, or when the process does not
// start.
bool DesktopHost::LaunchScenario(const QString&, const QString& scenarioName) {
    const QString game = qEnvironmentVariable("QUILLMERE_GAME");
    const auto archive = InScenarios(scenarioName + CustomScenario::SCENARIO_EXTENSION);
    if (game.isEmpty() || !archive)
        return false;
    return QProcess::startDetached(game, {*archive});
}

void DesktopHost::DownloadMorbexInc() {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(build::gameStorePage)));
}

// The language file has just been written under its code; the first argument is only the name that a phone's share
// sheet gives the file.
bool DesktopHost::ShareTranslationFile(const QString&, const QString& languageCode) {
    // The code "de" stands for "de.txt" in the scenarios folder.
    const QString fileName = languageCode + QStringLiteral(".txt");
    const auto source = InScenarios(fileName);
    if (!source)
        return false;
    SaveCopy(QStringLiteral("Save the translation file"), *source, fileName);
    return true;
}

void DesktopHost::SelectImage(const QString& title, const QString& receiver, const QString& method) {
    // The pictures folder when there is one; a folder that is not there would stand in the name field instead.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The dialog has no parent and open() does not block, so WA_DeleteOnClose is what frees it.
    auto* dialog = new QFileDialog(
        nullptr, CLocalisationManager::GetText(title), QFileInfo(pictures).isDir() ? pictures : QDir::homePath(),
        CLocalisationManager::GetText(QStringLiteral("Images")) + QStringLiteral(" (*.png *.jpg *.jpeg)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Cancelling emits no fileSelected, so the receiver then hears nothing. Passing this as
    // context drops the connection if the host goes first.
    connect(dialog, &QFileDialog::fileSelected, this, [receiver, method](const QString& path) {
        // The receiver deletes what it is given, so it gets a copy under the picture's own name.
        static QTemporaryDir temporary;
        // The temporary folder is static, so the copy outlasts this handler and stays until the
        // program ends unless the receiver deletes it.
        const QString copy = QDir(temporary.path()).filePath(QFileInfo(path).fileName());
        // QFile::copy does not overwrite, so picking a picture of the same name twice would fail
        // without this removal.
        QFile::remove(copy);
        if (!QFile::copy(path, copy))
            return;
        // The receiver gets width, height and path joined by "||", for example "640||480||" and
        // then the path. An image whose size cannot be read gives -1 for both numbers.
        const QSize size = QImageReader(copy).size();
        HostMessages::Deliver(receiver, method,
                              QString::number(size.width()) + QStringLiteral("||") + QString::number(size.height()) +
                                  QStringLiteral("||") + copy);
    });
    dialog->open();
}

// Unlike SelectImage, this delivers the path of the chosen file itself, not of a copy.
void DesktopHost::SelectTranslationFile(const QString& title, const QString& receiver, const QString& method) {
    auto* dialog = new QFileDialog(nullptr, CLocalisationManager::GetText(title), QDir::homePath(),
                                   CLocalisationManager::GetText(QStringLiteral("Translation files")) +
                                       QStringLiteral(" (*.txt)"));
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

// The source is read when the user accepts a target, not when the dialog opens, so it must still
// be there by then.
void DesktopHost::SaveCopy(const QString& title, const QString& source, const QString& suggested) {
    auto* dialog = new QFileDialog(nullptr, CLocalisationManager::GetText(title), QDir::home().filePath(suggested));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    connect(dialog, &QFileDialog::fileSelected, this, [source](const QString& target) {
        // Written whole or not at all, so that a file the author chose to replace survives a failed copy.
        QString error;
        // Stays 0 when the read fails; only a failed write adds its cause to the alert.
        int errorNumber = 0;
        const auto bytes = files::Read(source, &error);
        if (bytes && files::WriteDurably(target, *bytes, &error, &errorNumber))
            return;
        qCWarning(logFiles).noquote() << "Could not copy" << source << "to" << target << ":" << error;
        ShowAlert(
            bytes ? CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Share_Copy_Failed"), errorNumber)
                  : CLocalisationManager::GetText(QStringLiteral("UI_Share_Copy_Failed")));
    });
    dialog->open();
}
