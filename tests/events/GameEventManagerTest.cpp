/*
 * Checks how a GameEventManager turns event XML into its list, how it treats repeated, empty and
 * unreadable input, and how requested categories narrow the result. EventsNamed builds the XML,
 * WithCategories supplies the category list through the constructor's callback, and Names flattens
 * the loaded events for comparison in order. The order of loads within a test matters, because
 * events and the record of loaded families carry over from one LoadEvents call to the next.
 */
#include "events/GameEventManager.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
QString EventsNamed(const QStringList& names) {
    QString events;
    // Limit is the length of the text built so far, so the first event gets 0 and, after a
    // one-letter name, the second gets 37.
    for (const auto& name : names)
        events += u"    <GameEvent Name=\"" + name + u"\" Limit=\"" + QString::number(events.size()) + u"\" />\n";
    return u"<Data>\n  <GameEvents>\n" + events + u"  </GameEvents>\n</Data>";
}

QStringList Names(const GameEventManager& manager) {
    QStringList names;
    for (const auto& event : manager.events)
        names << event->name.value_or(QStringLiteral("<none>"));
    return names;
}

// The callback keeps only the pointer, so the list must outlive the manager; string literals do.
GameEventManager WithCategories(const char* list) {
    return GameEventManager([list]() -> std::optional<QString> { return QString::fromUtf8(list); });
}
} // namespace

TEST(GameEventManager, LoadsEachFamilyOnceAndIndexesTheLastOfAName) {
    GameEventManager manager = WithCategories("");
    // Empty text succeeds without marking the family as loaded, so the STANDARD load below still
    // adds its events.
    EXPECT_TRUE(manager.LoadEvents(QString(), EEventDiseaseType::STANDARD, true, std::nullopt));
    EXPECT_FALSE(manager.AllowAchievement());

    const QString text = EventsNamed({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")});
    ASSERT_TRUE(manager.LoadEvents(text, EEventDiseaseType::STANDARD, true, std::nullopt));
    EXPECT_EQ(Names(manager), (QStringList{"a", "b", "a"}));
    EXPECT_EQ(manager.Find(QStringLiteral("a")), manager.events[2].get());
    EXPECT_TRUE(manager.AllowAchievement());

    // The second load of a family adds nothing, yet its achievement flag still replaces the
    // earlier one.
    EXPECT_TRUE(manager.LoadEvents(text, EEventDiseaseType::STANDARD, false, std::nullopt));
    EXPECT_EQ(manager.events.size(), 3u);
    EXPECT_FALSE(manager.AllowAchievement());

    // An item marked as nothing is no event; a member marked so stays absent.
    const QString withNil =
        QStringLiteral("<Data xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n  <GameEvents>\n"
                       "    <GameEvent Name=\"c\"><Outcomes xsi:nil=\"true\"><Outcome /></Outcomes></GameEvent>\n"
                       "    <GameEvent xsi:nil=\"true\" Name=\"nil\" />\n  </GameEvents>\n</Data>");
    ASSERT_TRUE(manager.LoadEvents(withNil, EEventDiseaseType::GREVIK, false, {}));
    EXPECT_FALSE(manager.events.back()->eventOutcomes);
    EXPECT_EQ(Names(manager), (QStringList{"a", "b", "a", "c"}));
    EXPECT_TRUE(manager.LoadEvents(QStringLiteral("<Data />"), EEventDiseaseType::FENDOR, false, {}));
    EXPECT_EQ(manager.events.size(), 4u);
}

TEST(GameEventManager, AFileThatCannotBeReadAddsNothingAndSaysSo) {
    testenv::ExpectWarning(QStringLiteral("Error importing xml: "));
    GameEventManager manager = WithCategories("");
    const QString broken =
        EventsNamed({QStringLiteral("a")}).replace(QStringLiteral("Limit=\"0\""), QStringLiteral("Limit=\"zero\""));
    QString error;
    EXPECT_FALSE(manager.LoadEvents(broken, EEventDiseaseType::STANDARD, false, std::nullopt, &error));
    EXPECT_TRUE(error.contains(u"line 3")) << error.toStdString();
    EXPECT_TRUE(manager.events.empty());
    EXPECT_TRUE(testenv::Messages().constLast().startsWith(u"Error importing xml: line 3"));
    EXPECT_TRUE(testenv::Messages().constLast().endsWith(QStringLiteral("\n\n") + broken));
    // The family counts as loaded all the same.
    EXPECT_TRUE(manager.LoadEvents(EventsNamed({QStringLiteral("b")}), EEventDiseaseType::STANDARD, false, {}));
    EXPECT_TRUE(manager.events.empty());
}

TEST(GameEventManager, SelectsTheRequestedCategoriesThatAreNotDisabled) {
    GameEventManager manager = WithCategories("e1:w\n  e2:achievements  \n\nno colon\ne4:y:extra\ne1:x\ne5:z\n");
    const QString text = EventsNamed({"e1", "e2", "e3", "e4", "e5"});
    ASSERT_TRUE(manager.LoadEvents(text, EEventDiseaseType::STANDARD, false, QStringLiteral("x,y,achievements")));
    // The later e1:x line counts despite e1:w, and e4 matches y with the extra part ignored.
    // Although achievements is requested, e2 stays out; e3 has no category and z was not
    // requested.
    EXPECT_EQ(Names(manager), (QStringList{"e1", "e4"}));

    // With no category list to read, a filtered load still succeeds but selects nothing.
    GameEventManager unreadable([] { return std::optional<QString>(); });
    ASSERT_TRUE(unreadable.LoadEvents(text, EEventDiseaseType::STANDARD, false, QStringLiteral("x")));
    EXPECT_TRUE(unreadable.events.empty());
}
