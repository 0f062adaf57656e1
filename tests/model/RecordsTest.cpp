/*
 * Checks the model's small records and fixed lookups against literal values: scenario settings,
 * replay events, save summaries, star ratings, names, bonus bubbles and gem modifiers. The last
 * tests compare how calls behave with and without a game host. Input is built inside each test,
 * often as a TestWorld holding TestDisease or TestCountry objects. Where the model is expected to
 * log, testenv::ExpectWarning is called before the line that logs. A RecordingModelHost is the
 * current host only while it lives, so the braces around it decide which calls reach it.
 */
#include "model/DataImporter.h"
#include "model/GameManager.h"
#include "model/Gems.h"
#include "model/InterfaceManager.h"
#include "model/LocalContent.h"
#include "model/Network.h"
#include "model/ReplayData.h"
#include "model/ScenarioInformation.h"
#include "model/TestModel.h"
#include "model/TutorialSystem.h"
#include "support/TestEnvironment.h"

TEST(ScenarioInformation, ReadsTheSettingsAndComparesAllButTheDates) {
    // The sample text holds scen_private_email, which matches no field. The message names the key
    // in its camel case form.
    testenv::ExpectWarning("Could not find field or property in ScenarioInformation for: 'scenPrivateEmail'");
    const auto info = DataImporter::ImportScenarioInformation(QStringLiteral("Scenario Information:\n"
                                                                             " scen_title: Red Tide\n"
                                                                             " scen_morbex_type: VIRUS,,BACTERIA\n"
                                                                             " scen_nexus_pop_infected: 250\n"
                                                                             " scen_event_restriction: True\n"
                                                                             " scen_score_multiplier: 1.5\n"
                                                                             " scen_created_date: 01/02/2026 10:00:00\n"
                                                                             " scen_private_email: a@b.c\n"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->scenTitle, u"Red Tide");
    EXPECT_EQ(info->scenNexusPopInfected, 250);
    EXPECT_TRUE(info->scenEventRestriction);
    EXPECT_EQ(info->scenScoreMultiplier, 1.5f);
    // Neither scenCheats nor scenStartDate appears in the text, so "1" and -1 are what the record
    // holds when nothing sets them.
    EXPECT_EQ(info->scenCheats, u"1");
    EXPECT_EQ(info->scenStartDate, -1);
    // The text has two commas in a row. The blank entry between them must add no type, which
    // leaves a set of two.
    EXPECT_EQ(info->GetDiseaseTypes(), (QSet<EDiseaseType>{EDiseaseType::VIRUS, EDiseaseType::BACTERIA}));

    auto copy = ScenarioInformation::Instantiate(info.get());
    // One date came from the text and the other was still at -1. Changing both must leave the
    // records equal, so neither takes part in the comparison.
    copy->scenCreatedDate = QStringLiteral("another day");
    copy->scenStartDate = 5;
    EXPECT_TRUE(ScenarioInformation::Equals(info.get(), copy.get()));
    copy->scenLink = QStringLiteral("");
    EXPECT_FALSE(ScenarioInformation::Equals(info.get(), copy.get())); // absent differs from empty
    // A null source gives a null copy, and comparing a record with null is simply false.
    EXPECT_FALSE(ScenarioInformation::Instantiate(nullptr));
    EXPECT_FALSE(ScenarioInformation::Equals(info.get(), nullptr));

    // In the listing form the settings sit one level deeper, below a key for the scenario. That
    // key, here ocean, becomes the record's id.
    const auto listed =
        DataImporter::GetScenarioInformation(QStringLiteral("scenarios:\n ocean:\n  scen_title: Sea\n"));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->id, u"ocean");
    EXPECT_EQ(listed->scenTitle, u"Sea");
}

TEST(ReplayData, EventsComeBackTurnByTurn) {
    ReplayData replay;
    TestWorld world;
    TestDisease* d = world.Add("Flu");
    replay.AddEvent(ReplayEventType::LOG_MESSAGE, 5, 9, d, QStringLiteral("a"));
    replay.AddEvent(ReplayEventType::VEHICLE_ARRIVED, 5, 10, nullptr, 1);
    replay.AddEvent(ReplayEventType::VEHICLE_ARRIVED, 5, 10, d, 2);
    replay.AddEvent(ReplayEventType::DRONE_CIRCLE, 6, 11, nullptr, 3);
    // Both numbers have to match. Of the four events only the two added with 5 and 10 come back;
    // the one with 5 and 9 stays out.
    const auto fifth = replay.GetEvents(5, 10);
    ASSERT_TRUE(fifth);
    ASSERT_EQ(fifth->size(), 2);
    // Expects id 0 for the event added with a null disease, the first of the two.
    EXPECT_EQ(fifth->at(0).diseaseID, 0);
    EXPECT_EQ(replay.GetEvents(6, 11)->size(), 1);
    // No match gives a null result rather than an empty list, so callers must test it before
    // asking for the size.
    EXPECT_FALSE(replay.GetEvents(6, 9));
    replay.AddDisease(*d); // no nexus yet: empty ids
    EXPECT_TRUE(replay.diseases[0].nexus.isEmpty());
    replay.GameTurn(42);
    // The first GameTurn call is filed under turn 1, so its seed 42 answers for 1 while 2 has
    // nothing yet.
    EXPECT_EQ(replay.GetGameSeed(1), 42);
    EXPECT_FALSE(replay.GetGameSeed(2));
}

