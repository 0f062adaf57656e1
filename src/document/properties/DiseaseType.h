#pragma once
#include <QString>
#include <vector>

#include "model/vocabulary/Enumerations.h"

/// The disease types a scenario is played with, by the numbers the game's files use.
using DiseaseType = EDiseaseType;

namespace diseasetype {
/// "BACTERIA", "FENDOR_FLU"; a value without a member gives its number.
QString Name(DiseaseType type);
/// A member name in any letter case, blanks around it allowed, or a number; throws labtext::ParseError otherwise.
DiseaseType Parse(const QString& text);
/// Every type a scenario may be played with: all but TUTORIAL, in value order.
const std::vector<DiseaseType>& Playable();
} // namespace diseasetype
