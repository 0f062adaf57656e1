#pragma once
#include "model/vocabulary/Enumerations.h"

#include <QImage>
#include <QSet>
#include <QString>
#include <map>
#include <memory>
#include <optional>

// The settings of a scenario as the game reads them, in declaration order: FIELD(name, type, value after
// construction, compared), each the camel-case form of the key the editor writes (scen_title is scenTitle). A field
// whose `compared` is false carries the game's CompareIgnoreAttribute: Equals skips it.
// clang-format off
#define QM_SCENARIO_INFORMATION_FIELDS(FIELD)                                                                          \
    FIELD(filePath, QString, {}, true) FIELD(fileName, QString, {}, true) FIELD(id, QString, {}, true)                 \
    FIELD(scenTitle, QString, {}, true) FIELD(scenDescription, QString, {}, true) FIELD(scenIcon, QString, {}, true)   \
    FIELD(scenCreatedDate, QString, {}, false) FIELD(scenEditedDate, QString, {}, false)                               \
    FIELD(scenStartDate, std::int64_t, -1, false) FIELD(scenAuthorName, QString, {}, true)                             \
    FIELD(customScenIcon, std::shared_ptr<const QImage>, {}, true) FIELD(scenVersion, QString, {}, true)               \
    FIELD(scenLinkTitle, QString, {}, true) FIELD(scenLink, QString, {}, true) FIELD(scenMorbexType, QString, {}, true) \
    FIELD(scenDifficulty, QString, {}, true) FIELD(scenName, QString, {}, true)                                        \
    FIELD(scenCheats, QString, QStringLiteral("1"), true) FIELD(scenGenes, QString, QStringLiteral("0"), true)         \
    FIELD(scenNexus, QString, QStringLiteral(""), true) FIELD(scenNexusPopInfected, std::int64_t, 0, true)             \
    FIELD(scenNexusPopDead, std::int64_t, 0, true) FIELD(scenNexusPopZombie, std::int64_t, 0, true)                    \
    FIELD(scenAutoLoad, bool, false, true) FIELD(scenFree, bool, false, true)                                          \
    FIELD(scenInitPopup1Title, QString, {}, true) FIELD(scenInitPopup1Text, QString, {}, true)                         \
    FIELD(scenInitPopup2Title, QString, {}, true) FIELD(scenInitPopup2Text, QString, {}, true)                         \
    FIELD(scenEventRestriction, bool, false, true) FIELD(scenScoreMultiplier, float, 0, true)                          \
    FIELD(scenGameWinTech, QString, {}, true) FIELD(scenEndMessageImage, QString, {}, true)                            \
    FIELD(scenEndMessageTitle, QString, {}, true) FIELD(scenEndMessageText, QString, {}, true)                         \
    FIELD(scenEndGameTagline, QString, {}, true) FIELD(isMine, bool, false, true)                                      \
    FIELD(scenMainLanguage, QString, {}, true) FIELD(scenDefaultLanguage, QString, {}, true)                           \
    FIELD(scenDefaultEvents, QString, {}, true)
// clang-format on

/// The game's view of a scenario's settings, read from the scenario text the editor writes.
class ScenarioInformation {
public:
#define QM_SCENARIO_FIELD(name, T, init, compared) T name = init;
    QM_SCENARIO_INFORMATION_FIELDS(QM_SCENARIO_FIELD)
#undef QM_SCENARIO_FIELD

    /// The disease types named in scenMorbexType; a name that is no type is reported and left out.
    QSet<EDiseaseType> GetDiseaseTypes() const;
    static std::shared_ptr<ScenarioInformation> Instantiate(const ScenarioInformation* scenarioInfo);
    /// Setting by setting, but for the dates; an absent text differs from an empty one.
    static bool Equals(const ScenarioInformation* infoA, const ScenarioInformation* infoB);
};

// clang-format off
#define QM_META_KEY_TYPE(X) X(PrivateEmail) X(PublicEmail) X(EventStats)
QM_DECLARE_ENUM(MetaKeyType, "MetaKeyType", QM_META_KEY_TYPE)
// clang-format on

/// Extra texts of a scenario by kind; what the game keeps in it is its own affair. Unset until the game fills it.
class ScenarioMetaData {
public:
    std::optional<std::map<MetaKeyType, QString>> metaData;
};
