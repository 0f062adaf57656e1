/*
 * Gives the simulation library's country calls two forms: pointer overloads bound to the library
 * in the source file, and inline reference overloads that take the address and forward, so callers
 * holding a record never pass null.
 */
#pragma once
#include "sim_single/SPCountryData.h"
#include "sim_single/SPLocalDiseaseData.h"

/// The single-player library's entries over a country record: public order and the layout check.
class SPCountryExternal {
public:
    static void CountryTest(SPCountryData* c);
    static float GetPublicOrderEffect(SPLocalDiseaseData* ld);
    static void UpdatePublicOrder(SPCountryData* c, float infectedPublicOrder, float difficultyVariable);

    static void CountryTest(SPCountryData& c) { CountryTest(&c); }
    static float GetPublicOrderEffect(SPLocalDiseaseData& ld) { return GetPublicOrderEffect(&ld); }
    static void UpdatePublicOrder(SPCountryData& c, float infectedPublicOrder, float difficultyVariable) {
        UpdatePublicOrder(&c, infectedPublicOrder, difficultyVariable);
    }
};
