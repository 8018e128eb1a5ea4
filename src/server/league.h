#pragma once

#include "server/mode_descriptor.h"
#include "server/protocol.h"

#include <QString>

#include <memory>
#include <optional>

namespace tessellor {

/// A league slot of the account: a place on the server that points at one league of one site.
struct League {
    /// What stands in `provider` while a team-rating slot has no site.
    static constexpr auto TEAM_RATING_NAME = "Scorvin";

    int leagueId = GUEST_LEAGUE_ID;
    QString name;         ///< The league's name, ":" and the user's team's; empty while the slot is.
    QString provider;     ///< A `LeagueProvider` value.
    QString accountNum;   ///< What the site's client needs, joined by ":". It may hold credentials: never log it.
    QString subscription; ///< The mode descriptor.
    int deletesAllowed = MAX_DELETES_ALLOWED;

    /// From a row of the server's answer to a sign-in, a registration or `addNewLeague`.
    static League fromRow(const amf::Value& row);
    /// The site's name for a descriptor's site code; `TEAM_RATING_NAME` or, for the other kinds, "X" while no site is
    /// chosen; nothing when the descriptor cannot be read.
    static std::optional<QString> extractProvider(const QString& descriptor);

    SlotKind kind() const { return ModeDescriptor::kind(subscription); }
    bool isMockDraft() const { return kind() == SlotKind::MockDraft; }
    /// The site's own ID of the league.
    QString providerLeagueID() const { return accountNum.section(':', 0, 0); }

    /// Developers keep theirs.
    void decrementDeletesAllowed();
    /// Takes the names of the loaded league and the user's team, and stores the slot if they are new to it.
    void checkLeagueAndTeamName();

    /// The slot as JSON, with `accountNum` as it stands: export a copy without its secrets.
    QString Export() const;
    /// Nothing if the text is not a JSON object.
    static std::optional<League> Import(const QString& json);
};

/// Slots are shared, so that a form which still holds one after a sign-off holds nothing dangerous.
using LeaguePtr = std::shared_ptr<League>;

} // namespace tessellor
