/*
 * Builds the enumerations and their name tables from single member lists, and converts between
 * values, positions and text. Each list macro is expanded twice by QM_DECLARE_ENUM, once into
 * enumerators and once into strings, so position i in EnumInfo<E>::names always belongs to the
 * member with value i. The templates in namespace enums rest on that match: Text goes through Name
 * to the table, and Parse goes through FindName to a position that FromIndex casts back. Adding a
 * member means editing its list and nothing else here; putting it anywhere but the end renumbers
 * the members after it, which changes what a stored number means.
 */
#pragma once
#include "platform/Numbers.h"
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

/// The game model's enumerations, which scenario files and events name by member name. Each has a fixed underlying
/// type, members valued by position, and a name table. The model classes alias them under their own scope
/// (Disease::EDiseaseType is EDiseaseType).
template <typename E>
struct EnumInfo;

// The comma is part of the expansion because the lists separate their entries with spaces only.
// The one left after the last member is legal both in an enum and in a braced initializer.
#define QM_ENUM_MEMBER(name) name,
// The # operator takes the name as written in the list, without macro expansion, whereas
// QM_ENUM_MEMBER lets it expand. A macro defined elsewhere with the same name as a member would
// therefore change the enumerator but not its string.
#define QM_ENUM_NAME(name) std::string_view(#name),
// LIST is passed as a bare macro name and called here with a per-member macro as its X. With
// QM_DEFEAT_TYPE this gives `enum class EDefeatType : std::int32_t { DEAD, CURED, }` and a
// two-entry `names` array holding "DEAD" and "CURED". The array takes its length from the
// initializers, so a list needs at least one member. It also has to be used at global scope, where
// EnumInfo is declared, because it specializes that template. Being static constexpr, the tables
// are implicitly inline and can be included in many source files.
#define QM_DECLARE_ENUM(Type, declared, LIST)                                                                          \
    enum class Type : std::int32_t { LIST(QM_ENUM_MEMBER) };                                                           \
    template <>                                                                                                        \
    struct EnumInfo<Type> {                                                                                            \
        static constexpr std::string_view typeName = declared;                                                         \
        static constexpr std::array names{LIST(QM_ENUM_NAME)};                                                         \
    };

// clang-format off
#define QM_DISEASE_TYPE(X)                                                                                             \
    X(BACTERIA) X(VIRUS) X(FUNGUS) X(PARASITE) X(PRION) X(NANO_VIRUS) X(BIO_WEAPON) X(TOLVAN) X(GREVIK)                \
    X(FENDOR_FLU) X(TUTORIAL) X(VAMPIRE)
// The values run from BACTERIA = 0 to VAMPIRE = 11. The same name can have different values in
// different enumerations: TOLVAN is 7 here, 1 in EHexType and 4 in EBonusIconType. Nor does zero
// always mean none: NONE is 0 in ECheatType but 4 in EPopulationType, and None is 8 in
// CountryTrait. Convert between enumerations by name, not by number.
QM_DECLARE_ENUM(EDiseaseType, "Disease::EDiseaseType", QM_DISEASE_TYPE)

#define QM_CHEAT_TYPE(X) X(NONE) X(IMMUNE) X(HIDDEN) X(UNLIMITED) X(TURBO) X(SHUFFLE) X(LUCKY_DIP) X(DOUBLE_STRAIN)
QM_DECLARE_ENUM(ECheatType, "Disease::ECheatType", QM_CHEAT_TYPE)

#define QM_DEFEAT_TYPE(X) X(DEAD) X(CURED)
QM_DECLARE_ENUM(EDefeatType, "Disease::EDefeatType", QM_DEFEAT_TYPE)

#define QM_POPULATION_TYPE(X)                                                                                          \
    X(HEALTHY) X(INFECTED) X(DEAD) X(ZOMBIE) X(NONE) X(HEALTHY_SUSCEPTIBLE) X(HEALTHY_IMMUNE) X(APE_HEALTHY)           \
    X(APE_INFECTED) X(APE_DEAD) X(INFECTED_SHARED)
