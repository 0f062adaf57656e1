/*
 * Builds the text of master abilities and technology items in the layout the labs read and write,
 * so tests can feed it to an import and compare it with an export. MasterAbilities() joins single
 * ability items into one file, which EnsureMasters() loads into the static lists of
 * ActiveAbilitiesLab. TechItem() writes a complete item by walking over the key list of
 * TechKeys(), so tests need to give only the values they care about.
 */
#pragma once
#include <QByteArray>
#include <QMap>
#include <QStringList>

#include "document/labs/ActiveAbilitiesLab.h"
#include "document/labs/DiseaseLab.h"

namespace doctest {

/// The master active abilities as the game ships them: two GREVIK, three FENDOR_FLU and three VAMPIRE abilities.
inline QByteArray AbilityItem(const char* id, const char* title, int cost, const char* description) {
    // The picture name is made from the id, and the _pc fields stay empty. AbilityItem("move",
    // "Move", 5, "Apes move") starts with " move:", then "  aa_title:Move" and "  aa_cost:5". The
    // blank line at the end closes the item.
    return QByteArray(" ") + id + ":\n  aa_title:" + title + "\n  aa_cost:" + QByteArray::number(cost) +
           "\n  aa_description:" + description + "\n  aa_graphic:g_" + id +
           "\n  aa_description_pc:\n  aa_graphic_pc:\n  aa_normal_pc:\n  aa_hover_pc:\n"
           "  aa_clicked_pc:\n  aa_disabled_pc:\n  aa_key_pc:\n\n";
}

// The order within a family matters to the tests: they expect create_colony first in an export,
// reanimate first among the GREVIK abilities and castle last among the VAMPIRE ones.
inline QByteArray MasterAbilities() {
    return "AA:\n" + AbilityItem("create_colony", "Create Colony", 10, "Apes settle") +
           AbilityItem("move", "Move", 5, "Apes move") + AbilityItem("rampage", "Rampage", 20, "Apes rage") +
           AbilityItem("reanimate", "Reanimate", 15, "The dead rise") +
           AbilityItem("zombie_horde", "Horde", 25, "They walk") + AbilityItem("bloodrage", "Bloodrage", 30, "Thirst") +
           AbilityItem("vampiretravel", "Travel", 12, "By night") + AbilityItem("castle", "Castle", 40, "A home");
}

/// Loads the master abilities once for the whole test program, as the boot does once for the app.
inline void EnsureMasters() {
    // The lists are static and outlive a single test, so a filled GREVIK list is taken as the sign
    // that loading has been done.
    if (ActiveAbilitiesLab::masterGrevikActiveAbilities.empty())
        ActiveAbilitiesLab::LoadMaster(QString::fromUtf8(MasterAbilities()));
}

/// Every key a technology item holds in a GREVIK and VAMPIRE scenario, in file order, with its text when the
/// item does not name a value of its own.
inline const QList<QPair<const char*, const char*>>& TechKeys() {
    // A list of pairs and not a map, because the order is part of the format and three keys stand
    // in it twice: change_to_z_combat_strength, change_to_horde_water_speed and
    // horde_speed_multiplier. The first of each stands among the GREVIK keys, the second among the
    // VAMPIRE keys. Spelling and order must match what the lab exports letter for letter,
    // including "devolve_cost_multipler", because a test compares the written item with this text.
    static const QList<QPair<const char*, const char*>> keys = {
        {"name", "Unnamed Trait"},
        {"description", ""},
        {"grid_type", ""},
        {"start_point", "0"},
        {"cost", "0"},
        {"grid_position", "0"},
        {"base_graphic", ""},
        {"graphic_overlay", ""},
        {"tech_overlay", ""},
        {"tech_hex_type", "GENERAL"},
        {"change_to_infectiousness", "0"},
        {"change_to_severity", "0"},
        {"change_to_lethality", "0"},
        {"change_to_mutation", "0"},
        {"change_to_land_transmission", "0"},
        {"change_to_sea_transmission", "0"},
        {"change_to_air_transmission", "0"},
        {"change_to_corpse_transmission", "0"},
        {"change_to_wealthy", "0"},
        {"change_to_poverty", "0"},
        {"change_to_urban", "0"},
        {"change_to_rural", "0"},
        {"change_to_hot", "0"},
        {"change_to_cold", "0"},
        {"change_to_humid", "0"},
        {"change_to_arid", "0"},
        {"change_to_cure_base_multiplier", "0"},
        {"change_to_research_inefficiency_multiplier", "0"},
        {"change_to_spore_counter", "0"},
        {"change_to_nucleic_acid_flag", "0"},
        {"change_to_worm_plane_chance", "0"},
        {"change_to_transcendence_flag", "0"},
        {"change_to_zday", "0"},
        {"unlock_aa", ""},
        {"change_to_zombie_conversion_mod", "0"},
        {"change_to_decay_perc_reduction", "0"},
        {"change_to_tech_mummy", "0"},
        {"change_to_horde_size", "0"},
        {"horde_speed_multiplier", "0"},
        {"change_to_horde_water_speed", "0"},
        {"change_to_z_combat_strength", "0"},
        {"change_to_local_z_combat_strength_mod", "0"},
        {"reanimate_size_multiplier", "0"},
        {"change_to_replication_overload_flag", "0"},
        {"change_to_interceptor_overload_flag", "0"},
        {"change_to_gene_compression_counter", "0"},
        {"change_to_ape_intelligence_flag", "0"},
        {"change_to_ape_intelligence", "0"},
        {"change_to_ape_speed", "0"},
        {"change_to_ape_infectiousness", "0"},
        {"change_to_ape_x_species_infectiousness", "0"},
        {"change_to_ape_lethality", "0"},
        {"change_to_ape_rescue_ability", "0"},
        {"change_to_colony_infection_boost", "0"},
        {"change_to_ape_colony_bonus_points", "0"},
        {"change_to_ape_strength", "0"},
        {"change_to_ape_survival", "0"},
        {"change_to_human_immunity", "0"},
        {"change_to_ape_horde_speed", "0"},
        {"change_to_migration_country_distance_max", "0"},
        {"change_to_migration_distance_land_mod", "0"},
        {"change_to_migration_distance_water_mod", "0"},
        {"change_to_recompute_paths_flag", "0"},
        {"change_to_vday", "0"},
        {"change_to_shadow_day", "0"},
        {"change_to_castle_return_speed", "0"},
        {"change_to_vampire_stealth_mod", "0"},
        {"change_to_shadow_morbex_active", "0"},
        {"change_to_vampire_infection_boost", "0"},
        {"change_to_castle_dna_counter", "0"},
        {"change_to_vamp_heal_sacrifice_mod", "0"},
        {"change_to_castle_healing_mod", "0"},
        {"change_to_castle_wealthy_research_mod", "0"},
        {"change_to_castle_cold_climate_research_mod", "0"},
        {"change_to_castle_heat_climate_research_mod", "0"},
        {"change_to_z_combat_strength", "0"},
        {"change_to_horde_water_speed", "0"},
        {"horde_speed_multiplier", "0"},
        {"change_to_vampire_bonus", "0"},
        {"change_to_vampire_conversion_mod", "0"},
        {"preload", "0"},
        {"cant_devolve", "False"},
        {"devolve_cost_multipler", "0"},
        {"event_requirement_and", ""},
        {"tech_requirement_and", ""},
        {"tech_requirement_or", ""},
        {"tech_requirement_not_and", ""},
        {"shading_head", "0"},
        {"shading_chest", "0"},
        {"shading_legs", "0"},
        {"shading_arms", "0"},
        {"shading_abs", "0"},
        {"shading_skin", "0"},
        {"shading_stomach", "0"},
        {"shading_lungs", "0"},
        {"shading_heart", "0"},
        {"shading_kidneys", "0"},
        {"shading_brains", "0"},
        {"shading_liver", "0"},
        {"shading_intestines", "0"},
        {"shading_tumours", "0"},
    };
    return keys;
}

/// A technology item with the given values; a key named twice takes its values in order.
inline QByteArray TechItem(const char* id, QList<QPair<const char*, QByteArray>> values) {
    // The values come in by value because the loop below uses them up. Their order matters only
    // between entries with the same key, since the output follows TechKeys(). A key that is not in
    // that list is passed over without a message.
    QByteArray out = QByteArray(" ") + id + ":\n";
    for (const auto& [key, fallback] : TechKeys()) {
        // Starts with the default, which stays when the caller gave no value for the key or its
        // values are already used up.
        QByteArray value = fallback;
        for (qsizetype i = 0; i < values.size(); ++i)
            if (qstrcmp(values[i].first, key) == 0) {
                value = values[i].second;
                // A used value is removed so that the second line of a repeated key gets the next
                // one. With 0.2 and 0.4 given for change_to_z_combat_strength, the first line
                // takes 0.2 and the second 0.4. If only 0.2 were given, the second line would fall
                // back to "0".
                values.removeAt(i);
                // Leaves at the first match. Going on would spend the value meant for the key's
                // second line, and the indexes have moved after the removal.
                break;
            }
        out += QByteArray("  ") + key + ":" + value + "\n";
    }
    // The empty line marks the end of the item, so several items can be joined one after another.
    return out + "\n";
}

} // namespace doctest
