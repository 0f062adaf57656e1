/*
 * Opens the gallery's windows one after another, gathers the fields on show and works through them
 * in order. A field is tapped and typed into, then its text is set through the property and
 * compared with what is drawn. Fields that are not multiline go on to a paste from the clipboard.
 * The focus gained by the tap carries through these steps, so their order matters.
 */
#include "shell/windows/Window.h"
#include "support/Driver.h"
#include "support/GallerySamples.h"
#include "support/ShownText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// Adds to `out` depth first, in tree order. A hidden, fully transparent or disabled item ends the
// walk for its whole branch.
void CollectFields(QQuickItem* item, std::vector<QQuickItem*>& out) {
    if (!item->isVisible() || item->opacity() == 0 || !item->isEnabled())
        return;
    // A field is taken whole, so the editor inside it is not listed a second time.
    if (Stage::IsField(item)) {
        out.push_back(item);
        return;
    }
    for (QQuickItem* child : item->childItems())
        CollectFields(child, out);
}

} // namespace

// Every field of every window, with the author in it: a value that its owner sets from code, as a picker or a reset
// does, is drawn at once, and a one-line field draws a pasted line break as the blank that its file holds.
TEST(TextEntry, EveryFieldDrawsWhatCodeSetsWhileFocusedAndKeepsOneLineOnOneLine) {
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]"));
    QStringList seen;
    int oneLine = 0;
    for (const QString& name : GalleryWindows()) {
        Window* window = OpenGallerySample(driver.stage, name);
        ASSERT_TRUE(window) << name.toStdString() << ": did not open";
        std::vector<QQuickItem*> fields;
        CollectFields(window, fields);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            QQuickItem* field = fields[i];
            const std::string where = name.toStdString() + " field " + std::to_string(i);
            ASSERT_TRUE(driver.TapItem(field)) << where << ": " << driver.error.toStdString();
            ASSERT_TRUE(driver.stage.Settle());
            QQuickItem* editor = FirstOfKind(field, "QQuickTextEdit");
            ASSERT_TRUE(editor) << where;
            if (!editor->hasActiveFocus())
                continue; // a tap that opened another window
            QTextStream out(stdout);
            // Typing comes before the set, so that the value from code has to replace text entered
            // by hand.
            ASSERT_TRUE(driver.Run(QStringLiteral("type 1"), out)) << where << ": " << driver.error.toStdString();
            // The index makes the values differ within a window: field 3 gets "Set3".
            const QString fromCode = QStringLiteral("Set%1").arg(i);
            field->setProperty("text", fromCode);
            ASSERT_TRUE(driver.stage.Settle());
            EXPECT_EQ(Stage::Shown(field), fromCode) << where;
            EXPECT_TRUE(editor->hasActiveFocus()) << where << ": the value took the author out of the field";

            if (field->property("multiline").toBool())
                continue;
            ++oneLine;
            QGuiApplication::clipboard()->setText(QStringLiteral("Row one\nRow two\r\nthree"));
            // Selecting everything first makes the paste replace the value set above instead of
            // adding to it.
            driver.stage.Key(Qt::Key_A, Qt::ControlModifier);
            driver.stage.Key(Qt::Key_V, Qt::ControlModifier);
            ASSERT_TRUE(driver.stage.Settle());
            const QString shown = Stage::Shown(field);
            const int limit = field->property("limit").toInt();
            // The joined rows have 7 + 1 + 7 + 1 + 5 = 21 characters, the \r\n counting as one
            // blank. A shorter limit or a validation may alter the paste, so such fields get just
            // the two looser checks below. A limit of 0 counts as none.
            if (field->property("validation").toString().isEmpty() && (limit == 0 || limit >= 21)) {
                EXPECT_EQ(shown, QStringLiteral("Row one Row two three")) << where;
            }
            EXPECT_FALSE(shown.isEmpty()) << where << ": the paste was dropped";
            EXPECT_FALSE(shown.contains(lineBreak)) << where << " draws " << shown.toStdString();
        }
        if (!fields.empty())
            seen << name;
    }
    // Skipped fields fail nothing, so this floor keeps the test from passing with hardly a field
    // checked.
    EXPECT_GT(oneLine, 10);
    for (const char* name : {"UIScenarioEditor_SaveAs_Window", "LoadScenario_Rename_Window",
                             "UIScenarioEditor_LabCore_Window", "UIScenarioEditor_Comp_Event_Select_Variable_Window"})
        EXPECT_TRUE(seen.contains(QLatin1String(name))) << name << " shows no field";
}
