#pragma once

namespace vp {

// Starts graphics on the in-memory screen with the three fonts registered:
// for tests and tools. True when graphics started.
bool StartMemoryScreen();

}  // namespace vp
