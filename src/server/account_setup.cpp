/*
 * Reads and writes an account's set-up document, and keeps what the user changes meanwhile from
 * being lost. `begin` or `clear` resets the bookkeeping, `load` asks the server, and `onAnswer`
 * hands the text to `apply`, which spreads it over sign-ins, time zone, blend and site. `save`
 * builds the whole document afresh from those same places. Two records link the directions:
 * `_settledSignIns` tells which sign-ins the server already has, and `_isUnread` holds back saves
 * until a read has shown what is stored.
 */
#include "server/account_setup.h"

#include "league/calendar/timezones.h"
#include "league/services/event_log.h"
#include "league/services/global.h"
#include "league/sport/sport_info.h"
#include "platform/coerce.h"
#include "server/account_profile.h"
#include "server/setup_document.h"

#include <cmath>

namespace tessellor {

namespace {

constexpr auto BLEND_KEY = "projectionProviderPercentages";
constexpr auto TIMEZONE_KEY = "timezone";
constexpr auto SITE_KEY = "site";
constexpr auto CLIENT_VERSION_KEY = "clientVersion";

constexpr int NEW_PROVIDER_INFO = 1;
constexpr int SHUT_OFF_PROVIDER_INFO = 2;

// Anything but the abbreviation of a known zone leads back to the device's zone, so a zone picked
// earlier does not linger when the document names none.
void applyTimezone(const Json& abbreviation) {
    const Timezone* picked =
        abbreviation.is_string() ? Timezones::getTimezoneByAbbreviation(toText(abbreviation)) : nullptr;
    if (picked)
        Timezones::instance().setTimezone(*picked, TimezoneMode::Picked);
    else
        Timezones::instance().useDeviceTimezone();
}

} // namespace

void AccountSetup::clear() {
    // Emptied before `restart`, which takes its snapshot of the sign-ins.
    _signIns = {};
    restart({});
    Global::setSite({});
}

void AccountSetup::begin(const QString& userID) {
    // Restored before the snapshot in `restart`, so nothing held at this point counts as newer
    // than the server's.
    _signIns.restoreSecrets(userID);
    restart(userID);
}

void AccountSetup::restart(const QString& userID) {
    _userID = userID;
    _settledSignIns = _signIns.toDocument();
    _unjudgedBlend = {};
    _load = Load::Pending;
    _isUnread = false;
    // A save put off for the previous user must not go out under the next one.
    _isSavePutOff = false;
    _read.cancel();
    _save.detach();
}

// `_isSavePutOff` is left alone: a save held back by a failed read goes out once a later read
// succeeds.
void AccountSetup::load(int accountNum) {
    if (_blend)
        _blend->useDefault();
    _load = Load::Pending;
    _isUnread = true;
    EventLog::instance().append("Account Setup JSON Loading Started. \n");
    _read.cancel();
    _read = Server::instance().retrieveAccountSetup(
        accountNum, [this, accountNum](const ReturnValue& answer) { onAnswer(accountNum, answer); },
        [this] { _load = Load::Failed; });
}

// When the read was still unanswered, `_isUnread` stays set, and saves wait for another `load`.
void AccountSetup::cancelLoad() {
    _read.cancel();
}

void AccountSetup::onAnswer(int accountNum, const ReturnValue& answer) {
    if (answer.succeeded() && !apply(answer.object.toText())) {
        _load = Load::Failed;
        return;
    }
    _load = Load::Completed;
    // `NO_ACCOUNT_INFO` counts as read, since there is nothing stored that a save could destroy.
    // After another error the load is completed, yet saves stay put off.
    _isUnread = !answer.succeeded() && answer.error != ServerStatus::NO_ACCOUNT_INFO;
    EventLog::instance().append("Account Setup JSON Loading Completed. \n");
    // `save` tests `_isUnread` again, so after an error this merely puts the save off once more.
    if (_isSavePutOff)
        save(accountNum);
}

bool AccountSetup::apply(const QString& text) {
    // An empty text is passed on as JSON null instead of as text that is no JSON.
    const std::optional<Json> document = parseSetupDocument(text.isEmpty() ? "null" : text);
    if (!document)
        return false;

    // A field that is newer than the server's stays unsettled until a save has gone through.
    const Json before = _signIns.toDocument();
    _signIns.merge(*document, _settledSignIns);
    const Json after = _signIns.toDocument();
    // Only what the merge changed becomes settled. Say "a" is settled, the user has typed "b" and
    // the server sends "c": "b" stays, is equal before and after, and so still differs from the
    // settled "a".
    for (const auto& [key, value] : members(after)) {
        if (value != member(before, key))
            _settledSignIns[key] = value;
    }

    applyTimezone(member(*document, TIMEZONE_KEY));
    applyBlend(member(*document, BLEND_KEY));
    if (const QString site = toText(member(*document, SITE_KEY)); !site.isEmpty()) {
        Global::setSite(site);
        Global::utility().refreshSite();
    }
    return true;
}

void AccountSetup::applyBlend(const Json& fractions) {
    const std::vector<ProjectionProvider>& providers = SportInfo::instance().projectionProviders;
    const bool canJudge = _blend && !providers.empty();
    // Kept only while it cannot be judged. Once it can, `_blend` alone decides what the next save
    // writes.
    _unjudgedBlend = canJudge ? Json() : fractions;
    if (!canJudge || !fractions.is_array())
        return;

    std::vector<double> percents;
    std::optional<std::pair<int, QString>> misfit;
    for (const ProjectionProvider& provider : providers) {
        // The number of percents so far is the provider's index, so the third provider reads
        // element 2; 0.25 becomes 25. NaN marks a missing share, and as NaN > 0 is false, an
        // unreleased provider without one is no misfit.
        const double percent = toNumber(element(fractions, std::ssize(percents))) * 100;
        const bool isReleased = provider.lastUpdated() > 0;
        if (isReleased && std::isnan(percent))
            misfit = {NEW_PROVIDER_INFO, provider.name};
        else if (!isReleased && percent > 0)
            misfit = {SHUT_OFF_PROVIDER_INFO, provider.name};
        percents.push_back(percent);
    }
    // One misfit rejects the whole blend, and the equal split set by `load` stays. With several,
    // the message names the last.
    if (misfit)
        Global::utility().showInfo(AccountProfile::moduleID, misfit->first, {misfit->second});
    else
        _blend->useStored(percents);
}

// The secrets are kept on the device even when the document itself has to wait.
void AccountSetup::save(int accountNum) {
    if (!_userID.isEmpty())
        _signIns.keepSecrets(_userID);
    _isSavePutOff = _isUnread;
    if (_isSavePutOff)
        return;

    const QString document = Global::encodeEscapeCharacter(QString::fromUtf8(writeJson(buildDocument())));
    _save.detach();
    // `sent` is a copy from the moment of sending. A sign-in changed before the answer arrives
    // differs from it and so stays unsettled.
    _save = Server::instance().saveAccountSetup(
        accountNum, document, [this, sent = _signIns.toDocument()](const ReturnValue& answer) {
            if (answer.succeeded())
                _settledSignIns = sent;
            else
                Global::utility().reportError(Server::moduleID, Operations::SAVE_ACCOUNT_SETUP.number,
                                              {answer.error, REFUSED_DETAIL});
        });
}

// The document replaces the stored one, so a field left out here is gone from the server: the
// default blend and a zone that was not picked are dropped that way. The user's own blend outranks
// an unjudged one.
Json AccountSetup::buildDocument() const {
    Json document = _signIns.toDocument();
    document[CLIENT_VERSION_KEY] = Global::CLIENT_VERSION();
    if (const auto fractions = _blend ? _blend->fractionsToStore() : std::nullopt)
        document[BLEND_KEY] = *fractions;
    else if (!_unjudgedBlend.is_null())
        document[BLEND_KEY] = _unjudgedBlend;
    if (const Timezones& zones = Timezones::instance(); zones.timezoneMode() == TimezoneMode::Picked)
        document[TIMEZONE_KEY] = zones.timezone().abbreviation;
    if (!Global::site().isEmpty())
        document[SITE_KEY] = Global::site();
    return document;
}

} // namespace tessellor
