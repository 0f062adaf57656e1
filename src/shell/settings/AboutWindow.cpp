/*
 * Shows the version and passes each click on to a window, an external page or the app object. Page
 * addresses and the support mailbox come from the build constants, so this code holds none of
 * them.
 */
#include "shell/settings/AboutWindow.h"

#include "BuildConstants.h"
#include "shell/NativeTools.h"
#include "shell/Quillmere.h"
#include "shell/boxes/ExternalPages.h"
#include "shell/menus/MainMenuWindow.h"
#include "shell/settings/TermsWindow.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(AboutWindow)

namespace {
const QString mailSubject = QStringLiteral("Quillmere Scenario Creator feedback (desktop)");
}

Routine AboutWindow::ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) {
    // Both values go in with one arg call, so a percent sign in the version is not taken for a
    // placeholder. Version 2.1 and build 57 would read "2.1 57".
    versionLbl->SetText(QStringLiteral("%1 %2").arg(QString::fromUtf8(build::version), NativeTools::GetBuild()));
    return QuillmereWindow::ProcessOpen(std::move(parameters), dir);
}

QString AboutWindow::ContactLink() {
    // The subject contains spaces, so it is escaped before joining the link's query; the fixed
    // parts of the link are not.
    return QStringLiteral("mailto:") + QString::fromUtf8(build::supportMail) + QStringLiteral("?subject=") +
           EscapeUrlParameters(mailSubject);
}

void AboutWindow::ClickClose() {
    // Going back home runs the home screen's opening steps again.
    WindowManager::instance()->OpenWindow<MainMenuWindow>(-1);
}

void AboutWindow::ClickContact() {
    OpenExternalPage(ContactLink());
}

void AboutWindow::ClickRateUs() {
    if (Quillmere::instance)
        Quillmere::instance->RateApp();
}

void AboutWindow::ClickTerms() {
    // Default parameters leave doesRequireConfirm false, so the terms open for reading, with a
    // close button and no agree or reject group.
    WindowManager::instance()->OpenWindowOverlay<TermsWindow>(std::make_shared<TermsWindowParams>());
}

void AboutWindow::ClickPrivacy() {
    OpenExternalPage(QString::fromUtf8(build::privacyPage));
}

void AboutWindow::ClickFacebook() {
    OpenExternalPage(QString::fromUtf8(build::socialPage1));
}

void AboutWindow::ClickTwitter() {
    OpenExternalPage(QString::fromUtf8(build::socialPage2));
}
