/*
 * Checks that the values, positions and names of the enumerations agree, since a value is its
 * position and text is matched against the names. ExpectShape runs the same checks over a whole
 * enumeration; the later tests pin single values, exact name matching and the text for a value
 * that has no name.
 */
#include "model/vocabulary/Enumerations.h"

#include <gtest/gtest.h>

namespace {
template <typename E>
void ExpectShape(std::size_t count, std::string_view first, std::string_view last) {
    SCOPED_TRACE(std::string(EnumInfo<E>::typeName));
    // An assertion, because a wrong count could send the loop below past the names. It leaves only
    // this helper, so the caller goes on to the next enumeration.
    ASSERT_EQ(enums::Count<E>(), count);
    EXPECT_EQ(enums::Names<E>().front(), first);
    EXPECT_EQ(enums::Names<E>().back(), last);
    for (std::size_t i = 0; i < count; ++i) {
        const E value = enums::FromIndex<E>(i);
        EXPECT_EQ(static_cast<std::size_t>(value), i);
        const QString text = enums::Text(value);
        EXPECT_EQ(enums::Parse<E>(text), value) << text.toStdString();
    }
}
} // namespace

TEST(Enumerations, MembersAreValuedByPositionAndRoundTripByName) {
    ExpectShape<EDiseaseType>(12, "BACTERIA", "VAMPIRE");
    ExpectShape<ECheatType>(8, "NONE", "DOUBLE_STRAIN");
    ExpectShape<EDefeatType>(2, "DEAD", "CURED");
    ExpectShape<EPopulationType>(11, "HEALTHY", "INFECTED_SHARED");
    ExpectShape<CountryTrait>(9, "Arid", "None");
    ExpectShape<EApeLabState>(4, "APE_LAB_NONE", "APE_LAB_DESTROYED");
    ExpectShape<EApeColonyState>(3, "APE_COLONY_NONE", "APE_COLONY_DESTROYED");
    ExpectShape<ECoopLabState>(4, "COOP_LAB_NONE", "COOP_LAB_DESTROYED");
    ExpectShape<EFortState>(3, "FORT_NONE", "FORT_DESTROYED");
    ExpectShape<ECastleState>(3, "CASTLE_NONE", "CASTLE_DESTROYED");
    ExpectShape<ETechType>(4, "transmission", "all");
    ExpectShape<EHexType>(7, "GENERAL", "VAMP");
    ExpectShape<EAbilityType>(17, "reanimate", "castle");
    ExpectShape<EBonusIconType>(15, "DNA", "CASTLE");
    ExpectShape<EGeneCategory>(12, "NONE", "shadow");
    ExpectShape<PopupType>(2, "Default", "Warning");
    ExpectShape<EndGameResult>(7, "None", "Destroyed");
    ExpectShape<GameType>(8, "Classic", "CoopMP");
    ExpectShape<EAchievement>(185, "A_000", "A_184");
}

// Two members swapped in the middle, names and all, would still pass ExpectShape, so these
// positions are fixed one by one.
TEST(Enumerations, ValuesTheFilesRelyOn) {
    EXPECT_EQ(static_cast<int>(EDiseaseType::FENDOR_FLU), 9);
    EXPECT_EQ(static_cast<int>(EPopulationType::APE_DEAD), 9);
    EXPECT_EQ(static_cast<int>(EAbilityType::nuke), 13);
    EXPECT_EQ(static_cast<int>(EBonusIconType::NEXUS_DNA), 11);
    EXPECT_EQ(static_cast<int>(EGeneCategory::fendor2), 8);
    static_assert(sizeof(EDiseaseType) == 4 && sizeof(EAchievement) == 4);
}

TEST(Enumerations, ParsingIsByExactNameUnlessAskedOtherwise) {
    struct Case {
        const char* text;
        Qt::CaseSensitivity cs;
        std::optional<EDiseaseType> expected;
    };
    // A trailing space, part of a name, a digit and the empty string give no value; ignoring case
    // relaxes nothing but the case of the letters.
    const Case cases[] = {
        {"NANO_VIRUS", Qt::CaseSensitive, EDiseaseType::NANO_VIRUS},
        {"nano_virus", Qt::CaseSensitive, std::nullopt},
        {"nano_virus", Qt::CaseInsensitive, EDiseaseType::NANO_VIRUS},
        {"Fendor_Flu", Qt::CaseInsensitive, EDiseaseType::FENDOR_FLU},
        {"VIRUS ", Qt::CaseSensitive, std::nullopt},
        {"VIRU", Qt::CaseInsensitive, std::nullopt},
        {"1", Qt::CaseSensitive, std::nullopt},
        {"", Qt::CaseInsensitive, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(enums::Parse<EDiseaseType>(QString::fromLatin1(c.text), c.cs), c.expected) << c.text;
}

TEST(Enumerations, AValueWithoutANameIsWrittenAsItsNumber) {
    // VAMPIRE is 11 and A_184 is the last achievement, so 12 and 185 lie one past the end. Name
    // returns nothing there, while Text falls back to the number, sign included.
    EXPECT_EQ(enums::Text(static_cast<EDiseaseType>(12)), "12");
    EXPECT_EQ(enums::Text(static_cast<EFortState>(-1)), "-1");
    EXPECT_FALSE(enums::Name(static_cast<EAchievement>(185)));
    EXPECT_EQ(enums::Text(EAchievement::A_007), "A_007");
}
