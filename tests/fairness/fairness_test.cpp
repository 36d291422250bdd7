#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/platform.h"
#include "platform/random_source.h"
#include "tests/fairness/chi_square.h"
#include "tests/fairness/deal_tally.h"
#include "tests/support/case_names.h"

namespace vp::fair {
namespace {

constexpr std::size_t kHands = 1'000'000;
constexpr double kDealDegrees = 5 * 51;  // 5 positions, 52 cards each, every row sums to the hands
constexpr double kReplacementDegrees = 51;

// Within one hand a card cannot stand at two positions, so the 260 cells are
// not quite independent: the deal statistic is (52/51) chi2(204) + (47/51)
// chi2(51) for a fair deal, with mean 255 and variance 510.8 where chi2(255)
// has 255 and 510. The chi2(255) quantile is used as it stands.
struct Verdict {
  double deal;
  double replacement;
  double since_shuffle;  // dealt position against the place before the shuffle
};

Verdict Judge(const DealTally& tally) {
  const double expected = static_cast<double>(tally.hands) / 52.0;
  return {PearsonStatistic(tally.by_card_and_position, expected),
          PearsonStatistic(tally.first_replacement, expected),
          PearsonStatistic(tally.by_place_before_and_position, expected)};
}

const double kDealLimit = ChiSquareQuantile(kDealDegrees, kZ999);
const double kReplacementLimit = ChiSquareQuantile(kReplacementDegrees, kZ999);

void Print(const char* what, const Verdict& v) {
  std::printf(
      "%s, %zu hands: card x position chi2 = %.1f (df %.0f, 0.999 quantile %.1f); first "
      "replacement chi2 = %.1f (df %.0f, 0.999 quantile %.1f); position before the shuffle x "
      "dealt position chi2 = %.1f (df %.0f)\n",
      what, kHands, v.deal, kDealDegrees, kDealLimit, v.replacement, kReplacementDegrees,
      kReplacementLimit, v.since_shuffle, kDealDegrees);
}

class Numbers : public check::NumberSource {
 public:
  explicit Numbers(std::function<std::uint16_t(std::uint16_t)> draw) : draw_(std::move(draw)) {}
  std::uint16_t Below(std::uint16_t n) override { return draw_(n); }

 private:
  std::function<std::uint16_t(std::uint16_t)> draw_;
};

// The system's deal: its own shuffle and its own random source, hand after
// hand on one deck, exactly as Play deals.
TEST(Fairness, TheDealHandAfterHandIsUniform) {
  RandomSource source(20240611);
  Numbers numbers([&](std::uint16_t n) { return source.Below(n); });
  const Verdict v = Judge(TallyDeals(numbers, kHands));
  Print("the game's deal", v);
  EXPECT_LT(v.deal, kDealLimit);
  EXPECT_LT(v.replacement, kReplacementLimit);
}

// Faults of the random source that the same test must see. A source that
// gives the same numbers every hand deals the same rearrangement of the deck
// every hand; one that always gives 0 does the same in the plainest way.
struct Control {
  const char* name;
  std::function<std::function<std::uint16_t(std::uint16_t)>()> make;
};

void PrintTo(const Control& control, std::ostream* out) {
  *out << control.name;
}

class NegativeControl : public testing::TestWithParam<Control> {};

TEST_P(NegativeControl, TheSameTestFindsTheBias) {
  Numbers numbers(GetParam().make());
  const Verdict v = Judge(TallyDeals(numbers, kHands));
  Print(GetParam().name, v);
  EXPECT_GT(v.deal, kDealLimit);
  EXPECT_GT(v.replacement, kReplacementLimit);
}

INSTANTIATE_TEST_SUITE_P(
    BrokenSources, NegativeControl,
    testing::Values(Control{"always 0",
                            [] { return [](std::uint16_t) -> std::uint16_t { return 0; }; }},
                    Control{"the same 52 numbers every hand",
                            [] {
                              auto source = std::make_shared<RandomSource>(5);
                              auto count = std::make_shared<int>(0);
                              return [source, count](std::uint16_t n) {
                                if ((*count)++ % 52 == 0) source->Seed(5);
                                return source->Below(n);
                              };
                            }},
                    Control{"a source of period 1000",
                            [] {
                              auto source = std::make_shared<RandomSource>(6);
                              auto count = std::make_shared<int>(0);
                              return [source, count](std::uint16_t n) {
                                if ((*count)++ % 1000 == 0) source->Seed(6);
                                return source->Below(n);
                              };
                            }}),
    [](const testing::TestParamInfo<Control>& info) { return test::CaseName(info.param.name); });

// Every position, bottom to top, exchanged with one drawn from itself to the
// top: the textbook shuffle in which every order is equally likely.
class DrawFromTheRestDeck : public Deck {
 public:
  DrawFromTheRestDeck() : Deck(0, 0, No) {}
  void Shuffle() override {
    const std::uint16_t n = NumInPile;
    std::uint16_t p = 1;
    for (CardP c = OnBot(); c != nullptr; ++p) {
      const auto k = static_cast<std::int32_t>(p + ThePlatform().Random(n - p + 1));
      const CardP r = static_cast<CardP>(Cards.Nth(k));
      Cards.SwapInList(c, r);
      c = NextCard(r);
    }
  }
};

// Hand after hand on one deck every shuffle with independent draws tends to
// an even deal, however biased it is, so the test above cannot see a biased
// shuffle. What the player can see is the deal against the order the deck had
// before the shuffle, and there a biased shuffle shows: the statistic must
// stay low for the textbook shuffle and must rise for draws reduced modulo 8.
TEST(Fairness, TheDealAgainstTheOrderBeforeTheShuffleTellsAFairShuffleFromABiasedOne) {
  RandomSource source(20240612);
  Numbers fair_numbers([&](std::uint16_t n) { return source.Below(n); });
  const Verdict textbook = Judge(
      TallyDeals(fair_numbers, kHands, [] { return std::make_unique<DrawFromTheRestDeck>(); }));
  Print("the textbook shuffle", textbook);
  EXPECT_LT(textbook.since_shuffle, kDealLimit);

  Numbers modulo_numbers(
      [&](std::uint16_t n) { return static_cast<std::uint16_t>(source.Below(8) % n); });
  const Verdict biased = Judge(TallyDeals(modulo_numbers, kHands));
  Print("draws reduced modulo 8", biased);
  EXPECT_GT(biased.since_shuffle, kDealLimit);
}

}  // namespace
}  // namespace vp::fair
