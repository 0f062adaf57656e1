#include "AccountFixture.h"
#include "account/VextorWebRequest.h"
#include "document/properties/IconProperty.h"
#include "shell/text/CLocalisationManager.h"
#include "support/LoopbackRelay.h"

#include <QFile>
#include <QJsonDocument>
#include <QSet>

using namespace accounttest;
using Fault = AccountStandIn::Fault;

TEST_F(AccountTest, RequestsCarryTheirHeadersFormsAndEscapedQueries) {
    // The address and password contain characters that have a meaning in form data and queries, so
    // missing escaping would split or change the values.
    const QString email = QStringLiteral("a+b&c@x.example");
    QStringList registered;
    Subscription onRegister = User::onRegister.Add([&](const QString& message) { registered << message; });
    AccountOutcome outcome;
    Routine registration = Me().Register(email, "Zoë", "p&ss=wörd", &outcome);
    ASSERT_TRUE(Finish(registration));
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(registered, QStringList{"Please check your email for activation!"});
    const auto posted = RequestsTo("account/register").value(0);
    EXPECT_EQ(posted.method, "POST");
    EXPECT_EQ(posted.form.value("email"), email);
    EXPECT_EQ(posted.form.value("username"), "Zoë");
    EXPECT_EQ(posted.form.value("password"), "p&ss=wörd");
    // Compares the whole set of keys, so an extra field would fail as well.
    EXPECT_EQ(posted.form.keys(), (QList<QString>{"email", "password", "username"}));
    EXPECT_TRUE(posted.headers.value("content-type").startsWith("application/x-www-form-urlencoded"));
    EXPECT_EQ(posted.headers.value("user-agent"), "quill mere android");
    EXPECT_EQ(posted.headers.value("accept"), "application/json");

    // A plus sign and an ampersand in the query arrive as they were typed.
    Routine forgot = Me().ForgotPassword(email, &outcome);
    ASSERT_TRUE(Finish(forgot));
    EXPECT_TRUE(outcome.ok);
    const auto get = RequestsTo("account/forgot").value(0);
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.query.value("email"), email);
    // The raw text is checked too: an unescaped plus is commonly decoded as a space, and an
    // unescaped ampersand would start a new parameter.
    EXPECT_EQ(get.rawQuery, "email=a%2Bb%26c%40x.example");
    EXPECT_EQ(get.headers.value("user-agent"), "quill mere android");

    // The erasure is a bare POST: no body, no content type, no common headers.
    SignIn(email, "p&ss=wörd");
    // Read before the erasure, which signs the user out.
    const QString sid = Me().sessionId();
    Routine erase = Me().DeleteAccountCo(&outcome);
    ASSERT_TRUE(Finish(erase));
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    const auto erasure = RequestsTo("account/erasure/erase").value(0);
    EXPECT_EQ(erasure.method, "POST");
    EXPECT_EQ(erasure.query.value("sid"), sid);
    EXPECT_TRUE(erasure.body.isEmpty());
    EXPECT_FALSE(erasure.headers.contains("content-type"));
    // Asks for a different value rather than none, since the network layer may add a user agent of
    // its own.
    EXPECT_NE(erasure.headers.value("user-agent"), "quill mere android");
    EXPECT_FALSE(erasure.headers.contains("accept"));
    EXPECT_FALSE(service->accounts.contains(email));
}

TEST_F(AccountTest, WithoutAServiceEveryActionFailsClearly) {
    qputenv("QUILLMERE_SERVICE_URL", "");
    // A changed variable takes effect only after a reset, so each change in these tests is
    // followed by one.
    AccountService::Reset();
    AccountOutcome outcome;
    Routine login = Me().LogIn("a@x.example", "pw", &outcome);
    ASSERT_TRUE(Finish(login));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, AccountService::NotSetUpMessage());

    testenv::ExpectWarning("not an https address");
    // Plain http is refused even for a loopback address and is reported in the same words as a
    // service that is not set up.
    qputenv("QUILLMERE_SERVICE_URL", "http://127.0.0.1:1/");
    AccountService::Reset();
    Routine plain = Me().LogIn("a@x.example", "pw", &outcome);
    ASSERT_TRUE(Finish(plain));
    EXPECT_EQ(outcome.message, AccountService::NotSetUpMessage());
    EXPECT_TRUE(service->requests.isEmpty());
}

