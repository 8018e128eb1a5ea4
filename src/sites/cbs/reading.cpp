/*
 * Stops the reading of a league as soon as an essential member is missing, with its key in the
 * message.
 */
#include "sites/cbs/reading.h"

#include "platform/json.h"

#include <string>

namespace tessellor::cbs {

const OrderedJson& required(const OrderedJson& object, std::string_view key) {
    const OrderedJson& value = member(object, key);
    if (value.is_null())
        throw IncompleteAnswer("The league data lack \"" + std::string(key) + '"');
    return value;
}

} // namespace tessellor::cbs
