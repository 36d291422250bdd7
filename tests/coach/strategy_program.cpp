#include "tests/coach/strategy_program.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace vp::test {

namespace {

std::string RunForOutput(const std::vector<std::string>& hand) {
  static int runs = 0;
  // The process id and the run counter keep the file apart from those of other test processes and
  // of earlier runs.
  const std::string out =
      "/tmp/coach_strategy_" + std::to_string(getpid()) + "_" + std::to_string(++runs) + ".json";
  std::string command = "'" VP_STRATEGY_PROGRAM "' hold --json";
  for (const auto& card : hand) command += " '" + card + "'";
  command += " >'" + out + "'";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  std::remove(out.c_str());
  return text.str();
}

// Takes what stands between each pair of quotes. The hold that keeps nothing has an empty list and
// gives no words.
std::vector<std::string> QuotedWords(const std::string& list) {
  std::vector<std::string> words;
  static const std::regex quoted("\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), quoted);
       it != std::sregex_iterator(); ++it) {
    words.push_back((*it)[1]);
  }
  return words;
}

}  // namespace

std::vector<ListedHold> HoldsListedByTheProgram(const std::vector<std::string>& hand) {
  // The program writes each hold on a line of its own.
  static const std::regex line(
      "\\{\"hold\":\\[([^\\]]*)\\],\"place\":(\\d+),\"best\":\\w+,\"tied\":(\\w+),"
      "\"expected_return\":([-0-9.eE+]+),\"exact\":\"([0-9/]+)\"");
  std::vector<ListedHold> holds;
  std::istringstream in(RunForOutput(hand));
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (!std::regex_search(text, m, line)) continue;
    holds.push_back({QuotedWords(m[1]), std::stoi(m[2]), m[3] == "true", m[4], m[5]});
  }
  return holds;
}

Fraction ProgramValue(const std::vector<std::string>& hand, const std::vector<std::string>& kept) {
  for (const ListedHold& h : HoldsListedByTheProgram(hand)) {
    // Vectors compare element by element, so kept must name the cards in the order dealt.
    if (h.cards != kept) continue;
    const auto slash = h.exact.find('/');
    return Fraction(std::stoll(h.exact.substr(0, slash)), std::stoll(h.exact.substr(slash + 1)));
  }
  throw std::logic_error("hold not listed");
}

}  // namespace vp::test
