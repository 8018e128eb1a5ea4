#pragma once

namespace tessellor {

class AppDriver;
class SampleDraft;

/// Has the team on the clock pick now, instead of when its time is up.
void hurryNextPick(AppDriver& app, SampleDraft& draft);

/// With the league of a stand-in's `draft` loaded: opens the board, has the rivals pick until it is the user's turn,
/// and waits for the app to bring up a complete recommendation by itself.
void followDraftToOwnPick(AppDriver& app, SampleDraft& draft);

/// The same, then makes the user's pick on the site and waits for the app to return to a board that shows it. This
/// takes up to ten seconds, because no pacing shortens the gap between two reads of a site.
void followLiveDraft(AppDriver& app, SampleDraft& draft);

} // namespace tessellor
