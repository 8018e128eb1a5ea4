#pragma once

#include "target.h"

#include <QStringList>

#include <functional>
#include <memory>

// The short answers to a sign-in or to a change that the user sends, and the last page of Yahoo's sign-in. They are
// quick to read, so the app around them is made once, and every input meets the same objects, set back to where they
// started.

namespace tessellor::fuzz {

/// Takes what the app sent out, each request or address a text, and gives back what is to count as reported besides
/// the app's own reports: a test's way to let a secret through and see the check for secrets fire. The fuzzer gives
/// none.
using Leak = std::function<QString(const QStringList& sent)>;

/// The answer to the sign-in, and the masking of the password in what is reported.
std::unique_ptr<Target> mflLogin(Leak leak = {});
/// The answer to a lineup sent to a league that is open and signed in to, which stands for the claims and trades too:
/// all of them read the answer alike.
std::unique_ptr<Target> mflImport(Leak leak = {});
/// Whether guests may read the league, and then the session of the sign-in.
std::unique_ptr<Target> rtfsSignIn(Leak leak = {});
std::unique_ptr<Target> rtfsSetLineup(Leak leak = {});
/// The gateway's answers to a sign-in, as the two sites read them.
std::unique_ptr<Target> cbsSignIn(Leak leak = {});
std::unique_ptr<Target> espnSignIn(Leak leak = {});
/// The address and title of the page with which the web view ends the sign-in.
std::unique_ptr<Target> yahooCompletion(Leak leak = {});

} // namespace tessellor::fuzz
