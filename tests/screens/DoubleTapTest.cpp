#include "document/CustomScenario.h"
#include "shell/windows/Window.h"
#include "support/Driver.h"
#include "support/GallerySamples.h"

#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// What a tap may change: the lines the scenario would save, the controls of the top window and which window that is.
struct Effect {
    qsizetype lines = 0;
    qsizetype controls = 0;
    QString top;
    bool operator==(const Effect&) const = default;
};

void PrintTo(const Effect& effect, std::ostream* out) {
    *out << effect.lines << " lines, " << effect.controls << " controls, " << effect.top.toStdString() << " on top";
}

Effect Measure(Stage& stage) {
    Effect effect;
    if (const auto scenario = Quillmere::instance->CurrentScenario())
        for (const auto& [name, bytes] : scenario->CollectFiles())
            effect.lines += bytes.count('\n');
    effect.controls = static_cast<qsizetype>(stage.Controls().size());
    effect.top = stage.Top() ? stage.Top()->ClassName() : QString();
    return effect;
}

Effect Since(const Effect& before, const Effect& after) {
    return {after.lines - before.lines, after.controls - before.controls, after.top};
}

// Opens the window afresh and gives what one tap, or a double tap, on its control of `operation` changes; nullopt
// when the window shows no such control that takes a tap.
std::optional<Effect> Tapped(Driver& driver, const QString& window, const QString& operation, bool twice) {
    // Each tap starts from the same scenario: the gallery's, or none outside the editor.
    Quillmere::instance->SetEditScenario(nullptr);
    if (!OpenGallerySample(driver.stage, window) || !driver.stage.Settle())
        return std::nullopt;
    QQuickItem* button = driver.stage.Find(operation);
    if (!button || !button->isEnabled())
        return std::nullopt;
    const Effect before = Measure(driver.stage);
    driver.stage.Surface().grabWindow();
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    if (twice)
        QTest::mouseDClick(&driver.stage.Surface(), Qt::LeftButton, {}, centre);
    else
        QTest::mouseClick(&driver.stage.Surface(), Qt::LeftButton, {}, centre);
    driver.stage.Settle();
    return Since(before, Measure(driver.stage));
}

// A button that adds, copies or imports makes one item of a double tap, on every window of the gallery: a double
// tap changes what a single tap changes.
TEST(DoubleTap, AButtonThatAddsCopiesOrImportsActsOnceForADoubleTap) {
    testenv::AllowAllWarnings(); // the gallery's samples stand on stand-ins that complain
    static const QRegularExpression adding(QStringLiteral("Add|New|Duplicate|Copy|Clone|Import"));
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    QStringList checked;
    for (const QString& name : GalleryWindows()) {
        if (name.endsWith(QStringLiteral("LoadingWindow")) || !OpenGallerySample(driver.stage, name) ||
            !driver.stage.Settle())
            continue;
        QStringList operations;
        for (QQuickItem* control : driver.stage.Controls()) {
            const QString operation = control->property("operation").toString();
            if (operation.contains(adding) && !operations.contains(operation))
                operations << operation;
        }
        for (const QString& operation : operations) {
            const auto once = Tapped(driver, name, operation, false);
            const auto twice = Tapped(driver, name, operation, true);
            if (!once || !twice)
                continue;
            checked << name + u' ' + operation;
            EXPECT_EQ(*twice, *once) << name.toStdString() << " " << operation.toStdString();
        }
    }
    for (const char* button : {"UIScenarioEditor_EventsList_Window ClickAddNewEvent",
                               "UIScenarioEditor_GovActionsList_Window ClickAddNewGovAction",
                               "UIScenarioEditor_TechGrid_Window ClickAddNewTech"})
        EXPECT_TRUE(checked.contains(QLatin1String(button))) << button << " was not tapped";
}
} // namespace
