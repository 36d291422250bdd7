#include "companion/command_line.h"

#include <utility>

#include "companion/help_text.h"
#include "strategy/bad_input.h"

namespace vp {

namespace {

unsigned ParseThreads(const std::string& text) {
  unsigned value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9' || value > 10000) {
      throw BadInput("--threads needs a whole number of threads, not \"" + text + "\"");
    }
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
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

// The options: each spelling, the one name messages give it, and whether a
// value follows.
struct Option {
  const char* spelling;
  const char* name;
  bool takes_value;
};
constexpr Option kOptions[] = {
    {"--help", "--help", false},       {"-h", "--help", false},
    {"--version", "--version", false}, {"--json", "--json", false},
    {"--simple", "--simple", false},   {"--pay", "--pay", true},
    {"--threads", "--threads", true},  {"--ladder", "--ladder", false},
    {"--chart", "--chart", false},     {"--ideas", "--ideas", true},
};

// The option an argument gives ("--pay=1,..." gives --pay), or none.
const Option* OptionOf(const std::string& arg) {
  for (const Option& option : kOptions) {
    const std::string spelling = option.spelling;
    if (arg == spelling || (option.takes_value && arg.rfind(spelling + "=", 0) == 0)) {
      return &option;
    }
  }
  return nullptr;
}

// Every option may be given once: a second value would silently replace the
// first, and a flag given twice is a slip. Read before anything else, so
// that --help after a repeated option does not hide it.
void RefuseRepeatedOptions(const std::vector<std::string>& args) {
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    const Option* option = OptionOf(args[i]);
    if (option == nullptr) continue;
    for (const std::string& name : seen) {
      if (name == option->name) throw BadInput(name + " given twice; give it once");
    }
    seen.emplace_back(option->name);
    if (option->takes_value && args[i] == option->spelling) ++i;  // its value
  }
}

// The value of an option given as "--name value" or "--name=value".
std::string OptionValue(const std::vector<std::string>& args, std::size_t& i,
                        const std::string& name) {
  const std::string& arg = args[i];
  if (arg.size() > name.size() && arg[name.size()] == '=') return arg.substr(name.size() + 1);
  if (i + 1 >= args.size()) throw BadInput(name + " needs a value");
  const std::string& next = args[i + 1];
  if (next.rfind("--", 0) == 0) {
    throw BadInput(name + " needs a value, but \"" + next + "\" follows it");
  }
  return args[++i];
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
  RefuseRepeatedOptions(args);
  Request request;
  std::vector<std::string> positional;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const Option* option = options_ended ? nullptr : OptionOf(arg);
    const std::string name = option == nullptr ? "" : option->name;
    if (options_ended) {
      positional.push_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (name == "--help") {
      request.command = Request::Command::Help;
      return request;
    } else if (name == "--version") {
      request.command = Request::Command::Version;
      return request;
    } else if (name == "--json") {
      request.json = true;
    } else if (name == "--simple") {
      request.simple = true;
    } else if (name == "--ladder") {
      request.ladder = true;
    } else if (name == "--chart") {
      request.chart = true;
    } else if (name == "--ideas") {
      request.ideas = ParseIdeas(OptionValue(args, i, name));
    } else if (name == "--pay") {
      request.pay = ParsePaySchedule(OptionValue(args, i, name));
    } else if (name == "--threads") {
      request.threads = ParseThreads(OptionValue(args, i, name));
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw BadInput("unknown option \"" + arg + "\"; " + UsageText());
    } else {
      positional.push_back(arg);
    }
  }
  SetCommand(request, positional);
  if (request.threads != 0 && request.command != Request::Command::Return) {
    throw BadInput("--threads works only with return, not with " + positional[0]);
  }
  const bool chart_made = request.command == Request::Command::Chart ||
                          (request.command == Request::Command::Hold && request.chart);
  for (const auto& [given, name] :
       {std::pair{request.simple, "--simple"}, std::pair{request.ideas != 0, "--ideas"}}) {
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
  if (request.simple && request.ideas != 0) throw BadInput("give --simple or --ideas, not both");
  if (request.ladder && (request.simple || request.ideas != 0)) {
    throw BadInput("--ladder prints every level; give it without --simple or --ideas");
  }
  return request;
}

}  // namespace vp
