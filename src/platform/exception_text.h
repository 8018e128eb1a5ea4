#pragma once

#include <QString>

#include <exception>

namespace tessellor {

/// An exception as reports give it: number, name, message and call stack, joined by " - ". A C++ exception has neither
/// a number nor a stack, so those are 0 and empty.
inline QString describeException(const std::exception& exception) {
    return "0 - Error - " + QString::fromUtf8(exception.what()) + " - ";
}

} // namespace tessellor