TEST_F(AccountTest, AnUntrustedCertificateIsRefused) {
    AccountStandIn impostor;
    ASSERT_TRUE(impostor.Start());
    // The account exists with this password, so only the certificate can make the log-in fail.
    impostor.AddAccount("a@x.example", "a", "pw");
    qputenv("QUILLMERE_SERVICE_URL", impostor.BaseUrl().toUtf8());
    AccountService::Reset(); // still trusts only the first stand-in's certificate
    AccountOutcome outcome;
    Routine login = Me().LogIn("a@x.example", "pw", &outcome);
    ASSERT_TRUE(Finish(login));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, CLocalisationManager::GetText("UI_Net_Insecure"));
    // The connection ends during the TLS handshake, before the address or password could be sent.
    EXPECT_TRUE(impostor.requests.isEmpty());
    EXPECT_FALSE(Me().isLoggedIn());
}

// Every request, refused, dropped, garbled, answered empty, failing at the server or sent to another origin, ends
// with a message that is never empty, and the operations that report to onError say the same there. The other
// origin is never asked.
TEST_F(AccountTest, EveryRequestFailsCleanlyInEveryWay) {
    service->maxPublished = 1000;
    // Another port is another origin. The relay counts its connections, so a followed redirect
    // would show even if the request then succeeded.
    LoopbackRelay elsewhere(QUrl(service->BaseUrl()).port());
    ASSERT_TRUE(elsewhere.Start());
    service->redirectBase = elsewhere.BaseUrl();
    testenv::ExpectWarning("is not a readable archive");
    SignIn();
    const auto scenario = MakeScenario("Faulty");
    // With a custom icon the upload has an icon step, which the `type=icon` case needs in order to
    // fail there.
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    scenario->scenarioData->customIcon->SetTexture("icon.png", icon);
    ASSERT_TRUE(Me().SaveScenario(scenario).ok);
    // One good upload, so that removal and download have something to work on.
    Routine upload = Me().StoreScenarioOnServerCo(scenario, nullptr);
    ASSERT_TRUE(Finish(upload));
    ASSERT_GT(scenario->metaData.uniqId, 0);
    const auto stored = Me().publishedScenarios.back();

    QStringList errors;
    // Password mails report their errors through an event of their own, so both events feed one
    // list.
    Subscription onError = User::onError.Add([&](const QString& message) { errors << message; });
    Subscription onMailError = User::onForgotPasswordError.Add([&](const QString& message) { errors << message; });
    struct Case {
        const char* path;
        std::function<Routine(AccountOutcome*)> start;
    };
    User& me = Me();
    // Eleven cases meet eight faults, 88 rounds in all. The three upload entries start the same
    // operation and fail it at the metadata, the archive or the icon; the two download entries
    // fail it at the link or at the file itself.
    const std::vector<Case> cases = {
        {"account/login", [&](AccountOutcome* o) { return me.LogIn("author@x.example", "s3cret-pw", o); }},
        {"account/register", [&](AccountOutcome* o) { return me.Register("new@x.example", "new", "pw", o); }},
        {"account/forgot", [&](AccountOutcome* o) { return me.ForgotPassword("author@x.example", o); }},
        {"account/reconfirm", [&](AccountOutcome* o) { return me.ResendConfirmationCo("author@x.example", o); }},
        {"morbex/scenarios", [&](AccountOutcome* o) { return me.StoreScenarioOnServerCo(scenario, nullptr, o); }},
        {"morbex/scenarios?type=data",
         [&](AccountOutcome* o) { return me.StoreScenarioOnServerCo(scenario, nullptr, o); }},
        {"morbex/scenarios?type=icon",
         [&](AccountOutcome* o) { return me.StoreScenarioOnServerCo(scenario, nullptr, o); }},
        {"morbex/scenarios_delete", [&](AccountOutcome* o) { return me.RemoveScenarioFromServerCo(stored, false, o); }},
        {"morbex/scenarios_download",
         [&](AccountOutcome* o) { return me.DownloadScenarioCo(stored->metaData.uniqId, "Fetched", o); }},
        {"files", [&](AccountOutcome* o) { return me.DownloadScenarioCo(stored->metaData.uniqId, "Fetched", o); }},
        {"account/erasure/erase", [&](AccountOutcome* o) { return me.DeleteAccountCo(o); }},
    };
    const std::vector<std::pair<Fault, const char*>> faults = {{Fault::Refuse, "refused"},
                                                               {Fault::RefuseSilently, "refused without a word"},
                                                               {Fault::Drop, "dropped"},
                                                               {Fault::Garble, "garbled"},
                                                               {Fault::ServerError, "a server error"},
                                                               {Fault::Empty, "answered empty"},
                                                               {Fault::Redirect, "redirected away"},
                                                               {Fault::RedirectKeep, "redirected away as it was"}};
    for (const auto& c : cases) {
        for (const auto& [fault, name] : faults) {
            SCOPED_TRACE(std::string(c.path) + ", " + name);
            // Made a std::string so that the text is compared and not the two pointers.
            const bool erasure = c.path == std::string("account/erasure/erase");
            ASSERT_TRUE(Settle()); // a failed upload fetches the lists again, which would meet the next fault
            errors.clear();
            // The network layer sends a read again when its connection drops before any answer, but never a POST.
            service->FailNext(c.path, fault, fault == Fault::Drop ? 10 : 1);
            // Counted after settling, so that only requests of this round are examined below.
            const qsizetype before = service->requests.size();
            AccountOutcome outcome;
            Routine routine = c.start(&outcome);
            ASSERT_TRUE(Finish(routine));
            EXPECT_TRUE(outcome.done);
            EXPECT_FALSE(outcome.ok);
            EXPECT_FALSE(outcome.message.trimmed().isEmpty());
            if (fault == Fault::Refuse) {
                // Steps after an upload's metadata say first what reached the service, then its own words.
                EXPECT_TRUE(outcome.message.contains("The stand-in refuses this request"))
                    << outcome.message.toStdString();
            }
            // An empty answer is as unreadable as a garbled one; an upload says what it may have left behind.
            if (fault == Fault::Empty && !erasure && !QString::fromLatin1(c.path).startsWith("morbex/scenarios?") &&
                c.path != std::string("morbex/scenarios")) {
                EXPECT_TRUE(outcome.message.startsWith(CLocalisationManager::GetText("UI_Service_Unreadable")))
                    << outcome.message.toStdString();
            }
            // The erasure reports through its outcome only. For the others, `value` yields an
            // empty string when nothing was reported, which cannot equal the message checked
            // above.
            if (!erasure) {
                EXPECT_EQ(errors.value(errors.size() - 1), outcome.message);
            }
            // `sid` is the query parameter that carries the session, so a message quoting a
            // request's address would be caught here.
            EXPECT_FALSE(outcome.message.contains("sid")) << outcome.message.toStdString();
            // Path, query and body together identify a POST. The steps of one upload differ in
            // their query and do not count as repeats; reads are left out because the network
            // layer may resend them.
            QSet<QByteArray> posts;
            for (qsizetype i = before; i < service->requests.size(); ++i) {
                const auto& request = service->requests[i];
                if (request.method == "POST") {
                    const QByteArray sent = request.path.toUtf8() + '?' + request.rawQuery + '\n' + request.body;
                    EXPECT_FALSE(posts.contains(sent)) << "sent twice: " << request.path.toStdString();
                    posts.insert(sent);
                }
            }
            // An erasure signs out whatever the answer was.
            EXPECT_EQ(Me().isLoggedIn(), !erasure);
            // A download that failed at the link or at the file must not leave a scenario behind.
            EXPECT_FALSE(CustomScenario::DoesScenarioExist("Fetched"));
            // A drop is armed ten times, and what is left of it would otherwise hit the sign-in or
            // the next round.
            service->ClearFaults();
            if (erasure)
                SignIn();
        }
    }
    EXPECT_EQ(elsewhere.connections, 0);
    // The archive of a failed download must be gone too.
    EXPECT_FALSE(QFile::exists(CustomScenario::GetScenarioLocalStoragePath() + "Fetched.zip"));
}

