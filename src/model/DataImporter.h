#pragma once
#include "model/ModelTypes.h"
#include "model/RecordMembers.h"

#include <QImage>
#include <functional>
#include <map>
#include <vector>

struct ActiveAbility;
struct GemAbility;
class ScenarioInformation;
struct DynamicNewsItem;

/// The main game's readers of the lab text format: the world, diseases and their technologies, government actions,
/// news, genes and abilities. They log a bad line and go on.
namespace DataImporter {
QString FixLineEndings(const QString& txt);
/// "scen_nexus_pop_infected" gives "scenNexusPopInfected"; blanks are dropped.
QString ConvertParameterName(const QString& param);
bool ParseBool(const QString& data);
QStringList TechListFromString(const QString& s);

/// Fills an object's members from the section of `txt` headed by `sectionName` + ":".
void UnserializeData(const MemberFinder& members, const QString& typeName, const QString& txt,
                     const QString& sectionName, bool quiet);

/// The entries of a section of indented records, in the order their keys first appeared; a later entry of the same
/// key replaces the record but keeps its place.
template <typename T>
using Entries = std::vector<std::pair<QString, std::shared_ptr<T>>>;
using FinderFor = std::function<MemberFinder(void* record)>;
void UnserializeDataHash(const QString& txt, const QString& sectionName, bool quiet, const QString& typeName,
                         const std::function<void*(const QString& key)>& create, const FinderFor& finder);

void ImportWorld(World& w, const QString& countryTxt, const QString& routeTxt, const QString& countryOrderTxt);

/// The model's variants, each with its own disease class: co-operative games, versus games and every other type.
enum class DiseaseVariant : std::uint8_t { Single, Versus, Coop };
DiseaseVariant VariantOf(GameType type);
/// Each variant's library registers the maker of its disease when it is loaded.
using DiseaseMaker = std::unique_ptr<Disease> (*)();
bool RegisterDiseaseMaker(DiseaseVariant variant, DiseaseMaker maker);
/// Makes every game type's disease in place of the variants' makers while it is installed; the one it replaces comes
/// back.
using DiseaseFactory = std::function<std::unique_ptr<Disease>(GameType)>;
DiseaseFactory RegisterDiseaseFactory(DiseaseFactory factory);
std::unique_ptr<Disease> ImportDisease(GameType type, const QString& txt, bool loading,
                                       const std::map<QString, std::shared_ptr<const QImage>>* customIcons);
void ImportDiseaseTech(Disease& d, const QString& txt, bool loading,
                       const std::map<QString, std::shared_ptr<const QImage>>* customIcons);
QString GetDiseaseFile(EDiseaseType type);
void ApplyLuckyDip(Disease& d);
void ShuffleTech(Disease& d);
void ApplyShuffle(Disease& d);
void RegenerateGridRequirements(Disease& d);

QList<std::shared_ptr<GovernmentAction>> ImportGovernmentActions(const QString& txt, EActionDiseaseType type);
QList<std::shared_ptr<DynamicNewsItem>> ImportDynamicNews(const QString& txt);
QList<std::shared_ptr<Gene>> ImportGenes(const QString& geneText);
/// The first entry of the "scenarios" section, or none.
std::shared_ptr<ScenarioInformation> GetScenarioInformation(const QString& textData);
/// The "Scenario Information" section of a scenario text.
std::shared_ptr<ScenarioInformation> ImportScenarioInformation(const QString& txt);
std::map<EAbilityType, ActiveAbility> ImportAbilities(const QString& abilityText);
std::map<QString, GemAbility> ImportGemAbilities(const QString& gemText);
} // namespace DataImporter
