#include "shell/text/CLocalisationManager.h"
#include "shell/windows/Window.h"
#include "support/Driver.h"
#include "support/GallerySamples.h"
#include "support/ShownText.h"

#include <QAccessible>
#include <QFont>
#include <gtest/gtest.h>

namespace {
// What a window shows, in tree order: every text, and for each part of a two-state control whether it is chosen
// and whether its caption is bold. What a clipping parent cuts away, such as a list's rows kept beyond its view,
// is not shown.
void Collect(QQuickItem* item, QRectF clip, QStringList& out) {
    if (!DrawnWithin(item, clip))
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput")) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            out << text + (item->property("font").value<QFont>().bold() ? QStringLiteral(" [bold]") : QString());
    }
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item)) {
        const QAccessible::Role role = face->role();
        if (role == QAccessible::RadioButton || role == QAccessible::PageTab)
            out << (face->state().checked || face->state().selected ? QStringLiteral("(chosen)")
                                                                    : QStringLiteral("(not chosen)"));
    }
    for (QQuickItem* child : item->childItems())
        Collect(child, clip, out);
}

QStringList Drawn(QQuickItem* window) {
    QStringList out;
    Collect(window, window->mapRectToScene(QRectF(0, 0, window->width(), window->height())), out);
    return out;
}

// The lines of `changed` that differ from `fresh`, paired by place.
std::string Differences(const QStringList& changed, const QStringList& fresh) {
    std::string out;
    for (qsizetype i = 0; i < std::max(changed.size(), fresh.size()); ++i) {
        const QString a = changed.value(i), b = fresh.value(i);
        if (a != b)
            out += "\n  shows \"" + a.toStdString() + "\", afresh \"" + b.toStdString() + "\"";
    }
    return out;
}

// Boxes that show texts their opener worded, or rows drawn from what they edit, as they were when they opened.
// None of them leads to the settings box, where the language changes, nor can stand under it.
const std::map<QString, const char*> wordedAtOpening = {
    {"AccountAlertWindow", "its message comes worded"},
    {"AlertWindow", "its message comes worded"},
    {"CompInfoWindow", "its message comes worded"},
    {"ForgotPasswordSubmissionWindow", "its message comes worded"},
    {"ScenarioSavedConfirmationWindow", "its message comes worded"},
    {"SimpleAlertWindow", "its message comes worded"},
    {"TooltipWindow", "its message comes worded"},
    {"UIScenarioEditor_Comp_Event_ComparisonSelection_Window", "its rows come worded"},
    {"UIScenarioEditor_Comp_Event_Expression_BracketSelection_Window", "its rows come worded"},
    {"UIScenarioEditor_Comp_Event_Expression_Numeric_Window", "its rows come worded"},
    {"UIScenarioEditor_Comp_Event_Expression_Selection_Window", "its rows come worded"},
    {"UIScenarioEditor_Comp_Event_Select_Variable_Window", "the variable tree is drawn once"},
    {"UIScenarioEditor_Event_Condition_Expression_Window", "draws its rows from what it edits"},
    {"UIScenarioEditor_Event_Outcome_Condition_Window", "draws its rows from what it edits"},
    {"UIScenarioEditor_Event_Outcome_Expression_Window", "draws its rows from what it edits"},
    {"UIScenarioEditor_Event_Outcome_NewsTrigger_Window", "draws its fields from what it edits"},
    {"UIScenarioEditor_TechSelection_Window", "its rows keep their order, so that a marked row stays in place"},
};

// Whether a control of the window opens the settings box or the menu that holds it.
bool LeadsToSettings(Stage& stage) {
    const auto controls = stage.Controls();
    return std::any_of(controls.begin(), controls.end(), [](QQuickItem* control) {
        const QString operation = control->property("operation").toString();
        return operation == u"ClickSettings" || operation == u"ClickMenu";
    });
}

// A change of language while a window is open leaves it as if it had been opened in the new language: the same
// texts and the same chosen parts, with nothing left in the old language or restored from before.
TEST(LanguageChange, EveryOpenWindowShowsWhatItShowsOpenedAfreshInTheNewLanguage) {
    testenv::AllowAllWarnings(); // the gallery's samples stand on stand-ins that complain
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    int compared = 0;
    for (const QString& name : GalleryWindows()) {
        if (name.endsWith(QStringLiteral("LoadingWindow")))
            continue;
        CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
        Window* window = OpenGallerySample(driver.stage, name);
        if (!window || !driver.stage.Settle() || driver.stage.Top() != window)
            continue;
        if (wordedAtOpening.contains(name)) {
            EXPECT_FALSE(LeadsToSettings(driver.stage)) << name.toStdString() << ": the language can change under it";
            continue;
        }
        CLocalisationManager::SetActiveLanguage(QStringLiteral("German"));
        driver.stage.Settle();
        const QStringList changed = Drawn(window);
        Window* fresh = OpenGallerySample(driver.stage, name);
        ASSERT_TRUE(fresh && driver.stage.Settle()) << name.toStdString() << ": did not open in German";
        const QStringList afresh = Drawn(fresh);
        ++compared;
        EXPECT_TRUE(changed == afresh) << name.toStdString() << ":" << Differences(changed, afresh);
    }
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
    EXPECT_GT(compared, 50);
}
} // namespace
