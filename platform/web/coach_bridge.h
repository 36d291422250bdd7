#pragma once

#include "coach/coach_session.h"
#include "table/table_observer.h"

namespace vp {

// The coach beside the table on the page. Each hand the table tells of is
// recorded, which costs next to nothing, and the page's coach panel is told
// that one was played. The panel prices the recorded hands through the
// exports in coach_bridge.cpp, and only while it is shown.
class CoachBridge : public TableObserver {
 public:
  // A new game's coach: the panel, if shown, readies itself meanwhile.
  CoachBridge();
  void HandPlayed(const PlayedHand& hand) override;
  CoachSession& Session() { return session_; }

 private:
  CoachSession session_;
};

// The coach of this game; it lives as long as the module.
CoachBridge& TheCoachBridge();

HandRecord RecordOf(const PlayedHand& hand);

}  // namespace vp
