/*
 * Turns records into lab-file text in two steps: FieldsOf lists a record's members as name and
 * text pairs, then SerializeData or SerializeDataHash lays them out under a section line. The Text
 * overloads choose the written form by member type, and KeyOf derives the key from the member
 * name. Indentation carries the structure, since the importer tells sections, entries and members
 * apart by their leading blanks.
 */
#include "model/DataExporter.h"
#include "events/GameEvent.h"
#include "model/Gene.h"
#include "model/GovernmentAction.h"
#include "model/ScenarioInformation.h"
#include "model/Technology.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {
QString Text(const QString& v) {
    return v;
}
QString Text(bool v) {
    return v ? QStringLiteral("True") : QStringLiteral("False");
}
QString Text(int v) {
    return numbers::FormatInt(v);
}
QString Text(std::int64_t v) {
    return numbers::FormatInt(v);
}
QString Text(float v) {
    return numbers::FormatFloat(v);
}
QString Text(const QStringList& v) {
    return v.join(u',');
}
// An image has no text form; its key is still written, with an empty value.
QString Text(const std::shared_ptr<const QImage>&) {
    return QString();
}
// Matches an enum exactly, so even an unscoped enum is written by name and not promoted to the int
// overload.
template <typename E>
requires std::is_enum_v<E> QString Text(E v) {
    return enums::Text(v);
}
} // namespace

namespace DataExporter {
std::optional<QString> KeyOf(const QString& memberName) {
    const auto first = std::find_if(memberName.begin(), memberName.end(), [](QChar c) { return c.isUpper(); });
    if (first == memberName.end())
        return std::nullopt;
    // The capital is lowered wherever it occurs (scenPopPeak gives scen_poppeak); only its first place gets the
    // underscore.
    const QChar capital = *first;
    const auto at = qsizetype(first - memberName.begin());
    QString key = memberName;
    // Swaps one character for one, so `at` still points at the first capital when the underscore
    // goes in.
    key.replace(capital, capital.toLower(), Qt::CaseSensitive);
    key.insert(at, u'_');
    return key;
}

std::optional<QString> SerializeData(const Fields& fields, const QString& sectionName, const QString& seperator) {
    QString text = sectionName + seperator + "\n";
    for (const auto& [name, value] : fields) {
        const std::optional<QString> key = KeyOf(name);
        if (!key) {
            qCCritical(logModel).noquote()
                << "Cannot make a key of '" + name + "' in " + sectionName + ": the name has no capital";
            // One bad name discards the whole text, so a caller never gets a partial record.
            return std::nullopt;
        }
        text += " " + *key + seperator + value + "\n";
    }
    return text;
}

QString SerializeDataHash(const QList<std::pair<QString, Fields>>& entries, const QString& sectionName,
                          const QString& seperator) {
    QString text = sectionName + seperator + "\n";
    for (const auto& [id, fields] : entries) {
        // Tests for null, not empty: an empty but non-null id still gets its line. One blank marks
        // an entry, two mark its members.
        if (!id.isNull())
            text += "\n " + id + seperator + "\n";
        for (const auto& [name, value] : fields)
            text += "  " + KeyOf(name).value_or(name) + seperator + value + "\n";
    }
    return text;
}

// The field list supplies name and type; the stringised name becomes the pair's first half and
// overload resolution picks the matching Text.
#define QM_EXPORT_FIELD(name, T, init) fields.append({QStringLiteral(#name), Text(record.name)});
// Scenario fields carry a fourth argument, which is dropped here so that the same expansion serves
// them.
#define QM_EXPORT_SCENARIO_FIELD(name, T, init, compared) QM_EXPORT_FIELD(name, T, init)

template <>
Fields FieldsOf(const Technology& record) {
    Fields fields;
    QM_TECHNOLOGY_FIELDS(QM_EXPORT_FIELD)
    return fields;
}

template <>
Fields FieldsOf(const Gene& record) {
    Fields fields;
    QM_GENE_FIELDS(QM_EXPORT_FIELD)
    return fields;
}

template <>
Fields FieldsOf(const GovernmentAction& record) {
    Fields fields;
    QM_GOVERNMENT_ACTION_FIELDS(QM_EXPORT_FIELD)
    return fields;
}

template <>
Fields FieldsOf(const ScenarioInformation& record) {
    Fields fields;
    QM_SCENARIO_INFORMATION_FIELDS(QM_EXPORT_SCENARIO_FIELD)
    return fields;
}
} // namespace DataExporter
