#include "document/properties/Game.h"

namespace {
using G = Game;
constexpr EnumMember<G::Difficulty> difficulties[] = {{G::Difficulty::Casual, u"Casual"},
                                                      {G::Difficulty::Normal, u"Normal"},
                                                      {G::Difficulty::Brutal, u"Brutal"},
                                                      {G::Difficulty::Mega_Brutal, u"Mega_Brutal"}};
constexpr EnumMember<G::BorderStatus> borders[] = {
    {G::BorderStatus::Closed, u"Closed"}, {G::BorderStatus::NoChange, u"NoChange"}, {G::BorderStatus::Open, u"Open"}};
constexpr EnumMember<G::AllowedStatus> alloweds[] = {{G::AllowedStatus::NotAllowed, u"NotAllowed"},
                                                     {G::AllowedStatus::NoChange, u"NoChange"},
                                                     {G::AllowedStatus::Allowed, u"Allowed"}};
constexpr EnumMember<G::IgnoredStatus> ignoreds[] = {
    {G::IgnoredStatus::False, u"False"}, {G::IgnoredStatus::Ignore, u"Ignore"}, {G::IgnoredStatus::True, u"True"}};
constexpr EnumMember<G::NewsPriority> priorities[] = {{G::NewsPriority::Grey, u"Grey"},
                                                      {G::NewsPriority::Yellow, u"Yellow"},
                                                      {G::NewsPriority::Red, u"Red"},
                                                      {G::NewsPriority::Blue, u"Blue"}};
constexpr EnumMember<G::Month> months[] = {
    {G::Month::January, u"January"}, {G::Month::February, u"February"}, {G::Month::March, u"March"},
    {G::Month::April, u"April"},     {G::Month::May, u"May"},           {G::Month::June, u"June"},
    {G::Month::July, u"July"},       {G::Month::August, u"August"},     {G::Month::September, u"September"},
    {G::Month::October, u"October"}, {G::Month::November, u"November"}, {G::Month::December, u"December"}};
constexpr EnumMember<G::HexType> hexTypes[] = {{G::HexType::GENERAL, u"GENERAL"},      {G::HexType::TOLVAN, u"TOLVAN"},
                                               {G::HexType::GREVIK, u"GREVIK"},        {G::HexType::YELLOW, u"YELLOW"},
                                               {G::HexType::GREEN, u"GREEN"},          {G::HexType::VAMP, u"VAMP"},
                                               {G::HexType::VAMP_WHITE, u"VAMP_WHITE"}};
constexpr EnumMember<G::GrevikAAUnlocks> grevikUnlocks[] = {{G::GrevikAAUnlocks::none, u"none"},
                                                            {G::GrevikAAUnlocks::reanimate, u"reanimate"},
                                                            {G::GrevikAAUnlocks::horde, u"horde"}};
constexpr EnumMember<G::FendorAAUnlocks> fendorUnlocks[] = {{G::FendorAAUnlocks::none, u"none"},
                                                            {G::FendorAAUnlocks::create_colony, u"create_colony"},
                                                            {G::FendorAAUnlocks::travel, u"travel"},
                                                            {G::FendorAAUnlocks::rampage, u"rampage"}};

struct DiseaseText {
    DiseaseType type;
    const char16_t* name;
    const char16_t* description;
};
constexpr DiseaseText diseaseTexts[] = {
    {DiseaseType::BACTERIA, u"Bacteria", u"Most common cause of Morbex. Unlimited potential"},
    {DiseaseType::VIRUS, u"Virus", u"A rapidly mutating pathogen which is extremely hard to control"},
    {DiseaseType::FUNGUS, u"Fungus", u"Fungal spores struggle to travel long distances without special effort"},
    {DiseaseType::PARASITE, u"Parasite", u"Parasitic lifestyle prevents DNA alteration from every day infection"},
    {DiseaseType::PRION, u"Prion", u"Slow, subtle and extremely complex pathogen hidden inside the brain"},
    {DiseaseType::NANO_VIRUS, u"Nano-Virus", u"Out of control, microscopic machine with a built in kill switch"},
    {DiseaseType::BIO_WEAPON, u"Bio-Weapon", u"Exceptionally lethal pathogen that kills everything it touches"},
    {DiseaseType::TOLVAN, u"Tolvan Worm", u"Manipulative organism that burrows into the brain"},
    {DiseaseType::GREVIK, u"Grevik Virus", u"Unclassified. Early analysis suggests extreme regenerative abilities."},
    {DiseaseType::FENDOR_FLU, u"Fendor Flu",
     u"Genetically modified. Increases ape intelligence but untested on humans..."},
    {DiseaseType::VAMPIRE, u"Shadow Morbex", u"Sentient, mutagenic pathogen. Triggers a powerful thirst for blood!"},
};

// The text of `value` in a table indexed from `first`, "" outside it.
template <std::size_t N>
QString Pick(int value, int first, const char16_t* const (&texts)[N]) {
    const int index = value - first;
    if (index < 0 || index >= int(N))
        return {};
    return QString::fromUtf16(texts[index]);
}
} // namespace

