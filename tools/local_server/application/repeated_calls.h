#pragma once

#include "server/amf/remoting.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessellor::local {

class Database;

/// The first answers to the calls that must take effect once: creating an account or a slot, and filing a support
/// request. The app repeats a call whose answer it lost under the same message ID; only the same request, from the
/// same session and with the same arguments, counts as a repeat, gets the first answer again and changes nothing.
/// The answers lie in the database beside what they made, so that a restart forgets none of them.
class RepeatedCalls {
public:
    /// A kept answer lasts far longer than the app goes on repeating a call.
    static constexpr qint64 KEPT_FOR = qint64(3600) * 1000;

    struct Kept {
        amf::Answer answer;
        std::optional<int> account; ///< The account that a registration made.
    };

    explicit RepeatedCalls(Database& database) : _database(database) {}

    static bool takesEffectOnce(const QString& operation);
    /// What stands for the call and its repeats, for a call that takes effect once.
    static std::optional<QByteArray> keyOf(const amf::Call& call, const QString& session);
    /// The first answer, when the call repeats one of them.
    std::optional<Kept> firstAnswer(const amf::Call& call, const QString& session) const;
    /// To be called in the transaction that carried out the call, for a call that took effect: a refused one is
    /// carried out anew when it comes again. The answer counts for `owner` while it is kept.
    void keep(const amf::Call& call, const QString& session, const amf::Answer& answer, const QString& owner,
              std::optional<int> account = {});
    /// Forgets the answers kept for longer than `KEPT_FOR`, so that they count no more.
    void forgetExpired();

private:
    Database& _database;
};

} // namespace tessellor::local
