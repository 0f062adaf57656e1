/*
 * Builds the terms from translated texts and shows them either for reading or for agreement.
 * FillFromParams runs again on Refresh, so a language change rebuilds the list and QML reads it
 * anew. When agreement is required, agreeing, rejecting and closing all lead to the main menu, and
 * agreeing alone records anything.
 */
#include "shell/settings/TermsWindow.h"

#include "BuildConstants.h"
#include "account/User.h"
#include "shell/boxes/ExternalPages.h"
#include "shell/menus/MainMenuWindow.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(TermsWindow)

QVariantList TermsWindow::Parts() {
    // The order of the tags is the order on screen: 4 here, 8 numbered points and 6 below make 18
    // parts.
    QStringList tags = {QStringLiteral("UI_Terms_And_Conditions_Text"),
                        QStringLiteral("UI_Terms_And_Conditions_Translation"),
                        QStringLiteral("UI_Terms_And_Conditions_Key_Rules_Title"),
                        QStringLiteral("UI_Terms_And_Conditions_Key_Rules_Text")};
    for (int point = 1; point <= 8; ++point)
        tags << QStringLiteral("UI_Terms_And_Conditions_Key_Rules_Point_%1").arg(point);
    tags << QStringLiteral("UI_Terms_And_Conditions_Moderation_Title")
         << QStringLiteral("UI_Terms_And_Conditions_Moderation_Text")
         << QStringLiteral("UI_Terms_And_Conditions_User_Content_Title")
         << QStringLiteral("UI_Terms_And_Conditions_User_Content_Text")
         << QStringLiteral("UI_Terms_And_Conditions_Ownership_Title")
         << QStringLiteral("UI_Terms_And_Conditions_Ownership_Text");
    QVariantList parts;
    // The heading flag comes from the tag and not from the translated text, so it is the same in
    // every language. Four tags end in _Title; the numbered points do not, and count as plain
    // text.
    for (const QString& tag : tags)
        parts << QVariantMap{{QStringLiteral("text"), CLocalisationManager::GetText(tag)},
                             {QStringLiteral("heading"), tag.endsWith(QStringLiteral("_Title"))}};
    return parts;
}

void TermsWindow::FillFromParams() {
    privacyPolicy->SetText(CLocalisationManager::GetText(QStringLiteral("UI_Privacy_Title")));
    // The list must be stored before the signal, because QML answers `filled` by reading it
    // through Shown.
    parts = Parts();
    Q_EMIT filled();
    // The two are opposites: the author sees either the agree and reject group or the close
    // button.
    confirmGrp->setVisible(Params().doesRequireConfirm);
    closeBtn->setVisible(!Params().doesRequireConfirm);
}

void TermsWindow::ClickAgree() {
    User::AgreeToTerms();
    // The follow-up is set before CloseSelf so that it is in place when the box closes.
    SetCloseFunc([] { WindowManager::instance()->OpenWindow<MainMenuWindow>(0); });
    CloseSelf();
}

void TermsWindow::ClickReject() {
    SetCloseFunc([] { WindowManager::instance()->OpenWindow<MainMenuWindow>(0); });
    CloseSelf();
}

void TermsWindow::ClickClose() {
    // The back key comes here too, so leaving without an answer goes to the main menu and the
    // terms stay as they were.
    if (Params().doesRequireConfirm)
        WindowManager::instance()->OpenWindow<MainMenuWindow>(0);
    else
        CloseSelf();
}

void TermsWindow::ClickPrivacyTitle() {
    OpenExternalPage(QString::fromUtf8(build::privacyPage));
}
