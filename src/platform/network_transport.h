#pragma once

#include "platform/http.h"

class QNetworkAccessManager;
class QNetworkReply;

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

/// What a finished reply brought: its status, headers and body, or why it failed.
HttpResponse responseOf(QNetworkReply& reply);

} // namespace tessellor
