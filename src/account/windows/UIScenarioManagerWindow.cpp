/*
 * Lists the User's scenarios in rows with actions for each, and switches between that list and the
 * account panels. DrawScenarios fills shown and rows in step, and At turns a row number into a
 * scenario or null, which the click handlers use as their check. Actions from the extra panel work
 * on moreActionsRow, which hiding the panel resets, so they read what they need first. The panels
 * find this window through the static instance.
 */
#include "account/windows/UIScenarioManagerWindow.h"

#include "account/windows/ShareFlow.h"
#include "document/storage/HandOffs.h"
#include "platform/Log.h"
#include "shell/Quillmere.h"
#include "shell/menus/MainMenuWindow.h"
#include "shell/windows/WindowManager.h"

#include <QVariantMap>

QML_TYPE(UIScenarioManagerWindow)

QPointer<UIScenarioManagerWindow> UIScenarioManagerWindow::instance;

namespace {
// Runs the routine on the application's own runner when there is one and otherwise on the User's
// root, so it is not bound to this window.
void StartLongRunning(Routine routine) {
    if (Quillmere::instance)
        Quillmere::instance->LongRunning().Start(std::move(routine));
    else
        User::me().StartOnRoot(std::move(routine));
}

// A failed hand-off is only logged; nothing is shown in the window.
void ReportHandOff(handoffs::Outcome outcome, const QString& error) {
    if (outcome != handoffs::Outcome::Done)
        qCInfo(logAccount).noquote() << "A hand-off from the scenario manager failed:" << error;
}
} // namespace

void UIScenarioManagerWindow::OnCreated() {
    instance = this;
    QuillmereWindow::OnCreated();
    DrawScenarios();
}

void UIScenarioManagerWindow::PreFinaliseDestroy() {
    // Another window may have registered itself since, and its entry must not be cleared.
    if (instance == this)
        instance = nullptr;
    QuillmereWindow::PreFinaliseDestroy();
}

void UIScenarioManagerWindow::Enable() {
    QuillmereWindow::Enable();
    updates = User::onScenariosUpdated.Add([this](const User::ScenarioList&, User::UpdateType) { DrawScenarios(); });
}

void UIScenarioManagerWindow::Disable() {
    QuillmereWindow::Disable();
    updates.Reset();
}

void UIScenarioManagerWindow::DrawScenarios() {
    // Row numbers refer to this list, so it is replaced only together with the rows.
    shown = User::me().scenarios;
    rows.clear();
    for (const auto& scenario : shown) {
        QVariantMap row;
        row[QStringLiteral("label")] = QString(u'[' + QString::number(scenario->metaData.uniqId) +
                                               QStringLiteral("] ") + scenario->metaData.filename);
        row[QStringLiteral("filename")] = scenario->metaData.filename;
        row[QStringLiteral("icon")] = IconSource(*scenario);
        rows.append(row);
    }
    // A shorter list may have lost the row whose actions are open, and the panel then closes. A
    // rename in progress is ended by every redraw.
    if (moreActionsRow >= int(shown.size()))
        moreActionsRow = -1;
    renamingRow = -1;
    Q_EMIT changed();
}

User::ScenarioPtr UIScenarioManagerWindow::At(int row) const {
    // Row -1, used for no row, also gives null, so callers need no check of their own.
    return row >= 0 && row < int(shown.size()) ? shown[std::size_t(row)] : nullptr;
}

bool UIScenarioManagerWindow::CanStore() const {
    const auto scenario = At(moreActionsRow);
    const User& user = User::me();
    // A scenario already on the server passes even when the quota is full, as it needs no further
    // place.
    return user.isLoggedIn() && scenario && (user.IsOnServer(*scenario) || user.CanStoreAnotherScenarioOnServer());
}

void UIScenarioManagerWindow::UpdatePanel(int panelType) {
    // The number comes in as a plain int, so it is forced into the range of the cast: 7 becomes 3
    // and -1 becomes 0.
    panel = PanelType(std::clamp(panelType, 0, 3));
    if (panel == PanelType::Scenarios)
        DrawScenarios();
    Q_EMIT changed();
}

