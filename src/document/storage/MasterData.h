#pragma once
#include <QString>
#include <functional>
#include <optional>

/// The built-in master lists that every new lab copies, read once at start: technologies, countries and routes,
/// government actions, active abilities, and the event-variable catalogue.
namespace masterdata {

using Source = std::function<std::optional<QString>(const QString& name)>;

/// Each reads its lists from `source` (the built-in data when null). False, with the resource named in `error`, when
/// one is missing or cannot be read; the start-up then cannot go on.
bool LoadMasterTech(const Source& source, QString* error);
/// The countries, then the routes, which refer to them.
bool LoadMasterWorld(const Source& source, QString* error);
bool LoadMasterGovActions(const Source& source, QString* error);
bool LoadMasterActiveAbilities(const Source& source, QString* error);
/// The event-variable catalogue.
bool LoadDefaultData(const Source& source, QString* error);

/// All five, in that order.
bool LoadAll(const Source& source, QString* error);

} // namespace masterdata
