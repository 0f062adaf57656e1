#include "app/DesktopHost.h"
#include "shell/text/CLocalisationManager.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
QFileDialog* ShownDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

QStringList ButtonTexts(const QWidget* dialog) {
    QStringList texts;
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        texts << button->text().remove(u'&');
    return texts;
}

// The desktop's file dialogs are the host's, not the system's, so the host gives them the author's language: the
// title and the kind of file in the editor's words, and the dialog's own buttons in Qt's.
TEST(DesktopHost, TheFileDialogsSpeakTheAuthorsLanguage) {
    testenv::ExpectWarning(QStringLiteral("propagateSizeHints")); // the offscreen screen has no window manager
    DesktopHost host;
    CLocalisationManager::Initialise();
    CLocalisationManager::SetActiveLanguage(QStringLiteral("German"));
    host.SelectImage(QStringLiteral("Choose a scenario icon"), QStringLiteral("nobody"),
                     QStringLiteral("OnProcessImage"));
    QFileDialog* dialog = ShownDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Wähle ein Symbol für das Szenario"));
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Bilder (*.png *.jpg *.jpeg)")});
    EXPECT_TRUE(QFileInfo(dialog->directory().path()).isDir());
    EXPECT_EQ(dialog->selectedFiles(), QStringList()) << "no name is filled in";
    EXPECT_TRUE(ButtonTexts(dialog).contains(QStringLiteral("Abbrechen")))
        << ButtonTexts(dialog).join(u", ").toStdString();
    dialog->reject();

    // Back in English, Qt's texts are English again.
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
    host.SelectTranslationFile(QStringLiteral("Choose a translation file"), QStringLiteral("nobody"),
                               QStringLiteral("OnProcessTranslationFile"));
    dialog = ShownDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Choose a translation file"));
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Translation files (*.txt)")});
    EXPECT_TRUE(ButtonTexts(dialog).contains(QStringLiteral("Cancel")))
        << ButtonTexts(dialog).join(u", ").toStdString();
    dialog->reject();
}
} // namespace
