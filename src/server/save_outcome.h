#pragma once

namespace tessellor {

/// How a save of the league set-up ended. The user has been told of `Held` and `Failed`.
enum class SaveOutcome {
    Saved,       ///< On the server, or in the file.
    Unconfirmed, ///< The server took it, but would not show it again.
    Skipped,     ///< Nothing needed saving, or the stored set-up has not been read.
    Held,        ///< Much smaller than the stored one: it waits for the user's word.
    Cancelled,   ///< The user left the file dialog.
    Failed,
};

} // namespace tessellor
