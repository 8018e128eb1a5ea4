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

        // The season

        // Support

        // Feeds

        // CBS

        // ESPN

        // MyFantasyLeague

        // RealTimeFantasySports

        // Yahoo
    };
    return table;
}

} // namespace tessellor
