/*
 * Tests the disease lab and the active abilities lab through a real scenario: switching on and
 * off, the rules of the text reader, keys shared by two families, making and placing technologies,
 * and replacing abilities. The fixture puts a small text in place of the default disease data and
 * switches the lab on before each test, so every test starts as a BACTERIA scenario with one
 * transmission technology, t1. Most tests then import their own text, which takes the place of
 * that start, and look at the lists, the export or the recorded messages.
 */
#include "DiseaseFixtures.h"
#include "DocumentFixture.h"
#include "document/labs/ScenarioData.h"
#include "support/TestEnvironment.h"

using namespace doctest;
using TT = DiseaseLab::TechType;

namespace {
// Owns the scenario for one test and keeps a shortcut to its disease lab. The static data source
// refers back to this object, so it is set and cleared with the fixture.
class DiseaseLabTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        EnsureMasters();
        // Has to be in place before the lab is switched on, because that is when the defaults are
        // asked for. Every name gets the same text and is noted in "requested".
        DiseaseLab::dataSource = [this](const QString& name) -> std::optional<QString> {
            requested << name;
            return QStringLiteral("global:\n mutation:2\n\ndisease_tech:\n t1:\n  grid_type:transmission\n\n");
        };
        scenario = std::make_shared<CustomScenario>();
        scenario->OnCreate();
        scenario->ToggleLab(Lab::Type::DiseaseLab);
        lab = scenario->diseaseLab.get();
    }
    void TearDown() override {
        // The function is static but holds a pointer to this fixture, so it must not outlive the
        // test.
        DiseaseLab::dataSource = nullptr;
        DocumentTest::TearDown();
    }
    QStringList Ids(TT kind) {
        QStringList ids;
        for (const auto& t : *lab->GetTechs(kind))
            ids << t->id->value;
        return ids;
    }

    // The names of the default data asked for, in order.
    QStringList requested;
    std::shared_ptr<CustomScenario> scenario;
    // Borrowed from scenario->diseaseLab. It must not be used after the lab is switched off, as
    // that gives up the object.
    DiseaseLab* lab = nullptr;
};
} // namespace

TEST_F(DiseaseLabTest, SwitchingOnLoadsTheDefaultsAndOffPutsTheTypesBack) {
    // Compares the whole list, so a second request for defaults would fail too.
    EXPECT_EQ(requested, QStringList{"Disease/bacteria"});
    EXPECT_EQ(Ids(TT::Transmission), QStringList{"t1"});
    EXPECT_EQ(lab->FindProperty<FloatProperty>("mutation")->value, 2.0f);
    EXPECT_TRUE(scenario->isDirty);
    EXPECT_EQ(scenario->scenarioData->diseaseType->values, std::vector{DiseaseType::BACTERIA});
    // The active abilities show in the last three subsections, two, three and three.
    const auto& sections = lab->subSections;
    ASSERT_GE(sections.size(), 3u);
    // Four properties for each ability: 2 * 4 = 8 for the first family and 3 * 4 = 12 for the
    // other two.
    EXPECT_EQ(sections[sections.size() - 3].properties.size(), 8u);
    EXPECT_EQ(sections[sections.size() - 2].properties.size(), 12u);
    EXPECT_EQ(sections.back().properties.size(), 12u);

    // Cleared so that the check at the end proves that switching off marks the scenario as changed
    // by itself.
    scenario->isDirty = false;
    scenario->ToggleLab(Lab::Type::DiseaseLab);
    // Both labs go together, although only the disease lab was switched.
    EXPECT_FALSE(scenario->diseaseLab);
    EXPECT_FALSE(scenario->activeAbilitiesLab);
    EXPECT_EQ(scenario->scenarioData->diseaseType->values, diseasetype::Playable());
    EXPECT_TRUE(scenario->isDirty);
}

