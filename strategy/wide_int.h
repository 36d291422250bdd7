#pragma once

namespace vp {

// Products of a pay sum and a count of draws outgrow 64 bits.
__extension__ typedef unsigned __int128 Wide;

}  // namespace vp