std::span<const EnumMember<G::Difficulty>> Game::DifficultyMembers() {
    return difficulties;
}
std::span<const EnumMember<G::BorderStatus>> Game::BorderStatusMembers() {
    return borders;
}
std::span<const EnumMember<G::AllowedStatus>> Game::AllowedStatusMembers() {
    return alloweds;
}
std::span<const EnumMember<G::IgnoredStatus>> Game::IgnoredStatusMembers() {
    return ignoreds;
}
std::span<const EnumMember<G::NewsPriority>> Game::NewsPriorityMembers() {
    return priorities;
}
std::span<const EnumMember<G::Month>> Game::MonthMembers() {
    return months;
}
std::span<const EnumMember<G::HexType>> Game::HexTypeMembers() {
    return hexTypes;
}
std::span<const EnumMember<G::GrevikAAUnlocks>> Game::GrevikAAUnlocksMembers() {
    return grevikUnlocks;
}
std::span<const EnumMember<G::FendorAAUnlocks>> Game::FendorAAUnlocksMembers() {
    return fendorUnlocks;
}

QString Game::GetDifficultyText(Difficulty value) {
    static const char16_t* const texts[] = {u"Casual", u"Normal", u"Brutal", u"Mega Brutal"};
    return Pick(int(value), 0, texts);
}
QString Game::GetTechTypePlural(int techType) {
    static const char16_t* const texts[] = {u"Transmissions", u"Symptoms", u"Abilities"};
    return Pick(techType, 0, texts);
}
QString Game::GetBorderStatusText(BorderStatus value) {
    static const char16_t* const texts[] = {u"GA_Closed", u"GA_No_Change", u"GA_Open"};
    return Pick(int(value), -1, texts);
}
QString Game::GetAllowedText(AllowedStatus value) {
    static const char16_t* const texts[] = {u"Not Allowed", u"GA_No_Change", u"GA_Allowed"};
    return Pick(int(value), -1, texts);
}
QString Game::GetIgnoredText(IgnoredStatus value) {
    static const char16_t* const texts[] = {u"GA_Inactive", u"GA_Ignored", u"GA_Active"};
    return Pick(int(value), -1, texts);
}
QString Game::GetNewsPriorityText(NewsPriority value) {
    // Grey news is shown in white.
    static const char16_t* const texts[] = {u"GA_Colour_White", u"GA_Colour_Yellow", u"GA_Colour_Red",
                                            u"GA_Colour_Blue"};
    return Pick(int(value), 1, texts);
}
QString Game::GetDiseaseName(DiseaseType type) {
    for (const auto& entry : diseaseTexts)
        if (entry.type == type)
            return QString::fromUtf16(entry.name);
    return {};
}
QString Game::GetDiseaseDescription(DiseaseType type) {
    for (const auto& entry : diseaseTexts)
        if (entry.type == type)
            return QString::fromUtf16(entry.description);
    return {};
}