TEST_F(DiseaseLabTest, TheReaderFollowsTheSectionRules) {
    // One text that runs through the reader's rules in turn. The reader starts in the global
    // section, an empty line or a comment in the first column ends the current section, and
    // "disease_tech:" opens a list of technologies. One leading blank starts an item and two mark
    // its values.
    lab->Import(" mutation:3\n" // no "global:" line: still a global value
                "\n"            // an empty line ends the section
                " wealthy:9\n"  // ignored
                "disease_tech:\n"
                " x:5\n" // the first line of the section starts a technology
                "  grid_type:symptom\n"
                " y:\n" // a new item without an empty line before it
                "  grid_type:transmission\n"
                "  grid_type:ability\n" // a second kind moves it
                "  # a comment that starts with blanks is skipped\n"
                "  name:Flu: the return\n"
                "# a comment at the start ends the section\n"
                " z:\n"
                "  grid_type:symptom\n"
                "disease_tech:\n"
                " w:\n"
                "  grid_type:other\n");
    EXPECT_EQ(lab->FindProperty<FloatProperty>("mutation")->value, 3.0f);
    // Still at its default, because " wealthy:9" comes after the empty line and belongs to no
    // section.
    EXPECT_EQ(lab->FindProperty<FloatProperty>("wealthy")->value, 0.0f);
    // The 5 after "x:" is not part of the id. Item z has the same kind but is missing, because the
    // comment before it had ended the section.
    EXPECT_EQ(Ids(TT::Symptom), QStringList{"x"});
    // y was a transmission at first, and the second grid_type must take it out of that list as
    // well as add it to the other.
    EXPECT_EQ(Ids(TT::Transmission), QStringList());
    EXPECT_EQ(Ids(TT::Ability), QStringList{"y"});
    // A line is split at its first colon only, so the value may hold further ones.
    EXPECT_EQ(lab->abilities.front()->title->value, "Flu: the return");
    EXPECT_EQ(lab->origAbilities.size(), 1u);
    // The original kept beside each technology must be an object of its own. If both lists shared
    // it, an edit would change the original too.
    EXPECT_NE(lab->origAbilities.front().get(), lab->abilities.front().get());

    lab->Import("global:\n mutation:1\n");
    // As the reader is in the global section from the start, it looks up "global:" itself as a
    // property. This leaves a message but does not stop the import.
    EXPECT_TRUE(testenv::Messages().contains("Couldn't find global property global:"));
    // The expected warning is announced before the import that causes it.
    testenv::ExpectWarning("not a number");
    EXPECT_THROW(lab->Import("global:\n mutation:fast\n"), labtext::ParseError);
}

TEST_F(DiseaseLabTest, SharedKeysKeepEveryFamilysValue) {
    // Sets the types before reading, since they decide which properties of a shared key take part,
    // and returns what the lab then writes.
    const auto read = [&](std::vector<DiseaseType> types, const QByteArray& item) {
        scenario->scenarioData->diseaseType->values = std::move(types);
        // The leading line break ends the global section, so "disease_tech:" is not looked up as a
        // global property.
        lab->Import("\ndisease_tech:\n" + QString::fromUtf8(item));
        return lab->Export();
    };
    // Two values for each repeated key, in the order GREVIK and then VAMPIRE. They differ, so a
    // mix-up of the two families would show in the export.
    const QByteArray vampireItem = TechItem("t", {{"grid_type", "symptom"},
                                                  {"change_to_z_combat_strength", "0.2"},
                                                  {"change_to_z_combat_strength", "0.4"},
                                                  {"change_to_horde_water_speed", "1"},
                                                  {"change_to_horde_water_speed", "0.75"}});
    const QString written = read({DiseaseType::GREVIK, DiseaseType::VAMPIRE}, vampireItem);
    // Only the end is compared, because the global values are written before the technologies.
    EXPECT_TRUE(written.endsWith(QString::fromUtf8(vampireItem))) << written.toStdString();
    EXPECT_EQ(written.count(" change_to_z_combat_strength:"), 2);

    auto& tech = *lab->symptoms.front();
    auto copy = tech.Clone();
    EXPECT_EQ(copy->id->value, "t");
    // The icon property points back to its technology. In a clone it must point to the clone, or
    // the icon would follow the values of the source.
    EXPECT_EQ(copy->FindProperty<TechIconProperty>("trait_icon")->tech, copy.get());
    EXPECT_EQ(copy->ExportEntries("  ", true, false, true), tech.ExportEntries("  ", true, false, true));

    // VAMPIRE alone writes one horde_water_speed and two z_combat lines; the toggle keeps its own value unwritten.
    const QString vampireOnly = read({DiseaseType::VAMPIRE}, vampireItem);
    EXPECT_EQ(vampireOnly.count(" change_to_horde_water_speed:"), 1);
    // Of the values 1 and 0.75, the second has to survive, as it belongs to the VAMPIRE property.
    EXPECT_TRUE(vampireOnly.contains("  change_to_horde_water_speed:0.75\n"));

    // A master technology has no scenario to decide by: every property of the key reads the line it can read.
    DiseaseLab::List saved = std::move(DiseaseLab::masterTechs);
    DiseaseLab::LoadMaster(
        "\ndisease_tech:\n m:\n  change_to_horde_water_speed:1\n  change_to_z_combat_strength:0.5\n");
    ASSERT_EQ(DiseaseLab::masterTechs.size(), 1u);
    std::vector<float> strengths;
    for (auto* prop : DiseaseLab::masterTechs.front()->AllProperties())
        if (prop->id == u"change_to_z_combat_strength")
            strengths.push_back(static_cast<FloatProperty*>(prop)->value);
    // The text has one line for the key, yet both properties hold 0.5: the line is not used up by
    // the first.
    EXPECT_EQ(strengths, (std::vector{0.5f, 0.5f}));
    DiseaseLab::masterTechs = std::move(saved);
}

