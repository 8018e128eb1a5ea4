#pragma once

#include "target.h"

#include "local_server/stand_in/stand_in.h"
#include "platform/settings.h"
#include "projections/stat_document.h"
#include "sites/yahoo/authentication.h"

#include <QStringList>

#include <optional>

namespace tessellor::fuzz {

/// How the request for the college profiles begins, the one feed that is a plain web page.
inline constexpr auto COLLEGE_PROFILES = "/providers/";

struct LoadPlan {
    QString provider;        ///< A `LeagueProvider`.
    bool isDrafting = false; ///< A site's second sample league.
    int week = 6;
    /// The answers that are edited are those whose request begins with one of these; with none, the site's. A call to
    /// the application server is written as its name and arguments with blanks between.
    QStringList calls = {};
    bool hasStoredSetup = false; ///< The slot overrides every element of its set-up.
    bool simulates = true;       ///< Otherwise the run is cut short at `check`, which is several times quicker.
};

/// The whole application starts, signs in and opens a league. The local server takes part only in the recording; after
/// that a fresh application gets the recorded answers, some of them edited.
class LeagueLoad final : public Scenario {
public:
    explicit LeagueLoad(LoadPlan plan) : _plan(std::move(plan)) {}

    Documents record() override;
    /// Throws when the load neither ends nor asks the user, or when it fails without a word.
    bool play(const Documents& documents) override;

private:
    struct Exchange {
        local::Answer answer;
        std::optional<qsizetype> document = {}; ///< Which of the edited documents it carries.
    };

    LoadPlan _plan;
    SettingValues _settings;
    YahooOAuth _yahooGrant;
    /// By request, in order. The last answer stands for all later ones.
    std::map<QString, std::vector<Exchange>> _exchanges;
    /// Unless the edits reach them or the sport data, the app starts with the providers' projections, as it does after
    /// its first league: reading them is most of a load, and would be the same for every input.
    std::map<int, StatDocument> _heldProjections; ///< By provider.
};

/// The stored set-up of a sample league in which the user has overridden everything.
QByteArray fullSetupDocument(const LoadPlan& plan);

} // namespace tessellor::fuzz
