#include "platform/settings.h"

namespace tessellor {

std::span<const SettingDefinition> settingDefinitions() {
    using enum SettingDefinition::Kind;
    // docs/settings.md explains each row.
    static constexpr SettingDefinition table[] = {
        {"pacing", Choice, "standard", "standard,quick"},

        // The maker's servers
        {"hosts/application", Address, "app.tessellor.example"},
        {"hosts/web", Address, "www.tessellor.example"},
        {"hosts/gateway", Address, "gateway.tessellor.example"},
        {"hosts/partners", Address, "partners.tessellor.example"},
        {"hosts/dailyFantasy", Address, "daily.tessellor.example"},

        // Accounts
        {"account/developers", List, ""}, // The e-mail addresses that get the developer role.
        {"account/rtfsEmailSuffix", Text, "@rtfs.tessellor.example"}, // Cut from a user ID in the support forms.
        {"developer/snapshots", Choice, "false", "false,true"},       // The gateway answers from its snapshots,
        {"developer/environment", Choice, "PROD", "PROD,QA"},         // those of this environment.

        // The season
        {"season/year", Integer, "2016"},
        {"season/weekOneEndYear", Integer, "2016"},
        {"season/weekOneEndMonth", Integer, "9"},
        {"season/weekOneEndDay", Integer, "13"},
        {"season/weekOneEndHour", Integer, "2"},
        {"season/timezone", Text, "EST"},
        {"season/lowestWeek", Integer, "-12"},
        {"season/highestWeek", Integer, "17"},

        // Support
        {"support/mailbox", Text, "support@tessellor.example"},
        {"support/contactName", Text, "Support"},
        {"support/testServer", Text, "test.tessellor.example"},

        // Feeds
        {"feeds/injuryPage", Text, ""},
        {"feeds/relay", Address, "relay.tessellor.example"},
        {"feeds/accuScore", Address, "accuscore.example"},
        {"feeds/staging", Address, "staging.tessellor.example"},

        // CBS
        // A league's own page is at its ID, a dot and this domain.
        {"cbs/footballDomain", Text, "football.cbssports.com"},

        // ESPN

        // MyFantasyLeague
        {"mfl/address", Address, "www.myfantasyleague.com"},
        {"mfl/domain", Text, "myfantasyleague.com"},

        // RealTimeFantasySports
        {"rtfs/address", Address, "www.rtsports.com/football"},
        {"rtfs/apiKey", Text, "tessellor0mobile"}, // The site issues one to each application.

        // Yahoo
    };
    return table;
}

} // namespace tessellor
