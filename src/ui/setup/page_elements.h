#pragma once

#include <vector>

namespace tessellor {

/// The `LC_OBJECT_INDEXES` that an editor covers. `page` is a `Functions::ServerSynchronization::Page`; some cover
/// none.
const std::vector<int>& elementsOfPage(int page);
/// Whether any editor covers the element, which is what lets a save commit it.
bool isCoveredByAPage(int element);

} // namespace tessellor
