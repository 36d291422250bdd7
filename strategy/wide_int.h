#pragma once

namespace vp {

// Products of a pay sum and a count of draws outgrow 64 bits, and so do the
// coach's exact sums, which also need a sign.
__extension__ typedef __int128 Wide;

}  // namespace vp
