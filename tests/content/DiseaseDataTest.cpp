/*
 * Checks the disease files and active abilities as a game would meet them, with the names they
 * refer to looked up in the sets of ContentTest. One test builds a scenario for each disease type
 * and walks its three technology trees, gathering the ids and unlocks it sees; once the loop is
 * over, these are held against the master lists. TreeFaults and GlobalKeys only collect text, so
 * that a failed comparison shows every fault at once. The other test looks at the abilities on
 * their own.
 */
#include <QMap>
#include <QRegularExpression>

#include "ContentFixture.h"
#include "document/labs/ActiveAbilitiesLab.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/ScenarioData.h"
#include "document/properties/DiseaseType.h"
#include "document/properties/ListProperties.h"
#include "document/properties/ToggleProperty.h"

using namespace contenttest;
using TT = DiseaseLab::TechType;

namespace {

class DiseaseDataTest : public ContentTest {
protected:
    // Order and repeats are kept, so a comparison of the joined ids also fixes their order.
    static QStringList Ids(const std::vector<ActiveAbilityData*>& abilities) {
        QStringList ids;
        for (const auto* ability : abilities)
            ids << ability->id->value;
        return ids;
    }

    /// What is wrong with one tree: positions off the grid or used twice, requirements that name no technology of
    /// the tree, and technologies that no chain of requirements leads to from a start point.
    static QStringList TreeFaults(const DiseaseLab::List& tree) {
        QStringList faults;
        QMap<QString, const Tech*> byId;
        QMap<int, QString> positions;
        for (const auto& tech : tree) {
            const QString id = tech->id->value;
            // A repeated id is reported, and the later technology then takes its place in the map.
            if (byId.contains(id))
                faults << id + u" twice";
            byId[id] = tech.get();
            const int position = tech->gridPosition->value;
            // Positions count from 1 to gridSize inclusive. The hex then remembers its latest
            // user, so with A, B and C all on hex 7, B is reported as sharing with A and C as
            // sharing with B.
            if (position < 1 || position > Tech::gridSize)
                faults << id + u" off the grid";
            else if (positions.contains(position))
                faults << id + u" shares hex " + QString::number(position) + u" with " + positions[position];
            positions[position] = id;
        }
        auto requirements = [](const Tech* tech, const char* key) {
            // The cast is there to call FindProperty on a const technology; nothing is changed
            // through it. The property must exist, as the result is used without a check.
            return const_cast<Tech*>(tech)->FindProperty<TechListProperty>(QString::fromLatin1(key))->values;
        };
        QSet<QString> reached;
        for (const auto& tech : tree)
            if (tech->FindProperty<ToggleProperty>(QStringLiteral("start_point"))->value) {
                // Start points seed the search, so their own requirements never hold them back.
                reached.insert(tech->id->value);
                if (!requirements(tech.get(), "tech_requirement_or").isEmpty())
                    faults << tech->id->value + u" is a start point with requirements";
            }
        for (const auto& tech : tree)
            for (const char* key : {"tech_requirement_or", "tech_requirement_and"})
                for (const auto& required : requirements(tech.get(), key))
                    if (!byId.contains(required))
                        faults << tech->id->value + u" requires " + required + u", which the tree lacks";
        // Evolving what can be evolved until nothing changes reaches everything a player can reach.
        for (bool grew = true; grew;) {
            // Each further pass needs a newly reached technology, so the loop ends. With A a start
            // point, C needing B, B needing A, and the tree in the order A, C, B, the first pass
            // reaches B, the second C, and the third changes nothing and is the last.
            grew = false;
            for (const auto& tech : tree) {
                const QString id = tech->id->value;
                if (reached.contains(id))
                    continue;
                const auto any = requirements(tech.get(), "tech_requirement_or");
                const auto all = requirements(tech.get(), "tech_requirement_and");
                const bool anyMet =
                    std::any_of(any.begin(), any.end(), [&](const QString& r) { return reached.contains(r); });
                const bool allMet =
                    std::all_of(all.begin(), all.end(), [&](const QString& r) { return reached.contains(r); });
                // One entry of the "or" list and the whole "and" list must be reached. An empty
                // "and" list counts as met, but a technology with an empty "or" list can be
                // reached only as a start point.
                if (!any.isEmpty() && anyMet && allMet) {
                    reached.insert(id);
                    grew = true;
                }
            }
        }
        // Two technologies that require only each other end up here, although both names exist in
        // the tree.
        for (const auto& tech : tree)
            if (!reached.contains(tech->id->value))
                faults << tech->id->value + u" cannot be reached";
        return faults;
    }
};

/// The keys of the first section of a disease file, as written.
QStringList GlobalKeys(const QString& text) {
    QStringList keys;
    // The header line is skipped, and the first line without a colon, such as a blank one, ends
    // the section. Only the part before the first colon is kept: "a: b:c" gives "a". Empty text
    // gives no keys.
    for (const auto& line : text.split(u'\n').mid(1)) {
        if (!line.contains(u':'))
            break;
        keys << line.section(u':', 0, 0).trimmed();
    }
    return keys;
}

} // namespace

