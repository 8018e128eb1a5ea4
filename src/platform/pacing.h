#pragma once

#include "platform/timer.h"

/// Every pause, poll interval and work slice of the app, as {standard, quick}. `standard` suits slow phones. `quick`
/// shortens only the waits that let the screen draw or that poll a local flag. Whatever protects a peer has one value.
namespace tessellor::pace {

using namespace std::chrono_literals;

// League

// Application server
inline constexpr Pace SERVER_ANSWER_HAND_OVER{300ms, 1ms};
inline constexpr Pace SERVER_RETRY_GAP{500ms};
inline constexpr Pace SERVER_TIMEOUT{60s};

// Projections and feeds
inline constexpr Pace FEED_RETRY_GAP{500ms};
inline constexpr Pace NEWS_CHECK{5min};

// Engines
inline constexpr Pace ENGINE_SLICE{3000ms, 16ms};
inline constexpr Pace ENGINE_DRAW_TIME{500ms, 1ms};
inline constexpr Pace DROP_ANALYSIS_STEP{50ms, 1ms};
inline constexpr Pace TRADE_SEARCH_DELAY{200ms, 1ms};
inline constexpr Pace TRADE_SLICE_GAP{300ms, 1ms};
inline constexpr Pace TRADE_LONG_SLICE{10000ms, 16ms};
inline constexpr Pace TRADE_LONG_SLICE_AFTER{1h};

// League sites: shared

// CBS and the gateway
inline constexpr Pace GATEWAY_RETRY_GAP{500ms};
inline constexpr Pace GATEWAY_SIGN_IN_POLL{100ms, 5ms};
inline constexpr Pace CBS_SIGN_IN_TIMEOUT{180s};
inline constexpr Pace CBS_PLAYER_FEED_TIMEOUT{90s};

// ESPN
inline constexpr Pace ESPN_SIGN_IN_TIMEOUT{200s};
inline constexpr Pace ESPN_LEAGUE_TIMEOUT{240s};
inline constexpr Pace ESPN_DRAFT_UNAVAILABLE_GAP{5s};
inline constexpr Pace ESPN_ROOM_LIST_GAP{10s};

// MyFantasyLeague
inline constexpr Pace MFL_RETRY_GAP{500ms};
inline constexpr Pace MFL_SIGN_IN_POLL{50ms, 2ms};

// RealTimeFantasySports
inline constexpr Pace RTFS_RETRY_GAP{500ms};
inline constexpr Pace RTFS_LOAD_STEP_RETRY_GAP{300ms};
inline constexpr Pace RTFS_REREAD_RETRY_GAP{1500ms};

// Yahoo
inline constexpr Pace YAHOO_RETRY_GAP{500ms};
inline constexpr Pace YAHOO_PLAYER_LIST_POLL{300ms, 5ms};

// Start-up run, draft updater and auto-pilot
inline constexpr Pace START_UP_STEP{100ms, 0ms};
inline constexpr Pace START_UP_WAIT{100ms, 5ms};
inline constexpr Pace START_UP_PROJECTIONS_STEP{300ms, 5ms};
inline constexpr Pace START_UP_YAHOO_RETRY{1s};
inline constexpr Pace RELEASE_POLL{5min};
inline constexpr Pace DRAFT_UPDATER_STEP{200ms, 10ms};
inline constexpr Pace DRAFT_READ_AFTER_PICK{200ms};
inline constexpr Pace DRAFT_READ_SHORTEST_GAP{5s};
inline constexpr Pace DRAFT_READ_LONGEST_GAP{1min};
inline constexpr Pace AUTO_PILOT_WAIT{100ms, 10ms};

// Shell

// Messages
inline constexpr Pace SUPPORT_CAPTURE{100ms, 1ms};
inline constexpr Pace SUPPORT_FORM_HAND_OVER{100ms, 1ms};
inline constexpr Pace RELOAD_POLL{10ms};
inline constexpr Pace RELOAD_SAVE_LIMIT{60s};

// Account page and set-up forms
inline constexpr Pace ACCOUNT_POLL{100ms, 20ms};
inline constexpr Pace FORM_POLL{50ms, 5ms};

// Draft and team screens
inline constexpr Pace DRAFT_TICK{200ms, 5ms};
inline constexpr Pace DRAFT_TICK_IDLE{500ms, 20ms};
inline constexpr Pace DRAFT_TICK_IN_RUN{100ms, 0ms};
inline constexpr Pace DRAFT_TICK_AFTER_RUN{400ms, 5ms};
inline constexpr Pace DRAFT_TICK_AFTER_MANUAL_PICK{500ms, 5ms};
inline constexpr Pace DRAFT_BOARD_SCROLL{16ms};
inline constexpr Pace PAGE_CALCULATION_POLL{100ms, 5ms};
inline constexpr Pace RATING_DRAW_TIME{500ms, 1ms};
inline constexpr Pace RATING_ANALYSIS_POLL{100ms};

// In-season screens
inline constexpr Pace SEASON_LOAD_POLL{100ms, 10ms};
inline constexpr Pace SEASON_DRAW_TIME{100ms, 1ms};
inline constexpr Pace WRITE_BACK_POLL{100ms, 5ms};
inline constexpr Pace WAIVER_REQUEST_GAP{1000ms};
inline constexpr Pace WAIVER_PROGRESS_REFRESH{3000ms};
inline constexpr Pace OPPONENT_ANALYSIS_DELAY{500ms, 1ms};
inline constexpr Pace TRADE_EVALUATION_POLL{50ms, 2ms};

} // namespace tessellor::pace
