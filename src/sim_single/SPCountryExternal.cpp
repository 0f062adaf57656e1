/*
 * Binds the three static country entries to the single-player library; each macro line repeats the
 * return type, the typed parameters and the bare argument list, which must agree with the header's
 * declarations.
 */
#include "sim_single/SPCountryExternal.h"

#include "sim_multi/NativeEntry.h"
#include "sim_single/SinglePlayerLibrary.h"

QM_NATIVE_RAW_ENTRY(SinglePlayerLibrary(), SPCountryExternal, CountryTest, void, (SPCountryData * c), (c))
QM_NATIVE_RAW_ENTRY(SinglePlayerLibrary(), SPCountryExternal, GetPublicOrderEffect, float, (SPLocalDiseaseData * ld),
                    (ld))
QM_NATIVE_RAW_ENTRY(SinglePlayerLibrary(), SPCountryExternal, UpdatePublicOrder, void,
                    (SPCountryData * c, float infectedPublicOrder, float difficultyVariable),
                    (c, infectedPublicOrder, difficultyVariable))
