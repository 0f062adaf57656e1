/*
 * Reads the content texts shipped with the program through CUtils and passes them to
 * World::Initialise and the DataImporter readers. Most checks are lower bounds or links between
 * entries, so the texts can grow without breaking them. A warning from a reader counts as a
 * failure unless it was announced beforehand, which makes the import itself part of what is
 * tested.
 */
#include "model/DataImporter.h"
#include "model/GovernmentAction.h"
#include "model/Records.h"
#include "model/Technology.h"
#include "model/TestModel.h"
#include "shell/text/CUtils.h"
#include "support/TestEnvironment.h"

namespace {
class ContentWorld : public TestWorld {
public:
    Country* CreateCountry() override { return new TestCountry; }
};

QString Data(const QString& name) {
    // A missing text is recorded as a failure and an empty string goes on to the reader.
    // ASSERT_TRUE cannot be used here, because it returns without a value and this function
    // returns a QString.
    const auto text = CUtils::LoadData(name);
    EXPECT_TRUE(text) << name.toStdString();
    return text.value_or(QString());
}
} // namespace

TEST(BuiltInContent, TheGamesReadersTakeTheWorldWhole) {
    // The game ships its own country order; the editor's data has none.
    testenv::ExpectWarning("countryorder.txt not found, therefore not sorting countries");
    ContentWorld world;
    World::Initialise(&world, nullptr, Data("World/countries"), Data("World/routes"), QString());
    ASSERT_GT(world.countries.size(), 40);
    // The sum is kept in 64 bits, since adding up country populations can pass 2,147,483,647, the
    // limit of a 32-bit int.
    std::int64_t people = 0;
    int airRoutes = 0, seaRoutes = 0;
    for (Country* c : world.countries) {
        people += c->originalPopulation();
        airRoutes += int(c->airRoutes.size());
        seaRoutes += int(c->seaRoutes.size());
        EXPECT_FALSE(c->name.isEmpty()) << c->id().toStdString();
        // A default Vec2 is taken to mean that the location was not given, so a country placed
        // exactly there would fail too.
        EXPECT_NE(c->specialBuildingLocation, Vec2{}) << c->id().toStdString();
        for (const auto& route : c->airRoutes)
            EXPECT_TRUE(route->destination->airport()) << c->id().toStdString();
    }
    EXPECT_EQ(world.totalPopulation, people);
    EXPECT_GT(people, 1'000'000'000);
    EXPECT_GT(airRoutes, 100);
    EXPECT_GT(seaRoutes, 20);
    EXPECT_EQ(world.landRoutesMult, 11);
    EXPECT_TRUE(world.GetCountry("usa")->airport());
}

TEST(BuiltInContent, EveryDiseaseTypeReadsWithoutAnUnknownKey) {
    // A key that names no member is a warning, and an unexpected warning fails the test.
    TestDiseaseFactory factory;
    TestWorld world; // evolving pre-evolved technologies logs the world's turn
    for (const auto& typeName : enums::Names<EDiseaseType>()) {
        const auto type = *enums::Parse<EDiseaseType>(QString::fromLatin1(typeName.data(), qsizetype(typeName.size())));
        const QString file = DataImporter::GetDiseaseFile(type);
        SCOPED_TRACE(file.toStdString());
        auto disease = DataImporter::ImportDisease(GameType::Classic, Data("Disease/" + file), false, nullptr);
        ASSERT_TRUE(disease);
        EXPECT_GE(disease->technologies.size(), 10);
        EXPECT_GT(disease->globalInfectiousnessMax() + disease->landTransmission(), 0.0f);
        int starts = 0;
        for (const auto& tech : disease->technologies) {
            starts += tech->startPoint;
            // An empty entry is let through because the list reader keeps the gap between two
            // commas. Any other entry has to be the id of a technology of the same disease.
            for (const auto& required : tech->requiredTechOR + tech->requiredTechAND)
                EXPECT_TRUE(required.isEmpty() || disease->GetTechnology(required))
                    << tech->id.toStdString() << " needs " << required.toStdString();
        }
        EXPECT_GT(starts, 0);
    }
}

TEST(BuiltInContent, GovernmentActionsAndAbilitiesRead) {
    for (const char* family : {"standard", "tolvan", "zombie", "fendor_flu", "vampire"}) {
        SCOPED_TRACE(family);
        // The family in the name selects the text alone. The action type comes from the second
        // argument, so STANDARD is passed for all five.
        const auto actions = DataImporter::ImportGovernmentActions(
            Data(QStringLiteral("World/GovernmentActions/govactions_") + QLatin1String(family)),
            EActionDiseaseType::STANDARD);
        EXPECT_GE(actions.size(), 3);
        for (const auto& action : actions) {
            EXPECT_FALSE(action->actionName.isEmpty()) << action->id.toStdString();
            EXPECT_GE(action->conditionRandom, 0.0f);
        }
    }
    const auto abilities = DataImporter::ImportAbilities(Data("Game/aa"));
    EXPECT_GE(abilities.size(), 6);
    for (const auto& [type, ability] : abilities)
        EXPECT_GT(ability.aaCost, 0) << enums::Text(type).toStdString();
}