QM_DECLARE_ENUM(EPopulationType, "Country::EPopulationType", QM_POPULATION_TYPE)

#define QM_COUNTRY_TRAIT(X) X(Arid) X(Humid) X(Cold) X(Hot) X(Rich) X(Poor) X(Urban) X(Rural) X(None)
QM_DECLARE_ENUM(CountryTrait, "Country::Trait", QM_COUNTRY_TRAIT)

#define QM_APE_LAB_STATE(X) X(APE_LAB_NONE) X(APE_LAB_INACTIVE) X(APE_LAB_ACTIVE) X(APE_LAB_DESTROYED)
QM_DECLARE_ENUM(EApeLabState, "EApeLabState", QM_APE_LAB_STATE)

#define QM_APE_COLONY_STATE(X) X(APE_COLONY_NONE) X(APE_COLONY_ALIVE) X(APE_COLONY_DESTROYED)
QM_DECLARE_ENUM(EApeColonyState, "EApeColonyState", QM_APE_COLONY_STATE)

#define QM_COOP_LAB_STATE(X) X(COOP_LAB_NONE) X(COOP_LAB_INACTIVE) X(COOP_LAB_ACTIVE) X(COOP_LAB_DESTROYED)
QM_DECLARE_ENUM(ECoopLabState, "ECoopLabState", QM_COOP_LAB_STATE)

#define QM_FORT_STATE(X) X(FORT_NONE) X(FORT_ALIVE) X(FORT_DESTROYED)
QM_DECLARE_ENUM(EFortState, "EFortState", QM_FORT_STATE)

#define QM_CASTLE_STATE(X) X(CASTLE_NONE) X(CASTLE_ALIVE) X(CASTLE_DESTROYED)
QM_DECLARE_ENUM(ECastleState, "ECastleState", QM_CASTLE_STATE)

#define QM_TECH_TYPE(X) X(transmission) X(ability) X(symptom) X(all)
QM_DECLARE_ENUM(ETechType, "Technology::ETechType", QM_TECH_TYPE)

#define QM_HEX_TYPE(X) X(GENERAL) X(TOLVAN) X(GREVIK) X(YELLOW) X(GREEN) X(VAMP_WHITE) X(VAMP)
QM_DECLARE_ENUM(EHexType, "Technology::EHexType", QM_HEX_TYPE)

#define QM_ABILITY_TYPE(X)                                                                                             \
    X(reanimate) X(zombie_horde) X(help) X(rampage) X(move) X(create_colony) X(bubble) X(tolvan)                       \
    X(unscheduled_flight) X(immune_shock) X(benign_mimic) X(infect_boost) X(lethal_boost) X(nuke) X(bloodrage)         \
    X(vampiretravel) X(castle)
QM_DECLARE_ENUM(EAbilityType, "EAbilityType", QM_ABILITY_TYPE)

#define QM_BONUS_ICON_TYPE(X)                                                                                          \
    X(DNA) X(CURE) X(INFECT) X(DEATH) X(TOLVAN) X(COUNTRY_SELECT) X(COUNTRY_SELECT_P2_INTENTION)                       \
    X(COUNTRY_SELECT_P2_SELECTED) X(GREVIK) X(APE_COLONY) X(NEXUS_FOUND) X(NEXUS_DNA) X(DOUBLE_INFECTED_DNA)           \
    X(NUKE) X(CASTLE)
QM_DECLARE_ENUM(EBonusIconType, "BonusIcon::EBonusIconType", QM_BONUS_ICON_TYPE)

#define QM_GENE_CATEGORY(X)                                                                                            \
    X(NONE) X(environmental) X(mutation) X(dna) X(travel) X(evolve) X(zombie) X(fendor1) X(fendor2) X(blood)           \
    X(flight) X(shadow)
