#include "sites/retrying_request.h"

#include "platform/clock.h"

namespace tessellor {

QString timeStamped(const QString& address) {
    return address + '&' + QString::number(Clock::instance().now());
}

std::function<HttpRequest()> stampedRequest(const QString& address) {
    return [address] { return HttpRequest{.url = timeStamped(address)}; };
}

QString RetryingRequest::Failure::text() const {
    return isUnreadable() ? UNREADABLE : response.failureText;
}

void RetryingRequest::send(Step step) {
    _gap.stop();
    _step = std::make_shared<const Step>(std::move(step));
    attempt();
}

void RetryingRequest::resend(Millis delay) {
    if (!_step)
        return;
    _call.cancel();
    _gap.start(delay, [this] { attempt(); });
}

bool RetryingRequest::retry(const RetryPolicy& policy) {
    if (_retryCount >= policy.retries)
        return false;
    countRetry();
    resend(policy.gap);
    return true;
}

void RetryingRequest::cancel() {
    _call.cancel();
    _gap.stop();
    _step.reset();
    _address.clear();
    resetRetryCount();
}

void RetryingRequest::attempt() {
    HttpRequest request = _step->request();
    _address = request.url;
    _call =
        HttpClient::instance().send(std::move(request), [this](const HttpResponse& response) { onResponse(response); });
}

void RetryingRequest::onResponse(const HttpResponse& response) {
    const std::shared_ptr<const Step> step = _step;
    if (response.ok() && step->read(response.body))
        return;

    const Failure failure{_address, response};
    if (step->intercept && step->intercept(failure))
        return;
    if (!retry(step->retry))
        step->giveUp(failure);
}

} // namespace tessellor