// A silent server ends a request after a minute. One that does not act may be tried again; one that acts and went
// out may have been acted on, as one answered too late would be, and the author is told so.
TEST_F(AccountTest, ASilentServerIsATransportErrorAfterAMinute) {
    SignIn();
    const auto scenario = MakeScenario("Held");
    // Takes over the routines' clock, so the minute passes without being waited for.
    testenv::ManualTime time;
    struct Case {
        const char* path;
        const char* message;
    };
    // A log-in may be asked for again: it is only late. A mail may have gone out, and an upload says what may have
    // reached the service.
    for (const Case& c : {Case{"account/forgot", "UI_Net_May_Have_Arrived"}, Case{"account/login", "UI_Net_Timeout"},
                          Case{"morbex/scenarios", "UI_Upload_Entry_Maybe"},
                          Case{"morbex/scenarios?type=data", "UI_Upload_Maybe_All"}}) {
        // A std::string, so that the comparisons below are of text.
        const std::string path = c.path;
        SCOPED_TRACE(path);
        service->FailNext(c.path, Fault::Hold);
        AccountOutcome outcome;
        // Both upload cases start the whole upload; the armed path decides which of its steps is
        // held.
        Routine routine = path == "account/forgot"  ? Me().ForgotPassword("author@x.example", &outcome)
                          : path == "account/login" ? Me().LogIn("author@x.example", "s3cret-pw", &outcome)
                                                    : Me().StoreScenarioOnServerCo(scenario, nullptr, &outcome);
        // The routines' clock moves only once the held request itself has arrived (an upload's archive step
        // follows its metadata).
        ASSERT_TRUE(RunUntil([&] { return service->HeldCount() == 1; }));
        QTest::qWait(50);
        // After 59 seconds the request must still be waiting; two more bring it to 61, past the
        // limit of 60.
        time.Pass(59, 1);
        EXPECT_FALSE(routine.Done());
        time.Pass(2, 1);
        ASSERT_TRUE(Finish(routine));
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, CLocalisationManager::GetText(c.message));
        // Frees the held request before the next round, whose wait expects exactly one.
        service->ReleaseHeld();
        ASSERT_TRUE(Settle());
    }
}

