#include "companion/command_line.h"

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

// The value of an option given as "--name value" or "--name=value".
std::string OptionValue(const std::vector<std::string>& args, std::size_t& i,
                        const std::string& name) {
  const std::string& arg = args[i];
  if (arg.size() > name.size() && arg[name.size()] == '=') return arg.substr(name.size() + 1);
  if (i + 1 >= args.size()) throw BadInput(name + " needs a value");
  return args[++i];
}

bool IsOption(const std::string& arg, const std::string& name) {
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
  if (request.simple && request.command != Request::Command::Chart) {
    throw BadInput("--simple works only with chart, not with " + positional[0]);
  }
  return request;
}

}  // namespace vp
