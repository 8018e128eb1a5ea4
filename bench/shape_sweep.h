#pragma once

namespace tessellor {

/// `benchmarks --sweep`: a what-if, and where asked a one-for-one trade search, in each league shape of a grid, counted
/// one shape at a time. Under callgrind each count is a dump of its own, labelled with the shape; elsewhere each prints
/// its processor time. Gives the exit code.
int runShapeSweep(int argc, char** argv);

} // namespace tessellor
