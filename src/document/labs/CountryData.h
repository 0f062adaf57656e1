#pragma once
#include <memory>

#include "document/properties/PropertyRecord.h"
#include "document/properties/Schema.h"

/// One country of the world: name, population, budget, climate and economy, descriptions and the positions the
/// game draws at. A block of countries.txt.
class CountryData : public PropertyRecord {
public:
    static const QString RANDOM_COUNTRY_ID;

    explicit CountryData(CustomScenario* owner);
    /// A copy carrying what a save and a reload would carry.
    std::unique_ptr<CountryData> Clone(CustomScenario* owner = nullptr);
    /// After a silent read: the description toggle's state is the one later switches compare with.
    void AfterRead() { shownExpanded = descriptionToggle->value; }

    TextProperty* id = nullptr;
    TextProperty* title = nullptr;
    LongTextProperty* description = nullptr;
    ToggleProperty* descriptionToggle = nullptr;
    LongTextProperty* extendedDescription = nullptr;
    IntegerProperty* airport = nullptr;

private:
    Subscription descriptionHandler;
    bool shownExpanded = false;
};
