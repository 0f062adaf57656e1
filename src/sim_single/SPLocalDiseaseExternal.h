/*
 * Offers each library entry in two forms with the same name. The pointer form is the raw call,
 * defined by a macro line in the source file; the inline reference form takes the records
 * themselves, passes their addresses on and turns a transfer's int into a bool. The argument types
 * alone decide which form a call reaches. The class keeps no state, so results come back through
 * the records or the return value. The four vampire phases belong to one turn and run in numbered
 * order, with model steps between them.
 */
#pragma once
#include "sim_single/SPCountryData.h"
#include "sim_single/SPDiseaseData.h"
#include "sim_single/SPLocalDiseaseData.h"

/// The single-player library's entries over a local disease: its turn phases and the crossings of a disease between
/// two countries. The raw transfers return the library's int; the record forms read it as true when above 0.
class SPLocalDiseaseExternal {
public:
    static void LocalDiseaseTest(SPLocalDiseaseData* ld);
    static void LocalDiseaseUpdate(SPLocalDiseaseData* ld, SPCountryData* c, SPDiseaseData* d);
    static void LocalDiseaseUpdateSecond(SPLocalDiseaseData* ld, SPCountryData* c, SPDiseaseData* d);
    static void LocalDiseaseApeRampageUpdate(SPLocalDiseaseData* ld, SPCountryData* c, SPDiseaseData* d);
    static void LocalFendorUpdateSecond(SPLocalDiseaseData* ld, SPCountryData* c, SPDiseaseData* d, int hordeMoving);
    static void LocalDiseaseApeLabUpdate(SPLocalDiseaseData* ld, SPCountryData* c, SPDiseaseData* d, int masterLab);
    static void LocalDiseaseApeActivityUpdate(SPLocalDiseaseData* ld, SPCountryData* c, SPDiseaseData* d,
                                              int actual_ape_H2I);
    // `ld` goes with `source` and `td` with `destination`. Both pairs have the same types, so the
    // compiler accepts them the wrong way round. The disease comes first here, unlike in the turn
    // phases.
    static int SeaTransfer(SPDiseaseData* d, SPLocalDiseaseData* ld, SPCountryData* source, SPLocalDiseaseData* td,
                           SPCountryData* destination);
    static int AirTransfer(SPDiseaseData* d, SPLocalDiseaseData* ld, SPCountryData* source, SPLocalDiseaseData* td,
                           SPCountryData* destination);
    // The land crossings take one more number than the other transfers, placed last.
    static int LandTransfer(SPDiseaseData* d, SPLocalDiseaseData* ld, SPCountryData* source, SPLocalDiseaseData* td,
                            SPCountryData* destination, int landRoutesMult);
    static int ZombieTransfer(SPDiseaseData* d, SPLocalDiseaseData* ld, SPCountryData* source, SPLocalDiseaseData* td,
                              SPCountryData* destination);
    static int ApeTransfer(SPDiseaseData* d, SPLocalDiseaseData* ld, SPCountryData* source, SPLocalDiseaseData* td,
                           SPCountryData* destination);
    // Opens the vampire turn, after the super cure and nexus flags are refreshed and before the
    // lab countdown and castle bubbles.
    static void LocalDiseaseUpdate_Vampire(SPLocalDiseaseData* ld, SPCountryData* c, SPDiseaseData* d);
    // Follows the lab and castle steps and comes just before the country's own vampire update.
    static void LocalDiseaseUpdateSecond_Vampire(SPLocalDiseaseData* ld, SPCountryData* c, SPDiseaseData* d);
    // Runs straight after the country's vampire update and before the fort's fight and the
    // crossings into the country.
    static void LocalDiseaseUpdateThird_Vampire(SPLocalDiseaseData* ld, SPCountryData* c, SPDiseaseData* d);
    // `h1` is the summed health of the vampires here, `h2` their summed maximum and `h3` the
    // average maximum. Healths of 80, 60 and 40 with maximums of 100 give 180, 300 and 100. The
    // caller passes zeros unless `consumeFlag` is at least 1. It clears `vampireHealthDamage` and
    // the people's attack flag beforehand and acts on both afterwards.
    static void LocalDiseaseUpdateFourth_Vampire(SPLocalDiseaseData* ld, SPCountryData* c, SPDiseaseData* d, float h1,
                                                 float h2, float h3);
    static int SeaTransfer_Vampire(SPDiseaseData* d, SPLocalDiseaseData* ld, SPCountryData* source,
                                   SPLocalDiseaseData* td, SPCountryData* destination);
    static int AirTransfer_Vampire(SPDiseaseData* d, SPLocalDiseaseData* ld, SPCountryData* source,
                                   SPLocalDiseaseData* td, SPCountryData* destination);
    static int LandTransfer_Vampire(SPDiseaseData* d, SPLocalDiseaseData* ld, SPCountryData* source,
                                    SPLocalDiseaseData* td, SPCountryData* destination, int landRoutesMult);