TEST_F(DiseaseLabTest, TechnologiesAreMadeCopiedAndPlaced) {
    // Positions 1, 2, 4 and 60 are taken among the symptoms. The item c carries a numeral as its
    // graphic overlay, while d_7 has a number only in its id.
    lab->Import("\ndisease_tech:\n a:\n  grid_type:symptom\n  grid_position:1\n\n"
                " b:\n  grid_type:symptom\n  grid_position:2\n\n c:\n  grid_type:symptom\n  grid_position:4\n"
                "  graphic_overlay:tech_3\n\n d_7:\n  grid_type:symptom\n  grid_position:60\n\n");
    // The lowest free position is wanted: 3 fills the gap between 2 and 4, and does not follow on
    // from 60.
    EXPECT_EQ(lab->GetNextAvailableGridPosition(TT::Symptom), 3);
    EXPECT_EQ(lab->GetNextAvailableGridPosition(TT::Ability), 1);
    // Asks whether a may move from 1. Position 2 belongs to b and is refused, while 3 is free.
    EXPECT_FALSE(lab->symptoms[0]->gridPosition->customValidate(*lab->symptoms[0]->gridPosition, 2));
    EXPECT_TRUE(lab->symptoms[0]->gridPosition->customValidate(*lab->symptoms[0]->gridPosition, 3));

    // Each case copies a symptom by its index into the abilities. For c (index 2), tech_3 moves
    // from the graphic overlay to the technology overlay and leaves the former empty. For d_7
    // (index 3), the copy gets tech_7, matching the number in the id.
    struct Case {
        std::size_t source;
        const char* techOverlay;
        const char* graphicOverlay;
    } cases[] = {{2, "tech_3", ""}, {3, "tech_7", ""}};
    for (const auto& c : cases) {
        Tech* copy = lab->CloneExistingTech(TT::Ability, *lab->symptoms[c.source]);
        EXPECT_EQ(copy->techOverlay->value, c.techOverlay);
        EXPECT_EQ(copy->graphicOverlay->value, c.graphicOverlay);
        EXPECT_EQ(copy->id->value.size(), 36);
        // A copy inside the lab needs an id of its own, unlike a plain Clone(), which keeps the
        // id.
        EXPECT_NE(copy->id->value, lab->symptoms[c.source]->id->value);
    }
    Tech* fresh = lab->CreateNewTech(TT::Transmission);
    EXPECT_EQ(fresh->title->value, "Unnamed Trait");
    EXPECT_EQ(fresh->gridType->value, "transmission");
    EXPECT_TRUE(fresh->FindProperty<ToggleProperty>("cant_devolve")->value);
    // A new technology goes to the end of its list.
    EXPECT_EQ(lab->GetTechIndex(TT::Transmission, fresh), int(lab->transmissions.size()) - 1);
    // The copies made above are in the abilities, so front() has something to return.
    EXPECT_EQ(DiseaseLab::GetTechById(lab, lab->abilities.front()->id->value), lab->abilities.front().get());

    // Deleting and resetting are edits too.
    scenario->isDirty = false;
    // The pointer "fresh" must not be used from here on.
    lab->DeleteTech(TT::Transmission, fresh);
    EXPECT_TRUE(scenario->isDirty);
    scenario->isDirty = false;
    lab->ResetAllTechs(TT::Symptom);
    EXPECT_TRUE(scenario->isDirty);
    // Reset brings back the four items of the last import in their order, not the t1 from the
    // fixture's defaults.
    EXPECT_EQ(Ids(TT::Symptom), QStringList({"a", "b", "c", "d_7"}));
}

