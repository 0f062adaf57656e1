/*
 * Fills the window with pooled rows, one for each unpublished scenario, and keeps one selection
 * for the derived windows to act on. Opening and library updates both go through RedrawScenarios,
 * which returns the old rows first and then builds new ones. A tap reaches Select through the
 * row's subscription, while ChooseByName sets the selection from a file name. The library
 * subscription lasts from Enable to Disable, and the rows are given back at the latest in
 * FinaliseDestroy.
 */
#include "shell/library/ScenarioListWindow.h"

#include "account/User.h"
#include "document/CustomScenario.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "shell/Quillmere.h"
#include "shell/library/LoadScenario_ScenarioEntry.h"
#include "shell/settings/SettingsWindow.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/WindowManager.h"

Routine ScenarioListWindow::ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) {
    RedrawScenarios();
    return QuillmereWindow::ProcessOpen(std::move(parameters), dir);
}

void ScenarioListWindow::ClearScenarios() {
    // The listeners go first and the row pointers are dropped before the pool takes the rows back,
    // so this list keeps no pointer to a row that may be handed out elsewhere.
    entrySubscriptions.clear();
    for (auto* entry : entries)
        entry->Deactivate();
    entries.clear();
    if (auto* pools = UIScenarioEditor_CacheManager::For(this))
        pools->Widgets()->ResetItems(this);
}

void ScenarioListWindow::RedrawScenarios() {
    ClearScenarios();
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    bool selectionListed = false;
    if (pools)
        for (const auto& scenario : User::me().GetUnpublishedScenarios()) {
            auto* entry = qobject_cast<LoadScenario_ScenarioEntry*>(pools->Widgets()->Get(RowTemplate(), this));
            // A template that does not yield the expected row type ends the filling, as the same
            // template serves the remaining scenarios.
            if (!entry)
                break;
            entry->Init(scenario);
            const QPointer<ScenarioListWindow> self(this);
            entrySubscriptions.push_back(entry->onSelect.Add([self](LoadScenario_ScenarioEntry* picked) {
                if (self)
                    self->Select(picked);
            }));
            entry->setParentItem(scenarioEntryHolder);
            entry->setVisible(true);
            // Compares the shared object, not the name: the selection survives a redraw only if
            // the library still lists the very same scenario.
            if (scenario == selectedScenario) {
                entry->OnSelect();
                selectionListed = true;
            }
            entries.push_back(entry);
        }
    // A scenario that has left the list must not stay selected, or the buttons would act on
    // something no longer shown.
    if (!selectionListed)
        ResetSelectedScenario();
    Q_EMIT listChanged();
}

void ScenarioListWindow::Select(LoadScenario_ScenarioEntry* entry) {
    // The other rows are cleared first, so that one row at most looks selected; OnPicked comes
    // last and finds the new selection already in place.
    for (auto* other : entries)
        if (other != entry)
            other->OnDeselect();
    entry->OnSelect();
    selectedScenario = entry->Scenario();
    selectedIcon = entry->IconSource();
    Q_EMIT selectionChanged();
    OnPicked(entry);
}

void ScenarioListWindow::ChooseByName(const QString& filename) {
    LoadScenario_ScenarioEntry* chosen = nullptr;
    for (auto* entry : entries) {
        // The first match wins; a later row of the same name is deselected like the rest.
        if (!chosen && entry->Filename() == filename)
            chosen = entry;
        else
            entry->OnDeselect();
    }
    if (!chosen) {
        if (selectedScenario)
            ResetSelectedScenario();
        return;
    }
    chosen->OnSelect();
    // The look is refreshed in any case, but choosing the same scenario again sends no signal, so
    // a name typed elsewhere causes no needless updates.
    if (selectedScenario == chosen->Scenario())
        return;
    selectedScenario = chosen->Scenario();
    selectedIcon = chosen->IconSource();
    Q_EMIT selectionChanged();
}

void ScenarioListWindow::ResetSelectedScenario() {
    selectedScenario.reset();
    selectedIcon.clear();
    Q_EMIT selectionChanged();
}

QString ScenarioListWindow::SelectedTitle() const {
    return selectedScenario ? selectedScenario->metaData.title : QString();
}

QString ScenarioListWindow::SelectedDescription() const {
    if (!selectedScenario)
        return {};
    const QString description = selectedScenario->metaData.description;
    // The stock text stands in only for a selected scenario without a description; with no
    // selection the result is empty.
    return description.isEmpty() ? CLocalisationManager::GetText(QStringLiteral("UI_No_Description")) : description;
}

void ScenarioListWindow::ClickSettings() {
    WindowManager::instance()->OpenWindowOverlay<SettingsWindow>();
}

void ScenarioListWindow::Enable() {
    QuillmereWindow::Enable();
    if (!FollowsLibrary())
        return;
    const QPointer<ScenarioListWindow> self(this);
    libraryUpdates = User::onScenariosUpdated.Add([self](const User::ScenarioList& list, User::UpdateType type) {
        if (!self)
            return;
        self->RedrawScenarios();
        // After a duplication the first scenario of the update becomes the selection. Its row is
        // searched for after the redraw, because the earlier rows have been given back by then.
        if (type == User::UpdateType::Duplicate && !list.empty())
            for (auto* entry : self->entries)
                if (entry->Scenario() == list.front()) {
                    self->Select(entry);
                    break;
                }
    });
}

void ScenarioListWindow::Disable() {
    // Ends the updates before the base class disables the window, so that a library change no
    // longer redraws a list that is not in use.
    libraryUpdates.Reset();
    QuillmereWindow::Disable();
}

void ScenarioListWindow::FinaliseDestroy() {
    // The rows belong to the pool, so they are returned while this window can still be named as
    // their user.
    ClearScenarios();
    QuillmereWindow::FinaliseDestroy();
}