TEST(SaveMetaData, SummaryTextRoundTripsAndTellsOldVersions) {
    SaveMetaData data;
    data.saveSlot = 2;
    data.gameTurn = 100;
    data.difficulty = 1;
    data.infectedPercent = 50;
    data.deadPercent = 10;
    data.curePercent = 5;
    data.diseaseName = QStringLiteral("abc");
    data.scenario = QStringLiteral("");
    data.date = QDateTime(QDate(2026, 12, 29), QTime(1, 2, 3), Qt::UTC);
    data.diseaseType = EDiseaseType::VIRUS;
    data.gameType = EGameType::CUSTOM;
    const QString text = data.ToString();
    const QStringList fields = text.split(u':');
    ASSERT_EQ(fields.size(), 12);
    // The name "abc" is written in Base64, whose alphabet has no colon, so a name containing one
    // cannot split the text at the wrong place.
    EXPECT_EQ(fields.mid(0, 8), (QStringList{"2", "100", "1", "50", "10", "5", "YWJj", ""}));
    // Index 8, the date, is skipped here and checked by the round trip below. It must be written
    // without colons too, or the split would give more than 12 parts.
    EXPECT_EQ(fields.mid(9), (QStringList{"VIRUS", "CUSTOM", "2"}));

    const auto back = SaveMetaData::FromText(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->valid);
    EXPECT_EQ(back->diseaseName, u"abc");
    EXPECT_EQ(back->date, data.date);
    // Replacing the last field, the version 2, by 3 still gives a record with its version
    // readable, but marks it as not valid.
    const auto newer = SaveMetaData::FromText(fields.mid(0, 11).join(u':') + ":3");
    EXPECT_FALSE(newer->valid);
    EXPECT_EQ(newer->saveVersion, 3);
    // Without a twelfth field the text counts as version 1, and the other fields are still read.
    const auto old = SaveMetaData::FromText(fields.mid(0, 11).join(u':'));
    EXPECT_EQ(old->saveVersion, 1);
    EXPECT_EQ(old->gameTurn, 100);
    // The prefix turns the first field into "x2", which is no number, so the whole text is
    // refused.
    EXPECT_FALSE(SaveMetaData::FromText(QStringLiteral("x") + text));
}

TEST(IPlayerInfo, StarsComeFromTheHardestDifficultiesFirst) {
    // Replaces the rating lookup by four fixed numbers indexed by difficulty, 0 to 3, so that
    // GetScenarioStars can be tested without stored results.
    struct Ratings : IPlayerInfo {
        std::array<int, 4> ratings{};
        int GetScenarioRating(const ScenarioInformation&, int difficulty) override {
            return ratings[std::size_t(difficulty)];
        }
    } player;
    const ScenarioInformation info;
    player.ratings = {3, 2, 0, 1};
    // The result fits a walk from difficulty 3 down, each rating filling that many of the three
    // places: difficulty 3 has one star and fills the first, 2 has none, 1 has two and fills the
    // rest. Difficulty 0 is no longer needed.
    EXPECT_EQ(player.GetScenarioStars(info, std::nullopt), (std::array<int, 3>{3, 1, 1}));
    player.ratings = {0, 0, 3, 3};
    EXPECT_EQ(player.GetScenarioStars(info, std::nullopt), (std::array<int, 3>{3, 3, 3}));
    player.ratings = {};
    // Places that no rating fills stay at -1, since 0 is a real difficulty.
    EXPECT_EQ(player.GetScenarioStars(info, std::nullopt), (std::array<int, 3>{-1, -1, -1}));
    testenv::ExpectWarning("NOT IMPLEMENTED");
    EXPECT_EQ(player.GetUnlockedDiseases(), (QList<EDiseaseType>{EDiseaseType::BACTERIA, EDiseaseType::FENDOR_FLU}));
}

