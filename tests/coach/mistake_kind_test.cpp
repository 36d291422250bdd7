// A mistake's kind in the chart's pattern words: the best hold thrown away
// for the one made, or held with cards too many.

#include "coach/mistake_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vp {
namespace {

struct KindCase {
  std::vector<std::string> hand;
  unsigned hold;
  unsigned best;
  std::string kind;
};

class MistakeKinds : public testing::TestWithParam<KindCase> {};

TEST_P(MistakeKinds, AreToldInThePatternWords) {
  const KindCase& c = GetParam();
  EXPECT_EQ(MistakeKind(ParseHand(c.hand), c.hold, c.best), c.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, MistakeKinds,
    testing::Values(
        KindCase{{"7H", "7S", "2H", "9H", "KH"},
                 0b00011,
                 0b11101,
                 "four to a flush thrown away for low pair (Tens or lower)"},
        KindCase{{"JH", "JS", "3D", "7C", "9H"},
                 0b00111,
                 0b00011,
                 "high pair (Jacks or better) held with a card too many"},
        KindCase{{"JH", "JS", "3D", "7C", "9H"},
                 0b11111,
                 0b00011,
                 "high pair (Jacks or better) held with three cards too many"},
        KindCase{{"JH", "JS", "3D", "7C", "9H"},
                 0,
                 0b00011,
                 "high pair (Jacks or better) thrown away for draw five (throw every card away)"},
        KindCase{{"KD", "QS", "6D", "JD", "9S"},
                 0b01000,
                 0b01001,
                 "suited KJ thrown away for Jack alone"}));

}  // namespace
}  // namespace vp
