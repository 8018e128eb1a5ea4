#pragma once

#include <span>
#include <string_view>

/// The tables behind catalogue.h. `fillPattern` explains how the texts are written.
namespace tessellor::catalogue {

struct Row {
    /// The IDs that share the row, separated by blanks. "SRVR-001..010" is a range.
    std::string_view ids;
    std::string_view description;
    std::string_view action;
};

std::span<const Row> setupErrors();
std::span<const Row> calculationErrors();
std::span<const Row> serverErrors();
std::span<const Row> siteErrors();
std::span<const Row> warnings();
std::span<const Row> information();

inline constexpr std::string_view ASK_FOR_SUPPORT = "Please submit a support request.";
inline constexpr std::string_view WAIT_AND_RELOAD =
    "Please wait a couple minutes and try loading Tessellor again. If the problem persists, please file a support request.";

} // namespace tessellor::catalogue
