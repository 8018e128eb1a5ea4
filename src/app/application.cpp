#include "app/application.h"

#include "platform/device.h"

namespace tessellor {

namespace {

constexpr auto VERSION_LABEL = "Mobile";

} // namespace

void Application::start() {
    Global::setClientVersion(Device::instance().applicationVersion() + '/' + VERSION_LABEL);
    // In this order, because the sport data are read for the week that the server's clock gives.
    Global::getServerTime();
    Global::getMobileEnvironmentData();
    Global::retrieveSportInfo();
}

} // namespace tessellor
