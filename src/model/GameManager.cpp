#include "model/GameManager.h"
#include "platform/Log.h"

namespace CGameManager {
QString GetDiseaseName(EDiseaseType type) {
    static const char* const names[] = {"Bacteria",     "Virus",      "Fungus",     "Parasite",
                                        "Prion",        "Nano-Virus", "Bio-Weapon", "Tolvan Worm",
                                        "Grevik Virus", "Fendor Flu", "",           "Shadow Morbex"};
    const int index = int(type);
    if (index < 0 || index >= int(std::size(names)))
        return QStringLiteral("");
    return QString::fromLatin1(names[index]);
}

QString GetGovActionPath(EDiseaseType type) {
    // Unlike the action's own path, the tutorial reads the standard actions here.
    if (type == EDiseaseType::TUTORIAL)
        return QStringLiteral("World/GovernmentActions/govactions_standard");
    return GovernmentAction::GetPath(type);
}

EActionDiseaseType GetGovActionType(EDiseaseType type) {
    return GovernmentAction::GetType(type);
}

const QList<int>& GetScenarioRatingBands() {
    static const QList<int> bands{0, 35000, 65000};
    return bands;
}

QStringList Months() {
    return {QString(""), "January", "February",  "March",   "April",    "May",     "June",
            "July",      "August",  "September", "October", "November", "December"};
}
} // namespace CGameManager

namespace IGame {
GameType ParseGameType(const QString& str) {
    if (const auto type = enums::Parse<GameType>(str, Qt::CaseInsensitive))
        return *type;
    qCWarning(logModel).noquote() << "Unable to parse game type '" + str + "' as IGame.GameType";
    return GameType::Invalid;
}
} // namespace IGame

namespace LexiconManager {
QString GetText(const QString& id) {
    if (id.isNull())
        return QStringLiteral("[null]");
    QString text = id;
    if (text.startsWith(QStringLiteral("scen_")))
        text = text.mid(5);
    else if (text.startsWith(QStringLiteral("global_")))
        text = text.mid(7);
    return text.replace(u'_', u' ');
}
} // namespace LexiconManager
