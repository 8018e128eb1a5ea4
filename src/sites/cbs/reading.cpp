#include "sites/cbs/reading.h"

#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/json.h"

#include <algorithm>
#include <string>

namespace tessellor::cbs {

const OrderedJson& required(const OrderedJson& object, std::string_view key) {
    const OrderedJson& value = member(object, key);
    if (value.is_null())
        throw IncompleteAnswer("The league data lack \"" + std::string(key) + '"');
    return value;
}

QString piece(const QString& text, const QString& separator, int index) {
    return text.section(separator, index, index);
}

QString replaceFirst(QString text, const QString& before, const QString& after) {
    if (const qsizetype at = text.indexOf(before); at >= 0)
        text.replace(at, before.size(), after);
    return text;
}

int toCount(const QString& text) {
    return std::clamp(toInt(text), 0, LeagueConfiguration::MAX_COUNT);
}

} // namespace tessellor::cbs
