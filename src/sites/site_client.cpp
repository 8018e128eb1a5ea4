#include "sites/site_client.h"

#include "sites/site_clients.h"

namespace tessellor {

SiteClient::SiteClient(QString site) : _site(std::move(site)) {
    SiteClients::instance()._clients[_site] = this;
}

SiteClient::~SiteClient() {
    auto& clients = SiteClients::instance()._clients;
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
