#pragma once

#include "platform/http.h"

class QNetworkAccessManager;

namespace tessellor {

/// The transport over real sockets.
class NetworkTransport final : public HttpTransport {
public:
    NetworkTransport();
    ~NetworkTransport() override;

    Exchange send(const HttpRequest& request, HttpHandler handler) override;

private:
    std::unique_ptr<QNetworkAccessManager> _network;
};

} // namespace tessellor
