#pragma once
#include "event_editor/syntax/SyntaxContext.h"

#include <QHash>
#include <memory>

class CustomScenario;
class EventVariable;

/// What the trees know of the scenario being edited: the built-in event variables with their titles, kinds and
/// choices, and the titles of the scenario's countries. Lookups are quiet: a tree may name what no longer exists.
class EventCatalogueContext : public SyntaxContext {
public:
    /// `scenario` may be null; then countries come from the master list.
    explicit EventCatalogueContext(std::weak_ptr<CustomScenario> scenario = {});

    std::optional<EventVariableInfo> FindVariable(const QString& name, const QString& targetName) const override;
    QString CountryTitle(const QString& id) const override;
    QString TriggerTitle(const QString& kind, const QString& id) const override;
    QString TriggerText(const QString& kind, const QString& id) const override;
    QString EmptyText() const override;
    /// The title of an event ("event") or technology ("tech") of `scenario`, or the empty text when it has none by
    /// that id.
    static QString TriggerTitleIn(const CustomScenario* scenario, const QString& kind, const QString& id);
    /// The title, or the id marked as no longer in `scenario`, so that the author sees a trigger that can never hold.
    static QString TriggerTextIn(const CustomScenario* scenario, const QString& kind, const QString& id);
    /// The catalogue entry of a variable, or null.
    EventVariable* Entry(const QString& name, const QString& targetName) const;
    /// Reads the catalogue again, as a test that swaps it needs.
    void Reload();
    /// Follows a Save As, which swaps the scenario being edited.
    void SetScenario(std::weak_ptr<CustomScenario> value) {
        scenario = std::move(value);
        infos.clear();
    }

private:
    std::weak_ptr<CustomScenario> scenario;
    QHash<QString, EventVariable*> byKey;
    mutable QHash<QString, EventVariableInfo> infos;
};
