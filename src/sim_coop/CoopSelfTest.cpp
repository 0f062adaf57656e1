// The three library self-tests over whole co-operative records, so that the library sees the records it expects.
#include "sim_coop/CoopCountry.h"
#include "sim_coop/CoopDisease.h"
#include "sim_coop/CoopLibrary.h"
#include "sim_coop/CoopLocalDisease.h"
#include "sim_multi/MultiLayoutCheck.h"

bool CoopDisease::TestLibrary() {
    return TestLibrary(CoopLibrary());
}

// Runs the check against whichever library it is given; the overload without a parameter picks
// CoopLibrary().
bool CoopDisease::TestLibrary(MultiLibrary& library) {
    std::array<CoopDiseaseData, 4> records;
    // Each `&records[i]` converts to a pointer to its MultiDiseaseFields part, so the table
    // carries addresses and no copies. `records` must therefore stay alive until the check
    // returns.
    const std::array<MultiDiseaseFields*, 4> table{&records[0], &records[1], &records[2], &records[3]};
    CoopDiseaseData tested, expected;
    return multi_layout_check::Disease(library, tested, expected, table);
}

bool CoopCountry::TestLibrary() {
    return TestLibrary(CoopLibrary());
}

bool CoopCountry::TestLibrary(MultiLibrary& library) {
    CoopCountryData tested, expected;
    // Both records get the same non-empty id, so they start out equal in this field.
    tested.id = expected.id = "wibble";
    return multi_layout_check::Country(library, tested, expected);
}

bool CoopLocalDisease::TestLibrary() {
    return TestLibrary(CoopLibrary());
}

bool CoopLocalDisease::TestLibrary(MultiLibrary& library) {
    CoopLocalDiseaseData tested, expected;
    return multi_layout_check::LocalDisease(library, tested, expected);
}
