#pragma once
#include <QHash>
#include <QString>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

#include "document/properties/LabSubSection.h"
#include "document/properties/Property.h"

class CustomScenario;
namespace schema {
struct Section;
}

/// What labs, technologies, countries, government actions, active abilities and custom events share: a schema of
/// subsections whose properties the record owns, and a lookup of the properties by id (the first of an id wins).
class PropertyRecord {
public:
    PropertyRecord() = default;
    PropertyRecord(const PropertyRecord&) = delete;
    PropertyRecord& operator=(const PropertyRecord&) = delete;
    virtual ~PropertyRecord() = default;

    CustomScenario* scenario = nullptr;
    std::vector<LabSubSection> subSections;

    /// Initialises a property for this record and lists it by id unless the id is taken.
    void InitProperty(Property* prop);
    /// The cached property, else the first of the id in the subsections (then cached); null when none.
    Property* FindPropertyById(const QString& id);
    /// The cached property of the id as the class asked for: null when absent, std::bad_cast for another class.
    template <typename P>
    P* FindProperty(const QString& id) const {
        auto it = propertyCache.find(id);
        if (it == propertyCache.end())
            return nullptr;
        if (auto* typed = dynamic_cast<P*>(it.value()))
            return typed;
        throw std::bad_cast();
    }
    /// Every property of every subsection, in order.
    std::vector<Property*> AllProperties() const;
    /// The lab text lines of the exported properties: `indent` blanks, the id, a colon and the file text.
    /// `honourExportRequirements` checks each property's export requirements against the owning scenario.
    QString ExportEntries(const QString& indent, bool isSave, bool honourSectionFlags, bool honourExportRequirements);

protected:
    /// Takes the properties of a schema table and initialises them in order.
    void Build(std::initializer_list<schema::Section> sections);
    /// Gives every property of this record the file text of the property of the same id in `source`.
    void CopyValuesFrom(PropertyRecord& source, bool isSave);

    std::vector<std::unique_ptr<Property>> ownedProperties;

private:
    QHash<QString, Property*> propertyCache;
};