QM_DECLARE_ENUM(EGeneCategory, "Gene::EGeneCategory", QM_GENE_CATEGORY)

#define QM_POPUP_TYPE(X) X(Default) X(Warning)
QM_DECLARE_ENUM(PopupType, "PopupMessage::PopupType", QM_POPUP_TYPE)

#define QM_END_GAME_RESULT(X) X(None) X(Infected) X(Dead) X(Cured) X(Disconnected) X(Resigned) X(Destroyed)
QM_DECLARE_ENUM(EndGameResult, "IGame::EndGameResult", QM_END_GAME_RESULT)

#define QM_GAME_TYPE(X) X(Classic) X(SpeedRun) X(Official) X(Custom) X(Tutorial) X(Invalid) X(VersusMP) X(CoopMP)
QM_DECLARE_ENUM(GameType, "IGame::GameType", QM_GAME_TYPE)

// Achievements are known to the game by number; their names are ours.
#define QM_ACHIEVEMENT(X)                                                                                              \
    X(A_000) X(A_001) X(A_002) X(A_003) X(A_004) X(A_005) X(A_006) X(A_007) X(A_008) X(A_009) X(A_010) X(A_011)        \
    X(A_012) X(A_013) X(A_014) X(A_015) X(A_016) X(A_017) X(A_018) X(A_019) X(A_020) X(A_021) X(A_022) X(A_023)        \
    X(A_024) X(A_025) X(A_026) X(A_027) X(A_028) X(A_029) X(A_030) X(A_031) X(A_032) X(A_033) X(A_034) X(A_035)        \
    X(A_036) X(A_037) X(A_038) X(A_039) X(A_040) X(A_041) X(A_042) X(A_043) X(A_044) X(A_045) X(A_046) X(A_047)        \
    X(A_048) X(A_049) X(A_050) X(A_051) X(A_052) X(A_053) X(A_054) X(A_055) X(A_056) X(A_057) X(A_058) X(A_059)        \
    X(A_060) X(A_061) X(A_062) X(A_063) X(A_064) X(A_065) X(A_066) X(A_067) X(A_068) X(A_069) X(A_070) X(A_071)        \
    X(A_072) X(A_073) X(A_074) X(A_075) X(A_076) X(A_077) X(A_078) X(A_079) X(A_080) X(A_081) X(A_082) X(A_083)        \
    X(A_084) X(A_085) X(A_086) X(A_087) X(A_088) X(A_089) X(A_090) X(A_091) X(A_092) X(A_093) X(A_094) X(A_095)        \
    X(A_096) X(A_097) X(A_098) X(A_099) X(A_100) X(A_101) X(A_102) X(A_103) X(A_104) X(A_105) X(A_106) X(A_107)        \
    X(A_108) X(A_109) X(A_110) X(A_111) X(A_112) X(A_113) X(A_114) X(A_115) X(A_116) X(A_117) X(A_118) X(A_119)        \
    X(A_120) X(A_121) X(A_122) X(A_123) X(A_124) X(A_125) X(A_126) X(A_127) X(A_128) X(A_129) X(A_130) X(A_131)        \
    X(A_132) X(A_133) X(A_134) X(A_135) X(A_136) X(A_137) X(A_138) X(A_139) X(A_140) X(A_141) X(A_142) X(A_143)        \
    X(A_144) X(A_145) X(A_146) X(A_147) X(A_148) X(A_149) X(A_150) X(A_151) X(A_152) X(A_153) X(A_154) X(A_155)        \
    X(A_156) X(A_157) X(A_158) X(A_159) X(A_160) X(A_161) X(A_162) X(A_163) X(A_164) X(A_165) X(A_166) X(A_167)        \
    X(A_168) X(A_169) X(A_170) X(A_171) X(A_172) X(A_173) X(A_174) X(A_175) X(A_176) X(A_177) X(A_178) X(A_179)        \
    X(A_180) X(A_181) X(A_182) X(A_183) X(A_184)
