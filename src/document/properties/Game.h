/*
 * Fixes the numbers behind the scenario enumerations and declares two ways from a value to a text.
 * The EnumMembers functions give the tables of member names, while the static methods give display
 * texts. The class holds no state and serves as the scope of its enumerations.
 */
#pragma once
#include <QString>
#include <cstdint>
#include <span>

#include "document/properties/DiseaseType.h"
#include "shell/text/EnumUtil.h"

/// The enumerations that scenario values share with the game, and the catalogue keys of their display texts.
/// Every text returned is a key for the UI-text catalogue, "" for a value outside the table.
class Game {
public:
    enum class Difficulty : std::int32_t { Casual = 0, Normal = 1, Brutal = 2, Mega_Brutal = 3 };
    // This and the next two enumerations put the neutral member at 0 and the opposites at -1 and
    // 1. Their text methods start their arrays at -1 to match, so numbers and arrays must change
    // together.
    enum class BorderStatus : std::int32_t { Closed = -1, NoChange = 0, Open = 1 };
    enum class AllowedStatus : std::int32_t { NotAllowed = -1, NoChange = 0, Allowed = 1 };
    enum class IgnoredStatus : std::int32_t { False = -1, Ignore = 0, True = 1 };
    // Starts at 1, so 0 is no priority and has no text.
    enum class NewsPriority : std::int32_t { Grey = 1, Yellow = 2, Red = 3, Blue = 4 };
    enum class IconType : std::int32_t { Scenario = 0, CustomWin = 1, Tech = 2, ActiveAbility = 3, EventNewsIcon = 4 };
    enum class TechIconSubType : std::int32_t { HexColour = 0, TechIcon = 1, Overlays = 2, Numeral = 3 };
    // Only January has a written number; the rest count on from it up to December = 12, so a
    // member put in between would renumber the later ones.
    enum class Month : std::int32_t {
        January = 1,
        February,
        March,
        April,
        May,
        June,
        July,
        August,
        September,
        October,
        November,
        December
    };
    enum class HexType : std::int32_t { GENERAL = 0, TOLVAN, GREVIK, YELLOW, GREEN, VAMP, VAMP_WHITE };
    enum class GrevikAAUnlocks : std::int32_t { none = 0, reanimate = 1, horde = 2 };
    enum class FendorAAUnlocks : std::int32_t { none = 0, create_colony = 1, travel = 2, rampage = 3 };

    // Being friends, these free functions are found by argument-dependent lookup from a Game
    // enumeration, without a qualifier. A new enumeration needs its own overload here and a table
    // behind it.
    friend std::span<const EnumMember<Difficulty>> EnumMembers(Difficulty);
    friend std::span<const EnumMember<BorderStatus>> EnumMembers(BorderStatus);
    friend std::span<const EnumMember<AllowedStatus>> EnumMembers(AllowedStatus);
    friend std::span<const EnumMember<IgnoredStatus>> EnumMembers(IgnoredStatus);
    friend std::span<const EnumMember<NewsPriority>> EnumMembers(NewsPriority);
    friend std::span<const EnumMember<IconType>> EnumMembers(IconType);
    friend std::span<const EnumMember<TechIconSubType>> EnumMembers(TechIconSubType);
    friend std::span<const EnumMember<Month>> EnumMembers(Month);
    friend std::span<const EnumMember<HexType>> EnumMembers(HexType);
    friend std::span<const EnumMember<GrevikAAUnlocks>> EnumMembers(GrevikAAUnlocks);
    friend std::span<const EnumMember<FendorAAUnlocks>> EnumMembers(FendorAAUnlocks);

    static QString GetDifficultyText(Difficulty value);
    /// Transmission 0, Symptom 1, Ability 2.
    static QString GetTechTypePlural(int techType);
    static QString GetBorderStatusText(BorderStatus value);
    static QString GetAllowedText(AllowedStatus value);
    static QString GetIgnoredText(IgnoredStatus value);
    static QString GetNewsPriorityText(NewsPriority value);
    static QString GetDiseaseName(DiseaseType type);
    static QString GetDiseaseDescription(DiseaseType type);
};
