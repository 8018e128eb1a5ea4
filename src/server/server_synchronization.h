#pragma once

#include "platform/json_fwd.h"
#include "platform/signal.h"
#include "platform/single_instance.h"
#include "server/league_history.h"
#include "server/save_outcome.h"
#include "server/server.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace tessellor {

class SetupUpload;
struct League;

/// Who wants a save. Only the user's own request may replace a stored set-up that we could not read.
enum class SaveTrigger { Automatic, User };

namespace Functions {

/// Keeps the user's overrides of the league set-up, the elements whose status is `SAVED`, in one document per slot on
/// the server.
class ServerSynchronization : public SingleInstance<ServerSynchronization> {
public:
    static constexpr auto moduleID = "SYNC";

    /// The editors of the set-up, each of which covers some of its elements.
    enum Page {
        CBS_PAGE = 0,
        DETAILED_DRAFT_ORDER = 1,
        DRAFT_SETUP = 2,
        MYFANTASYLEAGUE_PAGE = 3,
        REGULAR_SEASON_MATCHUP_SCHEDULE = 4,
        RTFS_PAGE = 5,
        SCHEDULE_AND_PLAYOFF_SEEDING = 6,
        SCORING_RULES = 7,
        STARTING_LINEUP_REQUIREMENTS = 8,
        TEAMS_AND_DIVISIONS = 9,
        VICTORY_POINT_RULES_PAGE = 10,
        KEEPER_AND_DYNASTY_RULES = 12,
        ROSTER_MANAGEMENT = 13,
        LEAGUE_SETUP_POPUP = 14,
        DRAFT_RECOMMENDATIONS = 15,
        WEEKLY_RESULTS = 16,
        WAIVER_RULES = 17,
        POSITION_MANAGEMENT = 18,
        TRADING_RULES = 19,
        DRAFT_POSITION_SETTINGS = 20,
        LINEUP = 21,
        WAIVER_RECOMMENDATIONS = 22,
        STARTING_LINEUP_RECOMMENDATIONS = 23,
        YAHOOLEAGUE_PAGE = 24,
        PLAYOFF_MATCHUP_SCHEDULE = 25,
    };

    enum class SaveState { Failed = 0, Verified = 1, Pending = 2 };

    ServerSynchronization();
    ~ServerSynchronization();

    /// Forgets the loaded league and cancels its read. Saves under way go on; a sign-off ends them.
    /// `LeagueConfiguration::clear` and `AccountProfile::clear` both bring this about.
    static void clear();

    // Reading.

    /// Applies the selected slot's stored set-up and opens the set-up popups that are due. Does nothing while a read is
    /// under way.
    static void retrieveLeagueSetup();
    static bool isLoading() { return instance()._load == Load::Queued || instance()._read.isPending(); }
    /// The latest read has been answered, with whatever status.
    static bool loadCompleted() { return instance()._load == Load::Completed; }
    /// It never will be, or its answer was unreadable; the user has been told.
    static bool loadFailed() { return instance()._load == Load::Failed; }
    /// We have seen what the server holds for the selected slot, so a save loses nothing.
    static bool isStoredSetupRead();
    /// The loaded league has moved into a slot that was made empty just now, as a guest's league into a new account:
    /// nothing stored there can be lost, so the set-up is saved there at once and automatic saves go on.
    static void takeToNewSlot(int leagueId);

    /// Applies a document's plain JSON text and marks its elements `SAVED`. False, after "SYNC-002" and with nothing
    /// applied, if it cannot be read. A null text and the document `null` apply nothing and give true.
    static bool loadLeagueSetupJSON(const QString& text, bool fromLocal = true);

    // Saving. Each flag starts out true and is cleared by the save that serves it.

    static void setNeedToSaveJSON(bool needed) { instance()._needToSaveJSON = needed; }
    /// Served only while no start-up run is busy.
    static void setNeedToSaveWinMetrics(bool needed) { instance()._needToSaveWinMetrics = needed; }
    static void setNeedToUpdateLoginCount(bool needed) { instance()._needToUpdateLoginCount = needed; }

    /// If a flag is set, sends the document and checks it by reading it back, or offers it as a file. A later save of
    /// the same slot takes over from this one, and `saveEnded` then speaks for both.
    static void saveLeagueSetup(bool toServer = true, SaveTrigger trigger = SaveTrigger::Automatic);
    /// `Skipped` comes before `saveLeagueSetup` returns. The attachments of the "MANUALAPI-001" that goes with `Held`
    /// are the document, ready for `Server::saveLeagueSetup`, and the slot's `leagueId`.
    static Signal<SaveOutcome>& saveEnded() { return instance()._saveEnded; }
    static SaveState IsDataSavedOnServer() { return instance()._saveState; }

    // For those who keep keys of their own in the document, as the auto-pilot does. Both pass a JSON object.

    static Signal<const Json&>& documentApplied() { return instance()._documentApplied; }
    static Signal<Json&>& documentBuilt() { return instance()._documentBuilt; }

private:
    /// A read is `Queued` while a save of the slot is under way, since it would bring back what that replaces.
    enum class Load { Pending, Queued, Completed, Failed };

    void read();
    void onStoredSetup(const League& league, const ReturnValue& answer);
    std::optional<Json> apply(const QString& text);
    void serveHistoryFlags();
    QString buildDocument() const;
    void upload(int leagueId, const QString& document);

    LeagueHistory _history;
    Load _load = Load::Pending;
    ServerCall _read;
    std::optional<int> _readLeagueId;

    bool _needToSaveJSON = true;
    bool _needToSaveWinMetrics = true;
    bool _needToUpdateLoginCount = true;
    SaveState _saveState = SaveState::Pending;
    /// By `leagueId`.
    std::map<int, std::unique_ptr<SetupUpload>> _uploads;

    Signal<SaveOutcome> _saveEnded;
    Signal<const Json&> _documentApplied;
    Signal<Json&> _documentBuilt;
    Subscription _leagueCleared;
    Subscription _accountCleared;
};

} // namespace Functions
} // namespace tessellor
