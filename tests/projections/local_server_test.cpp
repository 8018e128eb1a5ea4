/*
 * Takes a stored projection blend through the local server: it is saved, read back by a second
 * sign-in, and then decides which providers are fetched and how their numbers are mixed. The
 * fetches have to settle before station.run(), which blends what they left behind.
 */
#include "projections/projection_services.h"
#include "support/projections/sample_loader.h"
#include "support/server/server_test.h"

namespace tessellor {
namespace {

using testing::ElementsAre;

class ProjectionsFromLocalServer : public ServerTest {
protected:
    ProjectionServices services;
};

TEST_F(ProjectionsFromLocalServer, AStoredBlendDecidesWhatIsFetchedAndBlended) {
    loadGlobals();
    signIn();
    services.blend.setIsDefault(false);
    // The zero share leaves provider 0 out, so IDs 1 and 2 remain. That makes two stat fetches
    // further down, and weights of 0.29 and 0.71.
    services.blend.setBlendingMix({0, 29, 71});
    settle();
    AccountProfile::clear();
    signIn();
    EXPECT_THAT(services.blend.usedProjectionProviderIDs(), ElementsAre(1, 2));

    const SampleSeason& season = localServer.world().season();
    loadSampleLeague(season, localServer.world().league());
    services.importer.init(Sport::NATIONAL_FOOTBALL_LEAGUE);
    services.importer.importStatProjections();
    services.injuryFeed.retrieveNivellaInjuryFeed();
    services.collegeProfiles.load();
    Rotowire::load();
    settle();
    EXPECT_TRUE(services.importer.loadCompleted() && services.injuryFeed.loadCompleted() &&
                services.collegeProfiles.loadCompleted() && !Rotowire::arrRotowire().empty());
    EXPECT_EQ(callsOf(Operations::RETRIEVE_STAT_PROJECTIONS), 2);

    services.station.run();
    EXPECT_NEAR(services.blendedProjections.blendedProjections().at(season.player(0).statsID)[1][0],
                0.29 * season.projection(1, 0, 1)[0] + 0.71 * season.projection(2, 0, 1)[0], 1e-9);
    EXPECT_THAT(utility.errors, testing::IsEmpty());
}

} // namespace
} // namespace tessellor
