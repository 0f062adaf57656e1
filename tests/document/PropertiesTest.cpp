/*
 * Pins down how property values become file text and back, which calls report a change, how a
 * record finds properties by id, and how requirements are judged. Most properties come from Made,
 * which turns a builder into an initialised object, and go through RoundTrip, which imports a text
 * and exports the result. A property keeps its state between calls, so many assertions depend on
 * the imports before them. The lookup and requirement tests share Record, whose two sections reuse
 * one id on purpose.
 */
#include "document/CustomScenario.h"
#include "document/properties/LabText.h"
#include "document/properties/PropertyRecord.h"
#include "document/properties/Schema.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace schema;

namespace {
// A property built as a schema line builds it, then initialised.
template <typename P>
std::unique_ptr<P> Made(Builder<P> builder) {
    Line line = std::move(builder);
    // The line gives up ownership and the new pointer takes it at once. The cast is unchecked and
    // relies on a Builder<P> having made a P.
    std::unique_ptr<P> p(static_cast<P*>(line.property.release()));
    p->Init();
    return p;
}

// Reads `in` silently, then gives the file text.
QString RoundTrip(Property& p, const QString& in) {
    // A ParseError thrown here passes to the caller and nothing is exported; an import that merely
    // warns goes on, and the export shows the fallback value.
    p.ImportValue(in);
    return p.GetExportValue(true);
}
} // namespace

TEST(ValueProperties, FileTextsReadAndWrite) {
    // With this flag the sign lives in the file alone: "-25" is held as 25 and written as "-25"
    // again.
    auto negative = Made(Integer("cost").With([](IntegerProperty& p) { p.isSwitchNegative = true; }));
    EXPECT_EQ(RoundTrip(*negative, "-25"), "-25");
    EXPECT_EQ(negative->GetValue(), "25");
    EXPECT_EQ(negative->maximum, 2147483647);

    auto number = Made(Integer("n").Range(0, 9));
    // Unreadable text gives a warning and 0 for an integer, where a float throws.
    testenv::ExpectWarning("parsing failed for integer[n]:abc");
    EXPECT_EQ(RoundTrip(*number, "abc"), "0");
    EXPECT_EQ(number->maximum, 9);
    EXPECT_EQ(RoundTrip(*number, " +7 "), "7");

    // The hook answers "x" for the input "5" and the value ends at 0, so the 5 itself is not
    // stored.
    auto custom =
        Made(Integer("c").With([](IntegerProperty& p) { p.customImport = [](const QString&) { return "x"; }; }));
    EXPECT_EQ(RoundTrip(*custom, "5"), "0");

    auto big = Made(Long("population"));
    // Fractions are cut toward zero: -7.5 gives -7, where rounding down would give -8.
    EXPECT_EQ(RoundTrip(*big, "12.9"), "12");
    EXPECT_EQ(RoundTrip(*big, "-7.5"), "-7");
    EXPECT_EQ(RoundTrip(*big, "9000000000"), "9000000000");
    // The message ends at the colon because the rejected text is empty.
    testenv::ExpectWarning("parsing failed for long[population]:");
    EXPECT_EQ(RoundTrip(*big, ""), "0");
    EXPECT_EQ(big->maximum, std::numeric_limits<std::int64_t>::max());

    auto real = Made(Float("rate"));
    EXPECT_EQ(RoundTrip(*real, "0.5"), "0.5");
    EXPECT_EQ(RoundTrip(*real, "1E-06"), "1E-06");
    // Seven significant digits are written, so the longer input comes back shortened.
    EXPECT_EQ(RoundTrip(*real, "0.33333333333"), "0.3333333");
    // A failed import leaves the last good value, which the next line still exports.
    EXPECT_THROW(real->ImportValue("fast"), labtext::ParseError);
    EXPECT_EQ(real->GetExportValue(true), "0.3333333");

    // Plain digits avoid the exponent: 123456789 is rounded to the seven digits 1234568 and filled
    // up with zeros to 123456800.
    auto plain = Made(Float("ape_original_population").With([](FloatProperty& p) { p.isPlainDigits = true; }));
    EXPECT_EQ(RoundTrip(*plain, "123456789"), "123456800");
    EXPECT_EQ(RoundTrip(*plain, "2500"), "2500");

    auto line = Made(Text("name"));
    EXPECT_EQ(RoundTrip(*line, "a:b \"q\""), "a:b \"q\"");
    // Set directly, because a one-line file text could not carry these breaks. On export "\n" and
    // "\r\n" each become one space.
    line->value = QStringLiteral("two\nlines\r\nhere");
    EXPECT_EQ(line->GetExportValue(true), "two lines here");

    auto longText = Made(LongText("description"));
    longText->value = QStringLiteral("He said \"go\"\nnow");
    EXPECT_EQ(longText->GetExportValue(true), "He said \\\"go\\\"\\nnow");
    // Escapes must not pile up: reading the escaped text and writing it again gives the same text.
    EXPECT_EQ(RoundTrip(*longText, longText->GetExportValue(true)), longText->GetExportValue(true));
    // "*ret*" is a second spelling of a line break that the import accepts.
    longText->ImportValue("a*ret*b");
    EXPECT_EQ(longText->value, "a\nb");

    auto date = Made(Date("when"));
    EXPECT_EQ(RoundTrip(*date, "-1"), "-1");
    EXPECT_EQ(RoundTrip(*date, ""), "-1");
    // Ticks are 100 ns steps from the start of year 1: 730119 days times 864000000000 ticks give
    // the number below.
    const QString y2k = QString::number(DateProperty::ToTicks(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC)));
    EXPECT_EQ(y2k, "630822816000000000");
    EXPECT_EQ(RoundTrip(*date, y2k), y2k);
    // The date held y2k before this call and is unset after it, unlike the float above, which kept
    // its value.
    EXPECT_THROW(date->ImportValue("-5"), labtext::ParseError);
    EXPECT_FALSE(date->IsSet());

    auto border = Made(Make<BorderStatusProperty>("border"));
    EXPECT_EQ(RoundTrip(*border, "-1"), "-1");
    EXPECT_EQ(border->GetValue(), "Closed");
    // The file form is a number, so the word fails on import, while SetValue takes it and exports
    // "1".
    EXPECT_THROW(border->ImportValue("open"), labtext::ParseError);
    border->SetValue(QStringLiteral("open"));
    EXPECT_EQ(border->GetExportValue(true), "1");
    EXPECT_THROW(border->SetValue(QStringLiteral("ajar")), labtext::ParseError);
}

