/*
 * Checks the text, enum, encoding, vector, date and random helpers against literal results, so
 * each expected value is a contract that callers may lean on. The sample enums come with their own
 * member tables, which the EnumUtil tests reach through the enum type alone. Cases that log a
 * warning announce its text first and then check the fallback value. The random tests seed the
 * generator themselves, which makes their draws repeatable.
 */
#include "platform/Random.h"
#include "shell/text/CExtraUtils.h"
#include "shell/text/CUtils.h"
#include "shell/text/EnumUtil.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>

namespace sample {
enum class Month : std::int32_t { January = 0, February = 1, March = 2 };
constexpr std::array<EnumMember<Month>, 3> monthMembers{{
    {Month::January, "January"},
    {Month::February, "February"},
    {Month::March, "March"},
}};
// The parameter has no name because only its type matters: it selects the overload. Standing in
// the enum's own namespace lets a template find the function by argument-dependent lookup.
constexpr std::span<const EnumMember<Month>> EnumMembers(Month) {
    return monthMembers;
}

enum class Flags : std::int32_t { None = 0, Air = 1, Sea = 2, Land = 4, Unset = -1 };
// Kept out of numeric order on purpose: a listing that merely copied this table would start with
// Unset and fail the order test below.
constexpr std::array<EnumMember<Flags>, 5> flagMembers{{
    {Flags::Unset, "Unset"},
    {Flags::Land, "Land"},
    {Flags::None, "None"},
    {Flags::Air, "Air"},
    {Flags::Sea, "Sea"},
}};
constexpr std::span<const EnumMember<Flags>> EnumMembers(Flags) {
    return flagMembers;
}
} // namespace sample

using sample::Flags;
using sample::Month;