// Looks for the password and both session ids in the settings file and in every logged message,
// after a run that includes a failed request.
TEST_F(AccountTest, NoSecretReachesTheSettingsFileOrTheLog) {
    SignIn("author@x.example", "s3cret-pw");
    // Kept because the second log-in may replace it; the old and the current id are both searched
    // for.
    const QString sid = Me().sessionId();
    ASSERT_FALSE(sid.isEmpty());
    // A failing request is the likeliest to be logged with its details, so one is provoked.
    service->FailNext("morbex/scenarios/creator/info", Fault::ServerError);
    Routine again = Me().LogIn("author@x.example", "s3cret-pw");
    ASSERT_TRUE(Finish(again));
    ASSERT_TRUE(Settle());
    Settings::Reload();
    const QByteArray file = files::Read(files::DataDir() + "/settings.ini").value_or("");
    // Finding the address shows that the file was really written and read; without that, the
    // missing secrets would prove nothing.
    EXPECT_TRUE(file.contains("author@x.example"));
    for (const QString& secret : {QStringLiteral("s3cret-pw"), sid, Me().sessionId()}) {
        EXPECT_FALSE(file.contains(secret.toUtf8()));
        for (const auto& message : testenv::Messages())
            EXPECT_FALSE(message.contains(secret)) << message.toStdString();
    }
}

