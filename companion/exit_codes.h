#pragma once

namespace vp {

// How the program ends.
inline constexpr int kExitDone = 0;
inline constexpr int kExitCannotWrite = 1;
inline constexpr int kExitBadInput = 2;

}  // namespace vp
