// Headers must build in whatever order a file includes them. With -Wshadow -Werror, a name declared inside a class
// that repeats a name at namespace scope breaks every file that includes the namespace's header first: the breakdown's
// row kinds once named one of them after the league's lineup slots. Each include stands in a block of its own, so that
// the order is kept as written.
#include "league/setup/position.h"

#include "simulator/lineup_optimiser.h"

#include "engines/weekly_breakdown.h"

#include "engines/team_rating.h"
