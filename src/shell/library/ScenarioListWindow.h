#pragma once
#include "platform/Multicast.h"
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

#include <memory>
#include <vector>

class CustomScenario;
class LoadScenario_ScenarioEntry;

/// The one list of local scenarios behind the load, export, import and Save As windows: pooled rows of the
/// library without its reserved scenarios, one selection, and the selected scenario's icon, title and description.
class ScenarioListWindow : public QuillmereWindow {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, scenarioEntryHolder)
    Q_PROPERTY(bool empty READ Empty NOTIFY listChanged)
    Q_PROPERTY(bool hasSelection READ HasSelection NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedTitle READ SelectedTitle NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedDescription READ SelectedDescription NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedIcon READ SelectedIcon NOTIFY selectionChanged)

public:
    bool Empty() const { return entries.empty(); }
    bool HasSelection() const { return selectedScenario != nullptr; }
    QString SelectedTitle() const;
    QString SelectedDescription() const;
    QString SelectedIcon() const { return selectedIcon; }
    Q_INVOKABLE void ClickSettings();

Q_SIGNALS:
    void listChanged();
    void selectionChanged();

protected:
    /// The row template this list uses.
    virtual QString RowTemplate() const { return QStringLiteral("LoadScenario_ScenarioEntry"); }
    /// Whether the list follows changes of the library while it is open.
    virtual bool FollowsLibrary() const { return true; }
    virtual void OnPicked(LoadScenario_ScenarioEntry*) {}

    void RedrawScenarios();
    void ClearScenarios();
    void Select(LoadScenario_ScenarioEntry* entry);
    /// Makes the row of the scenario of that file name the selection, or none when no row has it, without
    /// OnPicked: for a list that follows a name typed elsewhere.
    void ChooseByName(const QString& filename);
    void ResetSelectedScenario();
    void Enable() override;
    void Disable() override;
    void FinaliseDestroy() override;
    Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) override;

    std::shared_ptr<CustomScenario> selectedScenario;

private:
    std::vector<LoadScenario_ScenarioEntry*> entries;
    QString selectedIcon;
    std::vector<Subscription> entrySubscriptions;
    Subscription libraryUpdates;
};
