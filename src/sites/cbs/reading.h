#pragma once

#include "platform/json_fwd.h"

#include <stdexcept>
#include <string_view>

namespace tessellor::cbs {

/// An answer lacks something that the league cannot do without.
class IncompleteAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The member; throws `IncompleteAnswer` when it is missing or null.
const OrderedJson& required(const OrderedJson& object, std::string_view key);

} // namespace tessellor::cbs