// A carriage return and a line feed side by side, in either order, make one break, so "d\n\re"
// gives two lines and "a\r\n\r\nb" has one empty line between. A break ends a line and does not
// open another: "a\n" is one line, "a\n\n" is two, and empty text has none.
TEST(CExtraUtils, GetLinesEndsLinesAtEveryKindOfBreak) {
    struct Case {
        const char16_t* text;
        QStringList lines;
    } cases[] = {
        {u"a\rb\nc\r\nd\n\re", {"a", "b", "c", "d", "e"}},
        {u"a\r\n\r\nb", {"a", "", "b"}},
        {u"a\n", {"a"}},
        {u"a\n\n", {"a", ""}},
        {u"\n", {""}},
        {u"", {}},
        {u"  keep blanks  \n\n\nlast", {"  keep blanks  ", "", "", "last"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CExtraUtils::GetLines(QString::fromUtf16(c.text)), c.lines) << QString::fromUtf16(c.text).size();
}

TEST(CExtraUtils, SmallTextFunctions) {
    // The Unicode line separator (U+2028) and paragraph separator (U+2029) count as line endings
    // too.
    EXPECT_EQ(CExtraUtils::RemoveLineEndings(QString::fromUtf16(u"a\u2028b\r\nc\rd\ne\u2029")), "abcde");
    EXPECT_EQ(CExtraUtils::ToUnderscores("Chinese Simplified"), "Chinese_Simplified");
    EXPECT_EQ(CExtraUtils::ToUnderscores(QString()), "");
    // A null QString compares equal to "", so the check above cannot tell them apart; the result
    // has to be empty but not null.
    EXPECT_FALSE(CExtraUtils::ToUnderscores(QString()).isNull());
    EXPECT_EQ(CExtraUtils::ToUppercaseFirst("überall"), "Überall");
    EXPECT_EQ(CExtraUtils::ToUppercaseFirst(""), "");
}

TEST(EnumUtil, ParsesNamesNumbersAndUnions) {
    EXPECT_EQ(EnumUtil::ParseEnum<Month>(u"march"), Month::March);
    EXPECT_EQ(EnumUtil::ParseEnum<Month>(u"FEBRUARY"), Month::February);
    EXPECT_EQ(EnumUtil::ParseEnum<Month>(u"  January "), Month::January);
    // A number is accepted even when no member has that value.
    EXPECT_EQ(EnumUtil::ParseEnum<Month>(u"7"), Month(7));
    // Names joined by commas are combined bit by bit: Air (1) and Sea (2) give 3, which has no
    // member of its own.
    EXPECT_EQ(EnumUtil::ParseEnum<Flags>(u"Air, sea"), Flags(3));
    EXPECT_EQ(EnumUtil::ParseEnum<Flags>(u"-1"), Flags::Unset);
    // A trailing comma leaves an empty name, 99999999999 does not fit the 32-bit underlying type,
    // and fractions are not integers; each must throw instead of yielding a default.
    for (const char16_t* bad : {u"", u"  ", u"Marchy", u"March,", u"99999999999", u"1.5"})
        EXPECT_THROW(EnumUtil::ParseEnum<Month>(QStringView(bad)), std::invalid_argument)
            << QString::fromUtf16(bad).toStdString();
    EXPECT_FALSE(EnumUtil::TryParseEnum<Month>(QStringView()).has_value());
}

TEST(EnumUtil, ListsValuesInUnsignedOrderAndNamesThem) {
    // Read as unsigned, Unset (-1) becomes 4294967295 and so comes last, not before None.
    const std::vector<Flags> expected{Flags::None, Flags::Air, Flags::Sea, Flags::Land, Flags::Unset};
    EXPECT_EQ(EnumUtil::GetValues<Flags>(), expected);
    EXPECT_EQ(EnumUtil::GetName(Flags::Sea), "Sea");
    // A value without a member is named by its decimal number.
    EXPECT_EQ(EnumUtil::GetName(Month(9)), "9");
}

TEST(CUtils, LoadDataFindsBuiltInFilesWithOrWithoutTheirExtension) {
    const auto english = CUtils::LoadData("Languages/en");
    ASSERT_TRUE(english.has_value());
    EXPECT_EQ(CUtils::LoadData("Languages/en.txt"), english);
    EXPECT_TRUE(english->contains("UI_Edit_Instructions_Export_1"));

    testenv::ExpectWarning("Could not load: Resources/Data/World/nowhere as text asset");
    EXPECT_FALSE(CUtils::LoadData("World/nowhere").has_value());
}

TEST(CUtils, Base64RoundTripsAndRefusesOtherText) {
    // The text is encoded as UTF-8: ü and ß take two bytes each, so seven bytes become twelve
    // characters with two padding signs.
    EXPECT_EQ(CUtils::Base64Encode(QString::fromUtf8("Grüße")), "R3LDvMOfZQ==");
    EXPECT_EQ(CUtils::Base64Decode("R3LDvMOfZQ=="), QString::fromUtf8("Grüße"));
    EXPECT_EQ(CUtils::Base64DecodeBytes(""), QByteArray());
    // The explicit length is needed because the first byte is zero, which would otherwise end the
    // data at once.
    const QByteArray binary("\x00\xff\x10", 3);
    EXPECT_EQ(CUtils::Base64DecodeBytes(CUtils::Base64Encode(binary)), binary);
    // In turn: missing padding, a character outside the alphabet, padding in the middle, and text
    // that is not ASCII.
    for (const char* bad : {"R3LDvMOfZQ", "R3L*vMOf", "abc=def=", "ÄÄÄÄ"})
        EXPECT_THROW(CUtils::Base64DecodeBytes(QString::fromUtf8(bad)), std::invalid_argument) << bad;
}

TEST(CUtils, Vectors) {
    EXPECT_EQ(CUtils::SerializeVector3({1.5f, -2, 0.1f}), "(1.5,-2,0.1)");
    // Doubled parentheses are accepted as well.
    EXPECT_EQ(CUtils::UnserializeVector3("((1,2,3))"), QVector3D(1, 2, 3));
    // QVector3D compares exactly, so the written text must carry enough digits to restore each
    // float; a fixed few decimals would lose 1e-6.
    EXPECT_EQ(CUtils::UnserializeVector3(CUtils::SerializeVector3({0.3333333f, 1e-6f, 42})),
              QVector3D(0.3333333f, 1e-6f, 42));
    testenv::ExpectWarning("Invalid vector format: '(1,2)'");
    EXPECT_EQ(CUtils::UnserializeVector3("(1,2)"), QVector3D());
    testenv::ExpectWarning("Invalid vector format: '(1,x,3)'");
    EXPECT_EQ(CUtils::UnserializeVector3("(1,x,3)"), QVector3D());
}

TEST(CUtils, DatesIgnoreTheLocale) {
    // Day and month are different single digits, which shows both the order and the padding: month
    // first with zeros in the long form, day first without them in the short one.
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(CUtils::FormatDate(when), "03/05/2024 14:07:09");
    EXPECT_EQ(CUtils::FormatDateShort(when.date()), "5-3-2024");
}

TEST(CUtils, ReplaceTokensUsesOneReplacementPerOccurrence) {
    // Surplus replacements are ignored, and below, tokens left without a replacement stay as they
    // are.
    EXPECT_EQ(CUtils::ReplaceTokens("%s and %s", "%s", {"A", "B", "C"}), "A and B");
    EXPECT_EQ(CUtils::ReplaceTokens("%s, %s, %s", "%s", {"A"}), "A, %s, %s");
    EXPECT_EQ(CUtils::ReplaceTokens("none", "%s", {"A"}), "none");
    // Occurrences may overlap: "aa" is found at 0 and again at 1, and each takes its own
    // replacement.
    EXPECT_EQ(CUtils::ReplaceTokens("aaa", "aa", {"X", "Y"}), "XY");
}

TEST(CUtils, ScenarioTextsAndTypeNames) {
    // A lone "0" counts as no text, just like an empty or null string, while "00" is valid.
    EXPECT_FALSE(CUtils::IsValidScenarioText("0"));
    EXPECT_FALSE(CUtils::IsValidScenarioText(""));
    EXPECT_FALSE(CUtils::IsValidScenarioText(QString()));
    EXPECT_TRUE(CUtils::IsValidScenarioText("00"));
    EXPECT_EQ(CUtils::GetFriendlyTypeName<int>(), "int");
    EXPECT_EQ(CUtils::GetFriendlyTypeName<long long>(), "long");
    EXPECT_EQ(CUtils::GetFriendlyTypeName<std::vector<float>>(), "float[]");
    EXPECT_EQ(CUtils::GetFriendlyTypeName<QStringList>(), "string[]");
    EXPECT_EQ(CUtils::GetFriendlyTypeName<QVector3D>("Vector3"), "Vector3");
}

TEST(CUtils, RandomNumbersStayInTheirRangesAndRepeatWithASeed) {
    randomness::Seed(7);
    std::vector<int> first;
    // Range checks alone would pass for a constant, so these flags prove that the draws spread
    // out. The last integer is 5, as the upper bound of IntRand is excluded.
    bool sawMin = false, sawLast = false, sawLow = false, sawHigh = false;
    for (int i = 0; i < 400; ++i) {
        const int value = CUtils::IntRand(3, 6);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 6);
        sawMin |= value == 3;
        sawLast |= value == 5;
        first.push_back(value);
        const float real = CUtils::FloatRand(-1, 1);
        ASSERT_GE(real, -1);
        ASSERT_LE(real, 1);
        sawLow |= real < -0.5f;
        sawHigh |= real > 0.5f;
    }
    EXPECT_TRUE(sawMin && sawLast && sawLow && sawHigh);
    // An empty or reversed range returns its lower bound.
    EXPECT_EQ(CUtils::IntRand(5, 5), 5);
    EXPECT_EQ(CUtils::IntRand(5, 2), 5);
    EXPECT_EQ(CUtils::FloatRand(3, 3), 3);
    // This range is 4294967295 wide, more than a signed 32-bit subtraction can hold.
    EXPECT_GE(CUtils::IntRand(INT32_MIN, INT32_MAX), INT32_MIN);

    randomness::Seed(7);
    for (int expected : first) {
        ASSERT_EQ(CUtils::IntRand(3, 6), expected);
        // Drawn and dropped to repeat the order of calls in the first loop, where each integer was
        // followed by a float.
        CUtils::FloatRand(-1, 1);
    }
}

TEST(CUtils, RandomMeshPointsLieOnTheMeshWeightedByArea) {
    randomness::Seed(11);
    // A unit triangle at z = 0 and one a hundred times larger at z = 1.
    TriangleMesh mesh{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {10, 0, 1}, {0, 10, 1}}, {0, 1, 2, 3, 4, 5}, {}};
    // The areas are 0.5 and 50, so about 297 of 300 points should fall on the large triangle;
    // choosing triangles evenly would give about 150, well under the 270 asked for.
    int onLarge = 0;
    for (int i = 0; i < 300; ++i) {
        const QVector3D p = CUtils::GetRandomMeshPoint(mesh);
        ASSERT_TRUE(p.z() == 0 || p.z() == 1);
        // Both triangles have their right angle on the z axis, so a point is inside when x and y
        // are not negative and their sum is at most the side length.
        const float limit = p.z() == 0 ? 1 : 10;
        ASSERT_GE(p.x(), 0);
        ASSERT_GE(p.y(), 0);
        ASSERT_LE(p.x() + p.y(), limit + 1e-4f);
        onLarge += p.z() == 1;
    }
    EXPECT_GT(onLarge, 270);

    testenv::ExpectWarning("Invalid mesh For GetRandomMeshPoint, no triangles: flat");
    // Two indices do not make a triangle, so the result is the zero vector, not the mesh's only
    // vertex.
    EXPECT_EQ(CUtils::GetRandomMeshPoint({{{1, 1, 1}}, {0, 0}, "flat"}), QVector3D());
}
