/*
 * Paints the expected look of single parts of the table and captures the result. Most painters
 * clear their area, set the colour, draw the frame or text and then take a snapshot of the whole
 * screen. They overwrite the live screen, so a picture of the program's own output has to be taken
 * before one of them is called.
 */
#include "tests/table/reference_paint.h"

#include "gcards/gcard.h"
#include "graphics/graph.h"

namespace vp::test {

namespace {

void Fill(const Region& r, std::uint16_t colour) {
  SetFillStyle(SolidFill, colour);
  Bar(static_cast<std::int16_t>(r.x1), static_cast<std::int16_t>(r.y1),
      static_cast<std::int16_t>(r.x2), static_cast<std::int16_t>(r.y2));
}

// Style and justification are kernel state that stays set after the call, so both are set anew for
// each text. The colour is not set here: the caller must choose it first.
void Text(std::uint16_t font, std::uint16_t size, std::uint16_t horiz, std::uint16_t vert, int x,
          int y, const std::string& text) {
  SetTextStyle(font, HorizDir, size);
  SetTextJustify(horiz, vert);
  OutTextXY(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), text);
}

// The caption starts at caption_x and the odds end at end_x, both standing on the line y.
struct PayRow {
  int caption_x, end_x, y;
  const char* caption;
  const char* pays;
};

constexpr PayRow PayRows[] = {
    {325, 470, 288, "Jacks or better", "1-1"}, {325, 470, 299, "Two pair", "2-1"},
    {325, 470, 310, "Three of a kind", "3-1"}, {325, 470, 321, "Straight", "4-1"},
    {480, 622, 288, "Flush", "6-1"},           {480, 622, 299, "Full house", "9-1"},
    {480, 622, 310, "Four of a kind", "25-1"}, {480, 622, 321, "Straight flush", "50-1"},
    {480, 622, 332, "Royal flush", "250-1"},
};

}  // namespace

// Positions count from 0 and lie 120 apart, so position 4 covers x 510 to 610.
Region CardSquare(int position) {
  return {30 + 120 * position, 120, 130 + 120 * position, 220};
}

Region ButtonArea(int position) {
  return {30 + 120 * position, 230, 130 + 120 * position, 255};
}

ScreenSnapshot StakeBoxShowing(const std::string& text) {
  Fill(StakeBox, 6);
  SetColor(15);
  // Follows the fill because it runs along the box's outermost pixels, which the fill would
  // otherwise cover.
  Rectangle(180, 60, 460, 100);
  Text(TriplexFont, 4, RightText, BottomText, 450, 90, text);
  return ScreenSnapshot::Take();
}

ScreenSnapshot MessagesReading(const std::string& upper, const std::string& lower) {
  // Wipes both lines first, so a longer earlier message leaves nothing behind a shorter one.
  Fill(MessageArea, TableBlue);
  SetColor(15);
  Text(TriplexFont, 2, LeftText, TopText, 10, 280, upper);
  Text(TriplexFont, 2, LeftText, TopText, 10, 310, lower);
  return ScreenSnapshot::Take();
}

ScreenSnapshot TitleAlone() {
  Fill(TitleArea, TableBlue);
  SetColor(15);
  Text(TriplexFont, 7, CenterText, BottomText, 320, 50, "VIDEO POKER");
  return ScreenSnapshot::Take();
}

ScreenSnapshot PayTableAlone() {
  Fill(PayTableArea, 15);
  SetColor(6);
  Rectangle(320, 265, 633, 346);
  for (const PayRow& row : PayRows) {
    Text(SmallFont, 4, LeftText, BottomText, row.caption_x, row.y, row.caption);
  }
  // The odds have a colour of their own, so the rows are gone through a second time rather than
  // switching colour within each row.
  SetColor(12);
  for (const PayRow& row : PayRows) {
    Text(SmallFont, 4, RightText, BottomText, row.end_x, row.y, row.pays);
  }
  return ScreenSnapshot::Take();
}

ScreenSnapshot CardAt(int position, std::uint16_t value, bool face_up) {
  GCard card(value, TableBlue, face_up);
  const Region square = CardSquare(position);
  card.DrawAt(static_cast<std::uint16_t>(square.x1), static_cast<std::uint16_t>(square.y1));
  // The picture is taken before the local card is destroyed, so nothing its destructor does can
  // show in it.
  return ScreenSnapshot::Take();
}

ScreenSnapshot HoldButtonAt(int position) {
  const Region r = ButtonArea(position);
  Fill(r, 15);
  SetColor(4);
  Rectangle(static_cast<std::int16_t>(r.x1), static_cast<std::int16_t>(r.y1),
            static_cast<std::int16_t>(r.x2), static_cast<std::int16_t>(r.y2));
  Text(TriplexFont, 2, LeftText, TopText, r.x1 + 10, 232, "H O L D");
  return ScreenSnapshot::Take();
}

}  // namespace vp::test