void UIScenarioManagerWindow::ClickEditName(int row) {
    if (!At(row))
        return;
    renamingRow = row;
    Q_EMIT changed();
}

void UIScenarioManagerWindow::OnFilenameEditFinished(int row, const QString& text) {
    renamingRow = -1;
    if (auto scenario = At(row)) {
        scenario->SetFilename(text.trimmed(), true);
        // toMap returns a copy, so the changed row has to be put back into the list. The name is
        // read from the scenario after SetFilename, not from the typed text.
        QVariantMap shownRow = rows[row].toMap();
        shownRow[QStringLiteral("label")] = scenario->metaData.filename;
        shownRow[QStringLiteral("filename")] = scenario->metaData.filename;
        rows[row] = shownRow;
    }
    Q_EMIT changed();
}

void UIScenarioManagerWindow::ClickEdit(int row) {
    if (auto scenario = At(row); scenario && Quillmere::instance)
        Quillmere::instance->EditScenario(scenario);
}

void UIScenarioManagerWindow::ClickTest(int row) {
    if (auto scenario = At(row))
        StartLongRunning(handoffs::TestCo(scenario, ReportHandOff));
}

void UIScenarioManagerWindow::ClickMore(int row) {
    if (!At(row))
        return;
    moreActionsRow = row;
    Q_EMIT changed();
}

void UIScenarioManagerWindow::HideMoreActionsPanel() {
    moreActionsRow = -1;
    Q_EMIT changed();
}

void UIScenarioManagerWindow::ClickRename() {
    // Saved first, because hiding the panel sets moreActionsRow to -1 and ClickEditName would then
    // find no scenario.
    const int row = moreActionsRow;
    HideMoreActionsPanel();
    ClickEditName(row);
}

void UIScenarioManagerWindow::ClickCopy() {
    const auto scenario = At(moreActionsRow);
    HideMoreActionsPanel();
    if (scenario)
        User::me().DuplicateScenario(scenario, QString());
}

void UIScenarioManagerWindow::ClickSave() {
    const auto scenario = At(moreActionsRow);
    // CanStore looks at moreActionsRow as well, so it must be asked before the panel is hidden.
    const bool allowed = CanStore();
    HideMoreActionsPanel();
    if (!scenario || !allowed)
        return;
    // Works as a switch: a scenario on the server is taken off it, and any other is uploaded as a
    // new entry.
    if (User::me().IsOnServer(*scenario))
        User::me().RemoveScenarioFromServer(scenario);
    else
        User::me().StoreScenarioOnServer(scenario, nullptr);
}

void UIScenarioManagerWindow::ClickPublish() {
    const auto scenario = At(moreActionsRow);
    const bool allowed = CanStore();
    HideMoreActionsPanel();
    // Unlike ClickSave, this uploads even when the scenario is already on the server.
    if (scenario && allowed)
        User::me().StoreScenarioOnServer(scenario, nullptr);
}

void UIScenarioManagerWindow::ClickShare() {
    const auto scenario = At(moreActionsRow);
    HideMoreActionsPanel();
    // The shared pointer goes along with the routine, so the hand-off does not depend on the row,
    // which may be redrawn meanwhile.
    if (scenario)
        StartLongRunning(handoffs::ShareCo(scenario, ReportHandOff));
}

void UIScenarioManagerWindow::ClickDelete() {
    // Fetched before hiding, since At would give null afterwards and nothing would be deleted.
    const auto scenario = At(moreActionsRow);
    HideMoreActionsPanel();
    if (scenario)
        User::me().DeleteScenario(scenario);
}

void UIScenarioManagerWindow::ClickChangeScrolling() {
    isScrollingMaskOn = !isScrollingMaskOn;
    Q_EMIT changed();
}

void UIScenarioManagerWindow::ClickMainMenu() {
    WindowManager::instance()->OpenWindow<MainMenuWindow>(0);
}
