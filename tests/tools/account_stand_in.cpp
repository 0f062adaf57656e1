// Runs the account service stand-in until it is stopped, so that the app can be tried against it by hand:
//   build/bin/account_stand_in [email password]
// and start the app with the two settings it prints.
#include "support/AccountStandIn.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    AccountStandIn service;
    QString error;
    if (!service.Start(&error)) {
        std::fprintf(stderr, "The stand-in could not start: %s\n", qPrintable(error));
        return 1;
    }
    const QStringList args = app.arguments();
    if (args.size() >= 3) {
        service.AddAccount(args[1], args[1].section(u'@', 0, 0), args[2]);
        std::printf("Account: %s\n", qPrintable(args[1]));
    }
    std::printf("QUILLMERE_SERVICE_URL=%s\nQUILLMERE_SERVICE_CA=%s\n", qPrintable(service.BaseUrl()),
                qPrintable(service.CertificateFile()));
    std::fflush(stdout);
    return app.exec();
}
