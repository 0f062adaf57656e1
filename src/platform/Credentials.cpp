/*
 * Each request wraps one keychain job. The three factory functions differ only in the job they
 * make, and Run starts it and fills the shared State when it finishes. The request and the job's
 * handler both hold that State, so the result outlives the job, and the handler stays valid if the
 * request is dropped first.
 */
#include "platform/Credentials.h"

#include "platform/Log.h"

#include <qt6keychain/keychain.h>

struct CredentialRequest::State {
    Signal finished;
    CredentialResult result;
    bool done = false;
};

namespace {
const QString service = QStringLiteral("Quillmere");

std::shared_ptr<CredentialRequest::State> Run(QKeychain::Job* job, const QString& key) {
    auto state = std::make_shared<CredentialRequest::State>();
    // With the fallback off, a missing keyring ends in an error instead of a secret stored in
    // plain text.
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, [state](QKeychain::Job* done) {
        auto& result = state->result;
        result.ok = done->error() == QKeychain::NoError;
        result.missing = done->error() == QKeychain::EntryNotFound;
        if (!result.ok) {
            result.error = u"The keyring could not be used: " + done->errorString();
            // A missing key still carries an error text, but is not logged.
            if (!result.missing)
                qCInfo(logAccount).noquote() << result.error;
        } else if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done)) {
            result.secret = read->textData();
        }
        // Set before the signal fires, so that whoever it wakes finds Done() true and the result
        // complete.
        state->done = true;
        state->finished.Fire();
    });
    job->start();
    return state;
}
} // namespace

CredentialRequest CredentialRequest::Store(const QString& key, const QString& secret) {
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setTextData(secret);
    return CredentialRequest(Run(job, key));
}

CredentialRequest CredentialRequest::Read(const QString& key) {
    return CredentialRequest(Run(new QKeychain::ReadPasswordJob(service), key));
}

CredentialRequest CredentialRequest::Delete(const QString& key) {
    return CredentialRequest(Run(new QKeychain::DeletePasswordJob(service), key));
}

Signal CredentialRequest::Finished() const {
    return state->finished;
}

bool CredentialRequest::Done() const {
    return state->done;
}

const CredentialResult& CredentialRequest::Result() const {
    return state->result;
}
