// videopoker-strategy: which cards to hold, what a pay table returns with
// perfect play, and a strategy chart for it, computed exactly.

#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "chart/chart_json.h"
#include "chart/chart_search.h"
#include "chart/line_family.h"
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

// The level asked for: its name and the chart of the ladder.
struct ChosenChart {
  std::string title;  // "Full", "Simple", "12-idea"
  std::string level;  // "full", "simple", "ideas"
  const vp::MadeChart* made = nullptr;
};

ChosenChart Choose(const vp::Request& request, const vp::Ladder& ladder) {
  if (request.simple) return {"Simple", "simple", &vp::LevelOf(ladder, vp::kSimpleChartIdeas)};
  if (request.ideas > 0) {
    return {std::to_string(request.ideas) + "-idea", "ideas", &vp::LevelOf(ladder, request.ideas)};
  }
  return {"Full", "full", &vp::FullLevel(ladder)};
}

// The ladder as far as the level asked for: the whole one for the full
// chart and the ladder itself.
vp::Ladder LadderFor(const vp::Request& request) {
  const int ideas = request.simple ? vp::kSimpleChartIdeas : request.ideas;
  const bool whole = request.ladder || ideas == 0;
  return vp::MakeLadder(request.pay, whole ? vp::kMostChartIdeas : vp::LadderReach(ideas));
}

vp::ChartAnswer AnswerByChart(const vp::Request& request, const vp::DealtCards& hand) {
  const vp::Ladder ladder = LadderFor(request);
  const ChosenChart chosen = Choose(request, ladder);
  const vp::Chart& chart = chosen.made->chart;
  const vp::ChartDecision decision = vp::Decide(chart, hand);
  const auto rows = vp::RowsOf(chart.lines);
  const std::size_t row = vp::RowOfLine(rows, decision.line);
  vp::ChartAnswer answer;
  answer.level = chosen.level == "ideas" ? std::to_string(request.ideas) + "-idea" : chosen.level;
  answer.line = row + 1;
  answer.words = vp::RowText(chart.lines, rows[row]);
  answer.part = vp::LineText(chart.lines[decision.line]);
  answer.hold = decision.hold;
  return answer;
}

void AnswerHold(const vp::Request& request, std::ostream& out) {
  const vp::DealtCards hand = vp::ParseHand(request.cards);
  const auto ranked = vp::RankHolds(hand, request.pay);
  std::optional<vp::ChartAnswer> chart;
  if (request.chart) chart = AnswerByChart(request, hand);
  const vp::ChartAnswer* answer = chart ? &*chart : nullptr;
  if (request.json) {
    vp::WriteHoldJson(out, hand, request.pay, ranked, answer);
  } else {
    vp::WriteHoldText(out, hand, request.pay, ranked, answer);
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
  const vp::Ladder ladder = LadderFor(request);
  if (request.ladder) {
    if (request.json) {
      vp::WriteLadderJson(out, ladder);
    } else {
      vp::WriteLadderText(out, ladder);
    }
    return;
  }
  const ChosenChart chosen = Choose(request, ladder);
  if (request.json) {
    vp::WriteChartJson(out, *chosen.made, chosen.level);
  } else {
    vp::WriteChartText(out, *chosen.made, chosen.title);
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