QM_DECLARE_ENUM(EAchievement, "EAchievement", QM_ACHIEVEMENT)
// clang-format on

/// Member names and values of the enumerations above.
namespace enums {
/// A member name, or nothing for a value outside the enumeration (a number read from a file).
template <typename E>
constexpr std::optional<std::string_view> Name(E value) {
    // Widening to a signed 64-bit type keeps negative values negative and lets the size be
    // compared without mixing signed and unsigned operands.
    const auto index = static_cast<std::int64_t>(value);
    // For EDefeatType, whose table has two entries, 1 passes and gives "CURED", while -1 and 2
    // both give nullopt.
    if (index < 0 || index >= static_cast<std::int64_t>(EnumInfo<E>::names.size()))
        return std::nullopt;
    // The view refers to a string literal, so it stays valid for the whole run and the caller need
    // not copy it.
    return EnumInfo<E>::names[static_cast<std::size_t>(index)];
}

/// Every member name, in order of value.
template <typename E>
constexpr std::span<const std::string_view> Names() {
    // The span covers a static array, so it can outlive the call. Its element at position i names
    // the member with value i, which makes it fit to be passed to FindName or shown as a list of
    // choices.
    return EnumInfo<E>::names;
}

// The number of members, which is one more than the highest value because values start at 0
// without gaps: 12 for EDiseaseType and 185 for EAchievement, whose last member is A_184.
template <typename E>
constexpr std::size_t Count() {
    // Taken from the name table, so it follows the member list without a separate constant to
    // update.
    return EnumInfo<E>::names.size();
}

// The member at a position, the inverse of reading the value as an index. FromIndex<EHexType>(3)
// is YELLOW. The index is not checked against the table, so the caller keeps it below Count<E>()
// when it needs a named member.
template <typename E>
constexpr E FromIndex(std::size_t index) {
    // The fixed underlying type makes this cast well defined for every 32-bit value, even one with
    // no member. Such a value gets nullopt from Name and comes out of Text as a number.
    return static_cast<E>(static_cast<std::int32_t>(index));
}

/// The member name, or the decimal number of a value that has no name, so that nothing read is lost when written.
template <typename E>
QString Text(E value) {
    // The explicit length is needed because a string_view is not required to end in a zero. The
    // names are plain ASCII, so reading them as Latin-1 keeps each character as it is, and the
    // QString gets its own copy.
    if (auto name = Name(value))
        return QString::fromLatin1(name->data(), static_cast<qsizetype>(name->size()));
    // EDefeatType with value 7 has no name and is written as its number. Parse does not accept
    // that text, so code that reads such output back has to handle numbers separately.
    return numbers::FormatInt(static_cast<std::int32_t>(value));
}

/// The index of `text` in `names`, compared exactly or ignoring ASCII letter case; -1 when no member has that name.
int FindName(std::span<const std::string_view> names, QStringView text, Qt::CaseSensitivity cs);

/// The member named `text`; names are exact unless `cs` says otherwise. Numbers are not names.
template <typename E>
std::optional<E> Parse(QStringView text, Qt::CaseSensitivity cs = Qt::CaseSensitive) {
    // Parse<EPopulationType>("ZOMBIE") finds index 3 and returns ZOMBIE. With the default `cs`,
    // "zombie" finds nothing, which matters because the lists mix styles: NONE and environmental
    // both belong to EGeneCategory.
    const int index = FindName(EnumInfo<E>::names, text, cs);
    // The -1 has to be caught before the cast to std::size_t below. Otherwise it would come back
    // from FromIndex as a value with no name instead of as a failed parse.
    if (index < 0)
        return std::nullopt;
    // The index came from this enumeration's own table, so it meets the range that FromIndex
    // leaves to its caller.
    return FromIndex<E>(static_cast<std::size_t>(index));
}
} // namespace enums
