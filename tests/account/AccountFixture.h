#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "account/AccountService.h"
#include "account/MemoryKeeper.h"
#include "account/SessionKeeper.h"
#include "account/User.h"
#include "document/DocumentFixture.h"
#include "document/labs/ScenarioData.h"
#include "platform/Settings.h"
#include "support/AccountStandIn.h"
#include "support/TestEnvironment.h"

namespace accounttest {

/// A stand-in service on loopback, the app pointed at it, an empty library and nobody signed in.
class AccountTest : public doctest::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        service = std::make_unique<AccountStandIn>();
        QString error;
        // A failure here ends SetUp, and googletest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(service->Start(&error)) << error.toStdString();
        qputenv("QUILLMERE_SERVICE_URL", service->BaseUrl().toUtf8());
        qputenv("QUILLMERE_SERVICE_CA", service->CertificateFile().toUtf8());
        // Comes after the variables are set, so that the service is set up anew from them.
        AccountService::Reset();
        // The keeper's storage is static, so a session left by an earlier test would still be
        // there.
        MemoryKeeper::Stored().reset();
        MemoryKeeper::Broken() = false;
        SessionKeeper::Set(std::make_unique<MemoryKeeper>());
        for (const QString& key : {User::SESSION_ID_PP_KEY, User::USEREMAIL_PP_KEY, User::PASSWORD_PP_KEY,
                                   User::TERMS_KEY, User::RATING_PROMPT})
            Settings::DeleteKey(key);
        User::Init();
    }

    void TearDown() override {
        // The user goes first, while the service and keeper it works with still exist.
        User::Shutdown();
        service.reset();
        SessionKeeper::Set(nullptr);
        AccountService::Reset();
        DocumentTest::TearDown();
    }

    static User& Me() { return User::me(); }

public:
    /// Lets the network and the routines run until `done` holds; false after ten seconds.
    static bool RunUntil(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        // The condition is tested before anything is pumped, so one that already holds returns
        // true at once.
        while (!done()) {
            if (timer.elapsed() > 10000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            Scheduler::Instance().Step();
            QTest::qSleep(1);
        }
        return true;
    }

protected:
    static bool Finish(Routine& routine) {
        return RunUntil([&] { return routine.Done(); });
    }
    /// Waits for the routines of the shared object, such as the list fetch after a log-in.
    static bool Settle() {
        return RunUntil([] { return !User::me().HasRootWork(); });
    }

    void SignIn(const QString& email = QStringLiteral("author@x.example"), const QString& password = "s3cret-pw") {
        // An account that exists, say from a registration in the test, is kept with its own
        // password. A missing one is added with the part before the @ as its user name.
        if (!service->accounts.contains(email))
            service->AddAccount(email, email.section(u'@', 0, 0), password);
        AccountOutcome outcome;
        Routine login = Me().LogIn(email, password, &outcome);
        ASSERT_TRUE(Finish(login));
        ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
        ASSERT_TRUE(Settle());
    }

    /// A saved scenario of the library.
    User::ScenarioPtr MakeScenario(const QString& name) {
        auto scenario = Me().CreateNewScenario();
        // EXPECT is used because ASSERT cannot return from a function that has a value to return.
        EXPECT_TRUE(scenario->SetFilename(name, true));
        scenario->scenarioData->title->ImportValue(name + u" title");
        const SaveResult saved = Me().SaveScenario(scenario);
        EXPECT_TRUE(saved.ok) << saved.error.toStdString();
        return scenario;
    }

    // Matches the path without its query and for every method, so a GET and a POST to one path are
    // both returned. Callers take `.value(0)`, which gives a default request when none was sent,
    // and the test then fails instead of crashing.
    QList<AccountStandIn::Request> RequestsTo(const QString& path) const {
        QList<AccountStandIn::Request> found;
        for (const auto& request : service->requests)
            if (request.path == path)
                found.append(request);
        return found;
    }

    std::unique_ptr<AccountStandIn> service;
};

} // namespace accounttest
