/*
 * Reads the indented lab texts into world, disease, technology, news, gene, ability, gem and
 * scenario records. Two readers do the parsing: UnserializeData fills one record from a flat
 * section, UnserializeDataHash makes one record per entry, and both set members through a
 * MemberFinder that maps a converted key to a typed member. ReadEntries wraps the second reader
 * and keeps the entries in text order, after which the Import functions stamp ids and derived
 * values on them. ImportWorld must create the countries before it can resolve routes and order.
 * Faulty lines are mostly logged or skipped, leaving the member at its earlier value.
 */
#include "model/DataImporter.h"
#include "events/GameEvent.h"
#include "model/Country.h"
#include "model/Disease.h"
#include "model/Gems.h"
#include "model/Gene.h"
#include "model/GovernmentAction.h"
#include "model/ModelUtils.h"
#include "model/ScenarioInformation.h"
#include "model/Technology.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <QHash>
#include <set>

namespace {
DataImporter::DiseaseFactory& Factory() {
    // A function-local static is built on first use, so registration works even while other static
    // objects are still being initialised.
    static DataImporter::DiseaseFactory factory;
    return factory;
}

std::map<DataImporter::DiseaseVariant, DataImporter::DiseaseMaker>& Makers() {
    static std::map<DataImporter::DiseaseVariant, DataImporter::DiseaseMaker> makers;
    return makers;
}

QStringList Lines(const QString& txt) {
    // Text that ends in a line break yields one last empty line; callers have to skip or remove
    // it.
    return DataImporter::FixLineEndings(txt).split(u'\n');
}

bool StartsWithBlank(const QString& line) {
    return !line.isEmpty() && (line[0] == u' ' || line[0] == u'\t');
}

// A member's value from text; nothing, with the reason, when it does not convert.
std::optional<ModelValue> FromText(const TypeInfo& type, const QString& text, QString* error) {
    // Numbers, enum names and points use the trimmed text, while a String keeps `text` as given.
    // Bool has no case here, so callers must handle it before calling.
    const QString t = text.trimmed();
    switch (type.kind) {
    case ValueKind::Int:
        if (auto v = numbers::ParseInt(t))
            return ModelValue(std::int32_t(*v));
        break;
    case ValueKind::Long:
        if (auto v = numbers::ParseLong(t))
            return ModelValue(std::int64_t(*v));
        break;
    case ValueKind::Float:
        if (auto v = numbers::ParseFloat(t))
            return ModelValue(*v);
        break;
    case ValueKind::Double:
        if (auto v = numbers::ParseDouble(t))
            return ModelValue(*v);
        break;
    case ValueKind::String:
        return ModelValue(text);
    case ValueKind::Enumeration: {
        // Names must match in case; a negative index means that no member has the name.
        const int index = enums::FindName(type.enumNames, t, Qt::CaseSensitive);
        if (index >= 0)
            return ModelValue(EnumValue{&type, index});
        *error = "'" + t + "' names no member";
        return std::nullopt;
    }
    case ValueKind::Record:
        // PointFromText only checks the text here; the value handed on is still the text, not a
        // point.
        if (type == mt::Point2::info && modelvalue::PointFromText(t))
            return ModelValue(t);
        [[fallthrough]];
    default:
        *error = "Cannot convert text to " + QString::fromLatin1(type.name.data(), qsizetype(type.name.size()));
        return std::nullopt;
    }
    *error = "'" + t + "' is not a number";
    // Reached by the `break` of the number cases, so a failed parse always comes with a reason.
    return std::nullopt;
}

QStringList GetLines(const QString& txt, const QString& section) {
    QStringList result;
    bool inside = false;
    for (const QString& line : Lines(txt)) {
        if (!inside) {
            // The header must be the whole line, so "air_routes:" opens the section while the same
            // text with a trailing blank does not.
            inside = line == section + ":";
            continue;
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        // The first unindented line ends the section. Comments and empty lines were skipped above,
        // so an unindented "#" line does not end it.
        if (!StartsWithBlank(line))
            break;
        result.append(trimmed);
    }
    return result;
}

// Each unindented line that is no comment counts as a section, even one with a value after the
// colon. Names repeat in the result if they repeat in the text.
QStringList GetSections(const QString& txt) {
    QStringList sections;
    for (const QString& line : Lines(txt)) {
        if (line.isEmpty() || StartsWithBlank(line) || line.startsWith(u'#'))
            continue;
        sections.append(line.section(u':', 0, 0).trimmed());
    }
    return sections;
}

std::optional<QString> GetSingleValue(const QString& txt, const QString& id) {
    for (const QString& line : Lines(txt))
        if (line.startsWith(id + ":"))
            return line.mid(id.size() + 1);
    return std::nullopt;
}

// One route line: two ids and a rate; nothing for a line to skip.
struct RouteLine {
    QString from, to;
    float rate = 0;
};

// "a,b:0.5" gives from "a", to "b", rate 0.5. A rate that is no number is logged, whereas a
// missing colon or id is skipped silently; further ids or parts are ignored.
std::optional<RouteLine> ParseRoute(const QString& line, const char* kind) {
    const QStringList parts = line.split(u':');
    if (parts.size() < 2)
        return std::nullopt;
    const auto rate = numbers::ParseFloat(parts[1].trimmed());
    if (!rate) {
        qCCritical(logModel).noquote() << QStringLiteral("Error parsing %1 route spawn rate: '").arg(kind) + line +
                                              "' - the rate is not a number";
        return std::nullopt;
    }
    const QStringList ids = parts[0].split(u',');
    if (ids.size() < 2 || ids[0].trimmed().isEmpty() || ids[1].trimmed().isEmpty())
        return std::nullopt;
    return RouteLine{ids[0].trimmed(), ids[1].trimmed(), *rate};
}

void LogMissingCountry(const QString& line) {
    qCCritical(logModel).noquote() << "Error finding source/destination countries: '" + line +
                                          "' - no country has that id";
}

MemberFinder TechnologyFinder(Technology& record) {
    // The finder holds the record by reference, so the record must outlive it. A key that matches
    // no listed field gives nullopt, which the readers treat as an unknown member.
    return [&record](const QString& key) -> std::optional<TextMember> {
        QM_TECHNOLOGY_FIELDS(QM_RECORD_FINDER_ENTRY)
        return std::nullopt;
    };
}

MemberFinder GeneFinder(Gene& record) {
    return [&record](const QString& key) -> std::optional<TextMember> {
        QM_GENE_FIELDS(QM_RECORD_FINDER_ENTRY)
        return std::nullopt;
    };
}

MemberFinder ActionFinder(GovernmentAction& record) {
    return [&record](const QString& key) -> std::optional<TextMember> {
        QM_GOVERNMENT_ACTION_FIELDS(QM_RECORD_FINDER_ENTRY)
        return std::nullopt;
    };
}

// Lists the members that news text can set. A member left out here is unknown to the reader, which
// then warns and skips its line.
#define QM_NEWS_FIELDS(FIELD)                                                                                          \
    FIELD(id, QString, {})                                                                                             \
    FIELD(reference, int, 0)                                                                                           \
    FIELD(title, QString, {})                                                                                          \
    FIELD(content, QString, {})                                                                                        \
    FIELD(popup, bool, false)                                                                                          \
    FIELD(icon, QString, {})                                                                                           \
    FIELD(priority, int, 0)                                                                                            \
    FIELD(group, QString, {})                                                                                          \
    FIELD(moreinfo, QString, {})

MemberFinder NewsFinder(DynamicNewsItem& record) {
    return [&record](const QString& key) -> std::optional<TextMember> {
        QM_NEWS_FIELDS(QM_RECORD_FINDER_ENTRY)
        return std::nullopt;
    };
}

// The names must equal what ConvertParameterName yields, so a key such as aa_title_pc would need a
// member aaTitlePc.
#define QM_ABILITY_FIELDS(FIELD)                                                                                       \
    FIELD(aaTitle, QString, {})                                                                                        \
    FIELD(aaDescription, QString, {})                                                                                  \
    FIELD(aaCost, int, 0)                                                                                              \
    FIELD(aaGraphic, QString, {})                                                                                      \
    FIELD(aaGraphicPc, QString, {})                                                                                    \
    FIELD(aaDescriptionPc, QString, {})                                                                                \
    FIELD(aaNormalPc, QString, {})                                                                                     \
    FIELD(aaHoverPc, QString, {})                                                                                      \
    FIELD(aaClickedPc, QString, {})                                                                                    \
    FIELD(aaDisabledPc, QString, {})                                                                                   \
    FIELD(aaKeyPc, QString, {})

MemberFinder AbilityFinder(ActiveAbility& record) {
    return [&record](const QString& key) -> std::optional<TextMember> {
        QM_ABILITY_FIELDS(QM_RECORD_FINDER_ENTRY)
        return std::nullopt;
    };
}

// Drops the fourth argument of the scenario list so that the common entry macro can be used.
#define QM_SCENARIO_FINDER_ENTRY(name, T, init, compared) QM_RECORD_FINDER_ENTRY(name, T, init)
MemberFinder ScenarioFinder(ScenarioInformation& record) {
    return [&record](const QString& key) -> std::optional<TextMember> {
        QM_SCENARIO_INFORMATION_FIELDS(QM_SCENARIO_FINDER_ENTRY)
        return std::nullopt;
    };
}

MemberFinder GemFinder(GemAbility& record) {
    return [&record](const QString& key) -> std::optional<TextMember> {
        QM_GEM_ABILITY_FIELDS(QM_RECORD_FINDER_ENTRY)
        return std::nullopt;
    };
}

// Reads a section into (key, record) pairs in text order. Keys a, b, a give two entries, with a
// still first but holding only what its second block sets.
template <typename T>
DataImporter::Entries<T> ReadEntries(const QString& txt, const QString& section, const QString& typeName,
                                     MemberFinder (*finder)(T&)) {
    DataImporter::Entries<T> entries;
    QHash<QString, std::size_t> index;
    DataImporter::UnserializeDataHash(
        txt, section, false, typeName,
        [&](const QString& key) -> void* {
            // The record travels as void* through the untyped reader and is cast back by the
            // finder below; both sides must use the same T. The entry owns it, so the raw pointer
            // stays valid while `entries` grows.
            auto record = std::make_shared<T>();
            if (auto it = index.find(key); it != index.end()) {
                entries[*it].second = record;
            } else {
                // Must run before the append, because the current size is the position the new
                // entry will take.
                index.insert(key, entries.size());
                entries.emplace_back(key, record);
            }
            return record.get();
        },
        [finder](void* record) { return finder(*static_cast<T*>(record)); });
    return entries;
}
} // namespace

namespace DataImporter {
QString FixLineEndings(const QString& txt) {
    if (txt.isEmpty())
        return txt;
    QString fixed = txt;
    // Pairs go first; replacing lone "\r" first would turn each "\r\n" into two line breaks.
    fixed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    fixed.replace(u'\r', u'\n');
    return fixed;
}

// Takes a key back to a member name: "scen_nexusPopInfected" becomes "scenNexusPopInfected".
// Blanks vanish, a run of underscores raises one letter, and an underscore in first place is kept.
QString ConvertParameterName(const QString& param) {
    QString name = param;
    name.remove(u' ');
    QString result;
    bool upper = false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == u'_' && i > 0) {
            upper = true;
            continue;
        }
        result.append(upper ? name[i].toUpper() : name[i]);
        upper = false;
    }
    return result;
}