TEST(ValueProperties, TogglesKeepTheirFourEncodings) {
    using T = ToggleProperty::ToggleType;
    // A row holds the encoding, the text read, the state it gives and the text written. The two
    // texts may differ: Negative reads "1" as off and writes "-1".
    struct Case {
        T type;
        const char* in;
        bool on;
        const char* out;
    } cases[] = {
        {T::Default, "1", true, "1"},          {T::Default, "true", false, "0"},
        {T::Negative, "0", true, "0"},         {T::Negative, "1", false, "-1"},
        {T::Word, "True", true, "True"},       {T::Word, "true", false, "False"},
        {T::OppositeWord, "0", true, "False"}, {T::OppositeWord, "True", false, "True"},
    };
    for (const auto& c : cases) {
        auto toggle = Made(Toggle("t").With([&](ToggleProperty& p) { p.toggleType = c.type; }));
        toggle->ImportValue(c.in);
        EXPECT_EQ(toggle->value, c.on) << c.in;
        EXPECT_EQ(toggle->GetExportValue(true), c.out) << c.in;
    }
    auto opposite = Made(Toggle("t").Default(true).With([](ToggleProperty& p) { p.toggleType = T::OppositeWord; }));
    opposite->ImportValue("maybe");
    EXPECT_TRUE(opposite->value);
}

