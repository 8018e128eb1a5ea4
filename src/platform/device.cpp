#include "platform/device.h"

#include <QStandardPaths>
#include <QSysInfo>

namespace tessellor {

Device::Device(const QString& home) {
    if (home.isEmpty()) {
        _dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tessellor";
        _documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    } else {
        _dataFolder = home + "/data";
        _documentsFolder = home + "/documents";
    }
}

QString Device::operatingSystem() const {
    return QSysInfo::prettyProductName();
}

QString Device::runtimeVersion() const {
    return QString("Qt ") + qVersion();
}

QString Device::applicationVersion() const {
    return TESSELLOR_VERSION;
}

} // namespace tessellor
