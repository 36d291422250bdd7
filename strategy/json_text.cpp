#include "strategy/json_text.h"

#include <cstdio>
#include <cstdlib>

#include "strategy/category_names.h"
#include "strategy/exact_decimal.h"

namespace vp {

std::string JsonQuoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 are negative and would pass the test for control
    // characters below; as unsigned they are copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string JsonBool(bool value) {
  return value ? "true" : "false";
}

std::string JsonDecimal(std::string_view decimal_text) {
  return JsonQuoted(decimal_text);
}

std::string JsonNumber(Wide numerator, Wide denominator) {
  const double value = NearestDouble(numerator, denominator);
  // printf and strtod of the C locale, which these programs never leave.
  char text[32];
  for (int digits = 1;; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (digits == 17 || std::strtod(text, nullptr) == value) return text;
  }
}

std::string JsonCards(const DealtCards& dealt, unsigned hold) {
  std::string text = "[";
  for (std::size_t i = 0; i < dealt.size(); ++i) {
    if (((hold >> i) & 1u) == 0) continue;
    // The comma depends on what is already written, not on i, since the first kept card may stand
    // at any position.
    if (text.size() > 1) text += ',';
    text += JsonQuoted(CardName(dealt[i]));
  }
  return text + "]";
}

std::string JsonList(std::size_t count, const std::function<std::string(std::size_t)>& item) {
  std::string text = "[";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += item(i);
  }
  return text + "]";
}

std::string JsonPay(const PaySchedule& pay) {
  return JsonList(pay.size(), [&](std::size_t c) { return std::to_string(pay[c]); });
}

std::string JsonCounts(const CategoryCounts& counts) {
  std::string text = "{";
  for (std::size_t c = 0; c < counts.size(); ++c) {
    if (c > 0) text += ',';
    // The index is taken as the PokerHand value, so the counts must be in the order of that
    // enumeration.
    text += JsonQuoted(CategoryKey(static_cast<PokerHand>(c))) + ":" + std::to_string(counts[c]);
  }
  return text + "}";
}

}  // namespace vp
