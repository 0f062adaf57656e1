#pragma once
#include "support/Driver.h"

#include <gtest/gtest.h>

/// The real app booted to its main menu, acted on only through pointer and key events.
struct ScreensTest : testing::Test {
    std::unique_ptr<Driver> app = std::make_unique<Driver>();

    void SetUp() override { ASSERT_TRUE(app->Boot()); }

    Window* Top() { return app->stage.Top(); }
    QString TopName() { return Top() ? Top()->ClassName() : QString(); }
    std::vector<QString> Open() {
        std::vector<QString> names;
        for (auto* window : app->stage.Manager().GetCurrentWindows())
            names.push_back(window->ClassName());
        return names;
    }
    /// Taps the control bound to `target`, or showing it, and lets the app settle.
    void Tap(const QString& target) {
        QQuickItem* item = app->stage.Find(target);
        ASSERT_TRUE(item) << "nothing to tap for " << target.toStdString() << " on " << TopName().toStdString();
        app->stage.Tap(item);
        ASSERT_TRUE(app->stage.Settle());
    }
    void Key(Qt::Key key) {
        app->stage.Key(key);
        ASSERT_TRUE(app->stage.Settle());
    }
};
