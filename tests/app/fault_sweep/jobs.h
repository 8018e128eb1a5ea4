#pragma once

#include "support/app/app_test.h"

#include <functional>
#include <vector>

namespace tessellor {

/// Something that the user has the app do, and that takes requests.
struct Job {
    enum Kind { SignIn, Load, DraftRead, WriteBack };

    const char* name;
    Kind kind;
    /// The league that it concerns, and that has to open afterwards.
    std::function<LeaguePtr(AppWorld&)> slot;
    /// Starts it, in a world that has opened the league already for a draft read or a write-back. The function that it
    /// returns tells whether the job has been done.
    std::function<std::function<bool()>(AppWorld&, const LeaguePtr&)> start;
    /// For a claim or a trade: what its request holds.
    QByteArray unrepeatable{};
};

void PrintTo(const Job& job, std::ostream* out);

std::vector<Job> jobs();

/// The passwords, keys, tokens and sessions that the app has been given so far.
QStringList secretsOf(AppWorld& world);

} // namespace tessellor
