#pragma once

#include "coach/coach_session.h"
#include "frontend/table_listener.h"

namespace vp {

// The coach beside the table on the page. Each hand played is recorded,
// which costs next to nothing; the page's coach panel prices the recorded
// hands through the exports in coach_bridge.cpp, and only while it is shown.
class CoachBridge {
 public:
  void HandPlayed(const PlayedHand& hand);
  CoachSession& Session() { return session_; }

 private:
  CoachSession session_;
};

// The coach of this game; it lives as long as the module.
CoachBridge& TheCoachBridge();

HandRecord RecordOf(const PlayedHand& hand);

}  // namespace vp
