#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/graph.h"
#include "tests/support/scripted_platform.h"

namespace vp::test {

// A region of the screen, both corners inclusive.
struct Region {
  int x1, y1, x2, y2;
};

// The screen as the player saw it at one moment: the colour indices and the
// palette they were shown through.
class ScreenSnapshot {
 public:
  static ScreenSnapshot Take();

  std::uint8_t Index(int x, int y) const { return indices_[y * ScreenWidth + x]; }
  Rgb Shown(int x, int y) const;

 private:
  std::array<std::uint8_t, ScreenWidth * ScreenHeight> indices_{};
  std::array<std::uint8_t, PaletteSize> palette_{};
};

// Every pixel of the region looks the same in both pictures; otherwise the
// number of differing pixels and the first of them.
::testing::AssertionResult LooksAlike(const ScreenSnapshot& seen, const ScreenSnapshot& expected,
                                      const Region& region);
// Every pixel of the region has one of the given colour indices.
::testing::AssertionResult OnlyIndices(const ScreenSnapshot& seen, const Region& region,
                                       const std::vector<std::uint8_t>& allowed);
int CountIndex(const ScreenSnapshot& seen, const Region& region, std::uint8_t index);

// A scripted platform that takes a snapshot of the screen each time the game
// waits for a key: Waits()[i] is the screen while key i was awaited.
class SnapshotPlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  std::uint8_t ReadKey() override;
  const std::vector<ScreenSnapshot>& Waits() const { return waits_; }

 private:
  std::vector<ScreenSnapshot> waits_;
};

// Random numbers that make the deck's shuffles bring the freshly built deck
// (Value 0 at the bottom, 51 on top) to `top_first` on top in that order, the
// other cards below them: the first shuffle (when the table is built) keeps
// the order, the second (at the start of the first hand) deals `top_first`.
void ScriptDeck(ScriptedPlatform& platform, const std::vector<std::uint16_t>& top_first);

// Random numbers that make the next shuffle of a deck standing in `order`
// (bottom first) bring `top_first` on top in that order, the other cards
// below them as they stood.
void ScriptNextDeal(ScriptedPlatform& platform, const std::vector<std::uint16_t>& order,
                    const std::vector<std::uint16_t>& top_first);

}  // namespace vp::test
