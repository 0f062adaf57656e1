/*
 * Checks network reachability, language choice, page opening and keyring failures through the Qt
 * types that the app itself works with. Opened pages are diverted to an object in the test, and
 * keyring requests are awaited because they finish asynchronously.
 */
#include "platform/System.h"
#include "platform/Credentials.h"
#include "support/TestEnvironment.h"

#include <QDesktopServices>
#include <QTest>
#include <gtest/gtest.h>

namespace {
/// Stands in for the desktop's browser, so that opening a page is seen and nothing is launched.
class PageCatcher : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by its slot name, so the string must match Open, and the class needs
    // its meta-object.
    PageCatcher() { QDesktopServices::setUrlHandler("https", this, "Open"); }
    // The handler is registered for the whole process and would otherwise outlive this object.
    ~PageCatcher() override { QDesktopServices::unsetUrlHandler("https"); }
    QList<QUrl> opened;

public Q_SLOTS:
    void Open(const QUrl& url) { opened << url; }
};
} // namespace

TEST(System, OnlyAReportedDisconnectionIsOffline) {
    using R = QNetworkInformation::Reachability;
    EXPECT_FALSE(System::IsOnline(R::Disconnected));
    for (R reachable : {R::Unknown, R::Local, R::Site, R::Online})
        EXPECT_TRUE(System::IsOnline(reachable));
    System::IsOnline(); // whatever this machine says, asking must not fail
}

// Chinese is told apart by script: zh_TW names none, but its region implies the traditional one.
// Dutch and the C locale match no listed language and fall back to English.
TEST(System, MapsTheDeviceLanguageToAnAppLanguage) {
    struct Case {
        const char* locale;
        const char* language;
    } cases[] = {
        {"de_AT", "German"},
        {"fr_CA", "French"},
        {"pt_BR", "Portuguese"},
        {"ko_KR", "Korean"},
        {"ja_JP", "Japanese"},
        {"ru_RU", "Russian"},
        {"es_MX", "Spanish"},
        {"it_IT", "Italian"},
        {"zh_CN", "Chinese Simplified"},
        {"zh_Hant_HK", "Chinese Traditional"},
        {"zh_TW", "Chinese Traditional"},
        {"nl_NL", "English"},
        {"en_GB", "English"},
        {"C", "English"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(System::LanguageOf(QLocale(QString::fromLatin1(c.locale))), c.language) << c.locale;
}

TEST(System, OpensPagesThroughTheDesktop) {
    PageCatcher catcher;
    EXPECT_TRUE(System::OpenUrl(QUrl("https://quillmere.example/privacy")));
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl("https://quillmere.example/privacy")});
    // An empty address is reported as a failure.
    EXPECT_FALSE(System::OpenUrl(QUrl()));
}

TEST(Credentials, WithoutAKeyringEveryRequestFailsClearly) {
    // The test environment has no session bus, so no keyring can answer.
    for (auto request : {CredentialRequest::Store("userPassword", "hunter2"), CredentialRequest::Read("userPassword"),
                         CredentialRequest::Delete("userPassword")}) {
        // Waiting this way keeps the event loop running, for at most five seconds, so that the
        // request can complete.
        ASSERT_TRUE(QTest::qWaitFor([&] { return request.Done(); }, 5000));
        EXPECT_FALSE(request.Result().ok);
        EXPECT_TRUE(request.Result().secret.isEmpty());
        EXPECT_TRUE(request.Result().error.startsWith("The keyring could not be used: "))
            << request.Result().error.toStdString();
    }
    // A failed store must not leak the password into the log.
    for (const auto& message : testenv::Messages())
        EXPECT_FALSE(message.contains("hunter2"));
}

#include "SystemTest.moc"
