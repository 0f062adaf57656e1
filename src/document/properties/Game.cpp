/*
 * Supplies two kinds of text for the scenario enumerations: member names and display texts. The
 * member tables are handed out as spans by the EnumMembers overloads, one for each enumeration.
 * The Get methods return display texts instead, either by number from a small array through Pick
 * or by searching the disease table. The compiler does not tie these tables to the enumerations,
 * so a new member needs an entry in its name table and, where there is one, in its text array.
 */
#include "document/properties/Game.h"

namespace {
// The names keep the members' spelling, underscore included. DifficultyListProperty relies on that
// when it turns "mega-brutal" into "mega_brutal" before parsing; the spaced "Mega Brutal" comes
// from GetDifficultyText.
constexpr EnumMember<Game::Difficulty> difficulties[] = {{Game::Difficulty::Casual, "Casual"},
                                                         {Game::Difficulty::Normal, "Normal"},
                                                         {Game::Difficulty::Brutal, "Brutal"},
                                                         {Game::Difficulty::Mega_Brutal, "Mega_Brutal"}};
// Here and in the next two tables the numbers run from -1 to 1, so an entry's place is not its
// number: NoChange is 0 but sits at index 1. The value stored in the entry is what counts.
constexpr EnumMember<Game::BorderStatus> borders[] = {{Game::BorderStatus::Closed, "Closed"},
                                                      {Game::BorderStatus::NoChange, "NoChange"},
                                                      {Game::BorderStatus::Open, "Open"}};
constexpr EnumMember<Game::AllowedStatus> alloweds[] = {{Game::AllowedStatus::NotAllowed, "NotAllowed"},
                                                        {Game::AllowedStatus::NoChange, "NoChange"},
                                                        {Game::AllowedStatus::Allowed, "Allowed"}};
constexpr EnumMember<Game::IgnoredStatus> ignoreds[] = {{Game::IgnoredStatus::False, "False"},
                                                        {Game::IgnoredStatus::Ignore, "Ignore"},
                                                        {Game::IgnoredStatus::True, "True"}};
constexpr EnumMember<Game::NewsPriority> priorities[] = {{Game::NewsPriority::Grey, "Grey"},
                                                         {Game::NewsPriority::Yellow, "Yellow"},
                                                         {Game::NewsPriority::Red, "Red"},
                                                         {Game::NewsPriority::Blue, "Blue"}};
// Months count from 1, so index 0 holds month 1 and index 11 holds month 12.
constexpr EnumMember<Game::Month> months[] = {
    {Game::Month::January, "January"}, {Game::Month::February, "February"}, {Game::Month::March, "March"},
    {Game::Month::April, "April"},     {Game::Month::May, "May"},           {Game::Month::June, "June"},
    {Game::Month::July, "July"},       {Game::Month::August, "August"},     {Game::Month::September, "September"},
    {Game::Month::October, "October"}, {Game::Month::November, "November"}, {Game::Month::December, "December"}};
constexpr EnumMember<Game::HexType> hexTypes[] = {
    {Game::HexType::GENERAL, "GENERAL"},      {Game::HexType::TOLVAN, "TOLVAN"}, {Game::HexType::GREVIK, "GREVIK"},
    {Game::HexType::YELLOW, "YELLOW"},        {Game::HexType::GREEN, "GREEN"},   {Game::HexType::VAMP, "VAMP"},
    {Game::HexType::VAMP_WHITE, "VAMP_WHITE"}};
constexpr EnumMember<Game::GrevikAAUnlocks> grevikUnlocks[] = {{Game::GrevikAAUnlocks::none, "none"},
                                                               {Game::GrevikAAUnlocks::reanimate, "reanimate"},
                                                               {Game::GrevikAAUnlocks::horde, "horde"}};
constexpr EnumMember<Game::FendorAAUnlocks> fendorUnlocks[] = {{Game::FendorAAUnlocks::none, "none"},
                                                               {Game::FendorAAUnlocks::create_colony, "create_colony"},
                                                               {Game::FendorAAUnlocks::travel, "travel"},
                                                               {Game::FendorAAUnlocks::rampage, "rampage"}};

constexpr EnumMember<Game::IconType> iconTypes[] = {{Game::IconType::Scenario, "Scenario"},
                                                    {Game::IconType::CustomWin, "CustomWin"},
                                                    {Game::IconType::Tech, "Tech"},
                                                    {Game::IconType::ActiveAbility, "ActiveAbility"},
                                                    {Game::IconType::EventNewsIcon, "EventNewsIcon"}};
constexpr EnumMember<Game::TechIconSubType> iconSubTypes[] = {{Game::TechIconSubType::HexColour, "HexColour"},
                                                              {Game::TechIconSubType::TechIcon, "TechIcon"},
                                                              {Game::TechIconSubType::Overlays, "Overlays"},
                                                              {Game::TechIconSubType::Numeral, "Numeral"}};

// Both texts of a type share one row, so a name cannot slip out of step with its description.
struct DiseaseText {
    DiseaseType type;
    const char* name;
    const char* description;
};
// Rows are found by type, so their order does not matter; if a type stood here twice, the first
// row would win. TUTORIAL has no row.
constexpr DiseaseText diseaseTexts[] = {
    {DiseaseType::BACTERIA, "Bacteria", "Most common cause of Morbex. Unlimited potential"},
    {DiseaseType::VIRUS, "Virus", "A rapidly mutating pathogen which is extremely hard to control"},
    {DiseaseType::FUNGUS, "Fungus", "Fungal spores struggle to travel long distances without special effort"},
    {DiseaseType::PARASITE, "Parasite", "Parasitic lifestyle prevents DNA alteration from every day infection"},
    {DiseaseType::PRION, "Prion", "Slow, subtle and extremely complex pathogen hidden inside the brain"},
    {DiseaseType::NANO_VIRUS, "Nano-Virus", "Out of control, microscopic machine with a built in kill switch"},
    {DiseaseType::BIO_WEAPON, "Bio-Weapon", "Exceptionally lethal pathogen that kills everything it touches"},
    {DiseaseType::TOLVAN, "Tolvan Worm", "Manipulative organism that burrows into the brain"},
    {DiseaseType::GREVIK, "Grevik Virus", "Unclassified. Early analysis suggests extreme regenerative abilities."},
    {DiseaseType::FENDOR_FLU, "Fendor Flu",
     "Genetically modified. Increases ape intelligence but untested on humans..."},
    {DiseaseType::VAMPIRE, "Shadow Morbex", "Sentient, mutagenic pathogen. Triggers a powerful thirst for blood!"},
};

// The text of `value` in a table indexed from `first`, "" outside it.
template <std::size_t N>
QString Pick(int value, int first, const char* const (&texts)[N]) {
    // Moves `first` to index 0: with first = -1 the value 0 becomes index 1, and with first = 1
    // the value 4 becomes index 3.
    const int index = value - first;
    // An enumeration variable can hold a number that no member has, so both ends are checked. N
    // comes from the array itself and is cast to int to keep the comparison signed: four texts
    // with first = 1 refuse both 0 and 5.
    if (index < 0 || index >= int(N))
        return {};
    return QString::fromUtf8(texts[index]);
}
} // namespace

