#include "tools/strategy/command_line.h"

#include <utility>

#include "strategy/bad_input.h"
#include "tools/strategy/help_text.h"

namespace vp {

namespace {

unsigned ParseThreads(const std::string& text) {
  unsigned value = 0;
  for (const char c : text) {
    // The size test comes before the multiplication, so value cannot overflow: the largest value
    // let through is 10000, which grows to at most 100009. The range check after the loop refuses
    // what is still too large.
    if (c < '0' || c > '9' || value > 10000) {
      throw BadInput("--threads needs a whole number of threads, not \"" + text + "\"");
    }
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  // Empty text skips the loop and is caught here. Zero is refused because a request uses 0 for
  // "not given".
  if (text.empty() || value == 0 || value > kMostThreads) {
    throw BadInput("--threads needs a whole number of threads from 1 to " +
                   std::to_string(kMostThreads) + ", not \"" + text + "\"");
  }
  return value;
}

// The most ideas --ideas takes: a chart of every line in the pool is far
// shorter.
constexpr int kMostIdeasAsked = 200;

int ParseIdeas(const std::string& text) {
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9' || value > kMostIdeasAsked) {
      value = kMostIdeasAsked + 1;
      break;
    }
    value = value * 10 + (c - '0');
  }
  if (text.empty() || value < 1 || value > kMostIdeasAsked) {
    throw BadInput("--ideas needs a whole number of ideas from 1 to " +
                   std::to_string(kMostIdeasAsked) + ", not \"" + text + "\"");
  }
  return value;
}

// The value of an option given as "--name value" or "--name=value".
std::string OptionValue(const std::vector<std::string>& args, std::size_t& i,
                        const std::string& name) {
  const std::string& arg = args[i];
  // Expects an argument that IsOption has matched. "--pay=" yields an empty value and does not
  // reach for the next argument.
  if (arg.size() > name.size() && arg[name.size()] == '=') return arg.substr(name.size() + 1);
  if (i + 1 >= args.size()) throw BadInput(name + " needs a value");
  // Moves the caller's index, so its loop skips the value. The next argument is taken whatever it
  // looks like: "--pay --json" reads "--json" as the list.
  return args[++i];
}

bool IsOption(const std::string& arg, const std::string& name) {
  // The "=" belongs to the prefix, so "--payments" does not pass for "--pay" and ends as an
  // unknown option.
  return arg == name || arg.rfind(name + "=", 0) == 0;
}

// A second value would silently replace the first, so it is refused.
void TakeOnce(bool& given, const std::string& name) {
  if (given) throw BadInput(name + " given twice; give it once");
  given = true;
}

void SetCommand(Request& request, const std::vector<std::string>& positional) {
  if (positional.empty()) throw BadInput("no command given; " + UsageText());
  const std::string& command = positional[0];
  const std::vector<std::string> rest(positional.begin() + 1, positional.end());
  if (command == "hold") {
    request.command = Request::Command::Hold;
    request.cards = rest;
  } else if (command == "return" || command == "chart") {
    if (!rest.empty()) {
      throw BadInput(command + " takes no cards, but got \"" + rest[0] + "\"");
    }
    request.command = command == "return" ? Request::Command::Return : Request::Command::Chart;
  } else {
    throw BadInput("unknown command \"" + command + "\"; " + UsageText());
  }
}

}  // namespace

Request ParseCommandLine(const std::vector<std::string>& args) {
  Request request;
  std::vector<std::string> positional;
  bool pay_given = false;
  bool threads_given = false;
  bool ideas_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      request.command = Request::Command::Help;
      return request;
    } else if (arg == "--version") {
      request.command = Request::Command::Version;
      return request;
    } else if (arg == "--json") {
      request.json = true;
    } else if (arg == "--simple") {
      request.simple = true;
    } else if (arg == "--ladder") {
      request.ladder = true;
    } else if (arg == "--chart") {
      request.chart = true;
    } else if (IsOption(arg, "--ideas")) {
      TakeOnce(ideas_given, "--ideas");
      request.ideas = ParseIdeas(OptionValue(args, i, "--ideas"));
    } else if (IsOption(arg, "--pay")) {
      TakeOnce(pay_given, "--pay");
      request.pay = ParsePaySchedule(OptionValue(args, i, "--pay"));
    } else if (IsOption(arg, "--threads")) {
      TakeOnce(threads_given, "--threads");
      request.threads = ParseThreads(OptionValue(args, i, "--threads"));
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw BadInput("unknown option \"" + arg + "\"; " + UsageText());
    } else {
      positional.push_back(arg);
    }
  }
  SetCommand(request, positional);
  if (threads_given && request.command != Request::Command::Return) {
    throw BadInput("--threads works only with return, not with " + positional[0]);
  }
  const bool chart_made = request.command == Request::Command::Chart ||
                          (request.command == Request::Command::Hold && request.chart);
  for (const auto& [given, name] :
       {std::pair{request.simple, "--simple"}, std::pair{ideas_given, "--ideas"}}) {
    if (given && !chart_made) {
      throw BadInput(std::string(name) + " works only with chart or hold --chart, not with " +
                     positional[0] + (request.command == Request::Command::Hold ? " alone" : ""));
    }
  }
  if (request.chart && request.command != Request::Command::Hold) {
    throw BadInput("--chart works only with hold, not with " + positional[0]);
  }
  if (request.ladder && request.command != Request::Command::Chart) {
    throw BadInput("--ladder works only with chart, not with " + positional[0]);
  }
  if (request.simple && ideas_given) throw BadInput("give --simple or --ideas, not both");
  if (request.ladder && (request.simple || ideas_given)) {
    throw BadInput("--ladder prints every level; give it without --simple or --ideas");
  }
  return request;
}

}  // namespace vp
