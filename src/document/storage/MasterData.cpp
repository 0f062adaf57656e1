#include "document/storage/MasterData.h"
#include "document/labs/ActiveAbilitiesLab.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/EventVariable.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/WorldLab.h"
#include "platform/Log.h"
#include "shell/text/CUtils.h"

namespace masterdata {

bool LoadAll(const Source& given, QString* error) {
    const Source source = given ? given : Source([](const QString& name) { return CUtils::LoadData(name); });
    const auto need = [&](const char* name) -> QString {
        auto text = source(QString::fromLatin1(name));
        if (!text)
            throw labtext::ParseError(QStringLiteral("missing master data ") + QString::fromLatin1(name));
        return *text;
    };
    try {
        DiseaseLab::LoadMaster(need("Disease/master"));
        WorldLab::LoadMasterCountries(need("World/countries"));
        WorldLab::LoadMasterRoutes(need("World/routes"));
        GovActionsLab::LoadMaster(source);
        ActiveAbilitiesLab::LoadMaster(need("Game/aa"));
        EventVariableCatalogue::Load(need("Game/variable_list"));
    } catch (const std::exception& e) {
        qCCritical(logDocument).noquote() << "cannot read the master data:" << e.what();
        if (error)
            *error = QString::fromStdString(e.what());
        return false;
    }
    return true;
}

} // namespace masterdata
