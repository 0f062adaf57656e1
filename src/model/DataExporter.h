#pragma once
#include <QList>
#include <QString>
#include <optional>
#include <utility>

/// Writes records back as text in the layout of the lab files.
namespace DataExporter {
using Fields = QList<std::pair<QString, QString>>;

/// The key of a member: its first capital becomes "_" and its lower case (scenNexusPopInfected gives
/// scen_nexusPopInfected); none for a name without a capital. Later capitals stay, so that the readers, which drop
/// the underscores and raise the letter after each, take the key back to the member.
std::optional<QString> KeyOf(const QString& memberName);
/// One record; none, with an error logged, when a member name has no capital to make its key from.
std::optional<QString> SerializeData(const Fields& fields, const QString& sectionName, const QString& seperator);
/// One record per entry; `id` names it on its own line when the record has an id field. A member name without a
/// capital is its own key.
QString SerializeDataHash(const QList<std::pair<QString, Fields>>& entries, const QString& sectionName,
                          const QString& seperator);

template <typename Record>
Fields FieldsOf(const Record& record);
} // namespace DataExporter
