// Writes what the page is handed, for the check against videopoker-strategy:
//   coach_json_dump CARD CARD CARD CARD CARD HOLD BET WON [more hands ...]
// writes one line of JSON per hand, then the tally of them all.

#include <iostream>
#include <string>
#include <vector>

#include "coach/coach_json.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  vp::SessionTally tally;
  for (std::size_t i = 0; i + 8 <= args.size(); i += 8) {
    const std::vector<std::string> cards(args.begin() + static_cast<long>(i),
                                         args.begin() + static_cast<long>(i) + 5);
    vp::HandRecord record{vp::ParseHand(cards), static_cast<unsigned>(std::stoul(args[i + 5])),
                          std::stoi(args[i + 6]), vp::Nothing, std::stoi(args[i + 7])};
    const vp::HandAnalysis hand = vp::AnalyzeHand(record, vp::GamePaySchedule());
    tally.Add(hand);
    std::cout << vp::AnalysisJson(hand) << "\n";
  }
  std::cout << vp::TallyJson(tally) << "\n";
  return 0;
}
