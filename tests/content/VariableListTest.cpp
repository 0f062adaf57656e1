#include <map>

#include "ContentFixture.h"
#include "model/vocabulary/DataListReader.h"
#include "model/vocabulary/Members.h"

using namespace contenttest;

namespace {

/// The fields of one catalogue entry that a data list sets, under the names the catalogue gives them.
struct Entry {
    QString variable, appearance, file, diseaseType, outcomeNoExpression, outcomeOperations, outcomeToggleDescription,
        outcomeListData, category, complexity, variableString, tooltip;
    int include = 0, condition = 0, outcome = 0, expression = 0;

    static const DataListMembers<Entry>& DataListFields() {
        static const auto members =
            DataListMembers<Entry>(QStringLiteral("EventVariable"), QStringLiteral("EventVariable"))
                .Field(QStringLiteral("variable"), &Entry::variable)
                .Field(QStringLiteral("include"), &Entry::include)
                .Field(QStringLiteral("appearance"), &Entry::appearance)
                .Field(QStringLiteral("file"), &Entry::file)
                .Field(QStringLiteral("diseaseType"), &Entry::diseaseType)
                .Field(QStringLiteral("condition"), &Entry::condition)
                .Field(QStringLiteral("outcome"), &Entry::outcome)
                .Field(QStringLiteral("expression"), &Entry::expression)
                .Field(QStringLiteral("outcomeNoExpression"), &Entry::outcomeNoExpression)
                .Field(QStringLiteral("outcomeOperations"), &Entry::outcomeOperations)
                .Field(QStringLiteral("outcomeToggleDescription"), &Entry::outcomeToggleDescription)
                .Field(QStringLiteral("outcomeListData"), &Entry::outcomeListData)
                .Field(QStringLiteral("category"), &Entry::category)
                .Field(QStringLiteral("complexity"), &Entry::complexity)
                .Field(QStringLiteral("variableString"), &Entry::variableString)
                .Field(QStringLiteral("tooltip"), &Entry::tooltip);
        return members;
    }
};

/// The member an entry names, looked up as the catalogue does: a world variable on the world, then the disease; a
/// country variable on the country, then the local disease; a country's "name" is its id.
FoundMember Resolve(const Entry& entry) {
    const bool country = entry.file.compare(u"country", Qt::CaseInsensitive) == 0;
    const QString name = DataImporter::ConvertParameterName(
        entry.file == u"Country" && entry.variable == u"name" ? QStringLiteral("id") : entry.variable);
    return country ? members::Find({&members::Country(), &members::LocalDisease()}, QStringView(name))
                   : members::Find({&members::World(), &members::Disease()}, QStringView(name));
}

} // namespace

TEST_F(ContentTest, EveryEventVariableResolvesOnTheClassItsTargetNames) {
    std::map<QString, Entry> entries;
    DataImporter::UnserializeDataHash(entries, Resource(QStringLiteral("Game/variable_list")),
                                      QStringLiteral("variables"), false);
    EXPECT_GE(entries.size(), 150u);

    QSet<QString> categories, complexities, kinds;
    for (const auto& [key, entry] : entries) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(entry.include, 1);
        EXPECT_TRUE(entry.file == u"World" || entry.file == u"Country") << entry.file.toStdString();
        const FoundMember found = Resolve(entry);
        ASSERT_TRUE(found) << entry.variable.toStdString() << " is no member";
        // The event language targets a disease, a country or a local disease; a world member has no target.
        const std::string_view owner = found.owner->name;
        const bool ownerFits =
            entry.file == u"World" ? owner == "Disease" : owner == "Country" || owner == "LocalDisease";
        EXPECT_TRUE(ownerFits) << owner;
        const Member& member = *found.member;
        EXPECT_TRUE(entry.outcome <= 0 || member.writable) << "an outcome cannot set it";
        EXPECT_TRUE((entry.condition <= 0 && entry.expression <= 0) || member.readable);
        const bool number = entry.appearance != u"bool" && member.type.IsNumber();
        EXPECT_TRUE(entry.expression <= 0 || number) << "only numbers go into expressions";
        if (member.type.IsEnumeration()) {
            EXPECT_EQ(entry.outcomeListData.toStdString(), member.type.name);
        }
        if (member.type.kind == ValueKind::Object) {
            EXPECT_EQ(entry.outcomeListData, u"country");
        }
        EXPECT_TRUE(entry.condition > 0 || entry.outcome > 0 || entry.expression > 0) << "offered nowhere";
        EXPECT_TRUE(HasEnglish(entry.variableString)) << entry.variableString.toStdString();
        EXPECT_TRUE(HasEnglish(entry.tooltip)) << entry.tooltip.toStdString();
        categories << entry.category;
        complexities << entry.complexity;
        const ValueKind kind = member.type.kind;
        kinds << (entry.outcomeNoExpression == u"1"                         ? QStringLiteral("no value")
                  : member.type.IsEnumeration()                             ? QStringLiteral("enumeration")
                  : kind == ValueKind::Object                               ? QStringLiteral("country")
                  : entry.appearance == u"bool" && kind != ValueKind::Bool  ? QStringLiteral("integer flag")
                  : kind == ValueKind::Bool && !entry.diseaseType.isEmpty() ? QStringLiteral("restricted flag")
                  : kind == ValueKind::Bool                                 ? QStringLiteral("bool")
                  : kind == ValueKind::Float                                ? QStringLiteral("float")
                                                                            : QStringLiteral("integer"));
    }
    for (const auto& category : categories)
        EXPECT_TRUE(HasEnglish(u"UI_Event_Variable_Category_" + QString(category).replace(u' ', u'_')))
            << category.toStdString();
    EXPECT_EQ(categories.size(), 13);
    EXPECT_EQ(complexities, (QSet<QString>{"basic", "advanced", "super advanced"}));
    EXPECT_EQ(kinds, (QSet<QString>{"no value", "restricted flag", "enumeration", "country", "bool", "integer flag",
                                    "float", "integer"}));
    EXPECT_EQ(ReaderComplaints(), QString());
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
        EXPECT_TRUE(known.contains(line.trimmed().section(u':', 1, 1))) << line.toStdString();
    }
    EXPECT_GE(lines, 10);
}
