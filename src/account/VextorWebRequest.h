#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

#include "account/ServiceReply.h"
#include "platform/Http.h"
#include "platform/Routine.h"

/// Every request the app makes of the account service.
enum class ServiceCall {
    LogIn,
    LogInSessionId,
    Register,
    ForgotPassword,
    ResendConfirmation,
    LogOut,
    DeleteAccount,
    CreatorInfo,
    ListScenarios,
    StoreMetaData,
    StoreArchive,
    StoreIcon,
    RemoveScenario,
    DownloadLink,
};

/// How one request is made: its method, whether the service acts on it (it then goes out once a tap, and a lost
/// answer may mean it arrived), its path after the base address, the names of its query values (an entry with "="
/// is sent as it stands), whether it carries the common headers, and whether its replies may leave out "ok".
struct ServiceCallRow {
    enum class Method { Get, PostForm, PostMultipart, PostEmpty };
    Method method;
    HttpRequest::Effect effect;
    QString path;
    QStringList query;
    bool commonHeaders = true;
    bool okOptional = false;
};

/// What a request carries besides its table row: the query values in the row's order, the form and the files.
struct ServiceCallArgs {
    QStringList query;
    HttpFields form;
    std::vector<HttpPart> parts;
};

/// Builds and sends the account service's requests from one table and reads every reply with one classifier. A
/// request that moves no byte for STALL_SECONDS of the routines' clock ends as a transport error.
class VextorWebRequest {
public:
    VextorWebRequest() = delete;

    static const ServiceCallRow& Row(ServiceCall call);
    /// The address of a request, every query value percent-encoded; invalid while no service is set up.
    static QUrl Address(ServiceCall call, const QStringList& queryValues);
    /// The common headers added to `headers`.
    static HttpHeaders GetHeaders(HttpHeaders headers = {});

    static HttpRequest GetRequest(const QUrl& url);
    static HttpRequest PostRequest(const QUrl& url, const HttpFields& form, const std::vector<HttpPart>& parts,
                                   const HttpHeaders& headers);

    /// Sends one request and waits for its reply, which lands in `out` (owned by the caller, who awaits this).
    static Routine Exchange(ServiceCall call, ServiceCallArgs args, ServiceReply* out);
    /// A GET of an absolute address that the service handed out (a download or an icon); it must be https.
    static Routine Fetch(QUrl url, ServiceReply* out);
};
