#pragma once

namespace vp {

// The short speaker click that goes with every card turned over in play:
// 4000 Hz for 10 ms, and the speaker is off again afterwards.
void Click();

}  // namespace vp