    // Taking the address is what picks the raw overload; passing `ld` itself would call this same
    // function again without end. The other reference forms depend on this too.
    static void LocalDiseaseTest(SPLocalDiseaseData& ld) { LocalDiseaseTest(&ld); }
    static void LocalDiseaseUpdate(SPLocalDiseaseData& ld, SPCountryData& c, SPDiseaseData& d) {
        LocalDiseaseUpdate(&ld, &c, &d);
    }
    static void LocalDiseaseUpdateSecond(SPLocalDiseaseData& ld, SPCountryData& c, SPDiseaseData& d) {
        LocalDiseaseUpdateSecond(&ld, &c, &d);
    }
    static void LocalDiseaseApeRampageUpdate(SPLocalDiseaseData& ld, SPCountryData& c, SPDiseaseData& d) {
        LocalDiseaseApeRampageUpdate(&ld, &c, &d);
    }
    static void LocalFendorUpdateSecond(SPLocalDiseaseData& ld, SPCountryData& c, SPDiseaseData& d, int hordeMoving) {
        LocalFendorUpdateSecond(&ld, &c, &d, hordeMoving);
    }
    static void LocalDiseaseApeLabUpdate(SPLocalDiseaseData& ld, SPCountryData& c, SPDiseaseData& d, int masterLab) {
        LocalDiseaseApeLabUpdate(&ld, &c, &d, masterLab);
    }
    static void LocalDiseaseApeActivityUpdate(SPLocalDiseaseData& ld, SPCountryData& c, SPDiseaseData& d,
                                              int actual_ape_H2I) {
        LocalDiseaseApeActivityUpdate(&ld, &c, &d, actual_ape_H2I);
    }
    static bool SeaTransfer(SPDiseaseData& d, SPLocalDiseaseData& ld, SPCountryData& source, SPLocalDiseaseData& td,
                            SPCountryData& destination) {
        // The comparison matters because a plain conversion to bool would read a negative result
        // as true. Here 1 and 2 give true, 0 and -1 give false.
        return SeaTransfer(&d, &ld, &source, &td, &destination) > 0;
    }
    static bool AirTransfer(SPDiseaseData& d, SPLocalDiseaseData& ld, SPCountryData& source, SPLocalDiseaseData& td,
                            SPCountryData& destination) {
        return AirTransfer(&d, &ld, &source, &td, &destination) > 0;
    }
    static bool LandTransfer(SPDiseaseData& d, SPLocalDiseaseData& ld, SPCountryData& source, SPLocalDiseaseData& td,
                             SPCountryData& destination, int landRoutesMult) {
        return LandTransfer(&d, &ld, &source, &td, &destination, landRoutesMult) > 0;
    }
    static bool ZombieTransfer(SPDiseaseData& d, SPLocalDiseaseData& ld, SPCountryData& source, SPLocalDiseaseData& td,
                               SPCountryData& destination) {
        return ZombieTransfer(&d, &ld, &source, &td, &destination) > 0;
    }
    static bool ApeTransfer(SPDiseaseData& d, SPLocalDiseaseData& ld, SPCountryData& source, SPLocalDiseaseData& td,
                            SPCountryData& destination) {
        return ApeTransfer(&d, &ld, &source, &td, &destination) > 0;
    }
    static void LocalDiseaseUpdate_Vampire(SPLocalDiseaseData& ld, SPCountryData& c, SPDiseaseData& d) {
        LocalDiseaseUpdate_Vampire(&ld, &c, &d);
    }
    static void LocalDiseaseUpdateSecond_Vampire(SPLocalDiseaseData& ld, SPCountryData& c, SPDiseaseData& d) {
        LocalDiseaseUpdateSecond_Vampire(&ld, &c, &d);
    }
    static void LocalDiseaseUpdateThird_Vampire(SPLocalDiseaseData& ld, SPCountryData& c, SPDiseaseData& d) {
        LocalDiseaseUpdateThird_Vampire(&ld, &c, &d);
    }
    static void LocalDiseaseUpdateFourth_Vampire(SPLocalDiseaseData& ld, SPCountryData& c, SPDiseaseData& d, float h1,
                                                 float h2, float h3) {
        // The three health figures go by value, so the library's answer comes back through the
        // records alone.
        LocalDiseaseUpdateFourth_Vampire(&ld, &c, &d, h1, h2, h3);
    }
    static bool SeaTransfer_Vampire(SPDiseaseData& d, SPLocalDiseaseData& ld, SPCountryData& source,
                                    SPLocalDiseaseData& td, SPCountryData& destination) {
        return SeaTransfer_Vampire(&d, &ld, &source, &td, &destination) > 0;
    }
    static bool AirTransfer_Vampire(SPDiseaseData& d, SPLocalDiseaseData& ld, SPCountryData& source,
                                    SPLocalDiseaseData& td, SPCountryData& destination) {
        return AirTransfer_Vampire(&d, &ld, &source, &td, &destination) > 0;
    }
    static bool LandTransfer_Vampire(SPDiseaseData& d, SPLocalDiseaseData& ld, SPCountryData& source,
                                     SPLocalDiseaseData& td, SPCountryData& destination, int landRoutesMult) {
        // Same reading of the result as in the other crossings: above 0 is true.
        return LandTransfer_Vampire(&d, &ld, &source, &td, &destination, landRoutesMult) > 0;
    }
};
