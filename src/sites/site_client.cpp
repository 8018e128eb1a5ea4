/*
 * Keeps the state that callers poll: the outcome of a load, its progress and the result of a
 * form's check. Beginning or failing a load goes through the subclass's `cancel` first.
 */
#include "sites/site_client.h"

#include "sites/site_clients.h"

#include <algorithm>

namespace tessellor {

SiteClient::SiteClient(QString site, double progressPerPoll)
    : _site(std::move(site)), _progressPerPoll(progressPerPoll) {
    SiteClients::instance()._clients[_site] = this;
}

SiteClient::~SiteClient() {
    auto& clients = SiteClients::instance()._clients;
    // A later client for the same site takes over the entry, so this one removes it only while it
    // is still its own.
    if (const auto entry = clients.find(_site); entry != clients.end() && entry->second == this)
        clients.erase(entry);
}

void SiteClient::clear() {
    beginLoad();
    beginCheck();
    _progress = 0;
    _newPicks.clear();
    _draftLimitSeconds = 0;
}

bool SiteClient::loadCompleted() const {
    // Polling itself moves the progress: at 0.25 per poll, it goes from 0 to 1 in four calls.
    if (_progress < 1)
        _progress = std::min(1.0, _progress + _progressPerPoll);
    return _state == State::Completed;
}

void SiteClient::beginLoad() {
    cancel();
    _state = State::Unfinished;
}

void SiteClient::failLoad() {
    cancel();
    _state = State::Failed;
}

void SiteClient::beginCheck() {
    _checkCompleted = false;
    _passedCheck = false;
}

void SiteClient::endCheck(bool passed) {
    _checkCompleted = true;
    _passedCheck = passed;
}

} // namespace tessellor
