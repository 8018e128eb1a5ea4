#pragma once

#include "platform/json_fwd.h"

#include <QString>

#include <optional>

/// The keys of a league's set-up document that stand for elements of the set-up: one key for each element that the user
/// can override. A key whose value is null counts as absent.
namespace tessellor::SetupElements {

/// An object with the elements whose status is `SAVED`.
Json saved();

/// The first key whose value is not of its element's shape.
std::optional<QString> findMalformed(const Json& document);

/// Lays the elements of a well-formed document over the set-up and marks them `SAVED`.
void apply(const Json& document);

} // namespace tessellor::SetupElements
