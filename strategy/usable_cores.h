#pragma once

namespace vp {

// The number of threads to use when none is asked for: one for each
// processor this program may run on (a program held to some of the
// machine's processors gets as many threads as it has processors), at
// least one.
unsigned UsableCores();

}  // namespace vp
