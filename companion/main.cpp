// videopoker-strategy: which cards to hold, what a pay table returns with
// perfect play, and a strategy chart for it, computed exactly.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "chart/chart_json.h"
#include "chart/chart_search.h"
#include "companion/chart_report.h"
#include "companion/command_line.h"
#include "companion/escaped_text.h"
#include "companion/exit_codes.h"
#include "companion/help_text.h"
#include "companion/hold_report.h"
#include "companion/progress_line.h"
#include "companion/return_report.h"
#include "companion/standard_output.h"
#include "strategy/bad_input.h"
#include "strategy/card_text.h"
#include "strategy/hold_ranking.h"
#include "strategy/optimal_return.h"
#include "strategy/usable_cores.h"

namespace {

void AnswerHold(const vp::Request& request, std::ostream& out) {
  const vp::DealtCards hand = vp::ParseHand(request.cards);
  const auto ranked = vp::RankHolds(hand, request.pay);
  if (request.json) {
    vp::WriteHoldJson(out, hand, request.pay, ranked);
  } else {
    vp::WriteHoldText(out, hand, request.pay, ranked);
  }
}

void AnswerReturn(const vp::Request& request, std::ostream& out) {
  vp::ProgressCounter progress;
  progress.SetTotal(vp::OptimalReturnUnits());
  vp::OptimalReturn result;
  {
    const vp::ProgressLine line(progress, "videopoker-strategy: playing every deal");
    const unsigned threads = request.threads == 0 ? vp::UsableCores() : request.threads;
    result = vp::ComputeOptimalReturn(request.pay, threads, &progress);
  }
  if (request.json) {
    vp::WriteReturnJson(out, request.pay, result);
  } else {
    vp::WriteReturnText(out, request.pay, result);
  }
}

void AnswerChart(const vp::Request& request, std::ostream& out) {
  const vp::ChartLevel level = request.simple ? vp::ChartLevel::Simple : vp::ChartLevel::Full;
  const vp::MadeChart made = vp::MakeChart(request.pay, level);
  if (request.json) {
    vp::WriteChartJson(out, made, level);
  } else {
    vp::WriteChartText(out, made, level);
  }
}

std::string Answer(const vp::Request& request) {
  std::ostringstream out;
  switch (request.command) {
    case vp::Request::Command::Help:
      out << vp::HelpText();
      break;
    case vp::Request::Command::Version:
      out << vp::VersionText();
      break;
    case vp::Request::Command::Hold:
      AnswerHold(request, out);
      break;
    case vp::Request::Command::Return:
      AnswerReturn(request, out);
      break;
    case vp::Request::Command::Chart:
      AnswerChart(request, out);
      break;
  }
  return out.str();
}

int Fail(const std::string& message, int exit_code) {
  std::cerr << "videopoker-strategy: " << vp::EscapeControls(message) << std::endl;
  return exit_code;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const vp::Request request =
        vp::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    vp::WriteStandardOutput(Answer(request));
  } catch (const vp::BadInput& fault) {
    return Fail(fault.what(), vp::kExitBadInput);
  } catch (const vp::CannotWrite& fault) {
    return Fail(std::string("cannot write the output: ") + fault.what(), vp::kExitCannotWrite);
  }
  return vp::kExitDone;
}
