#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "strategy/card_text.h"
#include "strategy/category_counts.h"
#include "strategy/pay_schedule.h"
#include "strategy/wide_int.h"

namespace vp {

// The pieces of JSON that videopoker-strategy and the coach both write, so
// that the same thing is written the same way in both.

// The text as a JSON string, quotes included: quotes, backslashes and control
// characters are escaped; bytes from 0x80 pass as they are (UTF-8 stays UTF-8).
std::string JsonQuoted(std::string_view text);

// "true" or "false".
std::string JsonBool(bool value);

// A JSON array of count items, item(i) giving each one's JSON: [a,b,c].
std::string JsonList(std::size_t count, const std::function<std::string(std::size_t)>& item);

// A value written out in decimals as the coach shows it ("0.983735",
// "-0.250000"): as a JSON string, so that every digit shown arrives as it
// was written, trailing zeros and all, however a reader parses numbers.
std::string JsonDecimal(std::string_view decimal_text);

// numerator / denominator as a JSON number at full precision: the double
// nearest to the fraction, in the fewest digits that read back as that
// double ("0.98373500000000004" is "0.983735"). numerator >= 0.
std::string JsonNumber(Wide numerator, Wide denominator);

// The cards a hold keeps (bit i keeps card i), as dealt: ["AH","KH"].
std::string JsonCards(const DealtCards& dealt, unsigned hold);

// The ten multipliers indexed by category, Nothing first: [0,1,2,...].
std::string JsonPay(const PaySchedule& pay);

// Each category's count by its key: {"Nothing":12,"JacksOrBetter":3,...}.
std::string JsonCounts(const CategoryCounts& counts);

}  // namespace vp
