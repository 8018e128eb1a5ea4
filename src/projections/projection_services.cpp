/*
 * Connects the blend and the imports to the account: signing off empties them, and the account's
 * set-up reads and writes the blend through `AccountProjections`.
 */
#include "projections/projection_services.h"

#include "server/account_profile.h"

namespace tessellor {
namespace {

void forgetAccount() {
    // Cancelled before the documents go, so that an import under way cannot fill them again.
    ImportStatProjections::instance().cancel();
    ImportStatProjections::instance().clear();
    StatProjections::instance().clear();
    ProjectionCustomizations::instance().clear();
}

} // namespace

AccountProjections::AccountProjections() : _signOff(AccountProfile::cleared().connect(forgetAccount)) {
    AccountProfile::setup().setBlend(this);
}

AccountProjections::~AccountProjections() {
    // The set-up holds a bare pointer to this object, which must not outlast it.
    AccountProfile::setup().setBlend(nullptr);
}

void AccountProjections::useDefault() {
    ProjectionCustomizations::instance().init();
}

void AccountProjections::useStored(const std::vector<double>& percents) {
    ProjectionCustomizations& blend = ProjectionCustomizations::instance();
    // A refused mix leaves both the blend and its default mark alone.
    if (blend.setBlendingMix(percents, false))
        blend.setIsDefault(false);
}

std::optional<std::vector<double>> AccountProjections::fractionsToStore() const {
    const ProjectionCustomizations& blend = ProjectionCustomizations::instance();
    // Takes the user's blend, so an isolated provider is not stored as the user's choice.
    return blend.isDefault() ? std::nullopt : std::optional(blend.usersBlend());
}

void ProjectionServices::cancelLoads() {
    ImportStatProjections::instance().cancel();
    NivellaInjuryFeed::instance().cancel();
    Rotowire::cancel();
    Veyrac::instance().cancel();
}

} // namespace tessellor
