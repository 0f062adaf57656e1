#pragma once
#include "platform/Multicast.h"
#include "platform/QmlType.h"

#include <QQuickItem>
#include <memory>
#include <optional>

class CustomScenario;

/// A pooled row of every list of local scenarios, the editor's Save As included: the scenario's icon, its title and,
/// where it differs, the file name it is kept under, and a selected look.
class LoadScenario_ScenarioEntry : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString filename READ Filename NOTIFY shown)
    Q_PROPERTY(QString title READ Title NOTIFY shown)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY shown)
    Q_PROPERTY(QString iconSource READ IconSource NOTIFY shown)

public:
    using QQuickItem::QQuickItem;

    void Init(std::shared_ptr<CustomScenario> scenario);
    void OnSelect();
    void OnDeselect();
    Q_INVOKABLE void Click() { onSelect.Raise(this); }
    /// Back to the pool: nobody hears of its taps any more.
    void Deactivate() { onSelect = {}; }

    const std::shared_ptr<CustomScenario>& Scenario() const { return scenario; }
    QString Filename() const;
    /// The title the author gave the scenario, or its file name while it has none.
    QString Title() const;
    bool IsSelected() const { return isSelected; }
    /// The image source of the scenario's icon, made when a template first asks for it; empty without one.
    QString IconSource() const;

    Multicast<LoadScenario_ScenarioEntry*> onSelect;

Q_SIGNALS:
    void shown();

private:
    std::shared_ptr<CustomScenario> scenario;
    bool isSelected = false;
    mutable std::optional<QString> iconSource;
};
