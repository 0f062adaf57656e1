/*
 * Checks that events files are read into the model and written back without loss, and that the
 * reader reports bad input by position. The fixture with every element goes through a full round
 * trip, is cut at every length, and gives the values for the model checks. Smaller documents are
 * built in place, wrapped by a helper that fixes the line on which their events start. Malformed
 * files and unusable values throw EventsXmlError, while unknown content is only logged and reading
 * goes on. The last test covers the model's accessors without any XML.
 */
#include "events/EventsXml.h"
#include "events/EventsFixture.h"
#include "events/EventsXmlReader.h"
#include "events/XmlMapping.h"
#include "support/TestEnvironment.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {
QString Document(QStringView events) {
    return QStringLiteral("<Data>\n  <GameEvents>\n") + events + QStringLiteral("\n  </GameEvents>\n</Data>");
}

QString Written(const AllEvents& events) {
    return QString::fromUtf8(eventsxml::Write(events));
}
} // namespace

TEST(EventsXml, AFileWithEveryElementReadsAndWritesBackTheSameBytes) {
    const QByteArray original(everyElementXml);
    // The user's number format changes nothing in the file.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German writes a decimal comma, so a number like Min="0.1" would fail to read or come back
    // changed if the default locale took part. The C locale is set again once the bytes are
    // compared.
    const AllEvents events = eventsxml::Read(QString::fromUtf8(original));
    EXPECT_EQ(eventsxml::Write(events), original);
    QLocale::setDefault(QLocale::c());
    // This overload takes pointers to single events and adds the surrounding elements itself. The
    // pointers lead into the list read above, which has to outlive the call.
    EXPECT_EQ(eventsxml::Write({&events.gameEvents->at(0), &events.gameEvents->at(1)}), original);

    ASSERT_TRUE(events.gameEvents && events.gameEvents->size() == 2);
    const GameEvent& event = events.gameEvents->front();
    EXPECT_EQ(event.name, u"Grippe & <Co> \"é\"");
    EXPECT_EQ(event.typeCondition->types, (std::vector{EDiseaseType::VIRUS, EDiseaseType::BACTERIA}));
    // An empty list and an absent one stay apart.
    EXPECT_TRUE(event.diseaseCondition->techResearched && event.diseaseCondition->techResearched->empty());
    EXPECT_FALSE(events.gameEvents->back().diseaseCondition);
    // This is the second Cond inside the first one. Its five arguments are of five kinds (literal,
    // field, random, event and tech) and share one list in file order.
    const ParameterCondition& leaf = (*(*event.diseaseCondition->parameterConditions)[0].parameterConditions)[1];
    EXPECT_EQ(leaf.arguments->size(), 5u);
    EXPECT_EQ(leaf.field()->randoms->front().max, 1e20f);
    EXPECT_EQ(leaf.eventTrigger()->eventID, u"Other event");
    EXPECT_FALSE(leaf.parameterConditions);

    const EventOutcome& first = event.eventOutcomes->front();
    // This outcome has no Chance attribute, yet its chance reads as 1. The round trip above also
    // shows that it is written without one again.
    EXPECT_EQ(first.chance, 1);
    EXPECT_EQ(first.popupType, PopupType::Warning);
    // The name is kept as text, so one that the enumeration lacks survives reading and writing;
    // only the conversion to a value comes back empty.
    EXPECT_EQ(first.achievement, u"A_NAME_FROM_A_NEWER_GAME");
    EXPECT_FALSE(first.AchievementValue());
    EXPECT_EQ(first.popupMessage->text, u"Line one\nline two");
    // Absent and empty text are different, and the layout depends on it. A message without text
    // has its children on lines of their own, while one with empty text keeps them on the same
    // line, as the fixture shows for NewsMessage and Text.
    EXPECT_FALSE(first.newsMessages->back().text);
    EXPECT_EQ(first.gameEndMessage->text->text, u"");
    EXPECT_EQ(first.diseaseEffect->parameterEffects->front().popTo, EPopulationType::ZOMBIE);
    // Lists that are always there once their owner was read, and an outcome without any.
    const EventOutcome& last = event.eventOutcomes->back();
    EXPECT_TRUE(last.newsMessages && last.newsMessages->empty());
    EXPECT_FALSE(last.popupType);
    // Text made only of blanks is content here and must not be trimmed as indentation.
    EXPECT_EQ(last.popupTitle->text, u"  ");

    // A copy through the format is the same event.
    EXPECT_EQ(eventsxml::WriteEvent(event.Clone()), eventsxml::WriteEvent(event));
}