TEST(GameManager, FixedNamesAndPaths) {
    EXPECT_EQ(CGameManager::GetDiseaseName(EDiseaseType::NANO_VIRUS), u"Nano-Virus");
    EXPECT_EQ(CGameManager::GetDiseaseName(EDiseaseType::TUTORIAL), u"");
    // A value without a name gives an empty text instead of failing.
    EXPECT_EQ(CGameManager::GetDiseaseName(static_cast<EDiseaseType>(12)), u"");
    EXPECT_EQ(CGameManager::GetGovActionType(EDiseaseType::BACTERIA), EActionDiseaseType::STANDARD);
    // An unknown type falls back to the standard action file, so a path always comes back here.
    EXPECT_EQ(CGameManager::GetGovActionPath(static_cast<EDiseaseType>(-1)),
              u"World/GovernmentActions/govactions_standard");
    EXPECT_EQ(CGameManager::instance().Months.size(), 13);
    // December sits at index 12 of 13 entries, so a month's number serves directly as its index.
    EXPECT_EQ(CGameManager::instance().Months[12], u"December");
    // Names are matched without regard to case.
    EXPECT_EQ(IGame::ParseGameType("versusmp"), GameType::VersusMP);
    EXPECT_EQ(IGame::ParseGameType("CUSTOM"), GameType::Custom);
    testenv::ExpectWarning("Unable to parse game type '' as IGame.GameType");
    EXPECT_EQ(IGame::ParseGameType(""), GameType::Invalid);
    // Only the one leading prefix is removed, and the remaining underscores become spaces. A
    // second prefix stays as part of the text.
    EXPECT_EQ(LexiconManager::GetText("scen_global_x"), u"global x");
    EXPECT_EQ(LexiconManager::GetText("global_scen_x"), u"scen x");
    EXPECT_EQ(LexiconManager::GetText(QString()), u"[null]");
    EXPECT_EQ(LexiconManager::GetText(""), u"");
}

TEST(BonusIcon, AVampiresBubbleStaysLongerForEachVampireBetweenTenAndThirtyAndOnlyInfectBubblesWait) {
    struct Case {
        bool vampire;
        std::int64_t vampires;
        EBonusIconType type;
        std::deque<double> draws; // the share of 1.5 an INFECT bubble waits
        float showTime, delay;
    };
    using enum EBonusIconType;
    // The vampire rows fit 13 plus 6 for each vampire, held at 30: two give 25, three would give
    // 31 and get 30. Other diseases stay at 5 however many there are. An INFECT bubble waits 1.5
    // times its draw, so 0.5 gives 0.75.
    const Case cases[] = {
        {true, 0, DNA, {}, 13, 0},           {true, 2, DNA, {}, 25, 0},  {true, 3, DNA, {}, 30, 0},
        {true, 40, CASTLE, {}, 30, 0},       {false, 40, DNA, {}, 5, 0}, {false, 0, INFECT, {1}, 5, 1.5f},
        {true, 0, INFECT, {0.5}, 13, 0.75f},
    };
    for (const Case& c : cases) {
        TestWorld world;
        TestDisease* d = world.Add("Night");
        d->isVampire(c.vampire);
        d->totalZombie(c.vampires);
        // Must exist before the icon, because the constructor makes the draw.
        ScriptedDraws draws(c.draws);
        const BonusIcon icon(d, nullptr, c.type);
        // ScriptedDraws reports a draw too many; this catches a scripted one that was not used.
        EXPECT_TRUE(draws.values.empty()) << c.vampires;
        EXPECT_FLOAT_EQ(icon.showTime, c.showTime) << c.vampire << " " << c.vampires;
        EXPECT_FLOAT_EQ(icon.delay, c.delay) << int(c.type);
    }
}

