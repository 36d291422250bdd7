#pragma once

// The 2-D graphics kernel: one 640 x 350 screen of 16 colour indices, one
// current drawing state, and the operations the cards and the table draw with.
// Every drawing operation clips to the screen itself; callers never clip.
//
// Coordinates and result codes are signed 16-bit, other numbers unsigned 16-bit.
// Rectangles are given by two inclusive corners.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vp {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 350;
constexpr int PaletteSize = 16;

// Drivers and modes.
constexpr std::int16_t EGA = 3;
constexpr std::int16_t EGAHi = 1;  // 640 x 350, 16 colours

// Result codes: 0 is success, every failure is negative.
constexpr std::int16_t grOk = 0;
constexpr std::int16_t grNotStarted = -1;    // a drawing call before a successful InitGraph
constexpr std::int16_t grNoDriver = -2;      // InitGraph without a registered driver
constexpr std::int16_t grDriverFailed = -3;  // the driver could not open its screen
constexpr std::int16_t grBadMode = -4;       // a driver or mode other than EGA, EGAHi
constexpr std::int16_t grBadFont = -5;       // a font that is not registered or not valid
constexpr std::int16_t grBadParameter = -6;  // a setting outside its range; nothing changed

// Fill patterns.
constexpr std::uint16_t EmptyFill = 0;  // the background colour
constexpr std::uint16_t SolidFill = 1;
// 2..11 are built-in hatchings.
constexpr std::uint16_t UserFill = 12;  // the pattern given to SetFillPattern

// Line styles and widths.
constexpr std::uint16_t SolidLn = 0;
constexpr std::uint16_t DottedLn = 1;
constexpr std::uint16_t CenterLn = 2;
constexpr std::uint16_t DashedLn = 3;
constexpr std::uint16_t UserBitLn = 4;  // the 16-bit pattern given to SetLineStyle
constexpr std::uint16_t NormWidth = 1;
constexpr std::uint16_t ThickWidth = 3;

// Fonts, directions and justification.
constexpr std::uint16_t TriplexFont = 1;
constexpr std::uint16_t SmallFont = 2;
constexpr std::uint16_t SansSerifFont = 3;
constexpr std::uint16_t HorizDir = 0;
constexpr std::uint16_t VertDir = 1;
constexpr std::uint16_t LeftText = 0;
constexpr std::uint16_t CenterText = 1;
constexpr std::uint16_t RightText = 2;
constexpr std::uint16_t BottomText = 0;
constexpr std::uint16_t TopText = 2;

// Image put modes.
constexpr std::uint16_t CopyPut = 0;
constexpr std::uint16_t XorPut = 1;
constexpr std::uint16_t OrPut = 2;
constexpr std::uint16_t AndPut = 3;
constexpr std::uint16_t NotPut = 4;

// The settings records; setting back what a get read restores it exactly.
struct FillSettingsType {
  std::uint16_t Pattern;
  std::uint16_t Color;
  bool operator==(const FillSettingsType&) const = default;
};
using FillPatternType = std::array<std::uint8_t, 8>;  // one byte per pattern row, bit 7 leftmost
struct TextSettingsType {
  std::uint16_t Font;
  std::uint16_t Direction;
  std::uint16_t CharSize;
  std::uint16_t Horiz;
  std::uint16_t Vert;
  bool operator==(const TextSettingsType&) const = default;
};
struct LineSettingsType {
  std::uint16_t LineStyle;
  std::uint16_t Pattern;
  std::uint16_t Thickness;
  bool operator==(const LineSettingsType&) const = default;
};

// What shows the screen to the player: a window, or nothing at all (tests).
class GraphicsDriver {
 public:
  virtual ~GraphicsDriver() = default;
  // Starts showing the screen; grOk, or a negative code with Failure() saying why.
  virtual std::int16_t Open() = 0;
  virtual std::string Failure() const = 0;
  // Back to the text console.
  virtual void Close() = 0;
};