// The argument only selects the overload; its value is not read. The span views an array with
// static storage, so it stays valid for the whole run and the caller owns nothing. The overloads
// below work the same way.
std::span<const EnumMember<Game::Difficulty>> EnumMembers(Game::Difficulty) {
    return difficulties;
}
std::span<const EnumMember<Game::BorderStatus>> EnumMembers(Game::BorderStatus) {
    return borders;
}
std::span<const EnumMember<Game::AllowedStatus>> EnumMembers(Game::AllowedStatus) {
    return alloweds;
}
std::span<const EnumMember<Game::IgnoredStatus>> EnumMembers(Game::IgnoredStatus) {
    return ignoreds;
}
std::span<const EnumMember<Game::NewsPriority>> EnumMembers(Game::NewsPriority) {
    return priorities;
}
std::span<const EnumMember<Game::Month>> EnumMembers(Game::Month) {
    return months;
}
std::span<const EnumMember<Game::HexType>> EnumMembers(Game::HexType) {
    return hexTypes;
}
std::span<const EnumMember<Game::GrevikAAUnlocks>> EnumMembers(Game::GrevikAAUnlocks) {
    return grevikUnlocks;
}
std::span<const EnumMember<Game::FendorAAUnlocks>> EnumMembers(Game::FendorAAUnlocks) {
    return fendorUnlocks;
}
std::span<const EnumMember<Game::IconType>> EnumMembers(Game::IconType) {
    return iconTypes;
}
std::span<const EnumMember<Game::TechIconSubType>> EnumMembers(Game::TechIconSubType) {
    return iconSubTypes;
}

// The array order must follow the numbers from Casual = 0 to Mega_Brutal = 3, because the number
// is the index.
QString Game::GetDifficultyText(Difficulty value) {
    static const char* const texts[] = {"Casual", "Normal", "Brutal", "Mega Brutal"};
    return Pick(int(value), 0, texts);
}
// Takes a plain int, so the range check in Pick is the only limit: 1 gives "Symptoms", while -1
// and 3 give "".
QString Game::GetTechTypePlural(int techType) {
    static const char* const texts[] = {"Transmissions", "Symptoms", "Abilities"};
    return Pick(techType, 0, texts);
}
// The first text belongs to Closed = -1, hence the -1 given to Pick: Open = 1 becomes index 2.
// With 0 instead, Closed would give "" and Open would get the text of NoChange.
QString Game::GetBorderStatusText(BorderStatus value) {
    static const char* const texts[] = {"GA_Closed", "GA_No_Change", "GA_Open"};
    return Pick(int(value), -1, texts);
}
QString Game::GetAllowedText(AllowedStatus value) {
    static const char* const texts[] = {"Not Allowed", "GA_No_Change", "GA_Allowed"};
    return Pick(int(value), -1, texts);
}
// These texts do not follow the member names: False gives "GA_Inactive" and True gives
// "GA_Active". They are for display and cannot stand in for the names in iconTypes-style member
// tables.
QString Game::GetIgnoredText(IgnoredStatus value) {
    static const char* const texts[] = {"GA_Inactive", "GA_Ignored", "GA_Active"};
    return Pick(int(value), -1, texts);
}
QString Game::GetNewsPriorityText(NewsPriority value) {
    // Grey news is shown in white.
    static const char* const texts[] = {"GA_Colour_White", "GA_Colour_Yellow", "GA_Colour_Red", "GA_Colour_Blue"};
    // Priorities start at 1, so Blue = 4 becomes index 3 and a zero gives "".
    return Pick(int(value), 1, texts);
}
// Searches by type instead of indexing, so the numbers behind DiseaseType may have gaps or a
// different order from the rows.
QString Game::GetDiseaseName(DiseaseType type) {
    for (const auto& entry : diseaseTexts)
        if (entry.type == type)
            return QString::fromUtf8(entry.name);
    // Reached for TUTORIAL and for a number that no row carries.
    return {};
}
// Reads the same rows as GetDiseaseName, so a type has either both texts or neither.
QString Game::GetDiseaseDescription(DiseaseType type) {
    for (const auto& entry : diseaseTexts)
        if (entry.type == type)
            return QString::fromUtf8(entry.description);
    return {};
}
