/*
 * Checks how an event variable, described by file and member name, is resolved to a reflection
 * target and a value kind, and how the catalogue built from such descriptions is filtered, sorted
 * and searched. The first test builds entries by hand, while the second loads a small text into
 * the static catalogue and queries it. A last test covers master data that cannot be read.
 * Expected warnings are announced before the call that logs them.
 */
#include "document/labs/EventVariable.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
// Uses the member name as the id as well, so a warning that names the variable can be matched by
// that same text.
EventVariable Entry(const char* file, const char* variable, const char* appearance = "") {
    EventVariable v;
    v.id = QString::fromLatin1(variable);
    v.file = QString::fromLatin1(file);
    v.variable = QString::fromLatin1(variable);
    v.appearance = QString::fromLatin1(appearance);
    return v;
}
} // namespace

TEST(EventVariable, MembersResolveOnTheModelAndItsFallback) {
    struct Case {
        const char* file;
        const char* variable;
        const char* appearance;
        // The file word is not enough to know the target: "country" resolves to LOCALDISEASE,
        // while "Country" resolves to COUNTRY. The appearance matters to the kind alone: "bool"
        // turns path_finder_status from a number into a flag and leaves its target as it was.
        EReflectionTarget target;
        bool number;
    } cases[] = {
        {"World", "path_finder_status", "", EReflectionTarget::DISEASE, true},      // a Disease field
        {"World", "path_finder_status", "bool", EReflectionTarget::DISEASE, false}, // flagged as a flag
        {"World", "nexus_visibility", "", EReflectionTarget::DISEASE, false},       // a bool property
        {"Country", "country_number", "", EReflectionTarget::COUNTRY, true},        // a Country property
        {"country", "custom_local_variable1", "", EReflectionTarget::LOCALDISEASE, true},
    };
    for (const auto& c : cases) {
        auto v = Entry(c.file, c.variable, c.appearance);
        EXPECT_EQ(v.ReflectionTarget(), c.target) << c.variable;
        EXPECT_EQ(v.NumberType(), c.number) << c.variable;
    }
    // The same member name gives two ids, depending on the case of the file word: "id" for
    // Country, "name" for country.
    EXPECT_EQ(Entry("Country", "name").CamelCaseID(), "id");
    EXPECT_EQ(Entry("country", "name").CamelCaseID(), "name");

    // An unknown member is no hard error. It logs a warning and falls back to a non-number on
    // LOCALDISEASE that is not a property.
    auto missing = Entry("World", "no_such_thing");
    testenv::ExpectWarning("Couldn't get type for EventVariable 'no_such_thing'.");
    EXPECT_FALSE(missing.NumberType());
    EXPECT_EQ(missing.ReflectionTarget(), EReflectionTarget::LOCALDISEASE);
    EXPECT_FALSE(missing.isProperty);

    auto families = Entry("World", "x");
    families.diseaseType = "zombie,VIRUS,nonsense";
    // Words match regardless of case, "zombie" stands for GREVIK, and an unknown word becomes
    // BACTERIA instead of being dropped, so three words always give three types here.
    EXPECT_EQ(families.DiseaseTypes(), (std::vector{DiseaseType::GREVIK, DiseaseType::VIRUS, DiseaseType::BACTERIA}));
    families.outcomeToggleDescription = "On,Off";
    EXPECT_EQ(families.ToggleLabels().size(), 2);
}

TEST(EventVariable, TheCatalogueKeepsIncludedEntriesByMemberAndTarget) {
    EventVariableCatalogue::Load(QStringLiteral("variables:\n"
                                                " b_status:\n  variable:path_finder_status\n  file:World\n"
                                                "  include:1\n  category:zeta\n\n"
                                                " z_number:\n  variable:country_number\n  file:Country\n"
                                                "  include:1\n  category:omega\n\n"
                                                " a_number:\n  variable:country_number\n  file:Country\n"
                                                "  include:1\n  category:alpha\n\n"
                                                " c_hidden:\n  variable:country_number\n  file:Country\n"
                                                "  include:2\n  category:alpha\n\n"));
    const auto& sorted = EventVariableCatalogue::Sorted();
    // Four entries are loaded but three kept, because c_hidden has include:2. The order follows
    // the category, not the id or the place in the text: alpha, omega, zeta.
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->id, "a_number");
    EXPECT_EQ(sorted[1]->id, "z_number");
    EXPECT_EQ(sorted[2]->id, "b_status");
    // Of two entries of one member, the lookup finds that of the category the list names last.
    EXPECT_EQ(EventVariableCatalogue::Get("countryNumber", "COUNTRY")->id, "a_number");
    ASSERT_TRUE(EventVariableCatalogue::Get("pathFinderStatus", "DISEASE"));
    EXPECT_EQ(EventVariableCatalogue::Get("pathFinderStatus", "DISEASE")->id, "b_status");
    // An empty name returns null with no warning announced, unlike the unknown pair below.
    // pathFinderStatus exists, but only for DISEASE, so asking for it on COUNTRY finds nothing.
    EXPECT_EQ(EventVariableCatalogue::Get("", "DISEASE"), nullptr);
    testenv::ExpectWarning("Could not find variable by the name of pathFinderStatus/COUNTRY.");
    EXPECT_EQ(EventVariableCatalogue::Get("pathFinderStatus", "COUNTRY"), nullptr);
}

#include "document/storage/MasterData.h"

TEST(MasterData, AMissingResourceStopsTheStart) {
    testenv::ExpectWarning("cannot read the master data");
    QString error;
    // The reader finds no resource at all, so LoadAll must return false and name a resource it
    // lacked in the error text.
    EXPECT_FALSE(masterdata::LoadAll([](const QString&) { return std::optional<QString>(); }, &error));
    EXPECT_TRUE(error.contains("Disease/master"));
}
