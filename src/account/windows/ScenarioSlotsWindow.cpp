/*
 * Draws the server entries of one flow as pages of slots and turns clicks into window openings.
 * Flow(), supplied by the two subclasses, gives the entries, the texts and the names of the
 * windows to open. Populate rebuilds the rows of the current page and emits redrawn, so that QML
 * reads the properties again. It runs on creation, on Enable, after a page turn and, while the
 * window is enabled, when the User's lists change.
 */
#include "account/windows/ScenarioSlotsWindow.h"
#include "account/windows/AccountTexts.h"

#include "account/windows/TransferParams.h"
#include "shell/settings/SettingsWindow.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

#include <QVariantMap>

QML_TYPE(PublishScenarioWindow)
QML_TYPE(BackupScenarioWindow)

int ScenarioSlotsWindow::SlotCount() const {
    // The entries can outnumber the limit: a limit of 5 with 9 entries gives 9 slots. The cast
    // gives std::max two values of one type.
    return std::max(User::me().scenarioServerLimit, int(Flow().Entries().size()));
}

int ScenarioSlotsWindow::MaxPages() const {
    // Rounds up: 14 slots make (14 + 6) / 7 = 2 pages and 15 make 3. No slots still make one page,
    // which keeps the upper bound of the clamp in Populate from falling below zero.
    return std::max(1, (SlotCount() + scenariosPerPage - 1) / scenariosPerPage);
}

QString ScenarioSlotsWindow::Title() const {
    return AccountText(QString::fromLatin1(Flow().newTitleTag));
}

QString ScenarioSlotsWindow::PageText() const {
    return AccountText(QStringLiteral("UI_Page")) + u' ' + QString::number(pageIndex + 1) + u'/' +
           QString::number(MaxPages());
}

void ScenarioSlotsWindow::OnCreated() {
    QuillmereWindow::OnCreated();
    Populate();
}

void ScenarioSlotsWindow::Enable() {
    QuillmereWindow::Enable();
    // Held only until Disable, so a disabled window is not redrawn. The Populate below catches up
    // on whatever changed in the meantime.
    updates = User::onScenariosUpdated.Add([this](const User::ScenarioList&, User::UpdateType) { Populate(); });
    Populate();
}

void ScenarioSlotsWindow::Disable() {
    QuillmereWindow::Disable();
    updates.Reset();
}

void ScenarioSlotsWindow::Populate() {
    // A page that the list no longer reaches gives way to the last one that it does.
    pageIndex = std::clamp(pageIndex, 0, MaxPages() - 1);
    const auto& entries = Flow().Entries();
    const int first = pageIndex * scenariosPerPage;
    // The last page may be short: with 15 slots, page index 2 runs from 14 to 15 and shows one
    // row.
    const int end = std::min(first + scenariosPerPage, SlotCount());
    slots.clear();
    for (int p = first; p < end; ++p) {
        QVariantMap slot;
        if (p < int(entries.size())) {
            CustomScenario& scenario = *entries[std::size_t(p)];
            slot[QStringLiteral("filled")] = true;
            slot[QStringLiteral("title")] = scenario.metaData.title;
            slot[QStringLiteral("description")] = DescriptionOf(scenario);
            slot[QStringLiteral("icon")] = IconSource(scenario);
        } else {
            slot[QStringLiteral("filled")] = false;
            slot[QStringLiteral("title")] = AccountText(QStringLiteral("Empty Slot"));
            slot[QStringLiteral("description")] = AccountText(QStringLiteral("UI_Press_To_Add"));
            slot[QStringLiteral("icon")] = QString();
        }
        slots.append(slot);
    }
    Q_EMIT redrawn();
}

void ScenarioSlotsWindow::ClickSlot(int row) {
    const auto& entries = Flow().Entries();
    const int p = pageIndex * scenariosPerPage + row;
    // Checked against the rows drawn, which may be fewer than seven, before p is used as an index.
    if (row < 0 || row >= slots.size())
        return;
    auto* stack = WindowManager::instance();
    // Entries fill the first slots, so any position past them is an empty slot.
    if (p < int(entries.size())) {
        auto params = std::make_shared<PublishedScenarioInfoWindowParams>();
        params->scenario = entries[std::size_t(p)];
        stack->OpenWindowOverlayByName(QString::fromLatin1(Flow().infoWindow), params);
        return;
    }
    // The params carry no removeScenario, which makes the choice a new upload and not an update.
    stack->OpenWindowByName(QString::fromLatin1(Flow().selectWindow),
                            std::make_shared<SelectPublishScenarioWindowParams>(), 1);
}

void ScenarioSlotsWindow::ClickNext() {
    if (!HasNext())
        return;
    ++pageIndex;
    Populate();
}

void ScenarioSlotsWindow::ClickPrevious() {
    if (!HasPrevious())
        return;
    --pageIndex;
    Populate();
}

void ScenarioSlotsWindow::ClickRetry() {
    User::me().RefreshServerLists();
}

void ScenarioSlotsWindow::ClickBack() {
    WindowManager::instance()->OpenWindowByName(QString::fromLatin1(Flow().menuWindow), {}, -1);
}

void ScenarioSlotsWindow::ClickSettings() {
    WindowManager::instance()->OpenWindowOverlay<SettingsWindow>();
}

void ScenarioSlotsWindow::ClickTooltip() {
    ShowTooltip(AccountText(QString::fromLatin1(Flow().listHelpTag)));
}

void PublishScenarioWindow::OnAnimateInComplete() {
    ScenarioSlotsWindow::OnAnimateInComplete();
    if (!User::HasSeenRatingPrompt() && !User::me().publishedScenarios.empty())
        User::ShowRatingPrompt();
}
