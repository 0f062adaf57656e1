#pragma once
#include <QString>
#include <functional>
#include <optional>

/// The built-in master lists that every new lab copies, read once at start: technologies, countries and routes,
/// government actions, active abilities, and the event-variable catalogue.
namespace masterdata {

using Source = std::function<std::optional<QString>(const QString& name)>;

/// Reads them all in that order from `source` (the built-in data when null). False, with the resource named in
/// `error`, when one is missing or cannot be read; the start-up then cannot go on.
bool LoadAll(const Source& source, QString* error);

} // namespace masterdata
