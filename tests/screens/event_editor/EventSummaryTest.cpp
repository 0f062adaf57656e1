#include "event_editor/windows/EventSummary.h"
#include "event_editor/expressions/EventEditorWidgets.h"
#include "event_editor/windows/EventCatalogueContext.h"
#include "screens/ScreensTest.h"
#include "shell/text/CLocalisationManager.h"
#include "support/GallerySamples.h"

namespace {
struct EventSummaryText : ScreensTest {};
} // namespace

// A comparison reads as one sentence of the language, whose verb may stand last.
TEST_F(EventSummaryText, AComparisonReadsInTheWordOrderOfTheLanguage) {
    const EventCatalogueContext context;
    const EventSummary summary(context);
    const EventNode tree(
        QStringLiteral("operator"), QStringLiteral("≥"),
        {CatalogueVariable("total_infected"), EventNode(QStringLiteral("literal"), QStringLiteral("1000"))});
    const struct {
        const char* language;
        const char* text;
    } cases[] = {
        {"English", "%1 is at least 1000"},
        {"Japanese", "%1が1000以上"},
        {"Korean", "%1이(가) 1000 이상"},
        {"German", "%1 ist mindestens 1000"},
    };
    for (const auto& c : cases) {
        CLocalisationManager::SetActiveLanguage(QString::fromUtf8(c.language));
        const QString variable = CLocalisationManager::GetText(QStringLiteral("UI_Event_Variable_total_infected"));
        EXPECT_EQ(summary.Of(tree, EventSummary::Kind::Condition), QString::fromUtf8(c.text).arg(variable))
            << c.language;
    }
}

// A block's summary says a comparison or a change in the words that its picker offers for it, in every language. An
// equality is left out: it also reads a switch or a choice ("is Closed"), where the picker's words would not fit.
TEST_F(EventSummaryText, ComparisonsAndChangesReadInThePickersWords) {
    const EventCatalogueContext context;
    const EventSummary summary(context);
    QStringList differ;
    for (const QString& language : CLocalisationManager::GetLanguages()) {
        CLocalisationManager::SetActiveLanguage(language);
        for (const bool change : {false, true})
            for (const char* symbol : change ? std::vector<const char*>{"=", "+=", "-=", "*=", "/="}
                                             : std::vector<const char*>{"<", ">", "≤", "≥"}) {
                const QString op = QString::fromUtf8(symbol);
                const EventNode tree(
                    QStringLiteral("operator"), op,
                    {CatalogueVariable("total_infected"), EventNode(QStringLiteral("literal"), QStringLiteral("5"))});
                const QString read =
                    summary.Of(tree, change ? EventSummary::Kind::Effect : EventSummary::Kind::Condition);
                QString offered = UIScenarioEditor_Comp_Event_Comparison::Describe(op, change);
                if (!change)
                    offered = offered.mid(op.size());
                const QStringList words = offered.split(u' ', Qt::SkipEmptyParts);
                if (!std::all_of(words.begin(), words.end(),
                                 [&](const QString& word) { return read.contains(word, Qt::CaseInsensitive); }))
                    differ << language + u": " + read + u" (the picker says " + offered.trimmed() + u')';
            }
    }
    EXPECT_EQ(differ.join(u'\n'), QString());
}

// A flag reads in the words of its own switch, in the UI language, whether stored as a word or as a number.
TEST_F(EventSummaryText, AFlagReadsInTheWordsOfItsSwitch) {
    const EventCatalogueContext context;
    const EventSummary summary(context);
    const auto compare = [](const char* value) {
        return EventNode(QStringLiteral("operator"), QStringLiteral("="),
                         {CatalogueVariable("country_airport_status"),
                          EventNode(QStringLiteral("literal"), QString::fromUtf8(value))});
    };
    const struct {
        const char* language;
        const char* value;
        const char* text;
    } cases[] = {
        {"English", "False", "%1 is Closed"},
        {"English", "1", "%1 is Open"},
        {"German", "True", "%1 ist Offen"},
    };
    for (const auto& c : cases) {
        CLocalisationManager::SetActiveLanguage(QString::fromUtf8(c.language));
        const QString variable =
            CLocalisationManager::GetText(QStringLiteral("UI_Event_Variable_country_airport_status"));
        EXPECT_EQ(summary.Of(compare(c.value), EventSummary::Kind::Condition), QString::fromUtf8(c.text).arg(variable))
            << c.language << " " << c.value;
    }
}
