/*
 * Turns a data list into a sorted catalogue of variables and ties each variable to a member of the
 * model classes. Load keeps the included entries, works out a member name and target for each and
 * files them under both; Get looks them up by the same pair. The name from CamelCaseID drives
 * every member search, first in the main class for the variable's file, then in a fallback class.
 * Search results are cached in the variable, so its file and name should not change after the
 * first query.
 */
#include "document/labs/EventVariable.h"
#include "model/vocabulary/DataListReader.h"
#include "platform/Log.h"

#include <QCollator>

// Both containers share the same objects: sorted lists every kept variable, byKey just one for
// each member and target.
std::vector<std::shared_ptr<EventVariable>> EventVariableCatalogue::sorted;
std::map<QString, std::shared_ptr<EventVariable>> EventVariableCatalogue::byKey;

namespace {
using EV = EventVariable;

// Climbs from the class to its bases, so a member of the derived class hides one of the same name
// further up. A null class finds nothing.
const Member* FindOwn(const ClassInfo* cls, QStringView name, bool properties) {
    // Has to outlive the view made from it on the next line.
    const QByteArray utf8 = name.toUtf8();
    const std::string_view wanted(utf8.constData(), std::size_t(utf8.size()));
    for (const ClassInfo* c = cls; c; c = c->base)
        for (const auto& member : properties ? c->properties : c->fields)
            if (member.name == wanted)
                return &member;
    return nullptr;
}

// The fixed locale keeps the order the same whatever language the system uses.
const QCollator& TextOrder() {
    static const QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
    return collator;
}
} // namespace

// The table is built once, on first use. A new field of the variable needs a line here to be read
// from the list.
const DataListMembers<EventVariable>& EventVariable::DataListFields() {
    static const DataListMembers<EventVariable> table = [] {
        DataListMembers<EventVariable> t(QStringLiteral("EventVariable"), QStringLiteral("EventVariable"));
        t.Field("id", &EV::id)
            .Field("variable", &EV::variable)
            .Field("iosMap", &EV::iosMap)
            .Field("include", &EV::include)
            .Field("appearance", &EV::appearance)
            .Field("file", &EV::file)
            .Field("diseaseType", &EV::diseaseType)
            .Field("condition", &EV::condition)
            .Field("outcome", &EV::outcome)
            .Field("expression", &EV::expression)
            .Field("conditionOperations", &EV::conditionOperations)
            .Field("outcomeNoExpression", &EV::outcomeNoExpression)
            .Field("outcomeOperations", &EV::outcomeOperations)
            .Field("outcomeToggleDescription", &EV::outcomeToggleDescription)
            .Field("outcomeListData", &EV::outcomeListData)
            .Field("category", &EV::category)
            .Field("complexity", &EV::complexity)
            .Field("variableString", &EV::variableString)
            .Field("tooltip", &EV::tooltip)
            .Field("isProperty", &EV::isProperty)
            .Field("isField", &EV::isField);
        return t;
    }();
    return table;
}

// The name of a Country goes under "id"; the test is exact, so a file spelled "country" keeps its
// own variable name.
QString EventVariable::pcID() const {
    if (file == u"Country" && variable == u"name")
        return QStringLiteral("id");
    return variable;
}

QString EventVariable::CamelCaseID() const {
    return DataImporter::ConvertParameterName(pcID());
}

// Accepts two spellings of each file. Any other file gives null, and then the fallback class is
// null too.
const ClassInfo* EventVariable::MainClass() const {
    if (file == u"world" || file == u"World")
        return &members::World();
    if (file == u"country" || file == u"Country")
        return &members::Country();
    return nullptr;
}

// World variables may also live in the disease, and country variables in the local disease.
// Comparing addresses works because each members function returns one shared object.
const ClassInfo* EventVariable::FallbackClass() const {
    const ClassInfo* main = MainClass();
    if (main == &members::World())
        return &members::Disease();
    if (main == &members::Country())
        return &members::LocalDisease();
    return nullptr;
}

// A hit is cached in prop. A miss clears isProperty, so neither the search nor the log message is
// repeated.
const Member* EventVariable::PropertyInfo() {
    if (prop || !isProperty)
        return prop;
    const QString name = CamelCaseID();
    prop = FindOwn(MainClass(), name, true);
    if (!prop)
        prop = FindOwn(FallbackClass(), name, true);
    if (!prop) {
        qCInfo(logDocument).noquote() << QStringLiteral("NO PROPERTY FOUND FOR: %1 / %2 (%3)").arg(file, id, name);
        isProperty = false;
    }
    return prop;
}

// Works like PropertyInfo, with isField as the flag that a miss clears.
const Member* EventVariable::FieldInfo() {
    if (field || !isField)
        return field;
    const QString name = CamelCaseID();
    field = FindOwn(MainClass(), name, false);
    if (!field)
        field = FindOwn(FallbackClass(), name, false);
    if (!field) {
        qCInfo(logDocument).noquote() << QStringLiteral("NO FIELD FOUND FOR: %1 / %2 (%3)").arg(file, id, name);
        isField = false;
    }
    return field;
}

