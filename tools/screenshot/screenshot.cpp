// Plays a scripted hand at the table on the in-memory screen and writes the
// table as the player sees it while choosing holds, at 4:3:
//   screenshot OUT.png

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

#include "graphics/graph.h"
#include "platform/platform.h"
#include "table/vistable.h"
#include "tools/screenshot/scaled_png.h"

namespace {

// Dealt: Queen of hearts, Queen of clubs, 7 of diamonds, King of spades,
// 2 of hearts; the two Queens get held.
const std::vector<std::uint16_t> TopOfTheDeck = {11, 37, 19, 51, 1};

// Keys: bet 2, hold the first card, move right, hold the second; the picture
// is taken while the game waits for the next key.
const std::vector<std::uint8_t> Keys = {'2', ' ', 0, 77, ' '};

class PicturePlatform : public vp::Platform {
 public:
  PicturePlatform(std::string path, std::deque<std::uint16_t> randoms)
      : path_(std::move(path)), randoms_(std::move(randoms)), keys_(Keys.begin(), Keys.end()) {}

  std::uint8_t ReadKey() override {
    if (keys_.empty()) {
      written_ = vp::WriteScaledPng(path_, 0, 0, vp::ScreenWidth, vp::ScreenHeight, 1280, 960);
      throw vp::QuitRequested{};
    }
    const std::uint8_t key = keys_.front();
    keys_.pop_front();
    return key;
  }
  void Sound(std::uint16_t) override {}
  void NoSound() override {}
  void Delay(std::uint16_t) override {}
  std::uint16_t Random(std::uint16_t n) override {
    if (randoms_.empty()) return 0;
    const std::uint16_t value = randoms_.front();
    randoms_.pop_front();
    return static_cast<std::uint16_t>(value % n);
  }
  void Randomize() override {}

  bool Written() const { return written_; }

 private:
  std::string path_;
  std::deque<std::uint16_t> randoms_;
  std::deque<std::uint8_t> keys_;
  bool written_ = false;
};

// A shuffle exchanges each position, bottom first, with the position the
// next random number names. The first shuffle keeps the deck as built
// (Value 0 at the bottom); the second brings the wanted cards on top.
void AppendShuffleTo(std::deque<std::uint16_t>& randoms, std::vector<std::uint16_t> order,
                     const std::vector<std::uint16_t>& wanted) {
  for (std::size_t p = 0; p < order.size(); ++p) {
    const auto at = std::find(order.begin(), order.end(), wanted[p]) - order.begin();
    randoms.push_back(static_cast<std::uint16_t>(at));
    std::swap(order[p], order[static_cast<std::size_t>(at)]);
  }
}

std::deque<std::uint16_t> ScriptedShuffles() {
  std::vector<std::uint16_t> built(52);
  std::iota(built.begin(), built.end(), std::uint16_t{0});
  std::vector<std::uint16_t> wanted;
  for (std::uint16_t v : built) {
    if (std::find(TopOfTheDeck.begin(), TopOfTheDeck.end(), v) == TopOfTheDeck.end()) {
      wanted.push_back(v);
    }
  }
  wanted.insert(wanted.end(), TopOfTheDeck.rbegin(), TopOfTheDeck.rend());
  std::deque<std::uint16_t> randoms;
  AppendShuffleTo(randoms, built, built);
  AppendShuffleTo(randoms, built, wanted);
  return randoms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: screenshot OUT.png\n";
    return 2;
  }
  PicturePlatform platform(argv[1], ScriptedShuffles());
  vp::PlatformScope scope(platform);
  try {
    vp::Vistable table(1, vp::MemoryDriver());
    table.Display();
    bool again = false;
    table.Play(again);
  } catch (const vp::QuitRequested&) {
  }
  if (!platform.Written()) {
    std::cerr << "screenshot: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
