#pragma once
#include "document/CustomScenario.h"
#include "shell/Quillmere.h"
#include "support/Driver.h"

#include <QDir>
#include <QTextStream>
#include <gtest/gtest.h>

/// The app booted with an empty library and a new scenario open at the editor's home screen; `Run` works the
/// driver's commands off one by one.
struct NewScenarioTest : testing::Test {
    Driver driver;
    std::shared_ptr<CustomScenario> scenario;

    void SetUp() override {
        testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
        QDir(CustomScenario::GetScenarioLocalStoragePath()).removeRecursively();
        ASSERT_TRUE(driver.Boot());
        Run({"tap ClickCreate", "tap ClickCreateNew", "window UIScenarioEditor_Home_Window"});
        scenario = Quillmere::instance->CurrentScenario();
        ASSERT_TRUE(scenario);
    }

    void Run(std::initializer_list<const char*> lines) {
        ASSERT_TRUE(driver.stage.Settle());
        QTextStream out(stdout);
        for (const char* line : lines)
            ASSERT_TRUE(driver.Run(QString::fromUtf8(line), out)) << line << ": " << driver.error.toStdString();
    }
};
