/*
 * Fetches the projections for one sport and tracks state and progress. Football walks through the
 * providers by index, one request at a time, and stores each document in StatProjections; other
 * sports go through AccuScore and then perhaps RotoWire. init() must come first, since it sets the
 * sport that decides the path and resets the state.
 */
#include "projections/import_stat_projections.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "league/sport/sport_info.h"
#include "projections/daily_fantasy/accuscore.h"
#include "projections/daily_fantasy/rotowire.h"
#include "projections/feeds/feed_text.h"
#include "projections/projection_customizations.h"
#include "projections/stat_projections.h"
#include "server/account_profile.h"

#include <algorithm>

namespace tessellor {
namespace {

constexpr int UNABLE_TO_LOAD = 1;
constexpr int MAX_TRIES = 3;

/// A shorter document is the server's way of having nothing.
constexpr qsizetype MIN_CHARACTERS = 1000;
// A UTF-8 character takes at most four bytes, so the first 4000 bytes are enough to tell whether a
// document has 1000 characters, without decoding all of it.
constexpr qsizetype MAX_BYTES_PER_CHARACTER = 4;

constexpr double PROGRESS_AFTER_ACCUSCORE = 0.34;

int providerCount() {
    return static_cast<int>(SportInfo::instance().projectionProviders.size());
}

bool isMissing(int provider) {
    // A provider counts when the user gives it any weight, or whatever its weight when providers
    // are being compared.
    const bool isWanted = ProjectionCustomizations::instance().getProjectionProviderPercentage(provider) > 0 ||
                          ProjectionCustomizations::comparesProviders();
    return isWanted && !StatProjections::instance().getStatProjections(provider);
}

std::optional<StatDocument> decode(const ReturnValue& answer) {
    const std::optional<QByteArray> text = inflatedPayload(answer);
    if (!text || QString::fromUtf8(text->left(MIN_CHARACTERS * MAX_BYTES_PER_CHARACTER)).size() < MIN_CHARACTERS)
        return std::nullopt;
    return readStatDocument({text->constData(), static_cast<std::size_t>(text->size())});
}

} // namespace

// The chosen option is left as it was, because the documents already stored still belong to it.
void ImportStatProjections::init(const QString& sport) {
    cancel();
    _sport = sport;
    _state = State::Pending;
    _provider = 0;
    _progress = 0;
}

void ImportStatProjections::importStatProjections() {
    if (_sport != Sport::NATIONAL_FOOTBALL_LEAGUE) {
        importDailyFantasy();
        return;
    }
    chooseOption();
    _provider = 0;
    walkProviders();
}

void ImportStatProjections::cancel() {
    _request.cancel();
    AccuScore::instance().clear();
    RotoWire::instance().clear();
}

double ImportStatProjections::percentComplete() const {
    if (_sport != Sport::NATIONAL_FOOTBALL_LEAGUE)
        return _progress;
    // With four providers and the second in progress this gives 0.25. The first test also covers
    // an empty list, which would otherwise divide by zero.
    return _provider >= providerCount() ? 1 : static_cast<double>(_provider) / providerCount();
}

/// Documents with defensive players serve every league, so once we have changed to them we stay with them.
void ImportStatProjections::chooseOption() {
    if (_option == Option::WithDefensivePlayers)
        return;
    LeagueConfiguration& league = LeagueConfiguration::instance();
    const bool needsDefenders = std::ranges::any_of(league.usedPositionIDs(), [&league](int positionID) {
        return league.getPositionType(positionID) == PositionType::DEFENSIVE_PLAYER;
    });
    _option = needsDefenders ? Option::WithDefensivePlayers : Option::Offense;
    // Documents fetched without defenders are dropped, so isMissing() holds again for each wanted
    // provider and the walk that follows fetches them anew.
    if (needsDefenders)
        StatProjections::instance().clear();
}

// Moves on from the current provider to the next one that is wanted and not yet stored. The retry
// count starts again there, so each provider has its own tries.
void ImportStatProjections::walkProviders() {
    while (_provider < providerCount() && !isMissing(_provider))
        ++_provider;
    _retryCount = 0;
    if (_provider < providerCount())
        requestProvider();
    else
        _state = State::Completed;
}

void ImportStatProjections::requestProvider() {
    const int withDefenders = _option == Option::WithDefensivePlayers ? 1 : 0;
    _request = Server::instance().retrieveStatProjections(
        Global::SPORT, _provider, withDefenders, [this](const ReturnValue& answer) { onAnswer(answer); },
        [this] { _state = State::Failed; });
}

void ImportStatProjections::onAnswer(const ReturnValue& answer) {
    if (std::optional<StatDocument> document = decode(answer)) {
        // The document must be stored before the walk goes on, since the walk starts at this same
        // provider and would request it again if it were still missing.
        StatProjections::instance().setStatProjections(_provider, std::move(*document));
        walkProviders();
    } else if (++_retryCount < MAX_TRIES) {
        requestProvider();
    } else {
        _state = State::Failed;
        const ProjectionProvider* provider = SportInfo::instance().getProjectionProvider(_provider);
        Global::utility().reportError(moduleID, UNABLE_TO_LOAD, {provider ? provider->name : QString()});
    }
}

void ImportStatProjections::importDailyFantasy() {
    const auto fail = [this] { _state = State::Failed; };
    const auto complete = [this] {
        _progress = 1;
        _state = State::Completed;
    };
    // The handlers are captured by copy because they run after this function may have returned.
    // Progress goes from 0 to 0.34 once AccuScore is done and to 1 at the end; accounts that are
    // not a developer's skip RotoWire and complete straight away.
    const auto afterAccuScore = [this, complete, fail] {
        _progress = PROGRESS_AFTER_ACCUSCORE;
        if (AccountProfile::isDeveloper())
            RotoWire::instance().init(_sport, complete, fail);
        else
            complete();
    };
    AccuScore::instance().init(_sport, afterAccuScore, fail);
}

} // namespace tessellor
