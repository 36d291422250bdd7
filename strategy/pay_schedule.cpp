/*
 * Turns a comma-separated list of nine multipliers into a schedule with one slot per hand
 * category, and back into text. Parsing splits the list, checks the words, then the count, and
 * only then fills the slots. Failures throw BadInput with the whole list quoted and the game's own
 * schedule as an example.
 */
#include "strategy/pay_schedule.h"

#include <vector>

#include "poker/poker_hand.h"
#include "strategy/bad_input.h"

namespace vp {

namespace {

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t comma; (comma = text.find(',', start)) != std::string_view::npos;
       start = comma + 1) {
    parts.push_back(text.substr(start, comma - start));
  }
  // The rest is added even when empty, so "1,2," gives three parts and an empty text gives one.
  parts.push_back(text.substr(start));
  return parts;
}

[[noreturn]] void RejectPayList(std::string_view text, const std::string& why) {
  throw BadInput("pay list \"" + std::string(text) + "\": " + why +
                 " (nine non-negative integers J,TP,3K,ST,FL,FH,4K,SF,RF, e.g. " +
                 PayScheduleText(GamePaySchedule()) + ")");
}

std::uint64_t ParseMultiplier(std::string_view whole, std::string_view part) {
  if (part.empty()) RejectPayList(whole, "an empty multiplier");
  std::uint64_t value = 0;
  for (const char c : part) {
    if (c < '0' || c > '9')
      RejectPayList(whole, std::string(part).insert(0, 1, '"') + "\" is not a number");
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // Checking after each digit keeps value below about ten times the limit, so a long digit
    // string cannot overflow 64 bits.
    if (value > kLargestMultiplier) {
      RejectPayList(whole,
                    std::string(part) + " is larger than " + std::to_string(kLargestMultiplier));
    }
  }
  return value;
}

}  // namespace

PaySchedule GamePaySchedule() {
  PaySchedule pay{};
  for (std::size_t i = 0; i < pay.size(); ++i) pay[i] = PayTable[i];
  return pay;
}

PaySchedule ParsePaySchedule(std::string_view text) {
  const auto parts = SplitAtCommas(text);
  for (const auto part : parts) {
    // Empty parts wait for the second pass, so a wrong count is reported before them.
    if (!part.empty()) ParseMultiplier(text, part);  // a word is named before the count
  }
  if (parts.size() != 9) {
    RejectPayList(text, std::to_string(parts.size()) + " multipliers instead of nine");
  }
  // Slot 0 keeps its zero; the first multiplier goes to slot 1.
  PaySchedule pay{};
  for (std::size_t i = 0; i < parts.size(); ++i) pay[i + 1] = ParseMultiplier(text, parts[i]);
  return pay;
}

std::string PayScheduleText(const PaySchedule& pay) {
  std::string text;
  for (std::size_t i = 1; i < pay.size(); ++i) {
    if (i > 1) text += ',';
    text += std::to_string(pay[i]);
  }
  return text;
}

}  // namespace vp