// Every kind of request meets a cut connection after the service acted, and a redirect to another origin. One that
// acts goes out once per tap, GETs too, and only it may say that it may have arrived; a redirect away fails
// without the other origin ever being asked.
TEST_F(AccountTest, EachKindOfRequestGoesOutOncePerTapAndStaysWithTheService) {
    service->maxPublished = 1000;
    LoopbackRelay elsewhere(QUrl(service->BaseUrl()).port());
    ASSERT_TRUE(elsewhere.Start());
    service->redirectBase = elsewhere.BaseUrl();
    SignIn();
    const auto scenario = MakeScenario("Kinds");
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    scenario->scenarioData->customIcon->SetTexture("icon.png", icon);
    Routine upload = Me().StoreScenarioOnServerCo(scenario, nullptr);
    ASSERT_TRUE(Finish(upload));
    // The published list is fetched by background routines and must be there before its last entry
    // is taken as the target for removal and download.
    ASSERT_TRUE(Settle());
    const auto stored = Me().publishedScenarios.back();
    User& me = Me();
    const QString email = QStringLiteral("author@x.example");
    // `acts` marks a request that changes something or sends a mail. It decides both how often the
    // request may go out and whether its message may say that it might have arrived.
    struct Kind {
        ServiceCall call;
        const char* path; // as the stand-in names its faults
        bool acts;
        std::function<Routine(AccountOutcome*)> start; // null: the request is made without an outcome to wait for
    };
    // Listed in the order of the ServiceCall values, because the loop uses the position as the
    // value.
    const std::vector<Kind> kinds = {
        {ServiceCall::LogIn, "account/login", false,
         [&](AccountOutcome* o) { return me.LogIn(email, "s3cret-pw", o); }},
        {ServiceCall::LogInSessionId, "account/login", false,
         [&](AccountOutcome* o) { return me.LogInSessionId(email, me.sessionId(), o); }},
        {ServiceCall::Register, "account/register", true,
         [&](AccountOutcome* o) { return me.Register("new@x.example", "new", "pw", o); }},
        {ServiceCall::ForgotPassword, "account/forgot", true,
         [&](AccountOutcome* o) { return me.ForgotPassword(email, o); }},
        {ServiceCall::ResendConfirmation, "account/reconfirm", true,
         [&](AccountOutcome* o) { return me.ResendConfirmationCo(email, o); }},
        {ServiceCall::LogOut, "account/logout", true, nullptr},
        {ServiceCall::DeleteAccount, "account/erasure/erase", true,
         [&](AccountOutcome* o) { return me.DeleteAccountCo(o); }},
        {ServiceCall::CreatorInfo, "morbex/scenarios/creator/info", false, nullptr},
        {ServiceCall::ListScenarios, "morbex/scenarios", false, nullptr},
        {ServiceCall::StoreMetaData, "morbex/scenarios", true,
         [&](AccountOutcome* o) { return me.StoreScenarioOnServerCo(scenario, nullptr, o); }},
        {ServiceCall::StoreArchive, "morbex/scenarios?type=data", true,
         [&](AccountOutcome* o) { return me.StoreScenarioOnServerCo(scenario, nullptr, o); }},
        {ServiceCall::StoreIcon, "morbex/scenarios?type=icon", true,
         [&](AccountOutcome* o) { return me.StoreScenarioOnServerCo(scenario, nullptr, o); }},
        {ServiceCall::RemoveScenario, "morbex/scenarios_delete", true,
         [&](AccountOutcome* o) { return me.RemoveScenarioFromServerCo(stored, false, o); }},
        {ServiceCall::DownloadLink, "morbex/scenarios_download", false,
         [&](AccountOutcome* o) { return me.DownloadScenarioCo(stored->metaData.uniqId, "Fetched", o); }},
    };
    // Together with the index check in the loop, this stops the test when a kind up to
    // DownloadLink is left out or out of place.
    ASSERT_EQ(kinds.size(), std::size_t(ServiceCall::DownloadLink) + 1);
    const QString mayHaveArrived = CLocalisationManager::GetText("UI_Net_May_Have_Arrived");
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const Kind& kind = kinds[k];
        ASSERT_EQ(std::size_t(kind.call), k);
        for (const Fault fault : {Fault::LoseAnswer, Fault::Redirect}) {
            SCOPED_TRACE(std::string(kind.path) + (fault == Fault::LoseAnswer ? ", answer lost" : ", redirected"));
            // The log-out and erasure rounds end signed out, and the next round needs a session.
            if (!Me().isLoggedIn())
                SignIn();
            ASSERT_TRUE(Settle());
            const QString sid = Me().sessionId();
            service->ClearFaults();
            // Armed ten times, so that a repeated request meets the fault again instead of
            // succeeding unnoticed.
            service->FailNext(kind.path, fault, 10);
            // The method is needed as well as the path: `morbex/scenarios` serves both the list, a
            // GET, and the metadata upload, a POST.
            const QByteArray method =
                VextorWebRequest::Row(kind.call).method == ServiceCallRow::Method::Get ? "GET" : "POST";
            // Counts every matching request so far, so the difference between two calls is what
            // this round sent. The key is rebuilt with its `?type=` to match the names in the
            // table.
            const auto sent = [&] {
                return std::count_if(service->requests.begin(), service->requests.end(), [&](const auto& r) {
                    const QString key = r.query.contains("type") ? r.path + "?type=" + r.query.value("type") : r.path;
                    return r.method == method && key == QString::fromLatin1(kind.path);
                });
            };
            const auto before = sent();
            AccountOutcome outcome;
            if (kind.start) {
                Routine routine = kind.start(&outcome);
                ASSERT_TRUE(Finish(routine));
                EXPECT_FALSE(outcome.ok);
                EXPECT_FALSE(outcome.message.trimmed().isEmpty());
            } else if (kind.call == ServiceCall::LogOut) {
                Me().LogOut();
            } else {
                // Starts both the creator info and the list request; the armed path decides which
                // of them fails.
                Me().RefreshServerLists();
            }
            ASSERT_TRUE(Settle());
            // Reads are not counted, as they may be sent again without harm.
            if (kind.acts) {
                EXPECT_EQ(sent() - before, 1);
            }
            if (kind.start && fault == Fault::LoseAnswer) {
                // The erasure and the upload steps word what they leave open themselves.
                const bool ownWords = kind.call == ServiceCall::DeleteAccount ||
                                      (kind.call >= ServiceCall::StoreMetaData && kind.call <= ServiceCall::StoreIcon);
                // The general wording must appear exactly when the request acts and has no wording
                // of its own: yes for a registration, no for a log-in, and no for an icon upload.
                EXPECT_EQ(outcome.message.contains(mayHaveArrived), kind.acts && !ownWords)
                    << outcome.message.toStdString();
            }
            // These fetches have no outcome, so their failure has to show in the lists' own
            // problem text.
            if (kind.start == nullptr && kind.call != ServiceCall::LogOut) {
                EXPECT_FALSE(Me().serverListsProblem().isEmpty());
            }
            // The second condition is needed because every string contains the empty one.
            EXPECT_FALSE(outcome.message.contains(sid) && !sid.isEmpty());
            service->ClearFaults();
        }
    }
    EXPECT_EQ(elsewhere.connections, 0);
}
