#pragma once
#include <QString>
#include <cstdint>
#include <vector>

/// The disease types a scenario is played with, by the numbers the game's files use.
enum class DiseaseType : std::int32_t {
    BACTERIA = 0,
    VIRUS = 1,
    FUNGUS = 2,
    PARASITE = 3,
    PRION = 4,
    NANO_VIRUS = 5,
    BIO_WEAPON = 6,
    TOLVAN = 7,
    GREVIK = 8,
    FENDOR_FLU = 9,
    TUTORIAL = 10,
    VAMPIRE = 11,
};

namespace diseasetype {
/// "BACTERIA", "FENDOR_FLU"; a value without a member gives its number.
QString Name(DiseaseType type);
/// A member name in any letter case or a number; throws labtext::ParseError otherwise.
DiseaseType Parse(const QString& text);
/// Every type a scenario may be played with: all but TUTORIAL, in value order.
const std::vector<DiseaseType>& Playable();
} // namespace diseasetype
