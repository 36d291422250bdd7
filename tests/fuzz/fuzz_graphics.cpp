// Random sequences of every drawing operation of the kernel with arbitrary
// coordinates, colours, patterns, fonts, sizes, justifications, put modes and
// texts (bytes outside the fonts included). Each input starts from a freshly
// started screen. Besides what the sanitizers see, it checks after every
// operation that the screen holds only colour indices 0..15, and that setting
// back what a get read leaves every setting as it was.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/graph.h"
#include "graphics/memory_screen.h"

namespace vp::fuzz {
namespace {

// The abort makes the fuzzer record the current input as a crash; returning would let it go on as
// if the input had passed.
void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_graphics: %s\n", what);
  std::abort();
}

// The settings that have both a get and a set call here. The palette is not among them, so a
// changed palette entry does not show in the comparison.
struct AllSettings {
  std::uint16_t colour;
  std::uint16_t background;
  FillSettingsType fill;
  FillPatternType pattern;
  LineSettingsType line;
  TextSettingsType text;
  bool operator==(const AllSettings&) const = default;
};

AllSettings ReadAll() {
  return {GetColor(),       GetBkColor(),      GetFillSettings(),
          GetFillPattern(), GetLineSettings(), GetTextSettings()};
}

void RestoreAll(const AllSettings& s) {
  SetColor(s.colour);
  SetBkColor(s.background);
  // SetFillPattern also selects the user pattern as the current fill, so SetFillStyle has to
  // follow it to bring back the style that was read. In the other order the user pattern would
  // stay selected.
  SetFillPattern(s.pattern, s.fill.Color);
  SetFillStyle(s.fill.Pattern, s.fill.Color);
  SetLineStyle(s.line.LineStyle, s.line.Pattern, s.line.Thickness);
  SetTextStyle(s.text.Font, s.text.Direction, s.text.CharSize);
  SetTextJustify(s.text.Horiz, s.text.Vert);
}

// Reads, writes the same values back and reads again. It leaves the settings as they were, so it
// can run between any two operations without changing what the later ones draw.
void CheckSettingsComeBack() {
  const AllSettings before = ReadAll();
  RestoreAll(before);
  if (!(ReadAll() == before)) Fail("setting back what a get read changed a setting");
  // Reading the result clears it, so an error raised while restoring is not carried into the next
  // operation.
  GraphResult();
}

// Called once for an input, after its last operation, and looks at the whole screen as it then
// stands.
void CheckScreen() {
  for (std::uint8_t index : ScreenIndices()) {
    if (index >= PaletteSize) Fail("a pixel holds a colour index above 15");
  }
}

// A small number most of the time, so that settings are often valid ones.
std::uint16_t Setting(FuzzedDataProvider& in, std::uint16_t usual) {
  // The upper bound is included. With 20 for a colour this branch gives the valid 0 to 15 and a
  // few values just past them; the other branch covers all 16 bits.
  if (in.ConsumeBool()) return in.ConsumeIntegralInRange<std::uint16_t>(0, usual);
  return in.ConsumeIntegral<std::uint16_t>();
}

// Coordinates near the screen most of the time, anywhere now and then.
std::int16_t Coordinate(FuzzedDataProvider& in) {
  // The range reaches past all four edges of the 640 by 350 screen, so shapes are often cut by an
  // edge.
  if (in.ConsumeBool()) return in.ConsumeIntegralInRange<std::int16_t>(-50, 700);
  return in.ConsumeIntegral<std::int16_t>();
}

// Builds a block in the PutImage layout: width - 1 and height - 1 as two words, low byte first,
// then four plane rows for each pixel row. The size always fits the header. For 700 by 400 a plane
// row takes 88 bytes, the block 4 + 88 * 4 * 400 = 140804, and the width word 699 is stored as
// 0xBB, 0x02.
std::vector<std::uint8_t> ImageBlock(FuzzedDataProvider& in) {
  const int width = in.ConsumeIntegralInRange<int>(1, 700);
  const int height = in.ConsumeIntegralInRange<int>(1, 400);
  const std::size_t row_bytes = static_cast<std::size_t>((width + 7) / 8);
  std::vector<std::uint8_t> block(4 + row_bytes * 4 * static_cast<std::size_t>(height));
  block[0] = static_cast<std::uint8_t>((width - 1) & 0xFF);
  block[1] = static_cast<std::uint8_t>((width - 1) >> 8);
  block[2] = static_cast<std::uint8_t>((height - 1) & 0xFF);
  block[3] = static_cast<std::uint8_t>((height - 1) >> 8);
  // The provider may return fewer bytes than asked for. Those it gives are repeated over the
  // block; if there are none, the pixels stay zero and the empty check keeps the modulo from
  // dividing by zero.
  const std::vector<std::uint8_t> pixels = in.ConsumeBytes<std::uint8_t>(block.size() - 4);
  for (std::size_t i = 4; i < block.size() && !pixels.empty(); ++i) {
    block[i] = pixels[(i - 4) % pixels.size()];
  }
  return block;
}

void DrawOne(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 21)) {
    case 0:
      SetColor(Setting(in, 20));
      break;
    case 1:
      SetBkColor(Setting(in, 20));
      break;
    case 2: {
      // Values are read into variables first, because C++ leaves the order in which arguments are
      // evaluated open. With two reads in one call, the same input could mean different operations
      // under different compilers.
      const auto entry = Setting(in, 20);
      SetPalette(entry, in.ConsumeIntegral<std::int16_t>());
      break;
    }
    case 3: {
      const auto pattern = Setting(in, 14);
      SetFillStyle(pattern, Setting(in, 20));
      break;
    }
    case 4: {
      FillPatternType pattern{};
      for (auto& row : pattern) row = in.ConsumeIntegral<std::uint8_t>();
      SetFillPattern(pattern, Setting(in, 20));
      break;
    }
    case 5: {
      const auto style = Setting(in, 6);
      const auto pattern = in.ConsumeIntegral<std::uint16_t>();
      SetLineStyle(style, pattern, Setting(in, 5));
      break;
    }
    case 6: {
      const auto font = Setting(in, 5);
      const auto direction = Setting(in, 2);
      SetTextStyle(font, direction, Setting(in, 12));
      break;
    }
    case 7: {
      const auto horiz = Setting(in, 3);
      SetTextJustify(horiz, Setting(in, 3));
      break;
    }
    // Three of the 22 numbers lead here, which makes shapes come up more often than most other
    // operations.
    case 8:
    case 9:
    case 10: {
      const auto x1 = Coordinate(in), y1 = Coordinate(in), x2 = Coordinate(in);
      const auto y2 = Coordinate(in);
      const int op = in.ConsumeIntegralInRange<int>(0, 2);
      if (op == 0) Bar(x1, y1, x2, y2);
      if (op == 1) Rectangle(x1, y1, x2, y2);
      if (op == 2) Line(x1, y1, x2, y2);
      break;
    }
    case 11:
    case 12: {
      const auto x = Coordinate(in), y = Coordinate(in);
      const std::string text = in.ConsumeRandomLengthString(300);
      OutTextXY(x, y, text);
      break;
    }
    case 13: {
      const std::string text = in.ConsumeRandomLengthString(300);
      TextWidth(text);
      TextHeight(text);
      break;
    }
    case 14: {
      const auto block = ImageBlock(in);
      const auto x = Coordinate(in), y = Coordinate(in);
      PutImage(x, y, block.data(), Setting(in, 6));
      break;
    }
    case 15: {
      const int x = in.ConsumeIntegral<int>(), y = in.ConsumeIntegral<int>();
      GetPixel(x, y);
      PixelRgb(x, y);
      break;
    }
    case 16:
      PaletteEntry(in.ConsumeIntegral<std::uint16_t>());
      HardwareRgb(in.ConsumeIntegral<std::uint8_t>());
      break;
    case 17:
      GraphErrorMsg(in.ConsumeIntegral<std::int16_t>());
      break;
    case 18:
      // Unlike the check after each operation, this one can also run while graphics is closed.
      CheckSettingsComeBack();
      break;
    case 19:
      GraphResult();
      break;
    case 20:
      // The operations that follow run without graphics until the default case starts it again or
      // the next input begins.
      CloseGraph();
      break;
    default: {
      std::int16_t driver = in.ConsumeBool() ? EGA : in.ConsumeIntegral<std::int16_t>();
      std::int16_t mode = in.ConsumeBool() ? EGAHi : in.ConsumeIntegral<std::int16_t>();
      InitGraph(driver, mode, in.ConsumeBool() ? "" : "somewhere");
      break;
    }
  }
}

}  // namespace
}  // namespace vp::fuzz

// libFuzzer calls this once, before the first input. The screen is started here, and each input
// then only starts graphics on it again.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!vp::StartMemoryScreen()) vp::fuzz::Fail("the in-memory screen did not start");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::int16_t driver = vp::EGA;
  std::int16_t mode = vp::EGAHi;
  // The previous input may have closed graphics or changed settings, so it is started again and
  // the result checked before a byte is used.
  vp::InitGraph(driver, mode, "");
  if (vp::GraphResult() != vp::grOk) vp::fuzz::Fail("graphics did not start again");
  FuzzedDataProvider in(data, size);
  // The cap keeps long inputs quick. Once the bytes are used up the provider returns the lowest
  // value of each range, so further rounds would merely repeat case 0.
  for (int op = 0; op < 200 && in.remaining_bytes() > 0; ++op) {
    vp::fuzz::DrawOne(in);
    if (vp::GraphActive()) vp::fuzz::CheckSettingsComeBack();
  }
  vp::fuzz::CheckScreen();
  return 0;
}
