#pragma once

#include "target.h"

#include <memory>

// The short answers to a sign-in or to a change that the user sends, and the last page of Yahoo's sign-in. They are
// quick to read, so the app around them is made once, and every input meets the same objects, set back to where they
// started.

namespace tessellor::fuzz {

/// The answer to the sign-in, and the masking of the password in what is reported.
std::unique_ptr<Target> mflLogin();
/// The answer to a lineup sent to a league that is open and signed in to, which stands for the claims and trades too:
/// all of them read the answer alike.
std::unique_ptr<Target> mflImport();
/// Whether guests may read the league, and then the session of the sign-in.
std::unique_ptr<Target> rtfsSignIn();
std::unique_ptr<Target> rtfsSetLineup();
/// The gateway's answers to a sign-in, as the two sites read them.
std::unique_ptr<Target> cbsSignIn();
std::unique_ptr<Target> espnSignIn();
/// The address and title of the page with which the web view ends the sign-in.
std::unique_ptr<Target> yahooCompletion();

} // namespace tessellor::fuzz
