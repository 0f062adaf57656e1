/*
 * Feeds the named master lists to the static loaders of the labs and the variable catalogue. Every
 * load passes through Guarded, which turns an exception into a log entry, a message and a false
 * result; the public functions differ only in the names they request and the loader they call.
 */
#include "document/storage/MasterData.h"
#include "document/labs/ActiveAbilitiesLab.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/EventVariable.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/WorldLab.h"
#include "platform/Log.h"
#include "shell/text/CUtils.h"

namespace masterdata {
namespace {
// Runs one loader over the source, with a missing resource and a parse error both reported the same way.
template <typename Load>
bool Guarded(const Source& given, QString* error, Load load) {
    const Source source = given ? given : Source([](const QString& name) { return CUtils::LoadData(name); });
    // Throws for an absent resource, so a loader given `need(...)` never runs without its text,
    // and the message carries the name, as in "missing master data World/routes".
    const auto need = [&](const char* name) -> QString {
        auto text = source(QString::fromLatin1(name));
        if (!text)
            throw labtext::ParseError(QStringLiteral("missing master data ") + QString::fromLatin1(name));
        return *text;
    };
    try {
        load(source, need);
    } catch (const std::exception& e) {
        // The log gets the message even when the caller passes a null `error`. Exceptions not
        // derived from std::exception are not caught here.
        qCCritical(logDocument).noquote() << "cannot read the master data:" << e.what();
        if (error)
            *error = QString::fromStdString(e.what());
        return false;
    }
    return true;
}
} // namespace

bool LoadMasterTech(const Source& source, QString* error) {
    return Guarded(source, error, [](const Source&, auto need) { DiseaseLab::LoadMaster(need("Disease/master")); });
}

bool LoadMasterWorld(const Source& source, QString* error) {
    // When the routes fail, the countries have already been handed over; the result is false, but
    // nothing here undoes the first step.
    return Guarded(source, error, [](const Source&, auto need) {
        WorldLab::LoadMasterCountries(need("World/countries"));
        WorldLab::LoadMasterRoutes(need("World/routes"));
    });
}

bool LoadMasterGovActions(const Source& source, QString* error) {
    // This loader takes the source itself rather than `need`, so it fetches its own resources, and
    // only an exception from it makes the result false.
    return Guarded(source, error, [](const Source& from, auto) { GovActionsLab::LoadMaster(from); });
}

bool LoadMasterActiveAbilities(const Source& source, QString* error) {
    return Guarded(source, error, [](const Source&, auto need) { ActiveAbilitiesLab::LoadMaster(need("Game/aa")); });
}

bool LoadDefaultData(const Source& source, QString* error) {
    return Guarded(source, error,
                   [](const Source&, auto need) { EventVariableCatalogue::Load(need("Game/variable_list")); });
}

bool LoadAll(const Source& source, QString* error) {
    // Stops at the first failure, so `error` describes that one and the later lists are not
    // attempted.
    return LoadMasterTech(source, error) && LoadMasterWorld(source, error) && LoadMasterGovActions(source, error) &&
           LoadMasterActiveAbilities(source, error) && LoadDefaultData(source, error);
}

} // namespace masterdata
