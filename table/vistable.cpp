/*
 * Draws the poker table through the graphics calls and controls the life of graphics mode: the
 * constructor starts it before building the deck, and the destructor destroys the deck before
 * closing it. Display paints the fixed parts, and the other overrides repaint separate areas
 * during a hand. Colour, fill and text style are shared state, so what one method leaves set
 * affects the next.
 */
#include "table/vistable.h"

#include <array>
#include <memory>
#include <string>

#include "gcards/gdeck.h"
#include "graphics/stroke_font.h"
#include "table/console_end.h"
#include "table/stake_text.h"

namespace vp {

namespace {

// Captions are drawn left-justified from caption_x and multipliers right-justified to
// multiplier_end_x; y is the bottom of the text.
struct PayLine {
  std::int16_t caption_x;
  std::int16_t multiplier_end_x;
  std::int16_t y;
  PokerHand hand;
};

// Left column top to bottom, then the right column.
constexpr std::array<PayLine, 9> PayLines = {{
    {325, 470, 288, JacksOrBetter},
    {325, 470, 299, TwoPair},
    {325, 470, 310, ThreeOfAKind},
    {325, 470, 321, Straight},
    {480, 622, 288, Flush},
    {480, 622, 299, FullHouse},
    {480, 622, 310, FourOfAKind},
    {480, 622, 321, StraightFlush},
    {480, 622, 332, RoyalFlush},
}};

// "25-1": what the hand pays for each quarter bet.
std::string Multiplier(PokerHand hand) {
  return std::to_string(PayTable[hand]) + "-1";
}

constexpr std::uint16_t Black = 6;  // palette entry 6 is set to show black
constexpr std::uint16_t Red = 4;
constexpr std::uint16_t LightRed = 12;
constexpr std::uint16_t White = 15;

}  // namespace

Vistable::Vistable(std::uint8_t table_color, GraphicsDriver& driver) : PokerGame(table_color) {
  StartGraphics(driver);
  D = std::make_unique<GDeck>(0, 0, TableColor);
  D->Shuffle();
  Margin = 30;
  Tab = 120;
  TopMargin = 120;
}

void Vistable::StartGraphics(GraphicsDriver& driver) {
  std::int16_t graph_driver = EGA;
  std::int16_t graph_mode = EGAHi;
  // LoadFailed does not return, so InitGraph is reached only with the driver and all three fonts
  // registered.
  if (RegisterDriver(driver) < 0) LoadFailed("EGA/VGA driver");
  if (RegisterFont(TriplexStrokes()) < 0) LoadFailed("Triplex font");
  if (RegisterFont(SmallStrokes()) < 0) LoadFailed("Small font");
  if (RegisterFont(SansSerifStrokes()) < 0) LoadFailed("SansSerif font");
  InitGraph(graph_driver, graph_mode, "");
  const std::int16_t result = GraphResult();
  if (result != grOk) EndWithConsoleLine("Graphics error : " + GraphErrorMsg(result));
}

Vistable::~Vistable() {
  // The deck, with every card in it, is gone before graphics mode ends;
  // nothing is drawn meanwhile.
  ReturnStrayCards();
  // Must happen in this body: the base class destructor runs after it, when graphics mode is
  // already closed.
  DestroyPlayersAndDeck();
  CloseGraph();
}

void Vistable::Display() {
  SetBkColor(TableColor);
  SetPalette(Black, 0);
  SetColor(White);
  Rectangle(0, 0, 639, 349);
  SetTextStyle(TriplexFont, HorizDir, 7);
  SetTextJustify(CenterText, BottomText);
  OutTextXY(320, 50, "VIDEO POKER");
  SetTextJustify(LeftText, BottomText);
  SetColor(Black);
  Rectangle(320, 265, 633, 346);
  SetFillStyle(SolidFill, White);
  SetTextStyle(SmallFont, HorizDir, 4);
  // One pixel inside the rectangle on every side, so the fill leaves the black outline standing.
  Bar(321, 266, 632, 345);
  PaintPayTable();
}

// Relies on the small font, black colour and left justification that Display has just set; leaves
// light red and right justification behind.
void Vistable::PaintPayTable() {
  for (const PayLine& line : PayLines) OutTextXY(line.caption_x, line.y, PayCaptions[line.hand]);
  SetTextJustify(RightText, BottomText);
  SetColor(LightRed);
  for (const PayLine& line : PayLines) {
    OutTextXY(line.multiplier_end_x, line.y, Multiplier(line.hand));
  }
}

void Vistable::ClearBottom() {
  SetFillStyle(SolidFill, GetBkColor());
  // Stops short of the outer frame, and at x 319, just left of the pay table box.
  Bar(1, 265, 319, 348);
}

void Vistable::ShowStake() {
  const Message amount = StakeText(Stake);
  SetFillStyle(SolidFill, Black);
  Bar(180, 60, 460, 100);
  SetColor(White);
  SetTextStyle(TriplexFont, HorizDir, 4);
  Rectangle(180, 60, 460, 100);
  SetTextJustify(RightText, BottomText);
  OutTextXY(450, 90, "$" + amount.Text());
  // Left set for later text: Tell and HoldButton choose neither font nor justification themselves.
  SetTextStyle(TriplexFont, HorizDir, 2);
  SetTextJustify(LeftText, TopText);
}

void Vistable::HoldButton(std::uint8_t position) {
  // Position 2 gives x 240: the button spans 270 to 370 and its label starts at 280.
  const auto x = static_cast<std::int16_t>(120 * position);
  const auto left = static_cast<std::int16_t>(x + 30);
  const auto right = static_cast<std::int16_t>(x + 130);
  if (Hold[position]) {
    SetFillStyle(SolidFill, White);
    SetColor(Red);
    Bar(left, 230, right, 255);
    Rectangle(left, 230, right, 255);
    OutTextXY(static_cast<std::int16_t>(x + 40), 232, "H O L D");
    // Tell draws in the current colour, so the red must not remain set.
    SetColor(White);
  } else {
    SetFillStyle(SolidFill, GetBkColor());
    // Covers the same corners as the rectangle above, so the red border goes too.
    Bar(left, 230, right, 255);
  }
}

void Vistable::Tell(const Message& upper, const Message& lower) {
  OutTextXY(10, 280, upper.Text());
  OutTextXY(10, 310, lower.Text());
}

}  // namespace vp
