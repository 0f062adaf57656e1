#pragma once
#include <QString>
#include <vector>

#include "document/properties/Requirement.h"

class Property;

/// A titled group of properties of a lab or a lab-shaped record, in display and file order. The record owns the
/// properties; a group may also show properties of another record (the disease lab shows the active abilities).
struct LabSubSection {
    QString id;
    bool isExport = true;
    std::vector<Property*> properties;
    std::vector<Requirement> showRequirements;
};
