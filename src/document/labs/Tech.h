#pragma once
#include <memory>

#include "document/properties/PropertyRecord.h"
#include "document/properties/Schema.h"

/// One trait the disease can evolve: a transmission, symptom or ability, with its place on the grid of 55 hexes,
/// its icon layers, what it changes, its devolve rules, dependencies and body-scan shading. An item of
/// "disease_tech:" in disease.txt. A few keys are shared by properties of different disease families.
class Tech : public PropertyRecord {
public:
    static constexpr int gridSize = 55;

    explicit Tech(CustomScenario* owner);
    /// A fresh random id, as an edit.
    void Init();
    /// A copy for `owner` (this technology's scenario when null), with the same id. Properties that share a key
    /// are copied by position.
    std::unique_ptr<Tech> Clone(CustomScenario* owner = nullptr);
    /// Gives a file line to the property of its key; the lines of a shared key go, counted from the last, to the
    /// properties that the writer writes for the scenario's types. False when no property has the key.
    bool ImportLine(const QString& key, const QString& value);
    /// Starts a new item for the reader: the lines of shared keys are counted afresh.
    void BeginRead() { sharedLines.clear(); }

    TextProperty* title = nullptr;
    TextProperty* description = nullptr;
    TextProperty* id = nullptr;
    TextProperty* gridType = nullptr;
    IntegerProperty* gridPosition = nullptr;
    HexTypeProperty* hexType = nullptr;
    IconProperty* baseGraphic = nullptr;
    IconProperty* graphicOverlay = nullptr;
    IconProperty* techOverlay = nullptr;

private:
    QHash<QString, QStringList> sharedLines;
};
