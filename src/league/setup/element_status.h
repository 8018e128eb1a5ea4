#pragma once

#include "league/setup/element_indexes.h"
#include "platform/single_instance.h"

#include <array>
#include <cstdint>

namespace tessellor {

/// The 24-bit RGB colours that tell where a set-up value came from.
namespace StatusColor {
inline constexpr std::uint32_t DARKER_GREEN = 0x005500;
inline constexpr std::uint32_t DARK_GRAY = 0x222222;
inline constexpr std::uint32_t DARKER_RED = 0x550000;
inline constexpr std::uint32_t FAINT_YELLOW = 0x505000;
inline constexpr std::uint32_t BLACK = 0x000000;
} // namespace StatusColor

/// For each element of the league set-up (`LC_OBJECT_INDEXES`), whether the user has overridden it. Whoever edits or
/// restores an element sets its status; the set-up's own setters do not.
class LC_Status : public SingleInstance<LC_Status> {
public:
    enum Status : int {
        OVERWRITTEN, ///< Edited here and not saved yet.
        SAVED,       ///< An override that is stored on the server.
        DEFAULT,     ///< As the site delivered it, or our default where the site delivers nothing.
    };

    /// An element's status crossed with whether the league's site delivers that element.
    enum Code : int { NO_CODE, FROM_SITE, FROM_DEFAULT, SITE_OVERRIDDEN, DEFAULT_OVERRIDDEN };

    using Elements = std::array<Status, LC_OBJECT_INDEXES::MAX_OBJECT_INDEXES>;

    LC_Status() { clear(); }

    const Elements& elements() const { return _elements; }
    /// `DEFAULT` for an index that is no element.
    Status getStatus(int element) const;
    void setStatus(int element, Status status);
    /// A week outside 1 to 17 is ignored.
    void setMatchupStatus(int week, Status status);
    void setWeeklyResultStatus(int week, Status status);

    /// `NO_CODE` for an index that is no element, or a week outside 1 to 17.
    Code getCode(int element) const;
    Code getMatchupCode(int week) const;
    Code getWeeklyResultCode(int week) const;

    static std::uint32_t getColorFromCode(int code);
    std::uint32_t getColorCode(int element) const { return getColorFromCode(getCode(element)); }
    std::uint32_t getMatchupColorCode(int week) const { return getColorFromCode(getMatchupCode(week)); }
    std::uint32_t getWeeklyResultsColorCode(int week) const { return getColorFromCode(getWeeklyResultCode(week)); }

    bool isUnsavedChangesExist() const;
    /// Whether any rule of the league is overridden. Its name, the user's team, the week and the phase are no rules.
    bool isDefaultSettingsChanged() const;

    void clear() { _elements.fill(DEFAULT); }

private:
    Elements _elements{};
};

} // namespace tessellor
