#include "platform/secret_store.h"

#include "platform/coerce.h"
#include "platform/json.h"

#include <qt6keychain/keychain.h>

namespace tessellor {
namespace {

constexpr auto KEYRING_SERVICE = "Tessellor";
constexpr auto KEYRING_ENTRY = "secrets";

template <class Job>
Job* newKeyringJob() {
    auto* job = new Job(KEYRING_SERVICE); // Deletes itself when it has finished.
    job->setKey(KEYRING_ENTRY);
    job->setInsecureFallback(false);
    return job;
}

} // namespace

std::optional<QString> SecretStore::get(const QString& name) const {
    const auto found = _secrets.find(name);
    return found == _secrets.end() ? std::nullopt : found->second;
}

void SecretStore::put(const QString& name, const QString& secret) {
    if (get(name) == secret)
        return;
    _secrets[name] = secret;
    persist();
}

void SecretStore::remove(const QString& name) {
    _secrets[name] = std::nullopt;
    persist();
}

KeychainSecretStore::KeychainSecretStore() : _listener(std::make_unique<QObject>()) {
    auto* job = newKeyringJob<QKeychain::ReadPasswordJob>();
    QObject::connect(job, &QKeychain::Job::finished, _listener.get(), [this, job] {
        if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
            restore(job->textData().toUtf8());
        else
            _state = State::Unavailable;
    });
    job->start();
}

KeychainSecretStore::~KeychainSecretStore() = default;

void KeychainSecretStore::restore(const QByteArray& entry) {
    const bool changedMeanwhile = !_secrets.empty();
    const Json stored = parseJson(entry).value_or(Json());
    for (const auto& [name, secret] : members(stored))
        _secrets.try_emplace(QString::fromStdString(name), toText(secret));
    _state = State::Usable;
    if (changedMeanwhile)
        persist();
    restored();
}

void KeychainSecretStore::persist() {
    if (_state != State::Usable)
        return;
    Json entry = Json::object();
    for (const auto& [name, secret] : _secrets) {
        if (secret)
            entry[name.toStdString()] = *secret;
    }
    auto* job = newKeyringJob<QKeychain::WritePasswordJob>();
    job->setTextData(QString::fromUtf8(writeJson(entry)));
    job->start();
}

} // namespace tessellor
