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

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Digits, with a decimal point among them or not.
bool Decimal(std::string_view text) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return AllDigits(text);
  return AllDigits(text.substr(0, point)) && AllDigits(text.substr(point + 1));
}

// Why a part that is not a multiplier is not one, in a reader's words.
std::string WhyNotAMultiplier(std::string_view part) {
  if (part.size() > 1 && part[0] == '-' && Decimal(part.substr(1))) {
    return std::string(part) + " is negative; a multiplier is 0 or more";
  }
  if (Decimal(part)) return std::string(part) + " is not a whole number";
  return "\"" + std::string(part) + "\" is not a number";
}

std::uint64_t ParseMultiplier(std::string_view whole, std::string_view part) {
  if (!AllDigits(part)) RejectPayList(whole, WhyNotAMultiplier(part));
  std::uint64_t value = 0;
  for (const char c : part) {
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > kLargestMultiplier) {
      RejectPayList(whole,
                    std::string(part) + " is larger than " + std::to_string(kLargestMultiplier));
    }
  }
  return value;
}

// Where the list has a comma with no multiplier beside it, said as a reader
// sees it.
void RejectEmptyParts(std::string_view whole, const std::vector<std::string_view>& parts) {
  if (parts.size() == 1) RejectPayList(whole, "no multipliers at all");
  if (parts.front().empty()) RejectPayList(whole, "a comma before the first multiplier");
  if (parts.back().empty()) RejectPayList(whole, "a comma after the last multiplier");
  for (const auto part : parts) {
    if (part.empty()) RejectPayList(whole, "two commas with no multiplier between them");
  }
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
    if (!part.empty()) ParseMultiplier(text, part);  // a word is named before the count
  }
  RejectEmptyParts(text, parts);
  if (parts.size() != 9) {
    RejectPayList(text, std::to_string(parts.size()) + " multipliers instead of nine");
  }
  PaySchedule pay{};
  for (std::size_t i = 0; i < parts.size(); ++i) pay[i + 1] = ParseMultiplier(text, parts[i]);
  if (pay == PaySchedule{}) {
    throw BadInput("pay list \"" + std::string(text) +
                   "\" pays nothing for any hand: every hold is worth 0, so none is better; "
                   "give at least one multiplier above 0");
  }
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
