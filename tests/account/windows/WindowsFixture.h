#pragma once
#include "account/AccountService.h"
#include "account/MemoryKeeper.h"
#include "account/SessionKeeper.h"
#include "account/User.h"
#include "shell/windows/WindowManager.h"
#include "support/AccountStandIn.h"
#include "support/Driver.h"

#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace accounttest {

/// The real app with the account windows over it, talking to the stand-in service.
struct AccountWindows : testing::Test {
    std::unique_ptr<Driver> app = std::make_unique<Driver>();
    AccountStandIn service;

    void SetUp() override {
        ASSERT_TRUE(service.Start());
        // Set before Reset and Boot, so that whatever reads these variables from there on finds
        // this test's service.
        qputenv("QUILLMERE_SERVICE_URL", service.BaseUrl().toUtf8());
        qputenv("QUILLMERE_SERVICE_CA", service.CertificateFile().toUtf8());
        AccountService::Reset();
        // The stored value is static and would carry over from the previous test, so it is cleared
        // before the keeper goes in.
        accounttest::MemoryKeeper::Stored().reset();
        SessionKeeper::Set(std::make_unique<accounttest::MemoryKeeper>());
        ASSERT_TRUE(app->Boot());
        QDir(CustomScenario::GetScenarioLocalStoragePath()).removeRecursively();
        User::Init();
        service.AddAccount("author@x.example", "author", "s3cret-pw");
    }
    void TearDown() override {
        // The user is shut down while the keeper is still installed; the keeper and the service
        // state are dropped after that.
        User::Shutdown();
        SessionKeeper::Set(nullptr);
        AccountService::Reset();
    }

    Window* Top() { return app->stage.Top(); }
    QString TopName() { return Top() ? Top()->ClassName() : QString(); }
    QStringList Open() {
        QStringList names;
        for (auto* window : app->stage.Manager().GetCurrentWindows())
            names << window->ClassName();
        return names;
    }
    /// Frames pass and replies arrive until the stack is idle with `done` holding; false after ten seconds.
    bool WaitFor(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            // The condition is asked only once Settle reports true, so one that holds briefly in
            // mid-transition does not end the wait.
            if (app->stage.Settle(60) && done())
                return true;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return false;
    }
    void Type(const char* field, const QString& text) {
        auto* input = Top()->property(field).value<QQuickItem*>();
        ASSERT_TRUE(input) << field;
        input->setProperty("text", text);
    }
    void Tap(const QString& operation) {
        QString listing;
        QTextStream out(&listing);
        ASSERT_TRUE(app->Run(QStringLiteral("tap ") + operation, out)) << app->error.toStdString();
    }
    QString AlertText() {
        if (TopName() != "AccountAlertWindow")
            return {};
        return Top()->property("mainLbl").value<QObject*>()->property("shownText").toString();
    }
    void DismissAlert() {
        Tap("ClickClose");
        // The condition is trivially true, so this waits just for the stack to settle.
        ASSERT_TRUE(WaitFor([] { return true; }));
    }
    void SignIn() {
        AccountOutcome outcome;
        Routine login = User::me().LogIn("author@x.example", "s3cret-pw", &outcome);
        // A finished login is not enough: the user's root work must end too, or it would still be
        // running while the test goes on.
        ASSERT_TRUE(WaitFor([&] { return login.Done() && !User::me().HasRootWork(); }));
        ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    }
    void Invoke(const char* method, int argument) {
        ASSERT_TRUE(QMetaObject::invokeMethod(Top(), method, Q_ARG(int, argument))) << method;
        ASSERT_TRUE(WaitFor([] { return true; }));
    }
};

} // namespace accounttest
