/*
 * Opens screens and overlays on the stage's window manager, lets them settle, then checks which
 * windows are left and what their callbacks did. Opening and closing are spread over frames, so a
 * check placed before Settle() sees the stack in mid-change and one placed after it sees the
 * result. TestScreen counts what reaches it, and Open() turns the stack into class names, bottom
 * window first.
 */
#include "shell/windows/AlertWindow.h"
#include "shell/windows/SimpleBoxes.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

/// A screen that counts what reached it.
class TestScreen : public QuillmereWindow {
    Q_OBJECT

public:
    // Counts before it closes, so a second tap that slipped through while the screen is closing
    // would show up as 2.
    Q_INVOKABLE void ClickNext() {
        ++nexts;
        CloseSelf();
    }
    void NavigateBack() override { ++backs; }
    int nexts = 0;
    int backs = 0;
};

class OtherScreen : public TestScreen {
    Q_OBJECT
};

QML_TYPE(TestScreen)
QML_TYPE(OtherScreen)

namespace {
struct WindowStack : testing::Test {
    Stage stage;
    // Bound to the stage's manager, so stage has to be declared first: members are initialised in
    // the order of declaration.
    WindowManager& stack = stage.Manager();

    std::vector<QString> Open() {
        std::vector<QString> names;
        for (auto* window : stack.GetCurrentWindows())
            names.push_back(window->ClassName());
        return names;
    }
};

TEST_F(WindowStack, ScreenChangesWhileBusyAreDroppedAndOverlaysWait) {
    stack.OpenWindow<TestScreen>();
    stack.OpenWindow<OtherScreen>(); // same frame: the stack is busy
    stack.OpenWindowOverlay<TooltipWindow>();
    ASSERT_TRUE(stage.Settle());
    // OtherScreen is missing even after settling: a dropped screen is not tried again later, while
    // the overlay asked for in the same busy frame opens once the stack is free.
    EXPECT_EQ(Open(), (std::vector<QString>{"TestScreen", "TooltipWindow"}));
    EXPECT_LT(stack.GetCurrentWindows()[0]->z(), stack.GetCurrentWindows()[1]->z());
    // An item in Qt Quick is enabled only if its ancestors are, so one enabled child shows that
    // the overlay itself takes input.
    EXPECT_EQ(stack.GetCurrentWindows()[1]->findChild<QQuickItem*>()->isEnabled(), true);
    EXPECT_FALSE(stack.GetCurrentWindows()[0]->isEnabled()) << "only the top window takes input";
}

TEST_F(WindowStack, AnswersRunAfterTheBoxHasGone) {
    stack.OpenWindow<TestScreen>();
    ASSERT_TRUE(stage.Settle());
    std::vector<QString> calls;
    struct Case {
        QString button;
        bool withYes;
        QString expected;
    };
    // The third case has no yesFunc, so pressing yes falls back to closeFunc.
    for (const Case& c :
         {Case{"ClickYes", true, "yes"}, Case{"ClickNo", true, "close"}, Case{"ClickYes", false, "close"}}) {
        calls.clear();
        auto params = std::make_shared<AlertWindowParams>();
        params->message = QStringLiteral("Delete it?");
        params->yesText = QString();
        if (c.withYes)
            params->yesFunc = [&] {
                // The number of open windows goes into the text: "yes1" means only TestScreen was
                // left when the answer ran, "yes2" would mean the box was still on the stack.
                calls.push_back(QStringLiteral("yes") + QString::number(stack.GetCurrentWindows().size()));
            };
        params->closeFunc = [&] {
            calls.push_back(QStringLiteral("close") + QString::number(stack.GetCurrentWindows().size()));
        };
        stack.OpenWindowOverlay<AlertWindow>(params);
        ASSERT_TRUE(stage.Settle());
        auto* yes = stage.Find(QStringLiteral("ClickYes"));
        ASSERT_TRUE(yes);
        EXPECT_EQ(yes->property("text").toString(), QString()) << "an empty caption replaces the template's";
        EXPECT_TRUE(stage.Find(QStringLiteral("Delete it?")));
        auto* button = stage.Find(c.button);
        stage.Tap(button);
        stage.Tap(button); // the second tap lands on a closing box
        EXPECT_TRUE(calls.empty()) << "nothing runs while the box is on screen";
        ASSERT_TRUE(stage.Settle());
        // A list of exactly one entry also shows that the second tap added nothing and that
        // yesFunc and closeFunc did not both run.
        EXPECT_EQ(calls, std::vector<QString>{c.expected + "1"}) << c.button.toStdString();
    }
}

TEST_F(WindowStack, AFingerTapWorksAsAClick) {
    stack.OpenWindow<TestScreen>();
    ASSERT_TRUE(stage.Settle());
    auto* screen = static_cast<TestScreen*>(stage.Top());
    QQuickItem* next = stage.Find(QStringLiteral("ClickNext"));
    ASSERT_TRUE(next);
    stage.Touch(next);
    stage.Touch(next); // the screen is already closing
    // Read before Settle(), because the screen leaves the stack there and the raw pointer may no
    // longer be valid.
    EXPECT_EQ(screen->nexts, 1);
    ASSERT_TRUE(stage.Settle());
    EXPECT_TRUE(Open().empty());
}

TEST_F(WindowStack, TheBackKeyReachesOnlyTheTopWindow) {
    stack.OpenWindow<TestScreen>();
    ASSERT_TRUE(stage.Settle());
    auto* screen = static_cast<TestScreen*>(stage.Top());
    stack.OpenWindowOverlay<TooltipWindow>();
    ASSERT_TRUE(stage.Settle());
    stage.Key(Qt::Key_Escape);
    ASSERT_TRUE(stage.Settle());
    EXPECT_EQ(screen->backs, 0);
    EXPECT_EQ(stage.Top(), screen) << "the box took the key and closed";
    stage.Key(Qt::Key_Escape);
    EXPECT_EQ(screen->backs, 1);
}

TEST_F(WindowStack, SurvivesMissingTemplatesAndFailingCallbacks) {
    testenv::ExpectWarning(QStringLiteral("Could not open"));
    testenv::ExpectWarning(QStringLiteral("Encountered issue"));
    stack.OpenWindowByName(QStringLiteral("NoSuchWindow"), {}, 0);
    ASSERT_TRUE(stage.Settle());
    stack.OpenWindowByName(QStringLiteral("BrokenScreen"), {}, 0); // forgets its required labels
    ASSERT_TRUE(stage.Settle());
    EXPECT_TRUE(Open().empty());
    stack.OpenWindow<TestScreen>(WithCloseFunc([] { throw std::runtime_error("callback failed"); }));
    ASSERT_TRUE(stage.Settle());
    QPointer<Window> doomed = stage.Top();
    stack.CloseWindow();
    // Asked for while the failing window is still closing, and as an overlay so that it waits
    // instead of being dropped. Its opening shows that the exception did not leave the stack busy.
    stack.OpenWindowOverlay<OtherScreen>();
    ASSERT_TRUE(stage.Settle());
    EXPECT_FALSE(doomed) << "a window whose closeFunc throws is still destroyed";
    EXPECT_EQ(Open(), std::vector<QString>{"OtherScreen"});
}

TEST_F(WindowStack, GoingBackTwiceFindsEachEarlierScreen) {
    stack.OpenWindow<TestScreen>(1);
    ASSERT_TRUE(stage.Settle());
    stack.OpenWindow<OtherScreen>(1);
    ASSERT_TRUE(stage.Settle());
    stack.OpenPreviousWindow(1);
    ASSERT_TRUE(stage.Settle());
    EXPECT_EQ(Open(), std::vector<QString>{"TestScreen"});
    EXPECT_EQ(stage.Top()->property("lastTrigger").toString(), QStringLiteral("DoEnterLeft"));
    // The second round checks that going back left the history usable: OtherScreen again has
    // TestScreen before it.
    stack.OpenWindow<OtherScreen>(1);
    ASSERT_TRUE(stage.Settle());
    stack.OpenPreviousWindow(1);
    ASSERT_TRUE(stage.Settle());
    EXPECT_EQ(Open(), std::vector<QString>{"TestScreen"});
}

TEST_F(WindowStack, CloseAllClosesTopFirstAndTellsOnce) {
    stack.OpenWindow<TestScreen>();
    stack.OpenWindowOverlay<TooltipWindow>();
    stack.OpenWindowOverlay<CompInfoWindow>();
    ASSERT_TRUE(stage.Settle());
    std::vector<QString> order;
    for (auto* window : stack.GetCurrentWindows()) {
        // Captured by value below, since this local is gone by the time the callback runs; order
        // outlives the closing and is captured by reference.
        const QString name = window->ClassName();
        window->SetCloseFunc([&order, name] { order.push_back(name); });
    }
    int told = 0;
    auto subscription = stack.OnAllWindowsClosed.Add([&] { ++told; });
    stack.CloseAllWindows();
    stack.CloseAllWindows(); // a repeated close is ignored
    ASSERT_TRUE(stage.Settle());
    EXPECT_EQ(order, (std::vector<QString>{"CompInfoWindow", "TooltipWindow", "TestScreen"}));
    EXPECT_EQ(told, 1);
}
} // namespace

#include "WindowStackTest.moc"
