// videopoker-strategy: which cards to hold, and what a pay table returns
// with perfect play, computed exactly.

#include <iostream>
#include <string>
#include <vector>

#include "strategy/bad_input.h"
#include "strategy/card_text.h"
#include "strategy/hold_ranking.h"
#include "strategy/optimal_return.h"
#include "strategy/parallel_for.h"
#include "tools/strategy/command_line.h"
#include "tools/strategy/hold_report.h"
#include "tools/strategy/progress_line.h"
#include "tools/strategy/return_report.h"

namespace {

constexpr int kBadInput = 2;

void AnswerHold(const vp::Request& request) {
  const vp::DealtCards hand = vp::ParseHand(request.cards);
  const auto ranked = vp::RankHolds(hand, request.pay);
  if (request.json) {
    vp::WriteHoldJson(std::cout, hand, request.pay, ranked);
  } else {
    vp::WriteHoldText(std::cout, hand, request.pay, ranked);
  }
}

void AnswerReturn(const vp::Request& request) {
  vp::ProgressCounter progress;
  progress.SetTotal(vp::OptimalReturnUnits());
  vp::OptimalReturn result;
  {
    const vp::ProgressLine line(progress, "videopoker-strategy: playing every deal");
    const unsigned threads = request.threads == 0 ? vp::AllCores() : request.threads;
    result = vp::ComputeOptimalReturn(request.pay, threads, &progress);
  }
  if (request.json) {
    vp::WriteReturnJson(std::cout, request.pay, result);
  } else {
    vp::WriteReturnText(std::cout, request.pay, result);
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const vp::Request request =
        vp::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (request.command) {
      case vp::Request::Command::Help:
        std::cout << vp::UsageText() << "\n";
        break;
      case vp::Request::Command::Hold:
        AnswerHold(request);
        break;
      case vp::Request::Command::Return:
        AnswerReturn(request);
        break;
    }
  } catch (const vp::BadInput& fault) {
    std::cerr << "videopoker-strategy: " << fault.what() << "\n";
    return kBadInput;
  }
  return 0;
}
