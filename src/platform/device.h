#pragma once

#include "platform/single_instance.h"

#include <QString>

namespace tessellor {

/// What the app knows about the machine it runs on.
class Device : public SingleInstance<Device> {
public:
    /// With a `home` folder, every file of the app lies below it. Otherwise the user's own folders are used.
    explicit Device(const QString& home = {});

    QString operatingSystem() const;
    QString runtimeVersion() const;
    QString applicationVersion() const;
    /// The window is laid out as a phone's on every machine.
    bool isPhone() const { return true; }

    /// For the app's own files.
    const QString& dataFolder() const { return _dataFolder; }
    /// For files that the user is meant to find.
    const QString& documentsFolder() const { return _documentsFolder; }

private:
    QString _dataFolder;
    QString _documentsFolder;
};

} // namespace tessellor
