#pragma once

/// The gateway's errors about CBS that we know, in lower case.
namespace tessellor::cbs::ErrorText {

inline constexpr auto INVALID_SESSION = "invalid session id";
inline constexpr auto TIMED_OUT = "request to cbs server timed out";
inline constexpr auto WRONG_PASSWORD = "wrong password or username";
inline constexpr auto NO_ACCESS = "invalid league access";
inline constexpr auto LEAGUE_EXPIRED = "league expired";

} // namespace tessellor::cbs::ErrorText
