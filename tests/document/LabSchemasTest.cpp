/*
 * Pins down the properties of each lab and record by comparing them with hand-written tables. A
 * maker builds a fresh record against a blank scenario, ExpectSchema walks its properties in
 * display order, and both the live property and the table row are turned into one line of text by
 * the same formatter. Matching is by position and not by id, so the order of the rows is part of
 * what is tested. A deliberate change to a property needs the same change in its row.
 */
#include "DocumentFixture.h"
#include "document/labs/ActiveAbilitiesLab.h"
#include "document/labs/CountryData.h"
#include "document/labs/DefaultEventsData.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/EventsLab.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "document/labs/Tech.h"
#include "document/labs/WorldLab.h"
#include "document/properties/DateProperty.h"
#include "document/properties/ValueProperties.h"

#include <functional>

using namespace doctest;

namespace {
// What a property is, as its lab's table gives it.
struct Row {
    const char* id;
    // Compared with the property's ClassName(), so swapping in another class fails the test even
    // when value, limit and bounds stay the same.
    const char* kind;
    // Filled from text and float properties only; for other kinds the live side reports 0, so a
    // row of such a kind has to leave it at 0.
    int limit = 0;
    const char* bounds = ""; // "min max", and " checked" when the field clamps to them
    const char* value = "";  // the value of a fresh lab; null where it is made afresh each time
    // Mirrors isExport, while hidden is the opposite of isShow. The two are independent: many
    // properties are hidden from the author and exported all the same.
    bool exported = true;
    bool hidden = false;
};

// Works for the integer, long, float and double properties alike, since it needs nothing but a
// minimum and a maximum that convert to double.
template <typename P>
QString Bounds(const P& p) {
    // A range of 0 to 0 counts as no range and gives an empty text. If only one end is 0, as in
    // "-10 0", the range is still written out.
    if (p.minimum == 0 && p.maximum == 0)
        return {};
    // QString::number keeps six significant digits by default, and the tables must be written the
    // same way: 10000000 reads 1e+07 and 2147483647 reads 2.14748e+09. The rounding also hides the
    // noise of widening a float, so 0.2f reads 0.2. Two limits that differ only beyond the sixth
    // digit give the same text.
    return QString::number(double(p.minimum)) + u' ' + QString::number(double(p.maximum));
}

// Gives the one text form used for both sides of the comparison. The scen_title row becomes:
// scen_title TextProperty limit 30 bounds '' value ''. Flags add text only when they depart from
// the usual, and a null value becomes an asterisk, which an empty value does not.
QString Describe(const Row& row) {
    // Each arg call fills the lowest-numbered markers still left, so the calls must keep this
    // order: id and kind, then the limit, then the last four. Those four are replaced in a single
    // pass, so a percent sign inside a value is not taken for a marker.
    return QStringLiteral("%1 %2 limit %3 bounds '%4' value '%5'%6%7")
        .arg(QString::fromUtf8(row.id), QString::fromUtf8(row.kind))
        .arg(row.limit)
        .arg(QString::fromUtf8(row.bounds), row.value ? QString::fromUtf8(row.value) : u"*"_qs,
             row.exported ? QString() : u" not exported"_qs, row.hidden ? u" hidden"_qs : QString());
}

// Collects what the live property says about itself into a Row and passes it to the other
// overload, so the two sides cannot differ through formatting. With anyValue set the value is
// dropped, and both sides show an asterisk.
QString Describe(Property& p, bool anyValue) {
    int limit = 0;
    QString bounds;
    // The cast also accepts classes derived from TextProperty, which is how a LongTextProperty row
    // can carry a limit such as 8000. The casts that follow are separate tests, not a chain, and a
    // property that matches none of them keeps limit 0 and no bounds.
    if (const auto* text = dynamic_cast<const TextProperty*>(&p))
        limit = text->limit;
    // A float has both a limit and a range. scen_score_multiplier, for instance, must report limit
    // 3 together with bounds -0.2 0.2.
    if (const auto* real = dynamic_cast<const FloatProperty*>(&p)) {
        limit = real->limit;
        bounds = Bounds(*real);
    }
    if (const auto* whole = dynamic_cast<const IntegerProperty*>(&p)) {
        bounds = Bounds(*whole);
        // The clamping flag is looked at for integers only, so a range on a float row never says
        // whether it is enforced. An integer that clamps without a range would read " checked",
        // with the leading space, and its row would have to say the same.
        if (whole->doesCheckBounds)
            bounds += u" checked"_qs;
    }
    if (const auto* wide = dynamic_cast<const LongProperty*>(&p))
        bounds = Bounds(*wide);
    if (const auto* precise = dynamic_cast<const DoubleProperty*>(&p))
        bounds = Bounds(*precise);
    // An unset date is shown as the word unset, which keeps the tables free of whatever text
    // GetValue gives for a date without a value.
    const auto* date = dynamic_cast<const DateProperty*>(&p);
    // These strings hold the bytes that the Row below points into. They have to be named locals: a
    // pointer taken from a temporary would dangle before the row is formatted. Describe copies the
    // text into a QString before they go out of scope.
    const std::string id = p.id.toStdString(), kind = p.ClassName(), b = bounds.toStdString(),
                      v = date && !date->IsSet() ? "unset" : p.GetValue().toStdString();
    // A null value is what turns into the asterisk, so anyValue replaces the real value here
    // instead of comparing it. The last argument is negated because the row stores hidden and the
    // property stores isShow.
    return Describe(
        Row{id.c_str(), kind.c_str(), limit, b.c_str(), anyValue ? nullptr : v.c_str(), p.isExport, !p.isShow});
}

// Compares the record's properties, in display order, with the rows of its table.
void ExpectSchema(const PropertyRecord& record, const std::vector<Row>& rows) {
    // The sections are joined into one list in their order. The limits between sections are not
    // compared, so moving the last property of one section to the start of the next goes
    // unnoticed, while any change in the overall order shows.
    std::vector<Property*> properties;
    for (const auto& group : record.subSections)
        properties.insert(properties.end(), group.properties.begin(), group.properties.end());
    // Runs to the longer of the two lists, so a property without a row, or a row without a
    // property, is reported against the word nothing. One property inserted in the middle shifts
    // all that follow and gives a run of mismatches; the lowest index reported is the place to
    // look.
    for (std::size_t i = 0; i < std::max(properties.size(), rows.size()); ++i) {
        // The row decides whether the value counts: a null value there asks for the asterisk on
        // this side too. Past the end of the table there is no row to ask, and the real value is
        // printed to help in writing the new one.
        const QString actual =
            i < properties.size() ? Describe(*properties[i], i < rows.size() && !rows[i].value) : u"nothing"_qs;
        const QString expected = i < rows.size() ? Describe(rows[i]) : u"nothing"_qs;
        EXPECT_EQ(actual, expected) << "property " << i;
    }
}

// The toggles whose ids end in _toggle are not exported, whereas scen_event_restriction,
// scen_genes and scen_cheats are. The hidden rows are all exported. scen_default_events starts
// with the same nine names, in the same order, as the rows of DefaultEventsRows, so a new category
// has to be added in both places.
const std::vector<Row> SettingsRows = {
    {"scen_title", "TextProperty", 30},
    {"scen_description", "LongTextProperty", 8000},
    {"scen_icon", "IconProperty", 0, "", "scenario_DEFAULT"},
    {"scen_private_email", "TextProperty", 70},
    {"scen_public_email", "TextProperty", 70},
    {"scen_author_name", "TextProperty", 0, "", "", true, true},
    {"scen_created_date", "DateProperty", 0, "", "unset", true, true},
    {"scen_edited_date", "DateProperty", 0, "", "unset", true, true},
    {"scen_auto_load", "IntegerProperty", 0, "", "0", true, true},
    {"scen_free", "IntegerProperty", 0, "", "0", true, true},
    {"scen_version", "TextProperty", 0, "", "", true, true},
    {"scen_lock_disease_toggle", "ToggleProperty", 0, "", "False", false},
    {"scen_morbex_type", "DiseaseListProperty", 0, "",
     "BACTERIA,VIRUS,FUNGUS,PARASITE,PRION,NANO_VIRUS,BIO_WEAPON,TOLVAN,GREVIK,FENDOR_FLU,VAMPIRE"},
    {"scen_name", "TextProperty", 12},
    {"scen_init_popup1_title", "TextProperty", 30},
    {"scen_init_popup1_text", "LongTextProperty", 300},
    {"scen_init_popup2_title", "TextProperty", 30},
    {"scen_init_popup2_text", "LongTextProperty", 300},
    {"scen_nexus_toggle", "ToggleProperty", 0, "", "False", false},
    {"scen_nexus", "SelectionProperty"},
    {"scen_nexus_pop_infected", "IntegerProperty", 0, "0 100", "0"},
    {"scen_nexus_pop_dead", "IntegerProperty", 0, "0 100", "0"},
    {"scen_nexus_pop_zombie", "IntegerProperty", 0, "0 100", "0"},
    {"scen_custom_win_disabled", "LabelProperty", 0, "", "", false},
    {"scen_game_win_toggle", "ToggleProperty", 0, "", "False", false},
    {"scen_game_win_tech", "SelectionProperty"},
    {"scen_end_message_image", "IconProperty", 0, "", "popup_disease"},
    {"scen_end_message_title", "TextProperty", 30},
    {"scen_end_message_text", "LongTextProperty", 300},
    {"scen_end_game_tagline", "TextProperty", 65},
    {"scen_score_multiplier", "FloatProperty", 3, "-0.2 0.2", "0"},
    {"scen_event_restriction", "ToggleProperty", 0, "", "False"},
    {"scen_difficulty_toggle", "ToggleProperty", 0, "", "False", false},
    {"scen_difficulty", "DifficultyListProperty"},
    {"scen_genes", "ToggleProperty", 0, "", "True"},
    {"scen_cheats", "ToggleProperty", 0, "", "True"},
    {"scen_start_date_toggle", "ToggleProperty", 0, "", "False", false},
    {"scen_start_date", "DateProperty", 0, "", "unset"},
    {"scen_main_language", "TextProperty", 0, "", "", true, true},
    {"scen_default_language", "TextProperty", 0, "", "", true, true},
    {"scen_default_events", "TextProperty", 0, "",
     "general_narrative,news,tutorial,cure,nature,human,disease,transmission,symptom_combos", true, true},
};

// The language entries are a fixed set of eleven slots, numbered 0 to 10, and none of them is
// exported, nor is the tag list. Only the two language choices at the top are, and of those only
// the main language has a starting value.
const std::vector<Row> TranslationsRows = {
    {"main_language", "MainLanguageProperty", 0, "", "English"},
    {"default_language", "DefaultLanguageProperty"},
    {"scen_lang_0", "LanguageEntryProperty", 0, "", "False", false},
    {"scen_lang_1", "LanguageEntryProperty", 0, "", "False", false},
    {"scen_lang_2", "LanguageEntryProperty", 0, "", "False", false},
    {"scen_lang_3", "LanguageEntryProperty", 0, "", "False", false},
    {"scen_lang_4", "LanguageEntryProperty", 0, "", "False", false},
    {"scen_lang_5", "LanguageEntryProperty", 0, "", "False", false},
    {"scen_lang_6", "LanguageEntryProperty", 0, "", "False", false},
    {"scen_lang_7", "LanguageEntryProperty", 0, "", "False", false},
    {"scen_lang_8", "LanguageEntryProperty", 0, "", "False", false},
    {"scen_lang_9", "LanguageEntryProperty", 0, "", "False", false},
    {"scen_lang_10", "LanguageEntryProperty", 0, "", "False", false},
    {"scen_lang_tags", "LanguageTagListProperty", 0, "", "", false},
};

// Numbers start at 0 except the land, sea and air transmission factors, which start at 1;
// corpse_transmission stays at 0. No number here has a range. The hidden rows are all integers,
// and for infectiousness, severity and lethality the hidden value stands right before its visible
// _max partner.
const std::vector<Row> DiseaseRows = {
    {"choose_disease", "SelectionProperty", 0, "", "BACTERIA", false},
    {"global_infectiousness", "IntegerProperty", 0, "", "0", true, true},
    {"global_infectiousness_max", "IntegerProperty", 0, "", "0"},
    {"global_severity", "IntegerProperty", 0, "", "0", true, true},
    {"global_severity_max", "IntegerProperty", 0, "", "0"},
    {"global_lethality", "IntegerProperty", 0, "", "0", true, true},
    {"global_lethality_max", "IntegerProperty", 0, "", "0"},
    {"global_air_rate", "FloatProperty", 0, "", "0"},
    {"global_sea_rate", "FloatProperty", 0, "", "0"},
    {"global_land_rate", "FloatProperty", 0, "", "0"},
    {"wealthy", "FloatProperty", 0, "", "0"},
    {"poverty", "FloatProperty", 0, "", "0"},
    {"urban", "FloatProperty", 0, "", "0"},
    {"rural", "FloatProperty", 0, "", "0"},
    {"hot", "FloatProperty", 0, "", "0"},
    {"cold", "FloatProperty", 0, "", "0"},
    {"humid", "FloatProperty", 0, "", "0"},
    {"arid", "FloatProperty", 0, "", "0"},
    {"cure_requirement_base_multipler", "FloatProperty", 0, "", "0"},
    {"mutation", "FloatProperty", 0, "", "0"},
    {"global_infectiousness_top_multipler", "FloatProperty", 0, "", "0"},
    {"global_infectiousness_bottom_value", "FloatProperty", 0, "", "0"},
    {"global_severity_top_multipler", "FloatProperty", 0, "", "0"},
    {"global_severity_bottom_value", "FloatProperty", 0, "", "0"},
    {"global_lethality_top_multipler", "FloatProperty", 0, "", "0"},
    {"global_lethality_bottom_value", "FloatProperty", 0, "", "0"},
    {"corpse_transmission", "FloatProperty", 0, "", "0"},
    {"land_transmission", "FloatProperty", 0, "", "1"},
    {"sea_transmission", "FloatProperty", 0, "", "1"},
    {"air_transmission", "FloatProperty", 0, "", "1"},
    {"nexus_min_infect", "IntegerProperty", 0, "", "0", true, true},
    {"nexus_bonus_gene", "IntegerProperty", 0, "", "0", true, true},
    {"infected_points_pot_change", "FloatProperty", 0, "", "0"},
    {"population_immunity", "IntegerProperty", 0, "", "0", true, true},
};

// The id is neither shown nor exported, as in the other record tables that have one. The graphic
// and the fields ending in _pc are hidden yet exported, so dropping one as unused on screen would
// still change what is written.
const std::vector<Row> ActiveAbilityRows = {
    {"aa_header", "ActiveAbilityHeaderProperty", 0, "", "", false},
    {"id", "TextProperty", 0, "", "", false, true},
    {"aa_title", "TextProperty", 30},
    {"aa_cost", "IntegerProperty", 0, "", "0"},
    {"aa_description", "LongTextProperty", 200},
    {"aa_graphic", "TextProperty", 0, "", "", true, true},
    {"aa_description_pc", "TextProperty", 0, "", "", true, true},
    {"aa_graphic_pc", "TextProperty", 0, "", "", true, true},
    {"aa_normal_pc", "TextProperty", 0, "", "", true, true},
    {"aa_hover_pc", "TextProperty", 0, "", "", true, true},
    {"aa_clicked_pc", "TextProperty", 0, "", "", true, true},
    {"aa_disabled_pc", "TextProperty", 0, "", "", true, true},
    {"aa_key_pc", "TextProperty", 0, "", "", true, true},
};

// Some ids occur more than once: change_to_horde_water_speed is a toggle, then a float from 0 to
// 1, then a float without a range, and horde_speed_multiplier and change_to_z_combat_strength come
// twice. Looking a row up by id would therefore be ambiguous, and comparing by position is what
// keeps them apart. grid_position starts at 0 although it clamps to 1 to 55, so the clamp does not
// touch the initial value. cant_devolve is the one toggle that starts as True.
const std::vector<Row> TechnologyRows = {
    {"id", "TextProperty", 0, "", "", false, true},
    {"name", "TextProperty", 30, "", "Unnamed Trait"},
    {"description", "LongTextProperty", 165},
    {"grid_type", "TextProperty", 0, "", "", true, true},
    {"start_point", "ToggleProperty", 0, "", "False"},
    {"cost", "IntegerProperty", 0, "", "0"},
    {"grid_position", "IntegerProperty", 0, "1 55 checked", "0"},
    {"base_graphic", "IconProperty", 0, "", "", true, true},
    {"graphic_overlay", "IconProperty", 0, "", "", true, true},
    {"tech_overlay", "IconProperty", 0, "", "", true, true},
    {"tech_hex_type", "HexTypeProperty", 0, "", "GENERAL", true, true},
    {"trait_icon", "TechIconProperty", 0, "", "", false},
    {"change_to_infectiousness", "FloatProperty", 0, "", "0"},
    {"change_to_severity", "FloatProperty", 0, "", "0"},
    {"change_to_lethality", "FloatProperty", 0, "", "0"},
    {"change_to_mutation", "FloatProperty", 0, "", "0"},
    {"change_to_land_transmission", "FloatProperty", 0, "", "0"},
    {"change_to_sea_transmission", "FloatProperty", 0, "", "0"},
    {"change_to_air_transmission", "FloatProperty", 0, "", "0"},
    {"change_to_corpse_transmission", "FloatProperty", 0, "", "0"},
    {"change_to_wealthy", "FloatProperty", 0, "", "0"},
    {"change_to_poverty", "FloatProperty", 0, "", "0"},
    {"change_to_urban", "FloatProperty", 0, "", "0"},
    {"change_to_rural", "FloatProperty", 0, "", "0"},
    {"change_to_hot", "FloatProperty", 0, "", "0"},
    {"change_to_cold", "FloatProperty", 0, "", "0"},
    {"change_to_humid", "FloatProperty", 0, "", "0"},
    {"change_to_arid", "FloatProperty", 0, "", "0"},
    {"change_to_cure_base_multiplier", "FloatProperty", 0, "", "0"},
    {"change_to_research_inefficiency_multiplier", "FloatProperty", 0, "", "0"},
    {"change_to_spore_counter", "FloatProperty", 0, "", "0"},
    {"change_to_nucleic_acid_flag", "ToggleProperty", 0, "", "False"},
    {"change_to_worm_plane_chance", "IntegerProperty", 0, "0 5", "0"},
    {"change_to_transcendence_flag", "ToggleProperty", 0, "", "False"},
    {"change_to_zday", "ToggleProperty", 0, "", "False"},
    {"unlock_aa", "ActiveAbilityListProperty"},
    {"change_to_zombie_conversion_mod", "FloatProperty", 0, "0 0.2", "0"},
    {"change_to_decay_perc_reduction", "FloatProperty", 0, "0 0.25", "0"},
    {"change_to_tech_mummy", "ToggleProperty", 0, "", "False"},
    {"change_to_horde_size", "IntegerProperty", 0, "0 1e+07", "0"},
    {"horde_speed_multiplier", "FloatProperty", 0, "0 0.5", "0"},
    {"change_to_horde_water_speed", "ToggleProperty", 0, "", "False"},
    {"change_to_z_combat_strength", "FloatProperty", 0, "0 0.5", "0"},
    {"change_to_local_z_combat_strength_mod", "FloatProperty", 0, "0 0.5", "0"},
    {"reanimate_size_multiplier", "FloatProperty", 0, "0 1", "0"},
    {"change_to_replication_overload_flag", "ToggleProperty", 0, "", "False"},
    {"change_to_interceptor_overload_flag", "ToggleProperty", 0, "", "False"},
    {"change_to_gene_compression_counter", "FloatProperty", 0, "0 1", "0"},
    {"change_to_ape_intelligence_flag", "ToggleProperty", 0, "", "False"},
    {"change_to_ape_intelligence", "FloatProperty", 0, "", "0"},
    {"change_to_ape_speed", "FloatProperty", 0, "", "0", true, true},
    {"change_to_ape_infectiousness", "FloatProperty", 0, "0 10", "0"},
    {"change_to_ape_x_species_infectiousness", "FloatProperty", 0, "0 1", "0"},
    {"change_to_ape_lethality", "FloatProperty", 0, "0 10", "0"},
    {"change_to_ape_rescue_ability", "IntegerProperty", 0, "", "0", true, true},
    {"change_to_colony_infection_boost", "FloatProperty", 0, "0 3", "0"},
    {"change_to_ape_colony_bonus_points", "FloatProperty", 0, "0 1", "0"},
    {"change_to_ape_strength", "FloatProperty", 0, "0 3", "0"},
    {"change_to_ape_survival", "FloatProperty", 0, "0 1", "0"},
    {"change_to_human_immunity", "IntegerProperty", 0, "", "0", true, true},
    {"change_to_ape_horde_speed", "FloatProperty", 0, "0 1", "0"},
    {"change_to_horde_water_speed", "FloatProperty", 0, "0 1", "0"},
    {"change_to_migration_country_distance_max", "FloatProperty", 0, "0 2", "0"},
    {"change_to_migration_distance_land_mod", "FloatProperty", 0, "-0.5 0", "0"},
    {"change_to_migration_distance_water_mod", "FloatProperty", 0, "-0.5 0", "0"},
    {"change_to_recompute_paths_flag", "ToggleProperty", 0, "", "False"},
    {"change_to_vday", "ToggleProperty", 0, "", "False"},
    {"change_to_shadow_day", "ToggleProperty", 0, "", "False"},
    {"change_to_castle_return_speed", "ToggleProperty", 0, "", "False"},
    {"change_to_vampire_stealth_mod", "ToggleProperty", 0, "", "False"},
    {"change_to_shadow_morbex_active", "ToggleProperty", 0, "", "False"},
    {"change_to_vampire_infection_boost", "FloatProperty", 0, "", "0"},
    {"change_to_castle_dna_counter", "FloatProperty", 0, "", "0"},
    {"change_to_vamp_heal_sacrifice_mod", "FloatProperty", 0, "", "0"},
    {"change_to_castle_healing_mod", "FloatProperty", 0, "", "0"},
    {"change_to_castle_wealthy_research_mod", "FloatProperty", 0, "", "0"},
    {"change_to_castle_cold_climate_research_mod", "FloatProperty", 0, "", "0"},
    {"change_to_castle_heat_climate_research_mod", "FloatProperty", 0, "", "0"},
    {"change_to_z_combat_strength", "FloatProperty", 0, "", "0"},
    {"change_to_horde_water_speed", "FloatProperty", 0, "", "0"},
    {"horde_speed_multiplier", "FloatProperty", 0, "", "0"},
    {"change_to_vampire_bonus", "FloatProperty", 0, "", "0", true, true},
    {"change_to_vampire_conversion_mod", "FloatProperty", 0, "", "0", true, true},
    {"preload", "ToggleProperty", 0, "", "False"},
    {"cant_devolve", "ToggleProperty", 0, "", "True"},
    {"devolve_cost_multipler", "FloatProperty", 0, "", "0"},
    {"change_to_trojan_infectiousness", "FloatProperty", 0, "", "0", false, true},
    {"change_to_trojan_lethality", "FloatProperty", 0, "", "0", false, true},
    {"change_to_trojan_public_order", "FloatProperty", 0, "", "0", false, true},
    {"change_to_trojan_dna", "FloatProperty", 0, "", "0", false, true},
    {"change_to_trojan_infected", "FloatProperty", 0, "", "0", false, true},
    {"event_requirement_and", "TechListProperty", 0, "", "", true, true},
    {"intro1", "LabelProperty", 0, "", "", false},
    {"tech_requirement_and", "TechListProperty"},
    {"intro2", "LabelProperty", 0, "", "", false},
    {"tech_requirement_or", "TechListProperty"},
    {"tech_requirement_not_and", "TechListProperty", 0, "", "", true, true},
    {"shading_head", "IntegerProperty", 0, "", "0"},
    {"shading_chest", "IntegerProperty", 0, "", "0"},
    {"shading_legs", "IntegerProperty", 0, "", "0"},
    {"shading_arms", "IntegerProperty", 0, "", "0"},
    {"shading_abs", "IntegerProperty", 0, "", "0"},
    {"shading_skin", "IntegerProperty", 0, "", "0"},
    {"shading_stomach", "IntegerProperty", 0, "", "0"},
    {"shading_lungs", "IntegerProperty", 0, "", "0"},
    {"shading_heart", "IntegerProperty", 0, "", "0"},
    {"shading_kidneys", "IntegerProperty", 0, "", "0"},
    {"shading_brains", "IntegerProperty", 0, "", "0"},
    {"shading_liver", "IntegerProperty", 0, "", "0"},
    {"shading_intestines", "IntegerProperty", 0, "", "0"},
    {"shading_tumours", "IntegerProperty", 0, "", "0"},
};

// The climate and wealth ids from wealthy to arid also occur in DiseaseRows, but there they are
// floats and here toggles, so rows cannot be copied from one table to the other. The original
// population is a LongProperty, while its ape counterpart is a float. The two descriptions differ
// in limit, 100 against 600 characters.
const std::vector<Row> CountryRows = {
    {"id", "TextProperty", 0, "", "", false, true},
    {"name", "TextProperty", 30},
    {"airport", "IntegerProperty", 0, "", "0", true, true},
    {"original_population", "LongProperty", 0, "", "0"},
    {"medical_budget", "IntegerProperty", 0, "", "0"},
    {"importance", "FloatProperty", 0, "", "0"},
    {"wealthy", "ToggleProperty", 0, "", "False"},
    {"poverty", "ToggleProperty", 0, "", "False"},
    {"urban", "ToggleProperty", 0, "", "False"},
    {"rural", "ToggleProperty", 0, "", "False"},
    {"hot", "ToggleProperty", 0, "", "False"},
    {"cold", "ToggleProperty", 0, "", "False"},
    {"humid", "ToggleProperty", 0, "", "False"},
    {"arid", "ToggleProperty", 0, "", "False"},
    {"country_description", "LongTextProperty", 100},
    {"is_expanded_description", "ToggleProperty", 0, "", "False"},
    {"country_description_extended", "LongTextProperty", 600},
    {"base_population_density", "FloatProperty", 0, "", "0"},
    {"airport_pos", "TextProperty", 0, "", "", true, true},
    {"fort_pos", "TextProperty", 0, "", "", true, true},
    {"special_building_location", "TextProperty", 0, "", "", true, true},
    {"ape_original_population", "FloatProperty", 0, "", "0"},
    {"ape_perc_captivity", "FloatProperty", 0, "", "0", true, true},
};

// The scales differ from row to row: condition_population_zombie runs from 0 to 100,
// condition_ape_dead_percent from 0 to 1 and condition_ape_infected_percent only to 0.1, so a
// range must be taken from its own row. Several defaults lie outside their range, such as 0 for a
// priority of 1 to 100 or for condition_random, which starts at 0.01. None of the integers here is
// marked as clamping. condition_has_airport is the only toggle that starts as True.
const std::vector<Row> GovernmentActionRows = {
    {"id", "TextProperty", 0, "", "", false, true},
    {"intro", "LabelProperty", 0, "", "", false},
    {"action_name", "TextProperty", 42, "", "Unnamed Government Action"},
    {"trigger_local_priority", "IntegerProperty", 0, "1 100", "0"},
    {"trigger_global_priority", "IntegerProperty", 0, "1 100", "0"},
    {"condition_local_infected_percent", "FloatProperty", 0, "", "0"},
    {"condition_global_infected_percent", "FloatProperty", 0, "", "0"},
    {"condition_local_infected_and_dead_perc", "FloatProperty", 0, "", "0"},
    {"condition_local_healthy_percent", "FloatProperty", 0, "", "0"},
    {"condition_population_dead_or_zombie", "FloatProperty", 0, "", "0"},
    {"condition_is_fort", "ToggleProperty", 0, "", "False"},
    {"condition_population_zombie", "FloatProperty", 0, "0 100", "0"},
    {"condition_num_zombie", "FloatProperty", 0, "", "0"},
    {"condition_local_vamp_activity", "FloatProperty", 0, "", "0"},
    {"condition_global_vamp_activity", "FloatProperty", 0, "", "0"},
    {"condition_dorv_alert", "FloatProperty", 0, "", "0"},
    {"condition_is_lab", "IgnoredStatusProperty", 0, "", "Ignore"},
    {"condition_is_shadow_day_done", "IgnoredStatusProperty", 0, "", "Ignore"},
    {"condition_zday_done", "IgnoredStatusProperty", 0, "", "Ignore"},
    {"condition_zday", "IgnoredStatusProperty", 0, "", "Ignore"},
    {"trigger_ape_priority_level_local", "FloatProperty", 0, "0 100", "0"},
    {"trigger_ape_priority_level_global", "FloatProperty", 0, "0 100", "0"},
    {"condition_lab_status", "IgnoredStatusProperty", 0, "", "Ignore"},
    {"condition_ape_infected_percent", "FloatProperty", 0, "0 0.1", "0"},
    {"condition_ape_dead_percent", "FloatProperty", 0, "0 1", "0"},
    {"condition_ape_total_alive_population", "FloatProperty", 0, "0 1000", "0"},
    {"condition_population_dead", "FloatProperty", 0, "0 0.5", "0"},
    {"condition_disease_severity", "FloatProperty", 0, "0 50", "0"},
    {"condition_action_taken", "SelectionProperty"},
    {"condition_action_not_taken", "SelectionProperty"},
    {"condition_tech_researched", "SelectionProperty"},
    {"condition_tech_not_researched", "SelectionProperty"},
    {"condition_has_airport", "ToggleProperty", 0, "", "True"},
    {"condition_has_port", "ToggleProperty", 0, "", "False"},
    {"condition_random", "FloatProperty", 0, "0.01 0.1", "0"},
    {"random_increase_flag", "ToggleProperty", 0, "", "False"},
    {"change_local_danger", "FloatProperty", 0, "0 1", "0"},
    {"ignore_priority_counter", "ToggleProperty", 0, "", "False"},
    {"change_local_infectiousness", "FloatProperty", 0, "-10 0", "0"},
    {"change_local_severity", "FloatProperty", 0, "-10 0", "0"},
    {"change_local_lethality", "FloatProperty", 0, "-10 0", "0"},
    {"change_air_borders", "BorderStatusProperty", 0, "", "NoChange"},
    {"change_sea_borders", "BorderStatusProperty", 0, "", "NoChange"},
    {"change_land_borders", "BorderStatusProperty", 0, "", "NoChange"},
    {"change_corpse_transmission", "FloatProperty", 0, "-0.1 0.3", "0"},
    {"change_public_order", "FloatProperty", 0, "-0.1 0.1", "0"},
    {"change_research_allocation", "FloatProperty", 0, "0 0.5", "0"},
    {"change_allow_gov_action", "AllowedStatusProperty", 0, "", "NoChange"},
    {"change_combat_strength", "FloatProperty", 0, "0 0.1", "0"},
    {"change_max_combat_strength", "FloatProperty", 0, "0 0.5", "0"},
    {"change_gov_local_ape_infectiousness", "FloatProperty", 0, "-5 0", "0"},
    {"change_gov_local_ape_lethality", "FloatProperty", 0, "-5 0", "0"},
    {"news_flag", "ToggleProperty", 0, "", "False"},
    {"news_priority", "NewsPriorityProperty", 0, "", "0"},
    {"news_content", "TextProperty", 50},
    {"news_category", "TextProperty", 50, "", "", true, true},
};

// The null values for the title and the applied disease types accept whatever a new event holds;
// an empty string would instead demand an empty value. Three hidden rows named id follow one
// another and are told apart by position alone. The upper bound of timesEventCanTrigger is how
// 2147483647 reads at six digits, and the lower one lets -1 through the clamp.
const std::vector<Row> CustomEventRows = {
    {"title", "TextProperty", 30, "", nullptr},
    {"advancedEditing", "ToggleProperty", 0, "", "False"},
    {"id", "TextProperty", 0, "", "", false, true},
    {"id", "TextProperty", 0, "", "", false, true},
    {"id", "TextProperty", 0, "", "", false, true},
    {"resetEventCounterWhenFired", "ToggleProperty", 0, "", "True"},
    {"recentEventCounter", "IntegerProperty", 0, "", "7"},
    {"timesEventCanTrigger", "IntegerProperty", 0, "-1 2.14748e+09 checked", "1"},
    {"appliedDiseaseTypes", "DiseaseListProperty", 0, "", nullptr},
};

// One toggle for each name in the starting value of scen_default_events, in the same order, and
// all of them on.
const std::vector<Row> DefaultEventsRows = {
    {"general_narrative", "ToggleProperty", 0, "", "True"},
    {"news", "ToggleProperty", 0, "", "True"},
    {"tutorial", "ToggleProperty", 0, "", "True"},
    {"cure", "ToggleProperty", 0, "", "True"},
    {"nature", "ToggleProperty", 0, "", "True"},
    {"human", "ToggleProperty", 0, "", "True"},
    {"disease", "ToggleProperty", 0, "", "True"},
    {"transmission", "ToggleProperty", 0, "", "True"},
    {"symptom_combos", "ToggleProperty", 0, "", "True"},
};

// news_content has the same limit of 50 as in GovernmentActionRows but is a LongTextProperty here
// and a TextProperty there. Both triggers start as True, so a new outcome has its popup and its
// news item switched on.
const std::vector<Row> NewsOutcomeRows = {
    {"trigger_popup", "ToggleProperty", 0, "", "True"},
    {"popup_title", "TextProperty", 50},
    {"popup_text", "LongTextProperty", 250},
    {"popup_icon", "IconProperty", 0, "", "scenario_DEFAULT"},
    {"trigger_news_bar_item", "ToggleProperty", 0, "", "True"},
    {"news_colour", "NewsPriorityProperty", 0, "", "0"},
    {"news_content", "LongTextProperty", 50},
};

// Supplies the blank scenario that the records under test take as their owner.
class LabSchemas : public DocumentTest {
protected:
    // This override replaces the base version, so the base has to be called by hand, and it goes
    // first so that the scenario is created in a prepared environment. GoogleTest builds a new
    // fixture for each test, so no scenario is carried over.
    void SetUp() override {
        DocumentTest::SetUp();
        scenario = std::make_shared<CustomScenario>();
        scenario->OnCreate();
    }
    // Keeps the owner alive for the whole test. The records receive a plain pointer to it and are
    // gone before the fixture is.
    std::shared_ptr<CustomScenario> scenario;
};
} // namespace

