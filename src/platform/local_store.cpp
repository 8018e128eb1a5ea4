/*
 * Keeps each named JSON object in its own file under one folder.
 */
#include "platform/local_store.h"

#include "platform/files.h"
#include "platform/json.h"

namespace tessellor {

Json LocalStore::read(const QString& name) const {
    // A file that cannot be read counts as empty text, which is not valid JSON, so it too ends as
    // an empty object.
    const std::optional<Json> stored = parseJson(readFile(pathOf(name)).value_or(QByteArray()));
    return stored && stored->is_object() ? *stored : Json::object();
}

bool LocalStore::write(const QString& name, const Json& object) {
    return writeFile(pathOf(name), writeJson(object));
}

QString LocalStore::pathOf(const QString& name) const {
    return _folder + '/' + safeFileName(name) + ".json";
}

} // namespace tessellor
