#pragma once
#include <QList>
#include <QString>
#include <utility>

/// Writes records back as text in the layout of the lab files. Member names become keys with every capital turned
/// into "_" and its lower case (scenNexusPopInfected gives scen_nexus_pop_infected); a name without one stays.
namespace DataExporter {
using Fields = QList<std::pair<QString, QString>>;

QString KeyOf(const QString& memberName);
QString SerializeData(const Fields& fields, const QString& sectionName, const QString& seperator);
/// One record per entry; `id` names it on its own line when the record has an id field.
QString SerializeDataHash(const QList<std::pair<QString, Fields>>& entries, const QString& sectionName,
                          const QString& seperator);

template <typename Record>
Fields FieldsOf(const Record& record);
} // namespace DataExporter