// Each lab's and record's properties against its table: a changed limit, range, default or export rule is a change
// of the file format or of what the author may enter, and shows here.
TEST_F(LabSchemas, EveryPropertyHasTheKindLimitBoundsAndDefaultOfItsTable) {
    CustomScenario* owner = scenario.get();
    // Labs are default-constructed and get their owner through Init, whereas the records in the
    // list below take it in their constructor. This helper makes the two look alike: it runs Init
    // before anyone reads the properties, then gives up ownership as a pointer to the base class.
    const auto lab = [owner](auto made) {
        made->Init(owner);
        return std::unique_ptr<PropertyRecord>(std::move(made));
    };
    // The list holds makers and not finished records, so each record is built only when its turn
    // comes. The lambdas capture lab and owner by reference and must not outlive this test body.
    // The tables are referred to by pointer, which avoids copying the vectors.
    const std::vector<
        std::tuple<const char*, std::function<std::unique_ptr<PropertyRecord>()>, const std::vector<Row>*>>
        tables = {
            {"settings", [&] { return lab(std::make_unique<ScenarioData>()); }, &SettingsRows},
            {"translations", [&] { return lab(std::make_unique<ScenarioTranslationsData>()); }, &TranslationsRows},
            {"disease", [&] { return lab(std::make_unique<DiseaseLab>()); }, &DiseaseRows},
            {"active ability", [&] { return std::make_unique<ActiveAbilityData>(owner); }, &ActiveAbilityRows},
            {"technology", [&] { return std::make_unique<Tech>(owner); }, &TechnologyRows},
            {"country", [&] { return std::make_unique<CountryData>(owner); }, &CountryRows},
            {"government action", [&] { return std::make_unique<GovAction>(owner); }, &GovernmentActionRows},
            {"custom event", [&] { return std::make_unique<CustomEventData>(owner); }, &CustomEventRows},
            {"default events", [&] { return lab(std::make_unique<DefaultEventsData>()); }, &DefaultEventsRows},
            {"news outcome", [&] { return lab(std::make_unique<NewsTriggerData>()); }, &NewsOutcomeRows},
        };
    for (const auto& [name, make, rows] : tables) {
        // The property index starts again at 0 for each table, so a failure message needs this
        // name to tell which table it means.
        SCOPED_TRACE(name);
        // The record made here is a temporary that lives until the end of the statement, long
        // enough for the whole comparison, and is destroyed before the next one is built.
        ExpectSchema(*make(), *rows);
    }
}