TEST(ListProperties, FileTextsReadAndWrite) {
    auto diseases = Made(Make<DiseaseListProperty>("types"));
    diseases->values = {DiseaseType::VIRUS, DiseaseType::TOLVAN};
    EXPECT_EQ(diseases->GetExportValue(true), "VIRUS,TOLVAN");
    diseases->ImportValue("virus, prion");
    EXPECT_EQ(diseases->values, (std::vector{DiseaseType::VIRUS, DiseaseType::PRION}));
    diseases->ImportValue(",");
    EXPECT_TRUE(diseases->values.empty());
    // Entries before the bad one stay: the old list is gone and VIRUS alone is left.
    EXPECT_THROW(diseases->ImportValue("VIRUS,SNEEZE"), labtext::ParseError);
    EXPECT_EQ(diseases->values, std::vector{DiseaseType::VIRUS});

    auto difficulties = Made(Make<DifficultyListProperty>("difficulty"));
    difficulties->values = {Game::Difficulty::Casual, Game::Difficulty::Mega_Brutal};
    EXPECT_EQ(difficulties->GetExportValue(true), "casual,mega-brutal");
    // This text names no difficulty, yet it empties the list without an error, whereas the
    // trailing comma below throws.
    difficulties->ImportValue("c");
    EXPECT_TRUE(difficulties->values.empty());
    difficulties->ImportValue("MEGA-BRUTAL");
    EXPECT_EQ(difficulties->values, std::vector{Game::Difficulty::Mega_Brutal});
    EXPECT_THROW(difficulties->ImportValue("casual,"), labtext::ParseError);
    // A member's number is that member; one that names none is refused, as it would not come back once written.
    difficulties->ImportValue("02");
    EXPECT_EQ(difficulties->GetExportValue(true), "brutal");
    EXPECT_THROW(difficulties->ImportValue("07"), labtext::ParseError);

    auto techs = Made(Make<TechListProperty>("techs"));
    // Techs drop "0" and empty pieces; the language tags below keep an empty piece as an entry of
    // its own.
    EXPECT_EQ(RoundTrip(*techs, "0"), "");
    EXPECT_EQ(RoundTrip(*techs, "a,0,,b"), "a,b");

    auto tags = Made(Make<LanguageTagListProperty>("tags"));
    EXPECT_EQ(RoundTrip(*tags, "de,,fr"), "de,,fr");
    EXPECT_EQ(tags->values.size(), 3);
}

TEST(Properties, EditsReportAndReadingIsSilent) {
    auto text = Made(Text("scen_title"));
    int changes = 0;
    auto sub = text->AddOnChanged([&](Property*) { ++changes; });
    text->ImportValue("quiet");
    EXPECT_EQ(changes, 0);
    text->SetValue(QStringLiteral("loud"));
    EXPECT_EQ(changes, 1);
    sub.Reset();
    text->SetValue(QStringLiteral("again"));
    EXPECT_EQ(changes, 1);

    auto date = Made(Date("d"));
    date->SetValue(QDateTime(QDate(2020, 1, 31), QTime(5, 0), Qt::UTC));
    // February has no 31st, so the date stays as it was. The later change to April succeeds and
    // also clears the time from 05:00 to 00:00.
    date->SetMonth(2);
    EXPECT_EQ(DateProperty::ToDateTime(date->value).date(), QDate(2020, 1, 31));
    date->SetValue(QDateTime(QDate(2020, 1, 15), QTime(5, 0), Qt::UTC));
    date->SetMonth(4);
    EXPECT_EQ(DateProperty::ToDateTime(date->value), QDateTime(QDate(2020, 4, 15), QTime(0, 0), Qt::UTC));

    auto selection = Made(Selection("s", SelectionProperty::SelectionType::Country).Default(QStringLiteral("FRA")));
    // Init does not apply a selection's default; it takes SetToDefault.
    EXPECT_EQ(selection->value, "");
    selection->SetToDefault();
    EXPECT_EQ(selection->value, "FRA");

    auto integer = Made(Integer("x"));
    integer->ImportValue("5");
    EXPECT_EQ(integer->ToString(), "[IntegerProperty] x:5");
}

