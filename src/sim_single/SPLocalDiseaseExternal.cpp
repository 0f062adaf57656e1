/*
 * Defines the pointer forms declared in SPLocalDiseaseExternal, one macro line per entry, each
 * bound to the library that SinglePlayerLibrary() supplies. A turn calls the reference forms in
 * the header, which forward to these, and these hand the records on to be changed in place. Each
 * line has to agree with its declaration in the class and with the library's own signature. The
 * compiler can notice a clash with the class, but not one with the library.
 */
#include "sim_single/SPLocalDiseaseExternal.h"

#include "sim_multi/NativeEntry.h"
#include "sim_single/SinglePlayerLibrary.h"

// Fills in the library and class, so that a line below gives just the name, result, parameters and
// arguments. The last two stand in parentheses because the preprocessor would otherwise split them
// at their commas. The arguments must repeat the parameter names in the same order: swapping `ld`
// with `td`, or `source` with `destination`, would still compile, as their types match, and would
// turn the crossing round.
#define QM_SP_LOCAL_ENTRY(name, result, params, args)                                                                  \
    QM_NATIVE_RAW_ENTRY(SinglePlayerLibrary(), SPLocalDiseaseExternal, name, result, params, args)

// Takes the local record alone. The turn phases below add the country and the disease after it,
// while the transfers put the disease first.
QM_SP_LOCAL_ENTRY(LocalDiseaseTest, void, (SPLocalDiseaseData * ld), (ld))
QM_SP_LOCAL_ENTRY(LocalDiseaseUpdate, void, (SPLocalDiseaseData * ld, SPCountryData* c, SPDiseaseData* d), (ld, c, d))
QM_SP_LOCAL_ENTRY(LocalDiseaseUpdateSecond, void, (SPLocalDiseaseData * ld, SPCountryData* c, SPDiseaseData* d),
                  (ld, c, d))
QM_SP_LOCAL_ENTRY(LocalDiseaseApeRampageUpdate, void, (SPLocalDiseaseData * ld, SPCountryData* c, SPDiseaseData* d),
                  (ld, c, d))
QM_SP_LOCAL_ENTRY(LocalFendorUpdateSecond, void,
                  (SPLocalDiseaseData * ld, SPCountryData* c, SPDiseaseData* d, int hordeMoving),
                  (ld, c, d, hordeMoving))
QM_SP_LOCAL_ENTRY(LocalDiseaseApeLabUpdate, void,
                  (SPLocalDiseaseData * ld, SPCountryData* c, SPDiseaseData* d, int masterLab), (ld, c, d, masterLab))
QM_SP_LOCAL_ENTRY(LocalDiseaseApeActivityUpdate, void,
                  (SPLocalDiseaseData * ld, SPCountryData* c, SPDiseaseData* d, int actual_ape_H2I),
                  (ld, c, d, actual_ape_H2I))
QM_SP_LOCAL_ENTRY(SeaTransfer, int,
                  (SPDiseaseData * d, SPLocalDiseaseData* ld, SPCountryData* source, SPLocalDiseaseData* td,
                   SPCountryData* destination),
                  (d, ld, source, td, destination))
QM_SP_LOCAL_ENTRY(AirTransfer, int,
                  (SPDiseaseData * d, SPLocalDiseaseData* ld, SPCountryData* source, SPLocalDiseaseData* td,
                   SPCountryData* destination),
                  (d, ld, source, td, destination))
QM_SP_LOCAL_ENTRY(LandTransfer, int,
                  (SPDiseaseData * d, SPLocalDiseaseData* ld, SPCountryData* source, SPLocalDiseaseData* td,
                   SPCountryData* destination, int landRoutesMult),
                  (d, ld, source, td, destination, landRoutesMult))
QM_SP_LOCAL_ENTRY(ZombieTransfer, int,
                  (SPDiseaseData * d, SPLocalDiseaseData* ld, SPCountryData* source, SPLocalDiseaseData* td,
                   SPCountryData* destination),
                  (d, ld, source, td, destination))
QM_SP_LOCAL_ENTRY(ApeTransfer, int,
                  (SPDiseaseData * d, SPLocalDiseaseData* ld, SPCountryData* source, SPLocalDiseaseData* td,
                   SPCountryData* destination),
                  (d, ld, source, td, destination))
QM_SP_LOCAL_ENTRY(LocalDiseaseUpdate_Vampire, void, (SPLocalDiseaseData * ld, SPCountryData* c, SPDiseaseData* d),
                  (ld, c, d))
QM_SP_LOCAL_ENTRY(LocalDiseaseUpdateSecond_Vampire, void, (SPLocalDiseaseData * ld, SPCountryData* c, SPDiseaseData* d),
                  (ld, c, d))
QM_SP_LOCAL_ENTRY(LocalDiseaseUpdateThird_Vampire, void, (SPLocalDiseaseData * ld, SPCountryData* c, SPDiseaseData* d),
                  (ld, c, d))
QM_SP_LOCAL_ENTRY(LocalDiseaseUpdateFourth_Vampire, void,
                  (SPLocalDiseaseData * ld, SPCountryData* c, SPDiseaseData* d, float h1, float h2, float h3),
                  (ld, c, d, h1, h2, h3))
QM_SP_LOCAL_ENTRY(SeaTransfer_Vampire, int,
                  (SPDiseaseData * d, SPLocalDiseaseData* ld, SPCountryData* source, SPLocalDiseaseData* td,
                   SPCountryData* destination),
                  (d, ld, source, td, destination))
QM_SP_LOCAL_ENTRY(AirTransfer_Vampire, int,
                  (SPDiseaseData * d, SPLocalDiseaseData* ld, SPCountryData* source, SPLocalDiseaseData* td,
                   SPCountryData* destination),
                  (d, ld, source, td, destination))
QM_SP_LOCAL_ENTRY(LandTransfer_Vampire, int,
                  (SPDiseaseData * d, SPLocalDiseaseData* ld, SPCountryData* source, SPLocalDiseaseData* td,
                   SPCountryData* destination, int landRoutesMult),
                  (d, ld, source, td, destination, landRoutesMult))
