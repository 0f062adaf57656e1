#include "document/CustomScenario.h"
#include "editor/tech_grid/TechHex.h"
#include "shell/Quillmere.h"
#include "shell/windows/Window.h"
#include "support/Driver.h"
#include "support/GallerySamples.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {
// Every yes-or-no question of the app, by the window that asks it and the control tapped there, and whether its
// yes removes or erases something: exactly those are drawn in red.
const std::map<QString, bool> questions = {
    {"LoadScenario_MoreActions_Window ClickDelete", true},
    {"PublishedScenarioInfoWindow ClickUnpublish", true},
    {"BackupScenarioInfoWindow ClickUnpublish", true},
    {"BackUpScenarioInfoWindow ClickUnpublish", true},
    {"UIScenarioEditor_Publish_Manage_Window ClickDelete", true},
    {"UIScenarioEditor_Backup_Manage_Window ClickDelete", true},
    {"UIScenarioEditor_Home_Window ClickBack", true},
    {"UIScenarioEditor_Home_Window ClickCloseDiseaseLab", true},
    {"UIScenarioEditor_Home_Window ClickCloseWorldLab", true},
    {"UIScenarioEditor_Home_Window ClickCloseGovActionsLab", true},
    {"UIScenarioEditor_Home_Window ClickCloseEventsLab", true},
    {"UIScenarioEditor_Options_Window ClickExit", true},
    {"UIScenarioEditor_TechGrid_Window ClickDeleteTech", true},
    {"UIScenarioEditor_TechGrid_Window ClickDeleteAllTechs", true},
    {"UIScenarioEditor_TechGrid_Window ClickResetAllTechs", true},
    {"UIScenarioEditor_TechCore_Window ClickDelete", true},
    {"UIScenarioEditor_EventsList_Window ClickDeleteEvent", true},
    {"UIScenarioEditor_EventsList_Window ClickDeleteAllEvents", true},
    {"UIScenarioEditor_GovActionsList_Window ClickDeleteGovAction", true},
    {"UIScenarioEditor_ChooseDisease_Window ClickConfirm", true},
    {"UIScenarioEditor_EventCore_Window ClickDelete", true},
    {"UIScenarioEditor_Event_Outcome_Condition_Window ClickDelete", true},
    {"UIScenarioEditor_SaveAs_Window ClickSave", true},
    {"UIScenarioEditor_MainLanguageSelection_Window ClickSetLanguage", false},
};

// The window's controls by the operation they call, rows first, so that the buttons that act on a choice find one.
QStringList Operations(Stage& stage) {
    QStringList rows, buttons;
    for (QQuickItem* control : stage.Controls()) {
        const QString operation = control->property("operation").toString();
        if (operation.isEmpty() || rows.contains(operation) || buttons.contains(operation))
            continue;
        (operation == u"Click" ? rows : buttons) << operation;
    }
    return rows + buttons;
}

TechHex* FirstTechTile(QQuickItem* item) {
    if (auto* tile = qobject_cast<TechHex*>(item); tile && tile->isVisible() && tile->GetTech())
        return tile;
    for (QQuickItem* child : item->childItems())
        if (TechHex* tile = FirstTechTile(child))
            return tile;
    return nullptr;
}

// Chooses what the window's buttons act on: a technology tile, an event's first block, or else its first row.
void Choose(Driver& driver, Window* window) {
    if (TechHex* tile = FirstTechTile(window))
        driver.stage.Tap(tile);
    else if (QQuickItem* block = driver.stage.Find(QStringLiteral("1.")))
        driver.TapItem(block);
    else if (QQuickItem* row = driver.stage.Find(QStringLiteral("Click")))
        driver.TapItem(row);
    driver.stage.Settle();
}
} // namespace

// A sweep over the gallery's windows, with unsaved changes in the scenario being edited: every control of each is
// tapped, after a row is chosen, and every yes-or-no box that opens is looked at.
TEST(Questions, ExactlyTheQuestionsThatDestroyAreDrawnInRed) {
    testenv::AllowAllWarnings(); // the gallery's samples stand on stand-ins that complain
    Driver driver;
    ASSERT_TRUE(driver.Boot());
    std::map<QString, bool> asked;
    for (const QString& name : GalleryWindows()) {
        if (name.endsWith(QStringLiteral("LoadingWindow")) || name == u"AlertWindow")
            continue;
        QPointer<Window> window;
        auto open = [&] {
            window = OpenGallerySample(driver.stage, name);
            if (!window || !driver.stage.Settle() || driver.stage.Top() != window)
                return false;
            if (const auto edited = Quillmere::instance->CurrentScenario())
                edited->SetDirty();
            Choose(driver, window);
            return driver.stage.Top() == window;
        };
        if (!open())
            continue;
        for (const QString& operation : Operations(driver.stage)) {
            if (driver.stage.Top() != window && !open())
                break;
            QQuickItem* control = driver.stage.Find(operation);
            if (!control || !driver.TapItem(control))
                continue;
            driver.stage.Settle();
            Window* top = driver.stage.Top();
            if (top && top != window && top->ClassName() == u"AlertWindow")
                asked[name + u' ' + operation] = top->property("destructive").toBool();
        }
    }
    driver.stage.Manager().CloseAllWindows();
    driver.stage.Settle();
    for (const auto& [road, destructive] : asked) {
        const auto known = questions.find(road);
        if (known == questions.end()) {
            ADD_FAILURE() << road.toStdString() << " asks a question that the table does not know: does it destroy?";
            continue;
        }
        EXPECT_EQ(destructive, known->second)
            << road.toStdString()
            << (known->second ? ": removes something and is not drawn so" : ": removes nothing and is drawn red");
    }
    for (const auto& [road, destructive] : questions)
        EXPECT_TRUE(asked.contains(road)) << road.toStdString() << " asked nothing in the sweep";
}