// Fields come before properties, so a field of the fallback class wins over a property of the main
// one. The flags isProperty and isField play no part here.
const ClassInfo* EventVariable::DeclaringClass() {
    if (declaringClass)
        return declaringClass;
    const QString name = CamelCaseID();
    const ClassInfo* main = MainClass();
    const ClassInfo* fallback = FallbackClass();
    if (FindOwn(main, name, false))
        declaringClass = main;
    else if (FindOwn(fallback, name, false))
        declaringClass = fallback;
    else if (FindOwn(main, name, true))
        declaringClass = main;
    else if (FindOwn(fallback, name, true))
        declaringClass = fallback;
    return declaringClass;
}

// Everything other than Disease and Country ends as LOCALDISEASE, including World members and
// variables for which no class was found.
EReflectionTarget EventVariable::ReflectionTarget() {
    const ClassInfo* cls = DeclaringClass();
    if (cls == &members::Disease())
        return EReflectionTarget::DISEASE;
    if (cls == &members::Country())
        return EReflectionTarget::COUNTRY;
    return EReflectionTarget::LOCALDISEASE;
}

// A property takes precedence over a field of the same name.
std::optional<TypeInfo> EventVariable::Type() {
    if (const Member* p = PropertyInfo())
        return p->type;
    if (const Member* f = FieldInfo())
        return f->type;
    qCWarning(logDocument).noquote() << QStringLiteral("Couldn't get type for EventVariable '%1'.").arg(id);
    return std::nullopt;
}

bool EventVariable::NumberType() {
    // Decided before any lookup, so a numeric member that appears as a bool does not count as a
    // number.
    if (appearance == u"bool")
        return false;
    const auto type = Type();
    return type && type->IsNumber();
}

// Each comma-separated part gives one type, so duplicates stay. The enum's own names are tried
// first, then the aliases, and BACTERIA stands in for the rest: "grevik,vampire" gives GREVIK and
// VAMPIRE.
std::vector<DiseaseType> EventVariable::DiseaseTypes() const {
    static const std::map<QString, DiseaseType> fallback = {{"zombie", DiseaseType::GREVIK},
                                                            {"grevik", DiseaseType::GREVIK},
                                                            {"fendor", DiseaseType::FENDOR_FLU},
                                                            {"ape", DiseaseType::FENDOR_FLU},
                                                            {"vampire", DiseaseType::VAMPIRE}};
    std::vector<DiseaseType> types;
    for (const auto& part : diseaseType.split(u',')) {
        if (auto named = enums::Parse<DiseaseType>(part.toUpper()))
            types.push_back(*named);
        else if (auto it = fallback.find(part.toLower()); it != fallback.end())
            types.push_back(it->second);
        else
            types.push_back(DiseaseType::BACTERIA);
    }
    return types;
}

void EventVariableCatalogue::Load(const QString& dataList) {
    // A second load replaces the catalogue; it must not list every variable twice.
    sorted.clear();
    byKey.clear();
    std::map<QString, EventVariable> read;
    // The map sorts by key, so the order of the list itself is kept separately.
    QStringList order;
    DataImporter::UnserializeDataHash(read, dataList, QStringLiteral("variables"), false, &order);
    // Categories are grouped in the order in which the list first names them; of two entries of one member and
    // target, the one of the later group is the one looked up.
    std::vector<QString> categories;
    std::map<QString, std::vector<std::shared_ptr<EventVariable>>> groups;
    for (const auto& key : order) {
        auto& entry = read.at(key);
        // Only entries with include set to exactly 1 are kept.
        if (entry.include != 1)
            continue;
        auto kept = std::make_shared<EventVariable>(std::move(entry));
        kept->id = key;
        // Has to be tested before the line below, whose lookup creates the group.
        if (!groups.contains(kept->category))
            categories.push_back(kept->category);
        groups[kept->category].push_back(std::move(kept));
    }
    const auto byId = [](const auto& a, const auto& b) { return TextOrder().compare(a->id, b->id) < 0; };
    for (const auto& category : categories) {
        auto& group = groups[category];
        std::stable_sort(group.begin(), group.end(), byId);
        for (const auto& entry : group) {
            // Assignment overwrites, so within one group the entry sorted last by id is the one
            // looked up. Get must build its key in the same form.
            byKey[entry->CamelCaseID() + u'/' + enums::Text(entry->ReflectionTarget())] = entry;
            sorted.push_back(entry);
        }
    }
    // Sorted by category, then by id; entries equal in both keep the order in which the groups
    // were added.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
        const int c = TextOrder().compare(a->category, b->category);
        return c != 0 ? c < 0 : byId(a, b);
    });
}

// An empty name gives null without a warning. The scope has to be the target's text as used in
// Load, and the catalogue keeps ownership of the result, so it should not be held across another
// Load.
EventVariable* EventVariableCatalogue::Get(const QString& varName, const QString& scopeName) {
    if (varName.isEmpty())
        return nullptr;
    const QString key = varName + u'/' + scopeName;
    if (auto it = byKey.find(key); it != byKey.end())
        return it->second.get();
    qCWarning(logDocument).noquote() << QStringLiteral("Could not find variable by the name of %1.").arg(key);
    return nullptr;
}
