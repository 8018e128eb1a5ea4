#pragma once

#include <array>

namespace tessellor {

/// The app's looks, as `AccountProfile::theme` holds them. The style tables for each are in ui/style.
namespace Themes {
inline constexpr int DEFAULT = 0;
inline constexpr int MOBILE_DEFAULT = 1; ///< The phone and tablet look.
inline constexpr int VYR = 2;
inline constexpr int OBK = 3;
inline constexpr int ZTV = 4;
inline constexpr std::array LEGAL_VALUES{DEFAULT, MOBILE_DEFAULT, VYR, OBK, ZTV};
} // namespace Themes

} // namespace tessellor
