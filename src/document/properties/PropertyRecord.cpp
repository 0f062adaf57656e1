/*
 * Turns a schema table into the properties a record owns, then serves lookup, export and copying
 * over them. Build takes the properties out of the table and initialises them once its sections
 * are in place; InitProperty fills the id cache that FindPropertyById consults first.
 * ExportEntries and CopyValuesFrom both take file texts through GetExportValue, so a custom export
 * counts for written files and for copies alike.
 */
#include "document/properties/PropertyRecord.h"
#include "document/CustomScenario.h"
#include "document/properties/Schema.h"

#include <unordered_map>

void PropertyRecord::InitProperty(Property* prop) {
    // The owner is known before Init, so that an icon joins its own scenario's icons.
    prop->scenario = scenario;
    prop->Init();
    // With two properties of the id "x", the one initialised first keeps the cache slot;
    // AllProperties still returns both.
    if (!propertyCache.contains(prop->id))
        propertyCache.insert(prop->id, prop);
}

Property* PropertyRecord::FindPropertyById(const QString& id) {
    if (auto it = propertyCache.find(id); it != propertyCache.end())
        return it.value();
    // Reached when the id was never cached. A hit is cached, so the scan runs once for such an id,
    // but a miss is not and scans again.
    for (const auto& section : subSections)
        for (auto* prop : section.properties)
            if (prop->id == id) {
                propertyCache.insert(id, prop);
                return prop;
            }
    return nullptr;
}

std::vector<Property*> PropertyRecord::AllProperties() const {
    std::vector<Property*> all;
    for (const auto& section : subSections)
        all.insert(all.end(), section.properties.begin(), section.properties.end());
    return all;
}

void PropertyRecord::Build(std::initializer_list<schema::Section> sections) {
    for (const auto& section : sections) {
        LabSubSection built{section.id, section.isExport, {}, section.showRequirements};
        for (auto& prop : section.properties) {
            // The raw pointer must be taken before the move, which leaves `prop` null. The object
            // itself stays put, so the pointer holds while ownedProperties grows.
            built.properties.push_back(prop.get());
            ownedProperties.push_back(std::move(prop));
        }
        subSections.push_back(std::move(built));
    }
    // Runs over all of subSections, so a second Build would call Init again on the properties of
    // the first.
    for (const auto& section : subSections)
        for (auto* prop : section.properties)
            InitProperty(prop);
}

QString PropertyRecord::ExportEntries(const QString& indent, bool isSave, bool honourSectionFlags,
                                      bool honourExportRequirements) {
    QString out;
    for (const auto& section : subSections) {
        if (honourSectionFlags && !section.isExport)
            continue;
        for (auto* prop : section.properties) {
            if (!prop->isExport)
                continue;
            // No property list is passed, so a Toggle requirement holds here whatever its toggle
            // says; only the kinds that look at the scenario can keep a line out.
            if (honourExportRequirements && !Requirement::DoesMatch(scenario, nullptr, &prop->exportRequirements))
                continue;
            out += indent + prop->id + u':' + prop->GetExportValue(isSave) + u'\n';
        }
    }
    return out;
}

void PropertyRecord::CopyValuesFrom(PropertyRecord& source, bool isSave) {
    const auto mine = AllProperties();
    const auto theirs = source.AllProperties();
    // Records of one schema line up property for property.
    if (mine.size() == theirs.size() &&
        std::equal(mine.begin(), mine.end(), theirs.begin(), [](auto* a, auto* b) { return a->id == b->id; })) {
        for (std::size_t i = 0; i < mine.size(); ++i)
            mine[i]->ImportValue(theirs[i]->GetExportValue(isSave));
        return;
    }
    // Otherwise properties that share an id are matched by position: the n-th takes the n-th.
    QHash<QString, std::vector<Property*>> byId;
    for (auto* from : source.AllProperties())
        byId[from->id].push_back(from);
    QHash<QString, std::size_t> seen;
    for (auto* prop : AllProperties()) {
        // With ids a, a, b here and a, b in the source, the first a and the b are filled; the
        // second a has n = 1 against one entry and keeps its value.
        const std::size_t n = seen[prop->id]++;
        const auto it = byId.constFind(prop->id);
        if (it != byId.constEnd() && n < it->size())
            prop->ImportValue((*it)[n]->GetExportValue(isSave));
    }
}

schema::Name::Name(const char* literal) {
    // Keyed by the address, not the characters, so `literal` must stay valid and unchanged for the
    // whole run, as a string literal does.
    static std::unordered_map<const char*, QString> interned;
    auto [it, added] = interned.try_emplace(literal);
    if (added)
        it->second = QString::fromUtf8(literal);
    text = it->second;
}