// A driver that shows nothing: the screen lives in memory only.
GraphicsDriver& MemoryDriver();

class StrokeFont;  // graphics/stroke_font.h

// Start and stop. The driver and fonts are not owned and must outlive graphics mode.
std::int16_t RegisterDriver(GraphicsDriver& driver);  // >= 0, or negative on failure
std::int16_t RegisterFont(const StrokeFont& font);    // the font's number, or negative
// Takes EGA, EGAHi and an empty path only (driver and mode are left as they
// are). Opens the registered driver, clears the screen to index 0 and resets
// every setting: colour 15, solid fill in 15, solid lines 1 pixel wide,
// Triplex size 1 horizontal, left and top justified, the standard palette,
// background entry 0. Until it succeeds, drawing and setting calls do nothing
// and report grNotStarted.
void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view path);
std::int16_t GraphResult();  // the latest result code; reading it resets it to grOk
std::string GraphErrorMsg(std::int16_t code);
void CloseGraph();
bool GraphActive();

// Palette: each entry shows one of 64 hardware colours, bits r g b R G B from
// high to low (R G B high intensity, r g b low). Changing an entry recolours at
// once every pixel drawn with it.
void SetBkColor(std::uint16_t entry);  // entry 0 takes what `entry` shows
std::uint16_t GetBkColor();
void SetPalette(std::uint16_t entry, std::int16_t colour);

void SetColor(std::uint16_t colour);
std::uint16_t GetColor();

void SetFillStyle(std::uint16_t pattern, std::uint16_t colour);
FillSettingsType GetFillSettings();
void SetFillPattern(const FillPatternType& pattern, std::uint16_t colour);
FillPatternType GetFillPattern();

void Bar(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void Rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void SetLineStyle(std::uint16_t style, std::uint16_t pattern, std::uint16_t thickness);
LineSettingsType GetLineSettings();

// Sizes 1..10; a font that is not registered is refused with grBadFont.
void SetTextStyle(std::uint16_t font, std::uint16_t direction, std::uint16_t size);
// Where OutTextXY puts the text against its point. Across: left starts the
// text there, centre balances it on it, right ends it there. Down: bottom
// puts the baseline on y, so capitals end on row y and descenders hang
// below; top puts the top of the character cell on y, so no ink lies above y
// and capitals start a little below it; centre lies halfway between.
// Vertical text reads upwards, the tops of its letters to the left.
void SetTextJustify(std::uint16_t horiz, std::uint16_t vert);
TextSettingsType GetTextSettings();
// Strokes in the current colour, always solid and 1 pixel wide, whatever the
// line style. Characters the font lacks draw nothing and take no room.
void OutTextXY(std::int16_t x, std::int16_t y, std::string_view text);
std::int16_t TextWidth(std::string_view text);  // in the current style
// The rows of the character cell, from its top through the lowest descender.
std::int16_t TextHeight(std::string_view text);

// `image` is an image block: width - 1 and height - 1 as little-endian 16-bit
// words, then per pixel row four plane rows (intensity 8, red 4, green 2,
// blue 1) of ceil(width / 8) bytes, leftmost pixel in the high bit.
void PutImage(std::int16_t x, std::int16_t y, const void* image, std::uint16_t mode);

// The screen as it stands, for the window backend, pictures and tests.
struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};
std::uint8_t GetPixel(int x, int y);  // colour index; 0 outside the screen
const std::array<std::uint8_t, ScreenWidth * ScreenHeight>& ScreenIndices();  // row by row
std::uint8_t PaletteEntry(std::uint16_t entry);  // the hardware colour an entry shows
Rgb HardwareRgb(std::uint8_t hardware_colour);   // 0x00, 0x55, 0xAA or 0xFF per primary
Rgb PixelRgb(int x, int y);                      // what the player sees there

}  // namespace vp