TEST(GemEffect, ModifiersAndCountries) {
    EXPECT_EQ(GemEffect::ReadModifier("/4"), 0.25f);
    EXPECT_EQ(GemEffect::ReadModifier("-1.5"), -1.5f);
    EXPECT_EQ(GemEffect::ReadModifier("*2"), 2.0f);
    testenv::ExpectWarning("Unsupported operation x");
    // An unknown operator is logged and gives 1, which changes nothing as a factor.
    EXPECT_EQ(GemEffect::ReadModifier("x2"), 1.0f);

    // Joins a test country with the gem interface, which GemEffect::Create requires. The plain
    // TestCountry at the end of this test is refused for lacking it.
    struct Holder : TestCountry, GemCountry {
        void AddGem(GemEffect* gem) override { gems.append(gem); }
        void RemoveGem(GemEffect* gem) override { gems.removeOne(gem); }
        QList<GemEffect*> gems;
    } holder;
    GemAbility ability;
    ability.duration = 3;
    ability.infectivity = QStringLiteral("*1.5");
    // Sets the shared id counter back, so the next gem gets 1 whatever was created earlier.
    GemEffect::ResetCounter(0);
    auto gem = GemEffect::Create(nullptr, &holder, ability);
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->id, 1);
    EXPECT_EQ(holder.gems, QList<GemEffect*>{gem.get()});
    // The leading "*" sets the multiplier flag and 1.5 becomes the value. The lethality text was
    // left unset, so its modifier stays 0.
    EXPECT_TRUE(gem->isInfectityAMultiplyer);
    EXPECT_EQ(gem->infectivityModifer, 1.5f);
    EXPECT_EQ(gem->lethalityModifer, 0.0f);
    // Destroying the gem calls RemoveGem on its country, so the country has to outlive the gem.
    gem.reset();
    EXPECT_TRUE(holder.gems.isEmpty());
    TestCountry plain;
    testenv::ExpectWarning("A gem needs a versus country");
    EXPECT_FALSE(GemEffect::Create(nullptr, &plain, ability));
}

TEST(ModelHost, TheDefaultHasNoGameAndFailsWhereTheGameWouldAnswer) {
    // Keeps the address of the default host, to prove below that it is current again once the
    // recording host is gone.
    ModelHost& host = ModelHost::Current();
    EXPECT_FALSE(host.hasGame());
    EXPECT_EQ(host.localPlayerDisease(), nullptr);
    EXPECT_THROW(host.GetDisplayDate(), NotImplementedError);
    EXPECT_THROW(host.IsModuleSectionComplete("Free Play"), NotImplementedError);
    {
        RecordingModelHost recording;
        EXPECT_EQ(&ModelHost::Current(), &recording);
        EXPECT_EQ(ModelHost::Current().GetDisplayDate(), u"1 May");
    }
    EXPECT_EQ(&ModelHost::Current(), &host);
    // Without a game, a tutorial check never reaches the placeholder.
    TestWorld world;
    world.AddAchievement(EAchievement::A_001);
    EXPECT_EQ(world.achievements.size(), 1);
}

TEST(ModelHost, PlaceholdersOfTheGamesManagersFailThroughTheHost) {
    // With the default host in place, reaching a placeholder throws.
    EXPECT_THROW(CLZF2::Compress("abc"), NotImplementedError);
    EXPECT_THROW(CInterfaceManager().QueuePopups({}), NotImplementedError);
    EXPECT_THROW(TutorialSystem::IsModuleActive(""), NotImplementedError);
    EXPECT_NE(CNetworkManager::network(), CNetworkManager::network()); // a fresh offline layer each time
    EXPECT_EQ(CNetworkManager::network()->networkState, ENetworkState::OFFLINE);
    {
        // This host overrides NotImplemented to note the name only, so the same kind of call now
        // returns normally, for example with an empty folder list.
        RecordingModelHost host;
        INetworkView view;
        view.RPC(QStringLiteral("Sync"), ERPCTarget::OTHERS, {});
        EXPECT_TRUE(CSLocalUGCHandler().GetLocalFolders().isEmpty());
        CSoundManager().PlaySFX(QStringLiteral("pop"));
        MultiplayerGame game;
        game.SendEvoPoints(nullptr, 1, 2, true);
        // The names must appear in the order of the calls above.
        EXPECT_EQ(host.placeholders, (QStringList{"INetwork.RPC", "CSLocalUGCHandler.GetLocalFolders",
                                                  "CSoundManager.PlaySFX", "MultiplayerGame.SendEvoPoints"}));
    }
    // The profile's own placeholders only log, and the game goes on.
    testenv::ExpectWarning("NOT IMPLEMENTED");
    IPlayerInfo player;
    EXPECT_EQ(player.GetIntStat("wins"), -1);
    EXPECT_EQ(player.GetUnlockedDiseases(), (QList<EDiseaseType>{EDiseaseType::BACTERIA, EDiseaseType::FENDOR_FLU}));
    // The tutorial's own action file is missing; the manager reads it from the standard one.
    testenv::ExpectWarning("Could not load: Resources/Data/World/GovernmentActions/govactions_tutorial");
    EXPECT_FALSE(GovernmentAction::GetData(EDiseaseType::TUTORIAL));
    EXPECT_EQ(CGameManager::GetGovActionData(EDiseaseType::TUTORIAL),
              GovernmentAction::GetData(EDiseaseType::BACTERIA));
    // Rules out that the equality above held only because both sides were null.
    EXPECT_TRUE(CGameManager::GetGovActionData(EDiseaseType::TUTORIAL));
}
