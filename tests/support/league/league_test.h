#pragma once

#include "league/league_model.h"
#include "support/league/recording_utility.h"
#include "support/platform/test_platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessellor {

/// An empty league model on the test platform. Benchmarks and fuzzers, which are no tests, hold one of these.
struct LeagueWorld {
    TestPlatform platform;
    RecordingUtility utility;
    LeagueModel model{utility};
    LeagueConfiguration& league = model.configuration;
};

/// The fixture that every test of the league model, or of anything above it, builds on.
class LeagueTest : public testing::Test, public LeagueWorld {};

} // namespace tessellor