TEST_F(DiseaseLabTest, ActiveAbilitiesAreReplacedInPlace) {
    auto* aa = scenario->activeAbilitiesLab.get();
    // The abilities are a fixed set, so an item replaces the one with the same id. The second
    // reanimate overrides the first, and the unknown id is dropped.
    aa->Import("AA:\n"
               " castle:\n  aa_title:Keep\n# a comment inside an item\n  aa_cost:41\n\n"
               " reanimate:\n  aa_title:Rise\n\n"
               " reanimate:\n  aa_title:Rise again\n\n"
               " unknown:\n  aa_title:Dropped\n\n");
    EXPECT_EQ(aa->vampireActiveAbilities.back()->title->value, "Keep");
    // The cost stands after the comment in the first column, so 41 proves that such a comment does
    // not end an item here, unlike in the disease reader.
    EXPECT_EQ(aa->vampireActiveAbilities.back()->cost->value, 41);
    EXPECT_EQ(aa->grevikActiveAbilities.front()->title->value, "Rise again");
    EXPECT_EQ(aa->GetAllActiveAbilities().size(), 8u);
    // The disease lab shows the replaced abilities under their built-in names.
    auto& grevik = lab->subSections[lab->subSections.size() - 3];
    // Compares the property objects themselves. If the section still held the old ability, the lab
    // would show and edit something that is no longer exported.
    EXPECT_EQ(grevik.properties[1], aa->grevikActiveAbilities.front()->title);
    // The header keeps the built-in name, although the title now reads "Rise again".
    EXPECT_EQ(aa->grevikActiveAbilities.front()->header->value, "Reanimate");

    testenv::ExpectWarning("Couldn't find AA[");
    aa->Import("AA:\n move:\n  aa_title:Walk\n rampage:\n");
    // With a lab, a type without abilities of its own gets none. Without a lab, the next call
    // returns all eight master abilities whatever the type.
    EXPECT_TRUE(ActiveAbilitiesLab::GetActiveAbilities(aa, DiseaseType::BACTERIA).empty());
    EXPECT_EQ(ActiveAbilitiesLab::GetActiveAbilities(nullptr, DiseaseType::BACTERIA).size(), 8u);
    EXPECT_EQ(aa->GetActiveAbilityById(""), nullptr);
    EXPECT_TRUE(aa->Export().startsWith("AA:\n create_colony:\n"));

    // A VAMPIRE scenario keeps its abilities too.
    scenario->scenarioData->diseaseType->values = {DiseaseType::VAMPIRE};
    // The name decides the folder that Save() writes to, so it is set first.
    scenario->SetFilename("Vamp", false);
    ASSERT_TRUE(scenario->Save());
    EXPECT_TRUE(Read(Scenarios() + "Vamp/aa.txt").contains(" castle:\n  aa_title:Keep\n"));
    // With a type that has no abilities, saving must also remove the aa.txt left by the earlier
    // save, or the folder would keep abilities the scenario no longer has.
    scenario->scenarioData->diseaseType->values = {DiseaseType::BACTERIA};
    ASSERT_TRUE(scenario->Save());
    EXPECT_FALSE(QFileInfo::exists(Scenarios() + "Vamp/aa.txt"));
}
