/*
 * Offers scenarios of the library for upload and opens the progress window with the chosen one.
 * FillFromParams builds the offer and its rows, ClickRow records an index into them, and
 * ClickConfirm passes the scenario at that index on. Whether params.removeScenario is set decides
 * between update and new upload, both in what is offered and in the texts.
 */
#include "account/windows/SelectScenarioWindow.h"
#include "account/windows/AccountTexts.h"

#include "shell/settings/SettingsWindow.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

#include <QVariantMap>

QML_TYPE(SelectPublishScenarioWindow)
QML_TYPE(SelectBackupScenarioWindow)

void SelectScenarioWindow::FillFromParams() {
    // With an entry to replace, only scenarios sharing its family id are offered.
    const auto& replaced = Params().removeScenario;
    offered = replaced ? User::me().GetUnpublishedScenariosByUniqueScenarioId(replaced->metaData.scenarioFamilyId)
                       : User::me().GetUnpublishedScenarios();
    rows.clear();
    for (const auto& scenario : offered) {
        QVariantMap row;
        // Named as every list of the author's scenarios names them: by title, with the file name beneath.
        const QString title = scenario->metaData.title.trimmed();
        row[QStringLiteral("name")] = title.isEmpty() ? scenario->metaData.filename : title;
        row[QStringLiteral("file")] = scenario->metaData.filename;
        row[QStringLiteral("icon")] = IconSource(*scenario);
        rows.append(row);
    }
    // An index into the former offer means nothing in the new one. The reset also emits changed,
    // which makes QML read the new rows.
    ResetSelectedScenario();
}

QString SelectScenarioWindow::WindowTitle() const {
    return AccountText(QString::fromLatin1(Params().removeScenario ? "UI_Update" : Flow().newTitleTag));
}

QString SelectScenarioWindow::ConfirmText() const {
    return AccountText(QString::fromLatin1(Params().removeScenario ? "UI_Update" : Flow().confirmTag));
}

QString SelectScenarioWindow::SelectedTitle() const {
    return selected < 0 ? QString() : offered[std::size_t(selected)]->metaData.title;
}

QString SelectScenarioWindow::SelectedDescription() const {
    return selected < 0 ? QString() : DescriptionOf(*offered[std::size_t(selected)]);
}

QString SelectScenarioWindow::SelectedIcon() const {
    // Rows and offered are filled in step, so one index serves both, and the picture is not scaled
    // again.
    return selected < 0 ? QString() : rows[selected].toMap().value(QStringLiteral("icon")).toString();
}

void SelectScenarioWindow::ClickRow(int index) {
    if (index < 0 || index >= int(offered.size()))
        return;
    selected = index;
    Q_EMIT changed();
}

void SelectScenarioWindow::ResetSelectedScenario() {
    selected = -1;
    Q_EMIT changed();
}

void SelectScenarioWindow::ClickConfirm() {
    // The flag is set before the progress window is opened, so a second click does not start a
    // second upload.
    if (selected < 0 || confirming)
        return;
    confirming = true;
    Q_EMIT changed();
    const auto& scenario = offered[std::size_t(selected)];
    // Written into the shared scenario itself, not into a copy, so the upload sees it through the
    // same pointer.
    scenario->metaData.visibility = Flow().visibility;
    auto params = std::make_shared<PublishingWindowParams>();
    params->publishScenario = scenario;
    params->removeScenario = Params().removeScenario;
    WindowManager::instance()->OpenWindowByName(QString::fromLatin1(Flow().progressWindow), params, 0);
}

void SelectScenarioWindow::ClickBack() {
    WindowManager::instance()->OpenWindowByName(QString::fromLatin1(Flow().listWindow), {}, -1);
}

void SelectScenarioWindow::ClickSettings() {
    WindowManager::instance()->OpenWindowOverlay<SettingsWindow>();
}

void SelectScenarioWindow::ClickTooltip() {
    ShowTooltip(AccountText(QString::fromLatin1(Flow().selectHelpTag)));
}