bool ParseBool(const QString& data) {
    const QString lower = data.toLower();
    if (lower == "1" || lower == "true")
        return true;
    if (lower == "0" || lower == "false")
        return false;
    // Unknown text, including an empty value, counts as false but leaves a warning.
    qCWarning(logModel).noquote() << QStringLiteral("Unrecognised boolean value '%1'.").arg(data);
    return false;
}

QStringList TechListFromString(const QString& s) {
    // "0" is the written form of an empty list. The pieces are not trimmed, so blanks around a
    // comma become part of an id.
    if (s.isEmpty() || s == QStringLiteral("0"))
        return {};
    return s.split(u',');
}

// Fills one record from a flat section. `quiet` silences only the warning for unknown members;
// lines without a colon and values that do not convert are logged regardless.
void UnserializeData(const MemberFinder& members, const QString& typeName, const QString& txt,
                     const QString& sectionName, bool quiet) {
    bool inside = false;
    for (const QString& line : Lines(txt)) {
        if (!inside) {
            inside = line == sectionName + ":";
            continue;
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (!StartsWithBlank(line))
            break;
        const qsizetype colon = trimmed.indexOf(u':');
        if (colon < 0) {
            qCCritical(logModel).noquote() << "Invalid data line '" + trimmed + "' - expected param:val";
            continue;
        }
        const QString key = trimmed.left(colon);
        const QString name = ConvertParameterName(key);
        const auto member = members(name);
        if (!member) {
            if (!quiet)
                qCWarning(logModel).noquote() << "Section: " + sectionName + " Could not find field or property in " +
                                                     typeName + " for: '" + name + "' - original - '" + key + "'";
            continue;
        }
        QString value = trimmed.mid(colon + 1);
        // A "#" starts a comment inside the value, so "3 # note" gives "3" and no value in a flat
        // section can contain that character. UnserializeDataHash does not cut values this way.
        if (const qsizetype hash = value.indexOf(u'#'); hash >= 0)
            value = value.left(hash);
        value = value.trimmed();
        std::optional<ModelValue> converted;
        QString error;
        if (member->type.kind == ValueKind::Bool) {
            // Exactly these three spellings are true. Anything else, such as "TRUE", is false
            // without a warning, unlike ParseBool.
            converted = ModelValue(value == "1" || value == "True" || value == "true");
        } else {
            // A decimal for a whole-number member is cut, not rounded: "3.7" is stored as 3, with
            // a warning.
            if ((member->type.kind == ValueKind::Int || member->type.kind == ValueKind::Long) && value.contains(u'.')) {
                qCWarning(logModel).noquote()
                    << sectionName + "." + name + " has float value but is long/int type - line\n" + trimmed;
                value = value.left(value.indexOf(u'.'));
            }
            // Applies to string fields but not to string properties: both "*ret*" and a written
            // backslash-n become real line breaks.
            if (member->type.kind == ValueKind::String && member->isField)
                value.replace(QStringLiteral("*ret*"), QStringLiteral("\n")).replace(QStringLiteral("\\n"), "\n");
            converted = FromText(member->type, value, &error);
        }
        // Setting can fail after a good conversion; `error` is then empty, hence the fallback
        // text.
        if (!converted || !member->set(*converted))
            qCCritical(logModel).noquote() << "Error setting '" + name + "' - line: '" + trimmed + "' error:\n" +
                                                  (error.isEmpty() ? QStringLiteral("cannot be written") : error);
    }
}

// Reads nested sections: an unindented header, entries indented by one blank, and members indented
// deeper. `create` supplies the record for each entry line and `finder` the lookup for the member
// lines that follow it.
void UnserializeDataHash(const QString& txt, const QString& sectionName, bool quiet, const QString& typeName,
                         const std::function<void*(const QString& key)>& create, const FinderFor& finder) {
    bool inside = false;
    std::optional<MemberFinder> current;
    for (const QString& line : Lines(txt)) {
        if (!inside) {
            // Matched as a prefix, so text may follow the colon of the header, which
            // UnserializeData does not accept.
            inside = line.startsWith(sectionName + ":");
            continue;
        }
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        if (!StartsWithBlank(line))
            break;
        const QString trimmed = line.trimmed();
        const qsizetype colon = trimmed.indexOf(u':');
        // Exactly one leading blank makes an entry: " cough:" is one, while "  cost:3" and a line
        // starting with a tab are members.
        const bool entryLine = line.size() > 1 && line[0] == u' ' && line[1] != u' ' && line[1] != u'\t';
        if (entryLine) {
            // A repeated key calls `create` again, so the caller decides whether to replace or
            // merge. Without a colon the whole line is the key.
            current = finder(create(colon < 0 ? trimmed : trimmed.left(colon)));
            continue;
        }
        // Members ahead of the first entry have no record to go to and are skipped silently, as
        // are member lines without a colon.
        if (!current || colon < 0)
            continue;
        const QString key = trimmed.left(colon);
        const QString name = ConvertParameterName(key);
        const auto member = (*current)(name);
        if (!member) {
            if (!quiet)
                qCWarning(logModel).noquote() << "Section: " + sectionName + " Could not find field or property in " +
                                                     typeName + " for: '" + name + "' - original - '" + key + "'";
            continue;
        }
        const QString value = trimmed.mid(colon + 1).trimmed();
        QString error;
        std::optional<ModelValue> converted;
        if (member->type.kind == ValueKind::Bool) {
            converted = ModelValue(ParseBool(value.toLower()));
        } else {
            converted = FromText(member->type, value, &error);
            // A wrong enum name gets its own message, naming the type; the record keeps its
            // default for that member.
            if (!converted && member->type.kind == ValueKind::Enumeration) {
                qCCritical(logModel).noquote()
                    << "Unable to convert '" + value + "' to " +
                           QString::fromLatin1(member->type.name.data(), qsizetype(member->type.name.size())) +
                           " for " + name + "\n" + error;
                continue;
            }
        }
        if (!converted || !member->set(*converted))
            qCCritical(logModel).noquote() << "Error setting '" + name + "' - line: '" + trimmed + "' error:\n" +
                                                  (error.isEmpty() ? QStringLiteral("cannot be written") : error);
    }
}

// Rebuilds the world in fixed steps: countries, air routes, sea and ape routes, land multiplier,
// then order. The world is cleared first, so earlier countries do not survive even if the new text
// is empty.
void ImportWorld(World& w, const QString& countryTxt, const QString& routeTxt, const QString& countryOrderTxt) {
    const QString countries = FixLineEndings(countryTxt);
    const QString routes = FixLineEndings(routeTxt);
    w.Clear();
    QHash<QString, Country*> byId;
    QList<Country*> airports;
    for (QString name : GetSections(countries)) {
        name = name.trimmed();
        if (name.isEmpty() || name.startsWith(u'#'))
            continue;
        Country* created = w.CreateCountry();
        if (!created)
            continue;
        // Takes ownership at once, so the country is freed if anything throws before AddCountry
        // receives it.
        std::unique_ptr<Country> country(created);
        country->id(name);
        // Filled before AddCountry, so the world receives a complete country and airport() below
        // already has its value from the text. Unknown members are ignored quietly.
        UnserializeData(recordmembers::Of(*country), QStringLiteral("Country"), countries, name, true);
        Country* added = w.AddCountry(std::move(country));
        if (added->airport())
            airports.append(added);
        // If an id occurs twice, routes resolve to the country added last.
        byId.insert(name, added);
    }
    // Has three outcomes: a country, an engaged null for the wildcard "-", and nullopt for an
    // unknown id. Callers must test the optional before the pointer.
    const auto find = [&](const QString& id) -> std::optional<Country*> {
        if (id == QStringLiteral("-"))
            return nullptr;
        if (auto it = byId.find(id); it != byId.end())
            return *it;
        return std::nullopt;
    };

    std::set<std::pair<Country*, Country*>> connected;
    QList<std::pair<Country*, float>> wildcards;
    for (const QString& line : GetLines(routes, QStringLiteral("air_routes"))) {
        const auto route = ParseRoute(line, "air");
        if (!route)
            continue;
        auto source = find(route->from);
        auto destination = find(route->to);
        if (!source || !destination) {
            LogMissingCountry(line);
            continue;
        }
        // Moves a wildcard to the destination side, so "-,a" is handled like "a,-". If the source
        // is still null, both ends were wildcards and the line is dropped.
        if (!*source)
            std::swap(source, destination);
        if (!*source)
            continue;
        if (!(*source)->airport())
            continue;
        if (*destination) {
            if (!(*destination)->airport())
                continue;
            // The route is stored on the source only, so it runs one way. The pair is still noted
            // in both directions below, so that no wildcard adds a route between the two.
            auto travel = std::make_shared<TravelRoute>(route->rate);
            travel->source = *source;
            travel->destination = *destination;
            (*source)->airRoutes.append(travel);
            connected.insert({*source, *destination});
            connected.insert({*destination, *source});
        } else {
            wildcards.append({*source, route->rate});
        }
    }
    // Runs after all explicit lines, so their place in the text does not matter. With airports a,
    // b, c, the lines "a,b:0.5" and "a,-:0.1" give a route to b at 0.5 and one to c at 0.1.
    for (const auto& [source, rate] : wildcards)
        for (Country* y : airports) {
            // Wildcard routes are not added to `connected`, so wildcards for both a and c create a
            // route each way.
            if (y == source || connected.count({source, y}) > 0)
                continue;
            auto travel = std::make_shared<TravelRoute>(rate);
            travel->source = source;
            travel->destination = y;
            source->airRoutes.append(travel);
        }
    for (const bool ape : {false, true}) {
        for (const QString& line :
             GetLines(routes, ape ? QStringLiteral("ape_migration_ocean_routes") : QStringLiteral("ocean_routes"))) {
            const auto route = ParseRoute(line, "sea");
            // Sea lines have no wildcards. Dropping "-" here also keeps `find` from returning a
            // null country, which is dereferenced below.
            if (!route || route->from == "-" || route->to == "-")
                continue;
            const auto source = find(route->from);
            const auto destination = find(route->to);
            if (!source || !destination) {
                LogMissingCountry(line);
                continue;
            }
            auto travel = std::make_shared<TravelRoute>(route->rate);
            travel->source = *source;
            travel->destination = *destination;
            // An ape route is one object shared by both ends. An ocean route goes to the source
            // alone, though both ends are marked as having ports.
            if (ape) {
                (*source)->apeMigrationRoutes.append(travel);
                (*destination)->apeMigrationRoutes.append(travel);
            } else {
                (*source)->hasPorts(true);
                (*destination)->hasPorts(true);
                (*source)->seaRoutes.append(travel);
            }
        }
    }
    // A missing or empty value leaves landRoutesMult as it was; text that is no number is logged
    // and changes nothing either.
    if (const auto mult = GetSingleValue(routes, QStringLiteral("land_routes_mult")); mult && !mult->isEmpty()) {
        if (const auto value = numbers::ParseInt(mult->trimmed()))
            w.landRoutesMult = *value;
        else
            qCCritical(logModel).noquote() << "Error parsing land_routes_mult: '" + *mult + "'";
    }
    if (countryOrderTxt.isEmpty()) {
        qCCritical(logModel) << "countryorder.txt not found, therefore not sorting countries";
        return;
    }
    QList<Country*> ordered;
    QStringList orderLines = Lines(countryOrderTxt);
    // Removes just one empty line. Another blank line is looked up as an id like the rest, and an
    // id not found gives up the ordering.
    if (!orderLines.isEmpty() && orderLines.constLast().isEmpty())
        orderLines.removeLast(); // the line end of the last line
    for (const QString& line : orderLines) {
        Country* found = nullptr;
        for (Country* c : w.countries)
            if (c->id() == line) {
                found = c;
                break;
            }
        if (!found) {
            qCWarning(logModel) << "Failed ordering countries using default";
            // `ordered` is built aside, so leaving here keeps both the list and the country
            // numbers unchanged.
            return;
        }
        ordered.append(found);
    }
    // After this a country's number equals its index in the list. The new list replaces the old
    // one, so the order text must name each country that is to stay in it.
    for (qsizetype i = 0; i < ordered.size(); ++i)
        ordered[i]->countryNumber(int(i));
    w.countries = ordered;
}

DiseaseVariant VariantOf(GameType type) {
    switch (type) {
    case GameType::CoopMP:
        return DiseaseVariant::Coop;
    case GameType::VersusMP:
        return DiseaseVariant::Versus;
    // Each game type other than the two multiplayer ones uses the single-player variant.
    default:
        return DiseaseVariant::Single;
    }
}

bool RegisterDiseaseMaker(DiseaseVariant variant, DiseaseMaker maker) {
    // A second maker for a variant replaces the first. The constant result lets the call serve as
    // the initialiser of a variable.
    Makers()[variant] = maker;
    return true;
}

DiseaseFactory RegisterDiseaseFactory(DiseaseFactory factory) {
    // Hands back the factory that was set before, so a caller can restore it later. Passing an
    // empty one returns ImportDisease to the registered makers.
    return std::exchange(Factory(), std::move(factory));
}

std::unique_ptr<Disease> ImportDisease(GameType type, const QString& txt, bool loading,
                                       const std::map<QString, std::shared_ptr<const QImage>>* customIcons) {
    std::unique_ptr<Disease> disease;
    // A set factory takes full precedence: if it returns null, the makers are not tried and the
    // import gives null.
    if (Factory()) {
        disease = Factory()(type);
    } else if (const auto maker = Makers().find(VariantOf(type)); maker != Makers().end()) {
        disease = maker->second();
    }
    if (!disease)
        return nullptr;
    // The global values come first, so the disease already has them when its technologies are
    // added and evolved.
    UnserializeData(recordmembers::Of(*disease), QStringLiteral("Disease"), txt, QStringLiteral("global"), false);
    ImportDiseaseTech(*disease, txt, loading, customIcons);
    return disease;
}

void ImportDiseaseTech(Disease& d, const QString& txt, bool loading,
                       const std::map<QString, std::shared_ptr<const QImage>>* customIcons) {
    qCInfo(logModel) << "IMPORTING DISEASE TECH";
    const auto entries =
        ReadEntries<Technology>(txt, QStringLiteral("disease_tech"), QStringLiteral("Technology"), &TechnologyFinder);
    std::map<ETechType, QSet<int>> taken;
    for (const auto& [key, tech] : entries) {
        // Set after reading, so the entry key wins over any id given among the members.
        tech->id = key;
        tech->requiredTechAND = TechListFromString(tech->techRequirementAnd);
        tech->requiredTechOR = TechListFromString(tech->techRequirementOr);
        tech->notTechAND = TechListFromString(tech->notRequirementAnd);
        tech->notTechOR = TechListFromString(tech->notRequirementOr);
        d.technologies.append(tech);
        // Transmission and ability have grids of their own; each other type is checked against the
        // symptom grid. An overlap is reported, but both technologies stay.
        const ETechType grid = tech->gridType == ETechType::transmission || tech->gridType == ETechType::ability
                                   ? tech->gridType
                                   : ETechType::symptom;
        if (taken[grid].contains(tech->gridPosition))
            qCWarning(logModel).noquote()
                << d.name + " " + enums::Text(grid) + " tech - overlap on " + numbers::FormatInt(tech->gridPosition);
        taken[grid].insert(tech->gridPosition);
        if (customIcons) {
            if (auto it = customIcons->find(tech->graphicOverlay); it != customIcons->end())
                tech->customOverlay = it->second;
            if (auto it = customIcons->find(tech->baseGraphic); it != customIcons->end())
                tech->customGraphic = it->second;
        }
    }
    // When loading, technologies marked as pre-evolved are added but not evolved here.
    if (!loading) {
        // Iterates over a copy, which keeps the loop valid should EvolveTech change the disease's
        // list.
        const auto all = d.technologies;
        for (const auto& tech : all)
            if (tech->isPreEvolved())
                d.EvolveTech(*tech, true);
    }
}

QString GetDiseaseFile(EDiseaseType type) {
    return enums::Text(type).toLower();
}

void ApplyLuckyDip(Disease& d) {
    auto pool = d.technologies;
    QList<std::shared_ptr<Technology>> picked;
    // Each draw leaves the pool whether or not it is picked, so the loop ends even with few
    // candidates, and fewer than five may be picked.
    while (picked.size() < 5 && !pool.isEmpty()) {
        const int index = ModelUtils::IntRand(0, int(pool.size()) - 1);
        const auto tech = pool[index];
        if (!d.IsTechEvolved(*tech) && !picked.contains(tech))
            picked.append(tech);
        pool.removeAt(index);
    }
    // Evolving waits until all picks are made, so one pick cannot affect whether another still
    // counts as unevolved.
    for (const auto& tech : picked) {
        d.EvolveTech(*tech, true);
        tech->cantDevolve = true;
    }
}

// Deals the existing grid positions out again among technologies of the same type. The
// requirements are only cleared here; ApplyShuffle rebuilds them from the stored maps.
void ShuffleTech(Disease& d) {
    std::map<ETechType, QList<int>> positions, starts;
    for (const auto& tech : d.technologies) {
        tech->requiredTechAND.clear();
        tech->requiredTechOR.clear();
        positions[tech->gridType].append(tech->gridPosition);
        // Being a start belongs to the position, not the technology. If A held start 3 and B held
        // 8, and they swap, B becomes the start.
        if (tech->startPoint != 0) {
            starts[tech->gridType].append(tech->gridPosition);
            tech->startPoint = 0;
        }
    }
    std::map<QString, int> shuffle, shuffleStart;
    for (const auto& tech : d.technologies) {
        auto& list = positions[tech->gridType];
        const int index = ModelUtils::IntRand(0, int(list.size()) - 1);
        // Taking the position out deals each one once. The list has one position per technology of
        // the type, so it cannot run empty.
        const int position = list.takeAt(index);
        tech->gridPosition = position;
        tech->startPoint = starts[tech->gridType].contains(position) ? 1 : 0;
        shuffle[tech->id] = position;
        shuffleStart[tech->id] = tech->startPoint;
    }
    // Stored by id, so ApplyShuffle can repeat the same layout without drawing again.
    d.shuffleMap = shuffle;
    d.shuffleStartMap = shuffleStart;
}

void ApplyShuffle(Disease& d) {
    if (!d.shuffleMap) {
        qCCritical(logModel) << "Tried to reapply a shuffle but disease had no map set";
        return;
    }
    for (const auto& tech : d.technologies) {
        const auto it = d.shuffleMap->find(tech->id);
        if (it == d.shuffleMap->end()) {
            qCCritical(logModel).noquote() << "Applying disease tech shuffle - could not find position for " + tech->id;
            // A technology absent from the map keeps its position and its old requirements.
            continue;
        }
        tech->requiredTechAND.clear();
        tech->requiredTechOR.clear();
        tech->gridPosition = it->second;
        if (d.shuffleStartMap)
            if (auto start = d.shuffleStartMap->find(tech->id); start != d.shuffleStartMap->end())
                tech->startPoint = start->second;
    }
    RegenerateGridRequirements(d);
}

// Makes the grid neighbours of each non-start technology its alternative requirements. It appends
// to requiredTechOR without clearing it, so a caller wanting only neighbours must empty the list
// first.
void RegenerateGridRequirements(Disease& d) {
    qCInfo(logModel) << "Regenerating Requirements";
    std::map<ETechType, std::map<int, Technology*>> grids;
    for (const auto& tech : d.technologies)
        if (tech->gridType != ETechType::all)
            grids[tech->gridType][tech->gridPosition] = tech.get();
    for (const auto& tech : d.technologies) {
        if (tech->startPoint != 0)
            continue;
        const int p = tech->gridPosition;
        // Positions start at 1 and fill rows of six and five in turn. This maps them to slots of
        // twelve per row pair, leaving the twelfth unused: position 11 gives slot 10, position 12
        // gives slot 12.
        const int s = (p - 1) + (p - 1) / 11;
        std::vector<int> offsets;
        // Slots 0 to 5 of a pair are the long row and 6 to 10 the short one. The rows are
        // staggered, so the diagonal offsets differ between them.
        if (s % 12 <= 5) {
            offsets = {-1, +1, -7, -6, +5, +6};
            // Edge positions lose the offsets that would wrap into another row or hit the unused
            // slot. Position 1 keeps +1, -6 and +6, which lead to 2, to nothing and to 7.
            if (s % 12 == 0)
                std::erase_if(offsets, [](int o) { return o == -1 || o == -7 || o == +5; });
            if (s % 6 == 5)
                std::erase_if(offsets, [](int o) { return o == +1 || o == -6 || o == +6; });
        } else {
            offsets = {-1, +1, -6, -5, +6, +7};
            if (s % 12 == 6)
                std::erase_if(offsets, [](int o) { return o == -1; });
            if (s % 12 == 10)
                std::erase_if(offsets, [](int o) { return o == +1; });
        }
        const ETechType grid = tech->gridType == ETechType::all ? ETechType::symptom : tech->gridType;
        for (int offset : offsets) {
            const int x = s + offset;
            // Turns a slot back into a position. Position 9 has slot 8; its neighbouring slots 7,
            // 9, 2, 3, 14 and 15 give positions 8, 10, 3, 4, 14 and 15. Values beyond the grid
            // simply find no technology.
            const int q = x - x / 12 + 1;
            if (auto it = grids[grid].find(q); it != grids[grid].end())
                tech->requiredTechOR.append(it->second->id);
        }
    }
}

QList<std::shared_ptr<GovernmentAction>> ImportGovernmentActions(const QString& txt, EActionDiseaseType type) {
    QList<std::shared_ptr<GovernmentAction>> result;
    for (const auto& [key, action] : ReadEntries<GovernmentAction>(txt, QStringLiteral("government_actions"),
                                                                   QStringLiteral("GovernmentAction"), &ActionFinder)) {
        action->id = key;
        // Taken from the caller, overriding whatever the entry text may have set.
        action->type = type;
        result.append(action);
    }
    return result;
}

QList<std::shared_ptr<DynamicNewsItem>> ImportDynamicNews(const QString& txt) {
    QList<std::shared_ptr<DynamicNewsItem>> result;
    for (const auto& [key, item] :
         ReadEntries<DynamicNewsItem>(txt, QStringLiteral("news"), QStringLiteral("DynamicNewsItem"), &NewsFinder)) {
        // The list above also accepts an id member, but the entry key replaces it.
        item->id = key;
        result.append(item);
    }
    return result;
}

QList<std::shared_ptr<Gene>> ImportGenes(const QString& geneText) {
    QList<std::shared_ptr<Gene>> result;
    for (const auto& [key, gene] :
         ReadEntries<Gene>(geneText, QStringLiteral("genes"), QStringLiteral("Gene"), &GeneFinder)) {
        gene->id = key;
        result.append(gene);
    }
    return result;
}

std::map<EAbilityType, ActiveAbility> ImportAbilities(const QString& abilityText) {
    qCInfo(logModel).noquote() << "----abilityText:" + abilityText;
    std::map<EAbilityType, ActiveAbility> result;
    for (const auto& [key, ability] : ReadEntries<ActiveAbility>(abilityText, QStringLiteral("AA"),
                                                                 QStringLiteral("ActiveAbility"), &AbilityFinder)) {
        const auto type = enums::Parse<EAbilityType>(key);
        // A key that names no ability type is dropped without a message.
        if (!type)
            continue;
        qCInfo(logModel).noquote() << "-----pair.Key:" + key + ", abilityType:" + enums::Text(*type);
        // emplace does not overwrite: if two keys parse to the same type, the first one stays.
        result.emplace(*type, *ability);
    }
    return result;
}
} // namespace DataImporter

