#pragma once

#include "ui/style/palette.h"

#include <optional>
#include <span>
#include <variant>

/// The values of every theme, as data. `UIIndexes` applies them.
namespace tessellor::ThemeTable {

/// Whatever another property holds at this point of the pass.
struct Base {
    const char* name;
};

/// A size that depends on the density for which the application is laid out.
struct ByDensity {
    int at160;
    int at240;
    int otherwise;
};

/// The theme leaves the property as it finds it.
struct Keep {};

using Cell = std::variant<Palette::Color, int, bool, const char*, Base, ByDensity, Keep>;

struct Row {
    const char* name;
    Cell desktop;
    std::optional<Cell> mobile = std::nullopt; ///< Absent where it is the desktop's.
};

std::span<const Row> rows();

} // namespace tessellor::ThemeTable
