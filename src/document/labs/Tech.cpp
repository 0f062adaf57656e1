/*
 * Describes one technology as a table of properties and reads its key and value lines back into
 * them. The constructor hands the table to Build, where an entry can carry its texts, range,
 * default and the conditions under which it is shown or written, and then keeps typed pointers to
 * the properties used directly. ImportLine finds the property for a key; where several properties
 * share one key, the write conditions of the table and the lines remembered in sharedLines decide
 * which property gets which value. The grid position is the one property checked against other
 * technologies, which it reaches through the scenario's disease lab.
 */
#include "document/labs/Tech.h"
#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "platform/Log.h"

#include <QSet>
#include <QUuid>

using namespace schema;
using R = Requirement;

namespace {
// Held as int because the helpers below and the disease requirements in the table are given the
// family as a plain number.
constexpr int tolvan = int(DiseaseType::TOLVAN);
constexpr int grevik = int(DiseaseType::GREVIK);
constexpr int fendor = int(DiseaseType::FENDOR_FLU);
constexpr int vampire = int(DiseaseType::VAMPIRE);
constexpr int nano = int(DiseaseType::NANO_VIRUS);
constexpr int bioWeapon = int(DiseaseType::BIO_WEAPON);

// Sets neither a range nor a condition, so an entry made with it is shown for every disease type
// unless the caller chains ShowWhen or its section carries one. The setters are chained on a
// temporary builder; std::move lets the returned object take over its contents before that
// temporary is gone. The other helpers do the same.
Builder<FloatProperty> Change(const char* key, const char* title, const char* help) {
    return std::move(Float(key).Title(title).Help(help));
}
// A number for one disease family, limited to the given range: the decay reduction, for example,
// accepts 0 to 0.25 and is shown for grevik. Only the display is bound to the family here. Whether
// the value is written is a separate matter, so an entry whose key another family also uses can
// chain ExportWhen, as the fendor entry for change_to_horde_water_speed does.
Builder<FloatProperty> Only(int family, const char* key, const char* title, const char* help, float minimum,
                            float maximum) {
    return std::move(Change(key, title, help).Range(minimum, maximum).ShowWhen({R::Disease(family)}));
}
// The on/off counterpart of Only. It too sets just the display condition, and the grevik entry for
// change_to_horde_water_speed adds its own ExportWhen.
Builder<ToggleProperty> Flag(int family, const char* key, const char* title, const char* help) {
    return std::move(Toggle(key).Title(title).Help(help).ShowWhen({R::Disease(family)}));
}
// Has no condition of its own because the vampire section as a whole is shown for that family.
// Used in another section, such a toggle would appear for whatever types that section is shown
// for.
Builder<ToggleProperty> VampireFlag(const char* key, const char* title, const char* help) {
    return std::move(Toggle(key).Title(title).Help(help));
}
// One body part of the scan section: a whole number without a range, shown for every disease type.
Builder<IntegerProperty> Shading(const char* key, const char* title, const char* help) {
    return std::move(Integer(key).Title(title).Help(help));
}
} // namespace