namespace DataImporter {
std::shared_ptr<ScenarioInformation> GetScenarioInformation(const QString& textData) {
    const auto entries = ReadEntries<ScenarioInformation>(textData, QStringLiteral("scenarios"),
                                                          QStringLiteral("ScenarioInformation"), &ScenarioFinder);
    // Gives null when the section is missing or empty; otherwise only the first entry is used, and
    // further ones are read but dropped.
    if (entries.empty())
        return nullptr;
    entries.front().second->id = entries.front().first;
    return entries.front().second;
}

std::shared_ptr<ScenarioInformation> ImportScenarioInformation(const QString& txt) {
    // Never gives null: without the section the caller gets a record with default values. This
    // flat layout has no entry key, so no id is set from one.
    auto info = std::make_shared<ScenarioInformation>();
    UnserializeData(ScenarioFinder(*info), QStringLiteral("ScenarioInformation"), txt,
                    QStringLiteral("Scenario Information"), false);
    return info;
}
} // namespace DataImporter

namespace DataImporter {
std::map<QString, GemAbility> ImportGemAbilities(const QString& gemText) {
    std::map<QString, GemAbility> result;
    for (const auto& [key, gem] :
         ReadEntries<GemAbility>(gemText, QStringLiteral("gems"), QStringLiteral("GemAbility"), &GemFinder))
        result[key] = *gem;
    return result;
}
} // namespace DataImporter
