#pragma once

#include "league/services/global.h"

#include <optional>

namespace tessellor {

/// The last user who signed in on this device, whom logging off does not forget. The password is empty when the secret
/// store does not have it.
std::optional<Credentials> rememberedUser();
/// The address goes into the local store, the password only into the secret store.
void rememberUser(const Credentials& user);

} // namespace tessellor