namespace {
// "dup" appears twice with different types, and "shown" depends on the toggle "gate", which starts
// off.
class Record : public PropertyRecord {
public:
    Record() {
        Build({Section("first", {Text("dup").Default(QStringLiteral("one")), Toggle("gate")}),
               Section("second", {Integer("dup"), Text("shown").ShowWhen({Requirement::ToggleOn("gate")})})});
    }
};
} // namespace

TEST(PropertyRecord, TheFirstPropertyOfAnIdWins) {
    Record record;
    EXPECT_EQ(record.FindPropertyById("dup")->GetValue(), "one");
    EXPECT_EQ(record.FindProperty<TextProperty>("dup")->value, "one");
    // The id is matched before the type, so a wrong type throws instead of moving on to the
    // integer "dup". An absent id gives null.
    EXPECT_THROW(record.FindProperty<IntegerProperty>("dup"), std::bad_cast);
    EXPECT_EQ(record.FindProperty<TextProperty>("absent"), nullptr);
    // The export still writes both "dup" entries, and "shown" although its requirement is not met.
    EXPECT_EQ(record.ExportEntries(QStringLiteral(" "), true, true, false), " dup:one\n gate:0\n dup:0\n shown:\n");
}

TEST(Requirement, TogglesAndEmptyLists) {
    Record record;
    auto props = record.AllProperties();
    // "shown" is the last property of the last section. The reference points into the record,
    // which must outlive it.
    const auto& shown = props.back()->showRequirements;
    EXPECT_FALSE(Requirement::DoesMatch(nullptr, &props, &shown));
    record.FindProperty<ToggleProperty>("gate")->value = true;
    EXPECT_TRUE(Requirement::DoesMatch(nullptr, &props, &shown));
    const std::vector<Requirement> none;
    EXPECT_TRUE(Requirement::DoesMatch(nullptr, &props, &none));
    EXPECT_TRUE(Requirement::DoesMatch(nullptr, &props, nullptr));
    // A toggle that is not among the properties does not block the match.
    const std::vector<Requirement> elsewhere{Requirement::ToggleOn("not_here")};
    EXPECT_TRUE(Requirement::DoesMatch(nullptr, &props, &elsewhere));
}

TEST(Game, DisplayTextsOutsideTheTablesAreEmpty) {
    // The casts make values just outside the tables, such as 0 and 5 here, which must give an
    // empty text.
    EXPECT_EQ(Game::GetNewsPriorityText(Game::NewsPriority(0)), "");
    EXPECT_EQ(Game::GetNewsPriorityText(Game::NewsPriority(5)), "");
    EXPECT_EQ(Game::GetNewsPriorityText(Game::NewsPriority::Grey), "GA_Colour_White");
    EXPECT_EQ(Game::GetBorderStatusText(Game::BorderStatus(-2)), "");
    EXPECT_EQ(Game::GetAllowedText(Game::AllowedStatus::NotAllowed), "Not Allowed");
    EXPECT_EQ(Game::GetDiseaseName(DiseaseType::TUTORIAL), "");
    EXPECT_EQ(Game::GetDiseaseName(DiseaseType::VAMPIRE), "Shadow Morbex");
    EXPECT_EQ(Game::GetDiseaseName(DiseaseType::FENDOR_FLU), "Fendor Flu");
    EXPECT_EQ(Game::GetDifficultyText(Game::Difficulty(4)), "");
    EXPECT_EQ(Game::GetTechTypePlural(2), "Abilities");
}

TEST(Requirement, ARequirementOnAnAbsentLabFails) {
    CustomScenario listed; // no labs at all
    for (const auto& req : {Requirement::GovActionTypes({0}), Requirement::LanguageLocked(),
                            Requirement::NotMainLanguage("German"), Requirement::Disease(0)})
        EXPECT_FALSE(req.Holds(&listed, nullptr)) << int(req.type);
    // The negated requirement is the one that a scenario without labs meets.
    EXPECT_TRUE(Requirement::HasDiseaseLab(false).Holds(&listed, nullptr));
}
