#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

class QObject;

namespace tessellor {

/// Passwords and sessions by name. By itself it holds them in memory, for this run only.
class SecretStore : public SingleInstance<SecretStore> {
public:
    virtual ~SecretStore() = default;

    std::optional<QString> get(const QString& name) const;
    void put(const QString& name, const QString& secret);
    void remove(const QString& name);

    /// The secrets of earlier runs have arrived, shortly after the start. Until then `get` does not know them.
    Signal<> restored;

protected:
    /// A removed secret stays as an empty entry, so that restoring does not bring it back.
    std::map<QString, std::optional<QString>> _secrets;

private:
    virtual void persist() {}
};

/// Also keeps the secrets in the system's keyring, as one entry. Without a keyring they last for the run: they are
/// never written to a file.
class KeychainSecretStore final : public SecretStore {
public:
    KeychainSecretStore();
    ~KeychainSecretStore() override;

private:
    enum class State { Reading, Usable, Unavailable };

    void restore(const QByteArray& entry);
    void persist() override;

    State _state = State::Reading;
    std::unique_ptr<QObject> _listener; ///< Context of the keyring's answers, which end with this object.
};

} // namespace tessellor
