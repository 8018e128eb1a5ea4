#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tessellor {

using Json = nlohmann::json;
/// Keeps the members of an object in the order in which they came. Finding one takes linear time.
using OrderedJson = nlohmann::ordered_json;

} // namespace tessellor