TEST_F(DiseaseDataTest, EveryDiseaseTypeLoadsAWholeGameFromItsDefaults) {
    // Ids are gathered over all diseases and unlocks per disease, because the checks after the
    // loop need the complete picture.
    QSet<QString> seen;
    QMap<QString, QSet<QString>> unlocked;
    const auto& names = EnumInfo<DiseaseType>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The lower-case enum name doubles as the name of the disease's resource and as the key
        // into the unlocks. Passing the length means that the name need not end in a null
        // character.
        const QString name = QString::fromLatin1(names[i].data(), qsizetype(names[i].size())).toLower();
        SCOPED_TRACE(name.toStdString());
        auto scenario = std::make_shared<CustomScenario>();
        scenario->OnCreate();
        scenario->ToggleLab(Lab::Type::DiseaseLab);
        // The index serves as the enum value, so the names must stand in the order of the values,
        // counted from 0.
        scenario->SetDiseaseType(static_cast<DiseaseType>(i));
        DiseaseLab* lab = scenario->diseaseLab.get();
        ASSERT_TRUE(lab);

        // All 33 values the lab writes are named by the file, in the order the lab writes them.
        EXPECT_EQ(GlobalKeys(Resource(u"Disease/" + name)).join(u','), GlobalKeys(lab->Export()).join(u','));

        for (TT kind : {TT::Transmission, TT::Symptom, TT::Ability}) {
            const auto& tree = *lab->GetTechs(kind);
            // A lower bound, so technologies can be added without touching the test; the tutorial
            // gets by with smaller trees.
            EXPECT_GE(tree.size(), name == u"tutorial" ? 4u : 14u) << DiseaseLab::GridTypeWord(kind).toStdString();
            EXPECT_EQ(TreeFaults(tree).join(u'\n'), QString());
            for (const auto& tech : tree) {
                const QString id = tech->id->value;
                seen.insert(id);
                // Asked without a scenario, so the id has to be found among the master
                // technologies and not just in this lab's tree.
                EXPECT_TRUE(DiseaseLab::GetTechById(nullptr, id)) << id.toStdString() << " is not a master technology";
                EXPECT_TRUE(Icons(QStringLiteral("tech")).contains(tech->baseGraphic->value)) << id.toStdString();
                for (auto* layer : {tech->graphicOverlay, tech->techOverlay}) {
                    // An overlay is optional; one that is given may come from either of the two
                    // sets.
                    const bool known = layer->value.isEmpty() ||
                                       Icons(QStringLiteral("overlay")).contains(layer->value) ||
                                       Icons(QStringLiteral("numeral")).contains(layer->value);
                    EXPECT_TRUE(known) << id.toStdString() << ": " << layer->value.toStdString();
                }
                EXPECT_TRUE(HasEnglish(tech->title->value)) << tech->title->value.toStdString();
                EXPECT_TRUE(HasEnglish(tech->description->value)) << id.toStdString();
                const auto unlocks = tech->FindProperty<ActiveAbilityListProperty>(QStringLiteral("unlock_aa"))->values;
                // The union covers all three trees of the disease, and an ability unlocked by
                // several technologies counts once.
                unlocked[name].unite(QSet<QString>(unlocks.begin(), unlocks.end()));
                for (const auto& unlock : unlocks)
                    EXPECT_TRUE(ActiveAbilitiesLab::GetActiveAbilityById(nullptr, unlock) ||
                                Ids(ActiveAbilitiesLab::GetMasterAllActiveAbilities()).contains(unlock))
                        << id.toStdString() << " unlocks " << unlock.toStdString();
            }
        }
    }
    // A family's active abilities are no use unless some technology of its disease unlocks them.
    EXPECT_EQ(unlocked.value(QStringLiteral("grevik")), (QSet<QString>{"reanimate", "zombie_horde"}));
    // The sets must match exactly, so an extra unlock fails as well as a missing one. A disease
    // name that was never visited yields an empty set and fails too.
    EXPECT_EQ(unlocked.value(QStringLiteral("fendor_flu")), (QSet<QString>{"create_colony", "move", "rampage"}));
    EXPECT_EQ(unlocked.value(QStringLiteral("vampire")), (QSet<QString>{"bloodrage", "vampiretravel", "castle"}));
    // Every master technology serves some disease, and the model's own ids are among them.
    for (const auto* tech : DiseaseLab::GetAllTechs(nullptr))
        EXPECT_TRUE(seen.contains(tech->id->value)) << tech->id->value.toStdString() << " is in no disease";
    // Looked up among the ids seen in the trees, so one that merely exists in the master list
    // would not pass.
    for (const char* id : {"air_1", "water_1", "genetic_reshuffle_1", "genetic_reshuffle_5", "heat_resistance_1",
                           "cold_resistance_1", "drug_resistance_1", "corpse_decomposition_1", "corpse_decomposition_2",
                           "blood_rage", "shadow_slaves", "purity_of_the_chosen"})
        EXPECT_TRUE(seen.contains(QString::fromLatin1(id))) << id;
    // The only message the files cause is the reader's note on the header line of the first section.
    EXPECT_EQ(ReaderComplaints({QStringLiteral("Couldn't find global property global:")}), QString());
}

TEST_F(DiseaseDataTest, ActiveAbilitiesAreTheEightThatTheFamiliesExpect) {
    EXPECT_EQ(Ids(ActiveAbilitiesLab::GetMasterAllActiveAbilities()).join(u','),
              QStringLiteral("reanimate,zombie_horde,create_colony,move,rampage,bloodrage,vampiretravel,castle"));
    for (const auto* ability : ActiveAbilitiesLab::GetMasterAllActiveAbilities()) {
        EXPECT_TRUE(HasEnglish(ability->title->value)) << ability->id->value.toStdString();
        EXPECT_TRUE(HasEnglish(ability->description->value)) << ability->id->value.toStdString();
        EXPECT_GT(ability->cost->value, 0);
        // Abilities take their pictures from the same icon set as technologies.
        EXPECT_TRUE(Icons(QStringLiteral("tech"))
                        .contains(ability->FindProperty<TextProperty>(QStringLiteral("aa_graphic"))->value));
    }
    // No complaint is excused here. If this test runs first in the program, its log includes the
    // messages of the master load, which are then judged as well.
    EXPECT_EQ(ReaderComplaints(), QString());
}
