/*
 * Captures the screen as colour indices plus palette, compares captures region by region, and
 * scripts shuffles so that chosen cards come up. Comparison goes by the colour shown, while the
 * index checks look at the raw pixel values. Region corners are inclusive throughout. The platform
 * here takes a capture at each key read, which gives a test the screen as the player would see it
 * while waiting.
 */
#include "tests/table/screen_snapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>

namespace vp::test {

ScreenSnapshot ScreenSnapshot::Take() {
  ScreenSnapshot s;
  s.indices_ = ScreenIndices();
  for (int entry = 0; entry < PaletteSize; ++entry) {
    s.palette_[entry] = PaletteEntry(static_cast<std::uint16_t>(entry));
  }
  return s;
}

// Goes from pixel to index, to the palette entry saved with it, to the colour, so later palette
// changes do not affect an old snapshot.
Rgb ScreenSnapshot::Shown(int x, int y) const {
  return HardwareRgb(palette_[Index(x, y)]);
}

namespace {

std::string Where(int x, int y) {
  std::ostringstream out;
  out << "(" << x << ", " << y << ")";
  return out.str();
}

}  // namespace

::testing::AssertionResult LooksAlike(const ScreenSnapshot& seen, const ScreenSnapshot& expected,
                                      const Region& region) {
  int differing = 0;
  std::string first;
  for (int y = region.y1; y <= region.y2; ++y) {
    for (int x = region.x1; x <= region.x2; ++x) {
      // Different indices that show the same colour count as alike, and one index under two
      // different palettes can count as a difference.
      if (seen.Shown(x, y) == expected.Shown(x, y)) continue;
      // Counts each differing pixel but describes just the first, which keeps the failure message
      // short.
      if (differing++ == 0) {
        first = Where(x, y) + " shows index " + std::to_string(seen.Index(x, y)) + " where index " +
                std::to_string(expected.Index(x, y)) + " was expected";
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ, first " << first;
}

::testing::AssertionResult OnlyIndices(const ScreenSnapshot& seen, const Region& region,
                                       const std::vector<std::uint8_t>& allowed) {
  for (int y = region.y1; y <= region.y2; ++y) {
    for (int x = region.x1; x <= region.x2; ++x) {
      const std::uint8_t index = seen.Index(x, y);
      if (std::find(allowed.begin(), allowed.end(), index) == allowed.end()) {
        return ::testing::AssertionFailure()
               << Where(x, y) << " has index " << static_cast<int>(index);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

int CountIndex(const ScreenSnapshot& seen, const Region& region, std::uint8_t index) {
  int count = 0;
  for (int y = region.y1; y <= region.y2; ++y) {
    for (int x = region.x1; x <= region.x2; ++x) count += seen.Index(x, y) == index ? 1 : 0;
  }
  return count;
}

std::uint8_t SnapshotPlatform::ReadKey() {
  // Taken before the key is fetched, so the wait is kept even when the queue is empty and the call
  // below throws.
  waits_.push_back(ScreenSnapshot::Take());
  return ScriptedPlatform::ReadKey();
}

namespace {

constexpr std::uint16_t DeckSize = 52;

// One shuffle exchanges each position, bottom first, with the position that
// the next random number names among all of them.
void ScriptShuffle(ScriptedPlatform& platform, std::vector<std::uint16_t> order,
                   const std::vector<std::uint16_t>& wanted) {
  // Needs wanted to hold the same distinct values as order. For order 0 1 2 and wanted 2 0 1, the
  // first swap gives 2 1 0 and the second 2 0 1, with 2 pushed at all three steps. Positions
  // before p are settled and stay untouched.
  for (std::size_t p = 0; p < order.size(); ++p) {
    const auto at = std::find(order.begin(), order.end(), wanted[p]) - order.begin();
    platform.PushRandom(static_cast<std::uint16_t>(at));
    std::swap(order[p], order[static_cast<std::size_t>(at)]);
  }
}

}  // namespace

void ScriptNextDeal(ScriptedPlatform& platform, const std::vector<std::uint16_t>& order,
                    const std::vector<std::uint16_t>& top_first) {
  std::vector<std::uint16_t> wanted;  // bottom first
  for (const std::uint16_t v : order) {
    if (std::find(top_first.begin(), top_first.end(), v) == top_first.end()) wanted.push_back(v);
  }
  // The top card is last, hence the reversal: order 0 1 2 3 4 with 1 3 on top becomes 0 2 4 3 1.
  // The chosen cards must be distinct and present in order.
  wanted.insert(wanted.end(), top_first.rbegin(), top_first.rend());
  ScriptShuffle(platform, order, wanted);
}

void ScriptDeck(ScriptedPlatform& platform, const std::vector<std::uint16_t>& top_first) {
  std::vector<std::uint16_t> built(DeckSize);
  std::iota(built.begin(), built.end(), std::uint16_t{0});
  // Queues 0 to 51, so each position swaps with itself and the first shuffle leaves the deck as
  // built. The second shuffle then starts from a known order, which its numbers depend on.
  ScriptShuffle(platform, built, built);
  ScriptNextDeal(platform, built, top_first);
}

}  // namespace vp::test
