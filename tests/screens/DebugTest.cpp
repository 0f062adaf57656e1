/*
 * Places small QML fixtures in the application's own scene and checks what the debugging items do
 * there. Each test starts from a Driver of its own, and app.root.releaseType decides whether the
 * tap marker and the overlays come to life. Make builds a fixture, Press clicks at a scene
 * position, and tests that build fixtures delete them at the end of a pass.
 */
#include "platform/Files.h"
#include "shell/debug/DebugCanvas.h"
#include "shell/debug/DebugOverlays.h"
#include "shell/debug/DeveloperTest.h"
#include "shell/debug/FPSDisplay.h"
#include "support/Driver.h"

#include <QFile>
#include <QQmlComponent>
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct Debug : testing::Test {
    Driver app;

    /// Makes a template's items on the scene.
    QQuickItem* Make(const QByteArray& qml) {
        QQmlComponent component(&app.stage.Engine());
        component.setData("import QtQuick\nimport Quillmere\n" + qml, QUrl(QStringLiteral("qrc:/Fixture.qml")));
        // Creation is split in two so that the item already has its visual parent, and with it a
        // window, when completeCreate runs the completion handlers.
        auto* item = qobject_cast<QQuickItem*>(component.beginCreate(app.stage.Engine().rootContext()));
        // An ASSERT cannot stand in a function that returns a value, so a null goes back and the
        // callers assert on it.
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (item) {
            item->setParentItem(app.stage.Surface().contentItem());
            // The visual parent does not own the item; this QObject parent deletes it when a
            // failed ASSERT skips the test's own delete.
            item->setParent(app.stage.Surface().contentItem());
            component.completeCreate();
        }
        return item;
    }
    void Press(QPoint at) {
        QTest::mouseClick(&app.stage.Surface(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
};

TEST_F(Debug, TheTapMarkerFollowsPressesOnlyInDevelopmentBuilds) {
    for (const auto type : {Quillmere::ReleaseType::Release, Quillmere::ReleaseType::Development}) {
        app.root.releaseType = type;
        QQuickItem* root = Make("Item { width: 1280; height: 720; DebugCanvas { anchors.fill: parent; debugTap: "
                                "marker; Rectangle { id: marker; width: 40; height: 40 } } }");
        ASSERT_TRUE(root);
        auto* canvas = root->findChild<DebugCanvas*>();
        ASSERT_TRUE(canvas);
        QQuickItem* marker = canvas->childItems().value(0);
        ASSERT_TRUE(marker);
        Press({300, 200});
        if (type == Quillmere::ReleaseType::Release) {
            EXPECT_FALSE(marker->isVisible());
            EXPECT_EQ(marker->position(), QPointF(0, 0));
        } else {
            EXPECT_TRUE(marker->isVisible());
            // The press at (300, 200) less half of the 40 px marker gives (280, 180).
            EXPECT_EQ(marker->position(), QPointF(280, 180)) << "centred on the press";
        }
        // Otherwise the next pass would lay its canvas over this one.
        delete root;
    }
}

TEST_F(Debug, TheOverlaysAreThereOnlyInDevelopmentBuilds) {
    ASSERT_TRUE(app.Boot());
    EXPECT_FALSE(debug_overlays::Install(app.stage.Top())) << "release builds show neither";
    app.root.releaseType = Quillmere::ReleaseType::Development;
    QQuickItem* overlay = debug_overlays::Install(app.stage.Top());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(debug_overlays::Install(app.stage.Top()), overlay) << "installed once";
    auto* fps = overlay->findChild<FPSDisplay*>();
    ASSERT_TRUE(fps);
    for (int i = 0; i < 100; ++i)
        fps->Step(0.02);
    EXPECT_NEAR(fps->DeltaTime(), 0.02, 0.001);
    // 0.02 s is 20.0 ms, and 1 / 0.02 gives 50 fps.
    EXPECT_EQ(fps->Text(), "20.0 ms (50 fps)");
}

TEST_F(Debug, RemoveMaskMovesTheClipFromTheTextAreaToTheInputOnce) {
    struct Case {
        QByteArray children;
        bool inputClips, areaClips;
    };
    // Both spellings of the text area count, an input that clips already keeps its clip, and under
    // a parent with another name nothing moves.
    const std::vector<Case> cases = {
        {"Item { objectName: \"MainInput\"; Item { objectName: \"Text Area\"; clip: true } }", true, false},
        {"Item { objectName: \"MainInput\"; clip: true; Item { objectName: \"TextArea\" } }", true, false},
        {"Item { objectName: \"Other\"; Item { objectName: \"Text Area\"; clip: true } }", false, true},
    };
    for (const Case& c : cases) {
        QQuickItem* root = Make("Item { " + c.children + " RemoveMask { updateMasks: true } }");
        ASSERT_TRUE(root);
        // Objects given to deleteLater go when this event is delivered, which must happen before
        // the children are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QQuickItem* input = root->childItems().value(0);
        ASSERT_TRUE(input);
        EXPECT_EQ(input->clip(), c.inputClips) << c.children.toStdString();
        EXPECT_EQ(input->childItems().value(0)->clip(), c.areaClips) << c.children.toStdString();
        EXPECT_EQ(root->childItems().size(), 1) << "the component removes itself";
        delete root;
    }
}

TEST_F(Debug, TheDeveloperTestHandsAZippedScenarioToTheTestBuild) {
    ASSERT_TRUE(app.Boot());
    QQuickItem* root = Make("Test {}");
    // Inside a fixture, plain Test would name the testing::Test base class, hence the leading
    // colons.
    auto* test = qobject_cast<::Test*>(root);
    ASSERT_TRUE(test);
    test->TestScenario1();
    const QString scenarios = files::DataDir() + "/scenarios";
    // A failed read becomes an empty string and so fails the comparison.
    EXPECT_EQ(files::Read(scenarios + "/Scenario1/scenario.txt").value_or(""), "Hello\nAnd\nScenario1\n");
    EXPECT_TRUE(QFile::exists(scenarios + "/Scenario1.morbexinc"));
    EXPECT_EQ(app.host.calls.last(), "launchGame2 example.morbexinc.tester Scenario1");
    delete root;
}
} // namespace
