#pragma once

#include <QString>

#include <exception>

namespace tessellor {

/// An exception as support reads it: code, kind, message and call trace, joined by " - ".
inline QString failureText(const std::exception& failure) {
    // Our exceptions have neither a code nor a trace.
    return "0 - Error - " + QString::fromUtf8(failure.what()) + " - ";
}

} // namespace tessellor
