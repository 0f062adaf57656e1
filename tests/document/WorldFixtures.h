/*
 * Builds the small world that the world tests share: a countries text made block by block, and a
 * routes text that joins its countries. The masters are static in WorldLab, so the first test to
 * ask loads them and later ones find them in place.
 */
#pragma once
#include <QByteArray>

#include "document/labs/WorldLab.h"

namespace doctest {

/// A country block of countries.txt with every key; `values` replaces the defaults it names.
inline QByteArray CountryBlock(const char* id, QList<QPair<const char*, QByteArray>> values) {
    // Blocks are written in this order, and tests compare stretches of the exported text such as
    // name followed by airport, so moving a key can break them.
    static const QList<QPair<const char*, const char*>> keys = {
        {"name", ""},
        {"airport", "0"},
        {"original_population", "0"},
        {"medical_budget", "0"},
        {"importance", "0"},
        {"wealthy", "0"},
        {"poverty", "0"},
        {"urban", "0"},
        {"rural", "0"},
        {"hot", "0"},
        {"cold", "0"},
        {"humid", "0"},
        {"arid", "0"},
        {"country_description", ""},
        {"is_expanded_description", "0"},
        {"country_description_extended", ""},
        {"base_population_density", "0"},
        {"airport_pos", ""},
        {"fort_pos", ""},
        {"special_building_location", ""},
        {"ape_original_population", "0"},
        {"ape_perc_captivity", "0"},
    };
    QByteArray out = QByteArray(id) + ":\n";
    for (const auto& [key, fallback] : keys) {
        QByteArray value = fallback;
        // The last match wins, and a name that is not among the keys is dropped without notice.
        for (const auto& [k, v] : values)
            if (qstrcmp(k, key) == 0)
                value = v;
        out += QByteArray(" ") + key + ":" + value + "\n";
    }
    return out + "\n";
}

/// Three master countries and their routes, loaded once for the test program as the boot loads them.
inline void EnsureWorldMasters() {
    // Loading is skipped when masters exist, so a test must leave them unchanged for those after
    // it.
    if (!WorldLab::masterCountries.empty())
        return;
    WorldLab::LoadMasterCountries(
        QString::fromUtf8("\n" +
                          CountryBlock("AAA", {{"name", "Alpha"},
                                               {"original_population", "1000000"},
                                               {"country_description_extended", "Alpha at length"}}) +
                          CountryBlock("BBB", {{"name", "Beta"}, {"original_population", "0"}}) +
                          CountryBlock("CCC", {{"name", "Gamma"}})));
    // The routes refer to countries by id, and those are loaded just before.
    WorldLab::LoadMasterRoutes(QStringLiteral("\nland_routes_mult:3\n\nair_routes:\n AAA,BBB:0.1\n\n"
                                              "ocean_routes:\n AAA,CCC:0.05\n BBB,CCC:0.2\n\n"
                                              "ape_migration_ocean_routes:\n AAA,BBB:0.5"));
}

} // namespace doctest