// The table and the position check below capture this, so the object must stay at its address for
// as long as its properties live. That is why Clone constructs a new Tech, with captures of its
// own, and then copies only the values.
Tech::Tech(CustomScenario* owner) {
    scenario = owner;
    // Three keys stand in this table more than once: change_to_horde_water_speed for grevik,
    // fendor and vampire, and change_to_z_combat_strength and horde_speed_multiplier for grevik
    // and vampire. Their types, ranges or texts differ by family, hence the separate entries.
    // Whoever adds a second entry for another key must also add that key to sharedKeys in
    // ImportLine, or its lines will go to a single property. Changing an ExportWhen on a shared
    // key changes how its lines are read as well.
    Build({
        Section("UI_TechTree_Tech_Details_Title",
                {
                    Text("id").Hidden().NoExport(),
                    Text("name")
                        .Title("UI_Name")
                        .Help("Help_Disease_Tech_Name")
                        .Default(QStringLiteral("Unnamed Trait"))
                        .Limit(30),
                    LongText("description").Title("UI_Description").Help("Help_Disease_Tech_Description").Limit(165),
                    Text("grid_type").Hidden(),
                    Toggle("start_point")
                        .Title("UI_Disease_Tech_Select_Starting")
                        .Help("Help_Disease_Tech_Select_Starting"),
                    Integer("cost").Title("UI_Cost").Help("Help_Disease_Tech_Cost").With([](IntegerProperty& p) {
                        p.isSwitchNegative = true;
                    }),
                }),
        Section("UI_TechTree_Tech_Icon_Title",
                {
                    Integer("grid_position")
                        .Title("UI_Grid_Position")
                        .Help("Help_Disease_Tech_Grid_Number_Short")
                        .Range(1, gridSize)
                        .With([](IntegerProperty& p) { p.doesCheckBounds = true; }),
                    Icon("base_graphic", Game::IconType::Tech, 78, 78).Hidden(),
                    Icon("graphic_overlay", Game::IconType::Tech, 78, 78).Hidden(),
                    Icon("tech_overlay", Game::IconType::Tech).Hidden(),
                    Make<HexTypeProperty>("tech_hex_type").Default(QStringLiteral("GENERAL")).Hidden(),
                    Make<TechIconProperty>("trait_icon")
                        .Title("UI_TechTree_Tech_Icon_Title")
                        .Help("Help_QMR_ChooseIcon_Tech")
                        .NoExport()
                        .With([this](TechIconProperty& p) { p.tech = this; }),
                }),
        Section(
            "UI_Disease_Core_Statistics_Title",
            {
                Change("change_to_infectiousness", "UI_DiseaseTech_Infectiousness", "Help_Disease_Tech_Infectiousness"),
                Change("change_to_severity", "UI_DiseaseTech_Severity", "Help_Disease_Tech_Severity"),
                Change("change_to_lethality", "UI_DiseaseTech_Lethality", "Help_Disease_Tech_Lethality"),
                Change("change_to_mutation", "UI_Disease_Tech_Mutation_Chance", "Help_Disease_Tech_Mutation_Chance"),
            }),
        Section("UI_Disease_Cross_Country_Transmission_Title",
                {
                    Change("change_to_land_transmission", "UI_DiseaseTech_LandTransmission",
                           "Help_Disease_Tech_Land_Transmission"),
                    Change("change_to_sea_transmission", "UI_DiseaseTech_SeaTransmission",
                           "Help_Disease_Tech_Sea_Transmission"),
                    Change("change_to_air_transmission", "UI_DiseaseTech_AirTransmission",
                           "Help_Disease_Tech_Air_Transmission"),
                    Change("change_to_corpse_transmission", "UI_DiseaseTech_CorpseTransmission",
                           "Help_Disease_Tech_Corpse"),
                }),
        Section("UI_Disease_Environmental_Resistance_Title",
                {
                    Change("change_to_wealthy", "UI_Disease_Wealthy", "Help_Disease_Tech_Wealthy"),
                    Change("change_to_poverty", "UI_Disease_Poverty", "Help_Disease_Tech_Poverty"),
                    Change("change_to_urban", "UI_Disease_Urban", "Help_Disease_Tech_Urban"),
                    Change("change_to_rural", "UI_Disease_Rural", "Help_Disease_Tech_Rural"),
                    Change("change_to_hot", "UI_Disease_Hot", "Help_Disease_Tech_Hot"),
                    Change("change_to_cold", "UI_Disease_Cold", "Help_Disease_Tech_Cold"),
                    Change("change_to_humid", "UI_Disease_Humid", "Help_Disease_Tech_Humid"),
                    Change("change_to_arid", "UI_Disease_Arid", "Help_Disease_Tech_Arid"),
                }),
        Section("UI_TechTree_cure_research",
                {
                    Change("change_to_cure_base_multiplier", "UI_DiseaseTech_CureBaseMult",
                           "Help_Disease_Tech_Change_Cure_Base_Multiplier"),
                    Change("change_to_research_inefficiency_multiplier", "UI_DiseaseTech_ResearchInefficiency",
                           "Help_Disease_Tech_Research_Inefficiency_Multiplier"),
                }),
        Section(
            "UI_TechTree_special_stats",
            {
                Change("change_to_spore_counter", "UI_DiseaseTech_Spore_Counter", "Help_Disease_Tech_Spore_Counter"),
                Toggle("change_to_nucleic_acid_flag")
                    .Title("UI_DiseaseTech_Nucleic_Acid_Flag")
                    .Help("Help_Disease_Tech_Nucleic_Acid_Flag"),
                Integer("change_to_worm_plane_chance")
                    .Title("UI_DiseaseTech_Worm_Plane_Chance")
                    .Help("Help_Disease_Tech_Worm_Plane_Chance")
                    .Range(0, 5)
                    .ShowWhen({R::Disease(tolvan)}),
                Flag(tolvan, "change_to_transcendence_flag", "UI_DiseaseTech_Transcendence_Flag",
                     "Help_Disease_Tech_Transcendence_Flag"),
                Flag(grevik, "change_to_zday", "UI_DiseaseTech_Zday", "Help_Disease_Tech_Zday"),
                Make<ActiveAbilityListProperty>("unlock_aa")
                    .Title("UI_Unlock_Aa")
                    .Help("Help_Disease_Tech_Unlock_Aa")
                    .ShowWhen({R::Diseases({fendor, grevik, vampire})})
                    .ExportWhen({R::Diseases({fendor, grevik, vampire})}),
                Only(grevik, "change_to_zombie_conversion_mod", "UI_DiseaseTech_Zombie_Conversion_Mod",
                     "Help_Disease_Tech_Zombie_Conversion_Mod", 0, 0.2f),
                Only(grevik, "change_to_decay_perc_reduction", "UI_DiseaseTech_Decay_Perc_Reduction",
                     "Help_Disease_Tech_Decay_Perc_Reduction", 0, 0.25f),
                Flag(grevik, "change_to_tech_mummy", "UI_DiseaseTech_Tech_Mummy", "Help_Disease_Tech_Tech_Mummy"),
                Integer("change_to_horde_size")
                    .Title("UI_DiseaseTech_Horde_Size")
                    .Help("Help_Disease_Tech_Horde_Size")
                    .Range(0, 10000000)
                    .ShowWhen({R::Disease(grevik)}),
                Only(grevik, "horde_speed_multiplier", "UI_DiseaseTech_Horde_Speed_Multiplier",
                     "Help_Disease_Tech_Horde_Speed_Multiplier", 0, 0.5f),
                Flag(grevik, "change_to_horde_water_speed", "UI_DiseaseTech_Horde_Water_Speed",
                     "Help_Disease_Tech_Horde_Water_Speed")
                    .ExportWhen({R::Disease(grevik)}),
                Only(grevik, "change_to_z_combat_strength", "UI_DiseaseTech_Z_Combat_Strength",
                     "Help_Disease_Tech_Z_Combat_Strength", 0, 0.5f),
                Only(grevik, "change_to_local_z_combat_strength_mod", "UI_DiseaseTech_Local_Z_Combat_Strength_Mod",
                     "Help_Disease_Tech_Local_Z_Combat_Strength_Mod", 0, 0.5f),
                Only(grevik, "reanimate_size_multiplier", "UI_DiseaseTech_Reanimate_Size_Multiplier",
                     "Help_Disease_Tech_Reanimate_Size_Multiplier", 0, 1),
                Flag(nano, "change_to_replication_overload_flag", "UI_DiseaseTech_Replication_Overload_Flag",
                     "Help_Disease_Tech_Replication_Overload_Flag"),
                Flag(nano, "change_to_interceptor_overload_flag", "UI_DiseaseTech_Interceptor_Overload_Flag",
                     "Help_Disease_Tech_Interceptor_Overload_Flag"),
                Only(bioWeapon, "change_to_gene_compression_counter", "UI_DiseaseTech_Gene_Compression_Counter",
                     "Help_Disease_Tech_Gene_Compression_Counter", 0, 1),
                Flag(fendor, "change_to_ape_intelligence_flag", "UI_DiseaseTech_Ape_Intelligence_Flag",
                     "Help_Disease_Tech_Ape_Intelligence_Flag"),
                Change("change_to_ape_intelligence", "UI_DiseaseTech_Ape_Intelligence",
                       "Help_Disease_Tech_Ape_Intelligence")
                    .ShowWhen({R::Disease(fendor)}),
                Float("change_to_ape_speed").Hidden(),
                Only(fendor, "change_to_ape_infectiousness", "UI_DiseaseTech_Ape_Infectiousness",
                     "Help_Disease_Tech_Ape_Infectiousness", 0, 10),
                Only(fendor, "change_to_ape_x_species_infectiousness", "UI_DiseaseTech_Ape_X_Species_Infectiousness",
                     "Help_Disease_Tech_Ape_X_Species_Infectiousness", 0, 1),
                Only(fendor, "change_to_ape_lethality", "UI_DiseaseTech_Ape_Lethality",
                     "Help_Disease_Tech_Ape_Lethality", 0, 10),
                Integer("change_to_ape_rescue_ability").Hidden(),
                Only(fendor, "change_to_colony_infection_boost", "UI_DiseaseTech_Colony_Infection_Boost",
                     "Help_Disease_Tech_Colony_Infection_Boost", 0, 3),
                Only(fendor, "change_to_ape_colony_bonus_points", "UI_DiseaseTech_Ape_Colony_Bonus_Points",
                     "Help_Disease_Tech_Ape_Colony_Bonus_Points", 0, 1),
                Only(fendor, "change_to_ape_strength", "UI_DiseaseTech_Ape_Strength", "Help_Disease_Tech_Ape_Strength",
                     0, 3),
                Only(fendor, "change_to_ape_survival", "UI_DiseaseTech_Ape_Survival", "Help_Disease_Tech_Ape_Survival",
                     0, 1),
                Integer("change_to_human_immunity").Hidden(),
            }),
        Section(
            "UI_Disease_Fendor_Ape_Movement_Title",
            {
                Only(fendor, "change_to_ape_horde_speed", "UI_DiseaseTech_Ape_Horde_Speed",
                     "Help_Disease_Tech_Ape_Horde_Speed", 0, 1),
                Only(fendor, "change_to_horde_water_speed", "UI_DiseaseTech_Horde_Water_Speed",
                     "Help_Disease_Tech_Horde_Water_Speed", 0, 1)
                    .ExportWhen({R::Disease(fendor)}),
                Change("change_to_migration_country_distance_max", "UI_DiseaseTech_Migration_Country_Distance_Max",
                       "Help_Disease_Tech_Migration_Country_Distance_Max")
                    .Range(0.0f, 2.0f)
                    .ShowWhen({R::Diseases({fendor})}),
                Only(fendor, "change_to_migration_distance_land_mod", "UI_DiseaseTech_Migration_Distance_Land_Mod",
                     "Help_Disease_Tech_Migration_Distance_Land_Mod", -0.5f, 0),
                Only(fendor, "change_to_migration_distance_water_mod", "UI_DiseaseTech_Migration_Distance_Water_Mod",
                     "Help_Disease_Tech_Migration_Distance_Water_Mod", -0.5f, 0),
                Flag(fendor, "change_to_recompute_paths_flag", "UI_DiseaseTech_Recompute_Paths_Flag",
                     "Help_Disease_Tech_Recompute_Paths_Flag"),
            })
            .ShowWhen({R::Disease(fendor)}),
        Section("UI_Disease_Vampire_Title",
                {
                    VampireFlag("change_to_vday", "UI_DiseaseTech_changeToVday", "Help_Disease_Tech_changeToVday"),
                    VampireFlag("change_to_shadow_day", "UI_DiseaseTech_changeToShadowDay",
                                "Help_Disease_Tech_changeToShadowDay"),
                    VampireFlag("change_to_castle_return_speed", "UI_DiseaseTech_changeToCastleReturnSpeed",
                                "Help_Disease_Tech_changeToCastleReturnSpeed"),
                    VampireFlag("change_to_vampire_stealth_mod", "UI_DiseaseTech_changeToVampireStealthMod",
                                "Help_Disease_Tech_changeToVampireStealthMod"),
                    VampireFlag("change_to_shadow_morbex_active", "UI_DiseaseTech_changeToShadowMorbexActive",
                                "Help_Disease_Tech_changeToShadowMorbexActive"),
                    Change("change_to_vampire_infection_boost", "UI_DiseaseTech_changeToVampireInfectionBoost",
                           "Help_Disease_Tech_changeToVampireInfectionBoost"),
                    Change("change_to_castle_dna_counter", "UI_DiseaseTech_changeToCastleDnaCounter",
                           "Help_Disease_Tech_changeToCastleDnaCounter"),
                    Change("change_to_vamp_heal_sacrifice_mod", "UI_DiseaseTech_changeToVampHealSacrificeMod",
                           "Help_Disease_Tech_changeToVampHealSacrificeMod"),
                    Change("change_to_castle_healing_mod", "UI_DiseaseTech_changeToCastleHealingMod",
                           "Help_Disease_Tech_changeToCastleHealingMod"),
                    Change("change_to_castle_wealthy_research_mod", "UI_DiseaseTech_changeToCastleWealthyResearchMod",
                           "Help_Disease_Tech_changeToCastleWealthyResearchMod"),
                    Change("change_to_castle_cold_climate_research_mod",
                           "UI_DiseaseTech_changeToCastleColdClimateResearchMod",
                           "Help_Disease_Tech_changeToCastleColdClimateResearchMod"),
                    Change("change_to_castle_heat_climate_research_mod",
                           "UI_DiseaseTech_changeToCastleHeatClimateResearchMod",
                           "Help_Disease_Tech_changeToCastleHeatClimateResearchMod"),
                    Change("change_to_z_combat_strength", "UI_Vampire_DiseaseTech_Z_Combat_Strength",
                           "Help_Vampire_Disease_Tech_Z_Combat_Strength")
                        .ExportWhen({R::Disease(vampire)}),
                    Change("change_to_horde_water_speed", "UI_Vampire_DiseaseTech_Horde_Water_Speed",
                           "Help_Vampire_Disease_Tech_Horde_Water_Speed")
                        .ExportWhen({R::Disease(vampire)}),
                    Change("horde_speed_multiplier", "UI_Vampire_DiseaseTech_Horde_Speed_Multiplier",
                           "Help_Vampire_Disease_Tech_Horde_Speed_Multiplier")
                        .ExportWhen({R::Disease(vampire)}),
                    Float("change_to_vampire_bonus").Hidden(),
                    Float("change_to_vampire_conversion_mod").Hidden(),
                })
            .ShowWhen({R::Disease(vampire)}),
        Section("UI_TechTree_Advanced_Settings",
                {
                    Toggle("preload")
                        .Title("UI_Disease_Tech_Select_Preloaded")
                        .Help("Help_Disease_Tech_Select_Preloaded")
                        .With([](ToggleProperty& p) { p.displayType = ToggleProperty::DisplayType::YesNo; }),
                    Toggle("cant_devolve")
                        .Title("UI_Disease_Tech_Cant_Devolve")
                        .Help("Help_Disease_Tech_Cant_Devolve")
                        .Default(true)
                        .With([](ToggleProperty& p) {
                            p.toggleType = ToggleProperty::ToggleType::OppositeWord;
                            p.displayType = ToggleProperty::DisplayType::YesNo;
                        }),
                    Change("devolve_cost_multipler", "UI_Disease_Tech_Devolve_Cost_Multiplier",
                           "Help_Disease_Tech_Devolve_Cost_Multiplier")
                        .ShowWhen({R::ToggleOn("cant_devolve")}),
                    Float("change_to_trojan_infectiousness").Hidden().NoExport(),
                    Float("change_to_trojan_lethality").Hidden().NoExport(),
                    Float("change_to_trojan_public_order").Hidden().NoExport(),
                    Float("change_to_trojan_dna").Hidden().NoExport(),
                    Float("change_to_trojan_infected").Hidden().NoExport(),
                }),
        Section("UI_TechTree_Dependency",
                {
                    Make<TechListProperty>("event_requirement_and").Hidden(),
                    Label("intro1").Title("UI_DiseaseTech_Instructions_02"),
                    Make<TechListProperty>("tech_requirement_and")
                        .Title("UI_DiseaseTech_Requires")
                        .Help("Help_Disease_Tech_Tree_Dependency"),
                    Label("intro2").Title("UI_DiseaseTech_Instructions_03"),
                    Make<TechListProperty>("tech_requirement_or")
                        .Title("UI_DiseaseTech_And")
                        .Help("Help_Disease_Tech_Tree_Dependency"),
                    Make<TechListProperty>("tech_requirement_not_and").Hidden(),
                }),
        Section("UI_TechTree_BodyScan",
                {
                    Shading("shading_head", "UI_DiseaseTech_BodyScan_Head", "Help_DiseaseTech_BodyScan_Head"),
                    Shading("shading_chest", "UI_DiseaseTech_BodyScan_Chest", "Help_DiseaseTech_BodyScan_Chest"),
                    Shading("shading_legs", "UI_DiseaseTech_BodyScan_Legs", "Help_DiseaseTech_BodyScan_Legs"),
                    Shading("shading_arms", "UI_DiseaseTech_BodyScan_Arms", "Help_DiseaseTech_BodyScan_Arms"),
                    Shading("shading_abs", "UI_DiseaseTech_BodyScan_Abs", "Help_DiseaseTech_BodyScan_Abs"),
                    Shading("shading_skin", "UI_DiseaseTech_BodyScan_Skin", "Help_DiseaseTech_BodyScan_Skin"),
                    Shading("shading_stomach", "UI_DiseaseTech_BodyScan_Stomach", "Help_DiseaseTech_BodyScan_Stomach"),
                    Shading("shading_lungs", "UI_DiseaseTech_BodyScan_Lungs", "Help_DiseaseTech_BodyScan_Lungs"),
                    Shading("shading_heart", "UI_DiseaseTech_BodyScan_Heart", "Help_DiseaseTech_BodyScan_Heart"),
                    Shading("shading_kidneys", "UI_DiseaseTech_BodyScan_Kidneys", "Help_DiseaseTech_BodyScan_Kidneys"),
                    Shading("shading_brains", "UI_DiseaseTech_BodyScan_Brains", "Help_DiseaseTech_BodyScan_Brains"),
                    Shading("shading_liver", "UI_DiseaseTech_BodyScan_Liver", "Help_DiseaseTech_BodyScan_Liver"),
                    Shading("shading_intestines", "UI_DiseaseTech_BodyScan_Intestines",
                            "Help_DiseaseTech_BodyScan_Intestines"),
                    Shading("shading_tumours", "UI_DiseaseTech_BodyScan_Tumours", "Help_DiseaseTech_BodyScan_Tumours"),
                }),
    });
    // Shortcuts into the table, which can be looked up only after Build. Each id and type has to
    // match its entry above, so renaming a key there means changing it here too. The ids used here
    // occur once in the table, so the lookup is unambiguous.
    id = FindProperty<TextProperty>("id");
    title = FindProperty<TextProperty>("name");
    gridType = FindProperty<TextProperty>("grid_type");
    description = FindProperty<TextProperty>("description");
    // Used without a null check just below, where the position check is attached, so this entry
    // cannot be dropped from the table.
    gridPosition = FindProperty<IntegerProperty>("grid_position");
    baseGraphic = FindProperty<IconProperty>("base_graphic");
    graphicOverlay = FindProperty<IconProperty>("graphic_overlay");
    techOverlay = FindProperty<IconProperty>("tech_overlay");
    hexType = FindProperty<HexTypeProperty>("tech_hex_type");
    // On the technology page a hex that another technology of the same list holds is refused.
    gridPosition->customValidate = [this](IntegerProperty&, int candidate) {
        // Without a scenario or its disease lab there are no other technologies to compare with,
        // and every position passes this check.
        if (!scenario || !scenario->diseaseLab)
            return true;
        // Goes through the technology lists of kinds 0, 1 and 2. A list of a further kind would
        // not be searched until this bound is raised.
        for (int kind = 0; kind < 3; ++kind) {
            auto* list = scenario->diseaseLab->GetTechs(DiseaseLab::TechType(kind));
            // Finds the list this technology belongs to by comparing addresses, not ids or names,
            // and skips the others. Positions therefore have to differ only within one list: hex
            // 12 taken in the list of kind 1 does not block hex 12 in the list of kind 0.
            if (!list || std::none_of(list->begin(), list->end(), [this](const auto& t) { return t.get() == this; }))
                continue;
            // One match is enough to refuse, so the direction of the search does not affect the
            // answer. With 3, 7 and 12 taken in the list, 7 is refused and 8 is accepted.
            for (auto it = list->rbegin(); it != list->rend(); ++it)
                if ((*it)->gridPosition->value == candidate)
                    return false;
        }
        // Also reached when no list holds this technology, as for one just constructed or cloned.
        // Its position is then not compared with any other, so a clash can exist by the time it is
        // put into a list.
        return true;
    };
}

