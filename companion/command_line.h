#pragma once

#include <string>
#include <vector>

#include "strategy/pay_schedule.h"

namespace vp {

// The most threads --threads accepts.
inline constexpr unsigned kMostThreads = 4096;

// What the program was asked to do.
struct Request {
  enum class Command { Hold, Return, Chart, Help, Version };
  Command command = Command::Help;
  std::vector<std::string> cards;  // for Hold, as typed
  PaySchedule pay = GamePaySchedule();
  bool json = false;
  bool simple = false;   // for Chart and Hold --chart: the short chart
  int ideas = 0;         // for Chart and Hold --chart: at most this many ideas (0: not given)
  bool ladder = false;   // for Chart: the table of levels
  bool chart = false;    // for Hold: the chart's decision too
  unsigned threads = 0;  // 0: every core
};

// Reads the arguments after the program name; throws BadInput when they do
// not make a request.
Request ParseCommandLine(const std::vector<std::string>& args);

}  // namespace vp
