/*
 * Forgets which page families have been rebuilt each time the start-up run's `pagesOutdated`
 * signal fires.
 */
#include "ui/shell/page_status.h"

#include "startup/start_up.h"

namespace tessellor {

PageStatus::PageStatus() : _pagesOutdated(StartUp::pagesOutdated().connect(&PageStatus::markAllPagesToClear)) {}

} // namespace tessellor