TEST(EventsXml, WritesWhatTheEditorMakesInTheGamesLayout) {
    // A list that is present but empty still writes its element; the braces make an engaged list
    // with no events.
    EXPECT_EQ(Written(AllEvents{std::vector<GameEvent>{}}),
              u"<Data xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              u"xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <GameEvents />\n</Data>");

    GameEvent event;
    event.name = QStringLiteral("New event 42");
    event.recentEventCounter = 7;
    event.limit = 1;
    event.typeCondition.emplace().Add(EDiseaseType::FUNGUS);
    // The conditions are present but empty, which gives the self-closing Conditions elements
    // below.
    event.diseaseCondition.emplace().parameterConditions.emplace();
    event.localCondition.emplace().parameterConditions.emplace();
    event.eventOutcomes.emplace().emplace_back();
    // The two blank, indented lines in DiseaseCondition belong to the layout; LocalCondition has
    // none. In the fixture, where AnyTechResearched is set, just one is left.
    EXPECT_EQ(
        QString::fromUtf8(eventsxml::WriteEvent(event)),
        u"<GameEvent Tutorial=\"false\" Debug=\"false\" RecentEventCounter=\"7\" ResetRecentEventCounter=\"true\" "
        u"Name=\"New event 42\" Editable=\"HIDDEN\" Scenarios=\"ALL\" Limit=\"1\">\n"
        u"  <TypeCondition>\n    <Type>FUNGUS</Type>\n  </TypeCondition>\n"
        u"  <DiseaseCondition>\n    \n    \n    <Conditions />\n  </DiseaseCondition>\n"
        u"  <LocalCondition>\n    <Conditions />\n  </LocalCondition>\n"
        u"  <Outcomes>\n    <Outcome Chance=\"1\" LogicalOp=\"NONE\">\n"
        u"      <DynamicNewsItem>false</DynamicNewsItem>\n    </Outcome>\n  </Outcomes>\n</GameEvent>");

    ParameterCondition node;
    node.fieldName = QStringLiteral("dna");
    // Written alone, a condition is named ParameterCondition rather than Cond. Unset attributes
    // such as Comp and Val are left out, but MapOp and SumOp appear with their default SELF.
    EXPECT_EQ(node.ToXMLString(), u"<ParameterCondition Field=\"dna\" MapOp=\"SELF\" SumOp=\"SELF\" />");
}

TEST(EventsXml, TextKeepsWhatXmlCanCarryAndDropsWhatItCannot) {
    EventOutcome outcome;
    // U+0007, U+0000, U+FFFE and a lone surrogate are not XML characters, so they are dropped one
    // by one and the text around them stays. The emoji is a complete surrogate pair and is kept.
    // The tab survives, and the CR LF comes back as a single LF.
    outcome.debugMessage = QString::fromUtf8("tab\tbell\x07 nul") + QChar(0) + QChar(0xFFFE) + QChar(0xD800) +
                           QString::fromUtf8(" 😷 cr\r\nlf");
    outcome.popupIcon = QStringLiteral("a\nb");
    ParameterEffect effect;
    effect.val = QStringLiteral("line\nbreak\tand \"quote\" <&>");
    outcome.localEffect.emplace().parameterEffects.emplace().push_back(effect);
    GameEvent event;
    event.eventOutcomes.emplace().push_back(outcome);

    const QByteArray bytes = eventsxml::WriteEvent(event);
    // An XML parser turns a raw line break or tab in an attribute into a space, so both have to be
    // written as character references. Element text needs none for its line break, as popupIcon
    // shows.
    EXPECT_TRUE(bytes.contains(R"(Val="line&#xA;break&#x9;and &quot;quote&quot; &lt;&amp;&gt;")")) << bytes.data();
    const GameEvent back = eventsxml::ReadEvent(QString::fromUtf8(bytes));
    const EventOutcome& read = back.eventOutcomes->front();
    EXPECT_EQ(read.debugMessage, QString::fromUtf8("tab\tbell nul 😷 cr\nlf"));
    EXPECT_EQ(read.popupIcon, u"a\nb");
    EXPECT_EQ(read.localEffect->parameterEffects->front().val, effect.val);
}

TEST(EventsXml, FloatsAreTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {{0.1f, "0.1"},    {1.0f / 3, "0.33333334"},  {-2.5f, "-2.5"}, {1e-6f, "1E-06"},
                 {1e20f, "1E+20"}, {16777216.0f, "16777216"}, {0.0f, "0"}};
    // The third of 1 needs eight digits to be told apart from its neighbouring floats, while 0.1
    // needs one. Exponents have a sign and at least two digits, as in 1E-06, but 16777216 is
    // written in full.
    for (const auto& c : cases) {
        EXPECT_EQ(xmlmap::Format(c.value), QLatin1String(c.text));
        float back = 0;
        ASSERT_TRUE(xmlmap::Parse(xmlmap::Format(c.value), back));
        // Exact comparison is intended: the text must lead back to the same float, not to one
        // close by.
        EXPECT_EQ(back, c.value);
    }
}

TEST(EventsXml, UnreadableFilesFailWithTheLine) {
    // The nesting is well formed, so it is the depth of 300 alone that makes the reader refuse it.
    const QString deep = QStringLiteral("<Cond>").repeated(300) + QStringLiteral("</Cond>").repeated(300);
    struct Case {
        const char* name;
        QString document;
        const char* error;
    } cases[] = {
        {"truncated", QString::fromUtf8(everyElementXml).left(1500), "line 29, position 6: Premature end"},
        {"not well formed", Document(QStringLiteral("    <GameEvent Limit=\"1\"></Outcomes>")), "line 3"},
        {"a bad number", Document(QStringLiteral("    <GameEvent Limit=\"one\" />")),
         "line 3, position 16: 'one' is not a valid value of Limit"},
        {"a number too large", Document(QStringLiteral("    <GameEvent Limit=\"2147483648\" />")), "line 3"},
        {"a bad flag",
         Document(u"    <GameEvent>\n      <DiseaseCondition>\n        "
                  u"<AnyEventFired>maybe</AnyEventFired>"
                  u"</DiseaseCondition></GameEvent>"),
         "line 5, position 10: 'maybe' is not a valid value of AnyEventFired"},
        {"a bad float",
         Document(u"    <GameEvent><LocalCondition><Conditions><Cond>"
                  u"<RandomVal Min=\"1,5\" /></Cond></Conditions></LocalCondition></GameEvent>"),
         "line 3"},
        {"no such member", Document(QStringLiteral("    <GameEvent Editable=\"editable\" />")),
         "'editable' is not a valid value"},
        {"no such disease type",
         Document(QStringLiteral("    <GameEvent><TypeCondition><Type>FLU</Type></TypeCondition></GameEvent>")),
         "line 3"},
        {"the abstract argument",
         Document(u"    <GameEvent><CountryCondition><Conditions><Cond>\n<BaseArgument />"
                  u"</Cond></Conditions></CountryCondition></GameEvent>"),
         "line 4, position 2: BaseArgument"},
        {"too deep",
         Document(QString(QStringLiteral("    <GameEvent><LocalCondition><Conditions>") + deep +
                          QStringLiteral("</Conditions></LocalCondition></GameEvent>"))),
         "nested more than"},
        {"a control character", Document(QStringLiteral("    <GameEvent Name=\"a\x01b\" />")), "line 3"},
        {"a reference to a control character", Document(QStringLiteral("    <GameEvent Name=\"a&#1;b\" />")), "line 3"},
        {"another root", QStringLiteral("<Events />"), "the root element is 'Events'"},
        {"a DTD", QStringLiteral("<!DOCTYPE Data [<!ENTITY a \"aaaa\">]>\n") + Document(QStringLiteral("")),
         "document type"},
        {"only blanks", QStringLiteral("  \n"), "line"},
    };
    for (const auto& c : cases) {
        try {
            eventsxml::Read(c.document);
            // This line is reached only if nothing was thrown. It records the failure without
            // ending the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << " was read";
        } catch (const EventsXmlError& failure) {
            // The expected text is only a part of the message, so some cases fix the full position
            // and others just the line.
            EXPECT_TRUE(failure.Message().contains(QLatin1String(c.error)))
                << c.name << ": " << failure.Message().toStdString();
        }
    }
}

TEST(EventsXml, EveryTruncationOfAFileFailsCleanly) {
    const QString whole = QString::fromUtf8(everyElementXml);
    // The full length is left out, as that file is valid. The fixture ends right after its closing
    // tag, so even the longest prefix cuts into that tag. Length 0 covers the empty document,
    // which must report a line as well.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        try {
            eventsxml::Read(whole.left(length));
            ADD_FAILURE() << "read the first " << length << " characters";
        } catch (const EventsXmlError& failure) {
            EXPECT_TRUE(failure.Message().startsWith(u"line ")) << failure.Message().toStdString();
        }
    }
}

TEST(EventsXml, ReportsWhatItDoesNotKnowWithTheLineAndReadsOn) {
    // Registered before reading, because the warnings are raised during it. The common beginning
    // stands for all the kinds of message checked below.
    testenv::ExpectWarning(QStringLiteral("Unknown "));
    const AllEvents events = eventsxml::Read(Document(
        u"    <GameEvent Name=\"e\" Colour=\"red\">\n"
        u"      <Mood a=\"1\"><Inner>x</Inner></Mood>\n"
        u"      <LocalCondition>stray<Conditions><Cond Field=\"dna\" Weight=\"3\" /></Conditions></LocalCondition>\n"
        u"      <?note here?>\n"
        u"      <TypeCondition><Type weight=\"2\">VIRUS</Type></TypeCondition>\n"
        u"    </GameEvent>"));
    const QStringList log = testenv::Messages();
    // The list is searched for a whole entry, so a message must match to the last character, tabs
    // and position included.
    const auto logged = [&](QStringView line) { return log.contains(line.toString()); };
    EXPECT_TRUE(logged(u"Unknown Attribute: \t'Colour' (value: 'red')\t LineNumber: 3\t LinePosition: 25"))
        << log.join(u'\n').toStdString();
    // An unknown element is reported with its inner markup and the position of its name, column 8
    // after six blanks and the bracket.
    EXPECT_TRUE(logged(u"Unknown Element: \t'Mood' (contains: '<Inner>x</Inner>')\t LineNumber: 4\t LinePosition: 8"));
    EXPECT_TRUE(logged(u"Unknown Attribute: \t'Weight' (value: '3')\t LineNumber: 5\t LinePosition: 58"));
    EXPECT_TRUE(
        logged(u"Unknown Node: \t'#text' (local: '')\tNamespace: \tText: stray\t LineNumber: 5\t LinePosition: 23"));
    // A processing instruction gives its target as the name and the rest as the text. Its position
    // is that of the opening bracket, column 7.
    EXPECT_TRUE(
        logged(u"Unknown Node: \t'note' (local: 'note')\tNamespace: \tText: here\t LineNumber: 6\t LinePosition: 7"));
    EXPECT_TRUE(logged(u"Unknown Attribute: \t'weight' (value: '2')\t LineNumber: 7\t LinePosition: 28"));
    ASSERT_EQ(events.gameEvents->size(), 1u);
    // The known values beside and inside the reported parts must still arrive: the type despite
    // its extra attribute, and the condition after the stray text.
    EXPECT_EQ(events.gameEvents->front().typeCondition->types, std::vector{EDiseaseType::VIRUS});
    EXPECT_EQ(events.gameEvents->front().localCondition->parameterConditions->front().fieldName, u"dna");
}

TEST(EventsModel, AccessorsFindReplaceOrAppend) {
    ParameterCondition node;
    // There is no argument list yet, so the setter has to create it before it appends.
    node.SetEventTrigger(EventVal{true, QStringLiteral("a")});
    ASSERT_EQ(node.arguments->size(), 1u);
    // With a literal in front, the event value is no longer first. The next call must find it by
    // its type and replace it there, which leaves the size at 2.
    node.arguments->insert(node.arguments->begin(), LiteralVal{std::nullopt, QStringLiteral("1")});
    node.SetEventTrigger(EventVal{false, QStringLiteral("b")});
    ASSERT_EQ(node.arguments->size(), 2u);
    EXPECT_EQ(node.literal()->val, u"1");
    EXPECT_EQ(node.eventTrigger()->eventID, u"b");
    node.SetTechTrigger(TechVal{true, QStringLiteral("t")});
    // No tech value was there to replace, so the new one goes to the end.
    EXPECT_EQ(std::get<TechVal>(node.arguments->back()).techID, u"t");
    EXPECT_FALSE(node.random());

    EventOutcome outcome;
    // Without a list the priority reads as 0, and reading it does not require one to exist.
    EXPECT_EQ(outcome.newsPriority(), 0);
    outcome.SetNewsPriority(4);
    outcome.newsPriorities->push_back(5);
    // The setter replaces the first entry and leaves the others: {4, 5} becomes {6, 5}.
    outcome.SetNewsPriority(6);
    EXPECT_EQ(*outcome.newsPriorities, (std::vector<std::int32_t>{6, 5}));
    EXPECT_FALSE(outcome.newsMessage());

    const ParameterisedString message(QStringLiteral("Hello"), QStringList{QStringLiteral("disease.name")});
    ASSERT_EQ(message.parameters->size(), 1u);
    // The strings of the list become fields to look up, not literal values, and localisation is on
    // unless told otherwise.
    EXPECT_EQ(message.parameters->front().field, u"disease.name");
    EXPECT_FALSE(message.parameters->front().literal);
    EXPECT_TRUE(message.useLocalisation);
}
