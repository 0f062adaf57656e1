/*
 * Checks the start-up's master data, the catalogue of event variables and the list of event
 * categories. The main test takes each catalogue entry to its declaring class and member
 * descriptor, then holds the flags, types and texts of the entry against what the member allows.
 * Along the way it collects the categories, complexities and kinds of value in use and compares
 * the totals with fixed sets at the end, so a new category or kind in the data means a change here
 * too. The name test switches the active language and sets it back when it is done.
 */
#include <map>

#include "ContentFixture.h"
#include "document/labs/EventVariable.h"
#include "document/properties/DiseaseType.h"
#include "model/vocabulary/Members.h"
#include "shell/text/CLocalisationManager.h"

using namespace contenttest;

TEST_F(ContentTest, TheStartUpReadsAllMasterDataWithoutAComplaint) {
    EXPECT_TRUE(Masters().ok) << Masters().error.toStdString();
    EXPECT_EQ(Masters().complaints, QString());
}

TEST_F(ContentTest, EveryEventVariableResolvesOnTheClassItsTargetNames) {
    const auto& variables = EventVariableCatalogue::Sorted();
    EXPECT_GE(variables.size(), 150u);
    // Counts the include lines in the raw text by their line break and two-space indent, so an
    // entry the parser dropped shows up as a difference.
    EXPECT_EQ(qsizetype(variables.size()), Resource(QStringLiteral("Game/variable_list")).count(u"\n  include:1"))
        << "every entry of the list is kept";

    QSet<QString> categories, complexities, kinds;
    for (const auto& variable : variables) {
        // Adds the variable's id to every failure in this pass of the loop.
        SCOPED_TRACE(variable->id.toStdString());
        EXPECT_TRUE(variable->file == u"World" || variable->file == u"Country") << variable->file.toStdString();
        const ClassInfo* owner = variable->DeclaringClass();
        ASSERT_TRUE(owner) << variable->variable.toStdString() << " is no member";
        // The event language targets a disease, a country or a local disease; a world member would get the wrong
        // target, as would a country variable found on the disease.
        const EReflectionTarget target = variable->ReflectionTarget();
        if (variable->file == u"World") {
            // Class descriptors are compared by address, so DeclaringClass() has to return the
            // very objects that the members functions hand out.
            EXPECT_EQ(owner, &members::Disease());
            EXPECT_EQ(target, EReflectionTarget::DISEASE);
        } else {
            EXPECT_TRUE(owner == &members::Country() || owner == &members::LocalDisease()) << owner->name;
            EXPECT_TRUE(target == EReflectionTarget::COUNTRY || target == EReflectionTarget::LOCALDISEASE);
        }
        // No two entries share a member and target, or the editor could only ever find one of them.
        EXPECT_EQ(EventVariableCatalogue::Get(variable->CamelCaseID(), enums::Text(target)), variable.get());

        const FoundMember found = members::Find({owner}, QStringView(variable->CamelCaseID()));
        ASSERT_TRUE(found);
        const Member& member = *found.member;
        // Read this form as "if it is offered as an outcome, the member must be writable". The
        // checks below that start with "<= 0 ||" work the same way.
        EXPECT_TRUE(variable->outcome <= 0 || member.writable) << "an outcome cannot set it";
        EXPECT_TRUE((variable->condition <= 0 && variable->expression <= 0) || member.readable);
        // An integer shown as a flag does not count as a number, so it may not be offered for
        // expressions.
        const bool number = variable->appearance != u"bool" && member.type.IsNumber();
        EXPECT_TRUE(variable->expression <= 0 || number) << "only numbers go into expressions";
        if (member.type.IsEnumeration()) {
            // For an enumeration the list data must be the name of the member's own type.
            EXPECT_EQ(variable->outcomeListData.toStdString(), member.type.name);
        }
        EXPECT_NE(member.type.kind, ValueKind::Object) << "the game cannot make a country from a value to compare";
        if (!variable->diseaseType.isEmpty()) {
            EXPECT_NO_THROW(diseasetype::Parse(variable->diseaseType)) << "the browser parses it as a type name";
        }
        EXPECT_TRUE(variable->condition > 0 || variable->outcome > 0 || variable->expression > 0) << "offered nowhere";
        EXPECT_TRUE(HasEnglish(variable->variableString)) << variable->variableString.toStdString();
        EXPECT_TRUE(HasEnglish(variable->tooltip)) << variable->tooltip.toStdString();
        categories << variable->category;
        complexities << variable->complexity;
        const ValueKind kind = member.type.kind;
        // The first match wins, so the order matters. An integer member shown as "bool" has to be
        // caught as "integer flag" before the last line would call it "integer", and a flag tied
        // to a disease type before the plain "bool".
        kinds << (variable->outcomeNoExpression == u"1"                         ? QStringLiteral("no value")
                  : member.type.IsEnumeration()                                 ? QStringLiteral("enumeration")
                  : variable->outcomeListData == u"country"                     ? QStringLiteral("country")
                  : variable->appearance == u"bool" && kind != ValueKind::Bool  ? QStringLiteral("integer flag")
                  : kind == ValueKind::Bool && !variable->diseaseType.isEmpty() ? QStringLiteral("restricted flag")
                  : kind == ValueKind::Bool                                     ? QStringLiteral("bool")
                  : kind == ValueKind::Float                                    ? QStringLiteral("float")
                                                                                : QStringLiteral("integer"));
    }
    // Spaces in a category become underscores in its tag: "a b" is looked up as
    // UI_Event_Variable_Category_a_b.
    for (const auto& category : categories)
        EXPECT_TRUE(HasEnglish(u"UI_Event_Variable_Category_" + QString(category).replace(u' ', u'_')))
            << category.toStdString();
    EXPECT_EQ(categories.size(), 13);
    EXPECT_EQ(complexities, (QSet<QString>{"basic", "advanced", "super advanced"}));
    // An equality in both directions: each kind must occur at least once in the data, and no other
    // may turn up.
    EXPECT_EQ(kinds, (QSet<QString>{"no value", "restricted flag", "enumeration", "country", "bool", "integer flag",
                                    "float", "integer"}));
    EXPECT_EQ(ReaderComplaints(), QString());
}

