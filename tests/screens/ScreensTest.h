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
    /// Taps the control bound to `target`, or showing it, scrolled into view, and lets the app settle.
    void Tap(const QString& target) {
        QString listing;
        QTextStream out(&listing);
        ASSERT_TRUE(app->Run(QStringLiteral("tap ") + target, out))
            << app->error.toStdString() << " on " << TopName().toStdString();
    }
    void Key(Qt::Key key) {
        app->stage.Key(key);
        ASSERT_TRUE(app->stage.Settle());
    }
};