// Gives the technology a new random id, replacing the one it had. Neither the constructor nor
// Clone calls this, so whoever needs a distinct id has to call it.
void Tech::Init() {
    // Without braces the text has 36 characters: 32 hexadecimal digits and four hyphens.
    id->SetValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

std::unique_ptr<Tech> Tech::Clone(CustomScenario* owner) {
    // A null owner means the copy belongs to the same scenario as this technology. The owner
    // matters beyond bookkeeping: the position check and the sorting of shared keys in ImportLine
    // both consult it.
    auto copy = std::make_unique<Tech>(owner ? owner : scenario);
    // Both objects were built from the same table, so each value has its counterpart in the copy.
    copy->CopyValuesFrom(*this, true);
    return copy;
}

// Returns whether the key belongs to a technology, so false means an unknown key and leaves the
// properties unchanged. A value that cannot be read is reported differently, by an exception:
// labtext::ParseError when no property of a shared key can take it, and otherwise whatever
// ImportValue throws. For shared keys the result depends on the lines given before, so the lines
// have to arrive in the order of the file.
bool Tech::ImportLine(const QString& key, const QString& value) {
    // The keys that more than one property of the table uses. A lookup by id returns a single
    // property, which is not enough for them, so they take the longer way below. The set is built
    // once and shared by all technologies.
    static const QSet<QString> sharedKeys = {QStringLiteral("change_to_horde_water_speed"),
                                             QStringLiteral("change_to_z_combat_strength"),
                                             QStringLiteral("horde_speed_multiplier")};
    if (!sharedKeys.contains(key)) {
        Property* prop = FindPropertyById(key);
        if (prop)
            prop->ImportValue(value);
        return prop != nullptr;
    }
    // Gathers every property with this key in the order AllProperties gives them. That order
    // matters, since the lines are later matched to the properties by position.
    std::vector<Property*> all;
    for (auto* prop : AllProperties())
        if (prop->id == key)
            all.push_back(prop);
    if (all.empty())
        return false;
    // With a single candidate there is nothing to share out, so the line is not remembered. This
    // keeps the method correct should one of these keys be left with one entry in the table.
    if (all.size() == 1) {
        all.front()->ImportValue(value);
        return true;
    }
    // A shared key: the lines go, counted from the last, to the properties the writer writes for these types.
    std::vector<Property*> written;
    // Evaluated anew for every line against the scenario as it is now. The disease types therefore
    // have to be set before the technologies are read, otherwise the lines are matched to the
    // wrong set of properties. Without a scenario the list stays empty and the fallback below
    // applies.
    if (scenario)
        for (auto* prop : all)
            if (prop->isExport && Requirement::DoesMatch(scenario, nullptr, &prop->exportRequirements))
                written.push_back(prop);
    // The remembered lines outlive this call, and the first line of a key creates its list. The
    // line is added before anything is parsed, so it still counts for later lines even if reading
    // it fails.
    QStringList& lines = sharedLines[key];
    lines.append(value);
    if (written.empty()) {
        // Nothing decides which family the line is for: every property that can read it takes it.
        bool taken = false;
        // The candidates can differ in type: change_to_horde_water_speed is a toggle for grevik
        // and a number for the other two. A ParseError from one of them therefore only means that
        // the value is not meant for it, and the loop goes on. Any other exception leaves the
        // method.
        for (auto* prop : all) {
            try {
                prop->ImportValue(value);
                // Reached only when ImportValue did not throw, so a single successful reader is
                // enough for the line to count as read.
                taken = true;
            } catch (const labtext::ParseError&) {
            }
        }
        // Every candidate refused the value. Throwing keeps this apart from an unknown key, for
        // which the method returns false.
        if (!taken)
            throw labtext::ParseError(QStringLiteral("no property of %1 reads %2").arg(key, value));
        return true;
    }
    // The number of pairs that can be formed so far. With fewer lines than properties the front
    // properties wait for later lines; with more lines than properties the oldest lines are
    // ignored.
    const qsizetype n = std::min<qsizetype>(qsizetype(written.size()), lines.size());
    for (qsizetype i = 1; i <= n; ++i)
        written[written.size() - std::size_t(i)]->ImportValue(lines[lines.size() - i]);
    return true;
}
