/*
 * Prices the waiting hands in the order recorded, adding each to the tally and keeping the last
 * analysis.
 */
#include "coach/coach_session.h"

namespace vp {

std::size_t CoachSession::PricePending() {
  for (const HandRecord& hand : pending_) {
    latest_ = AnalyzeHand(hand, pay_);
    tally_.Add(*latest_);
  }
  const std::size_t priced = pending_.size();
  priced_ += priced;
  pending_.clear();
  return priced;
}

}  // namespace vp
