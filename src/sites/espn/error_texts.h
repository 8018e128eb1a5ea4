#pragma once

/// The gateway's errors about ESPN that we know, in lower case.
namespace tessellor::espn::ErrorText {

inline constexpr auto TIMED_OUT = "request to espn server timed out";
inline constexpr auto SESSION_EXPIRED = "session expired. re-authentication required.";
inline constexpr auto INVALID_SESSION = "invalid session id";
/// Comes within a longer text, and also means that the session is lost.
inline constexpr auto FOREIGN_COOKIES = "you may only set cookies for the current domain.";
inline constexpr auto WRONG_PASSWORD = "invalid username and/or password";
inline constexpr auto DRAFT_UNAVAILABLE = "draft result / data is not available.";

} // namespace tessellor::espn::ErrorText
