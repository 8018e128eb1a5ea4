#pragma once

#include "platform/json_fwd.h"
#include "platform/single_instance.h"

#include <QString>

namespace tessellor {

/// Small named JSON objects that survive a restart, one file each. Nothing secret belongs here.
class LocalStore : public SingleInstance<LocalStore> {
public:
    explicit LocalStore(QString folder) : _folder(std::move(folder)) {}

    /// An empty object when nothing is stored or the file is damaged.
    Json read(const QString& name) const;
    /// All or nothing. False when the device refused.
    bool write(const QString& name, const Json& object);

    QString pathOf(const QString& name) const;

private:
    QString _folder;
};

} // namespace tessellor