// The chooser lists a category's variables by name alone, so a world's and a country's value must not share one.
TEST_F(ContentTest, NoTwoVariablesOfACategoryShareANameInAnyLanguage) {
    const QStringList languages = CLocalisationManager::GetLanguages();
    // An assertion, so the loop below cannot pass merely because no languages were found.
    ASSERT_EQ(languages.size(), 11);
    for (const QString& language : languages) {
        CLocalisationManager::SetActiveLanguage(language);
        // Made anew for each language and keyed by category and name, so a name may come back in
        // another category.
        std::map<std::pair<QString, QString>, QString> named;
        for (const auto& variable : EventVariableCatalogue::Sorted()) {
            const QString name = CLocalisationManager::GetText(variable->variableString);
            // A text equal to its own tag counts as missing. Without this check, missing
            // translations would pass as distinct names.
            ASSERT_NE(name, variable->variableString);
            // When the key is taken, emplace() leaves the map as it is and "at" points to the
            // first holder, which lets the message name both variables.
            const auto [at, fresh] = named.emplace(std::pair(variable->category, name), variable->id);
            EXPECT_TRUE(fresh) << language.toStdString() << ": " << variable->id.toStdString() << " and "
                               << at->second.toStdString() << " are both " << name.toStdString();
        }
    }
    // The tests that run later rely on English being active.
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
}

TEST_F(ContentTest, EventCategoriesNameKnownCategories) {
    const QSet<QString> known = {"general_narrative",
                                 "news",
                                 "tutorial",
                                 "cure",
                                 "nature",
                                 "human",
                                 "disease",
                                 "transmission",
                                 "symptom_combos",
                                 "boost_mechanic",
                                 "narrative_specific",
                                 "scenario_specific",
                                 "achievements"};
    int lines = 0;
    for (const auto& line : Resource(QStringLiteral("Events/event_catagories")).split(u'\n', Qt::SkipEmptyParts)) {
        ++lines;
        // The category is the second field, so "a:news:b" gives "news". A line without a colon
        // gives an empty string, which is not a known category and fails.
        EXPECT_TRUE(known.contains(line.trimmed().section(u':', 1, 1))) << line.toStdString();
    }
    EXPECT_GE(lines, 10);
}
