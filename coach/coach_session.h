#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "coach/hand_analysis.h"
#include "coach/session_tally.h"
#include "strategy/pay_schedule.h"

namespace vp {

// The hands of one session as the coach keeps them. Recording a hand only
// stores it; the holds are priced when PricePending is called, so a coach
// that nobody looks at costs next to nothing.
class CoachSession {
 public:
  explicit CoachSession(PaySchedule pay = GamePaySchedule()) : pay_(pay) {}

  void Record(const HandRecord& hand) { pending_.push_back(hand); }

  // Prices every hand recorded since the last call, oldest first, into the
  // tally; returns how many.
  std::size_t PricePending();

  std::size_t Recorded() const { return priced_ + pending_.size(); }
  std::size_t Pending() const { return pending_.size(); }
  const SessionTally& Tally() const { return tally_; }
  // The latest hand priced, if any.
  const std::optional<HandAnalysis>& Latest() const { return latest_; }

 private:
  PaySchedule pay_;
  std::vector<HandRecord> pending_;
  std::size_t priced_ = 0;
  SessionTally tally_;
  std::optional<HandAnalysis> latest_;
};

}  // namespace vp
