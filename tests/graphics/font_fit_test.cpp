// The game's texts, in the fonts, sizes and places the table and the cards
// draw them, must stay inside their places on the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/graph.h"
#include "tests/graphics/ink.h"
#include "tests/graphics/kernel_fixture.h"

namespace vp {
namespace {

// Edges are inclusive, as InkBox::Inside compares them with <= and >=.
struct Box {
  int left, top, right, bottom;
};

// The tests fill this by position, so the order of the fields matters: text, font, size,
// justification, then the anchor point.
struct Placed {
  std::string text;
  std::uint16_t font, size, horiz, vert;
  std::int16_t x, y;
};

class FontFitTest : public test::KernelTest {
 protected:
  // Clears the screen, draws one text and measures it. The text stays on the screen afterwards,
  // which lets a caller take an InkMask of it until the next InkOf wipes it.
  test::InkBox InkOf(const Placed& p) {
    SetFillStyle(EmptyFill, 0);
    Bar(0, 0, 639, 349);
    SetTextStyle(p.font, HorizDir, p.size);
    SetTextJustify(p.horiz, p.vert);
    OutTextXY(p.x, p.y, p.text);
    EXPECT_EQ(GraphResult(), grOk);
    test::InkBox ink = test::InkOnScreen();
    // Inside accepts an empty box, so without this check a text that drew nothing would pass as
    // fitting.
    EXPECT_FALSE(ink.Empty()) << p.text;
    return ink;
  }

  void ExpectInside(const Placed& p, Box place) {
    test::InkBox ink = InkOf(p);
    EXPECT_TRUE(ink.Inside(place.left, place.top, place.right, place.bottom))
        << '"' << p.text << "\" has " << test::Describe(ink) << ", its place is " << place.left
        << ".." << place.right << " x " << place.top << ".." << place.bottom;
  }
};

TEST_F(FontFitTest, TitleStaysInsideTheFrameAndAboveItsBaseline) {
  Placed title{"VIDEO POKER", TriplexFont, 7, CenterText, BottomText, 320, 50};
  ExpectInside(title, {1, 1, 638, 50});
  // ExpectInside does not hand back its box, so the title is drawn and measured again.
  test::InkBox ink = InkOf(title);
  EXPECT_EQ(ink.bottom, 50) << "the capitals stand on y 50";
  EXPECT_GE(ink.bottom - ink.top, 30) << "a title, not a footnote";
}

TEST_F(FontFitTest, StakeStaysInsideItsBox) {
  // The samples vary in sign and length. The text is right-justified at x 450, so a longer amount
  // grows to the left, towards the limit at 181.
  for (const char* stake : {"$10.00", "$0.25", "$-0.75", "$312.50", "$-1234.75", "$9999.75"}) {
    Placed p{stake, TriplexFont, 4, RightText, BottomText, 450, 90};
    ExpectInside(p, {181, 61, 459, 99});
  }
}

// A row with no left entry has null for both its left caption and its left multiplier. Testing the
// caption is therefore enough to skip the pair.
struct PayRow {
  std::int16_t y;
  const char* left_caption;
  const char* left_multiplier;
  const char* right_caption;
  const char* right_multiplier;
};

constexpr PayRow PayRows[] = {
    {288, "Jacks or better", "1-1", "Flush", "6-1"},
    {299, "Two pair", "2-1", "Full house", "9-1"},
    {310, "Three of a kind", "3-1", "Four of a kind", "25-1"},
    {321, "Straight", "4-1", "Straight flush", "50-1"},
    {332, nullptr, nullptr, "Royal flush", "250-1"},
};

// Pointers to members choose which half of a PayRow a column shows, so one loop handles the left
// and right halves alike.
struct PayColumn {
  std::int16_t caption_x, multiplier_x;
  const char* PayRow::*caption;
  const char* PayRow::*multiplier;
};

constexpr PayColumn PayColumns[] = {
    {325, 470, &PayRow::left_caption, &PayRow::left_multiplier},
    {480, 622, &PayRow::right_caption, &PayRow::right_multiplier},
};

// The caption must not be null, because a std::string is built from it; callers skip such rows
// first. The text starts at caption_x and runs right.
Placed Caption(const PayRow& row, const PayColumn& column) {
  return {row.*column.caption, SmallFont, 4, LeftText, BottomText, column.caption_x, row.y};
}

// Right-justified, so multiplier_x is where the text ends and \"1-1\" and \"25-1\" line up on
// their last character. The null rule of Caption holds here too.
Placed Multiplier(const PayRow& row, const PayColumn& column) {
  return {row.*column.multiplier, SmallFont, 4, RightText, BottomText, column.multiplier_x, row.y};
}

TEST_F(FontFitTest, PayTableTextsStayInsideTheirFrame) {
  for (const PayRow& row : PayRows) {
    for (const PayColumn& column : PayColumns) {
      if (row.*column.caption == nullptr) continue;
      ExpectInside(Caption(row, column), {321, 266, 632, 345});
      ExpectInside(Multiplier(row, column), {321, 266, 632, 345});
    }
  }
}

TEST_F(FontFitTest, PayTableCaptionsKeepClearOfTheirMultipliers) {
  for (const PayRow& row : PayRows) {
    for (const PayColumn& column : PayColumns) {
      if (row.*column.caption == nullptr) continue;
      test::InkBox caption = InkOf(Caption(row, column));
      test::InkBox multiplier = InkOf(Multiplier(row, column));
      // The extra 1 demands at least one blank pixel column between them: a caption ending at 400
      // needs a multiplier starting at 402 or later.
      EXPECT_LT(caption.right + 1, multiplier.left)
          << row.*column.caption << ": " << test::Describe(caption) << " against "
          << test::Describe(multiplier);
    }
  }
  // Checks the gap between the two halves of the table. Each row has a right caption, so this loop
  // needs no null test.
  test::InkBox left_multiplier = InkOf(Multiplier(PayRows[0], PayColumns[0]));
  for (const PayRow& row : PayRows) {
    test::InkBox right_caption = InkOf(Caption(row, PayColumns[1]));
    EXPECT_LT(left_multiplier.right + 1, right_caption.left) << row.right_caption;
  }
}

// True when some ink of `a` lies on or next to (also diagonally) ink of `b`.
bool Touch(const std::vector<bool>& a, const std::vector<bool>& b) {
  // Searches the 3 by 3 block around each inked pixel of the first mask, so ink at (10, 20)
  // touches ink at (11, 21). The range test keeps pixels on the screen edge from indexing outside
  // the other mask or wrapping into a neighbouring row. Both masks must cover the whole screen.
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      if (!a[y * ScreenWidth + x]) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx;
          int ny = y + dy;
          if (nx >= 0 && nx < ScreenWidth && ny >= 0 && ny < ScreenHeight &&
              b[ny * ScreenWidth + nx]) {
            return true;
          }
        }
      }
    }
  }
  return false;
}

// Records what is on the screen at this moment, in the order of ScreenIndices, which Touch indexes
// as y * ScreenWidth + x.
std::vector<bool> InkMask() {
  std::vector<bool> mask(ScreenWidth * ScreenHeight);
  const auto& screen = ScreenIndices();
  for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = screen[i] != 0;
  return mask;
}

TEST_F(FontFitTest, PayTableRowsDoNotTouch) {
  for (const PayColumn& column : PayColumns) {
    // Compares neighbouring rows only; stopping at r + 1 keeps the lower row within the array,
    // giving four pairs for five rows.
    for (std::size_t r = 0; r + 1 < std::size(PayRows); ++r) {
      const PayRow& upper = PayRows[r];
      const PayRow& lower = PayRows[r + 1];
      if (upper.*column.caption == nullptr || lower.*column.caption == nullptr) continue;
      // Both functions have the same signature, so the list holds one pointer type and the same
      // checks run for captions and multipliers.
      for (auto part : {&Caption, &Multiplier}) {
        test::InkBox a = InkOf(part(upper, column));
        // The mask has to be taken before the next InkOf, which clears the upper text away.
        std::vector<bool> upper_ink = InkMask();
        test::InkBox b = InkOf(part(lower, column));
        EXPECT_LT(a.bottom, b.top)
            << part(upper, column).text << " " << test::Describe(a) << " above "
            << part(lower, column).text << " " << test::Describe(b);
        // Stricter than the box test: ink ending on row 290 above ink starting on row 291 passes
        // the comparison above, but fails here if any two of those pixels are neighbours.
        EXPECT_FALSE(Touch(upper_ink, InkMask()))
            << part(upper, column).text << " touches " << part(lower, column).text;
      }
    }
  }
}

TEST_F(FontFitTest, HoldLabelStaysInsideItsButton) {
  // The five buttons lie 120 pixels apart. For x = 120 the label starts at 160 and must stay
  // within 151 to 249. The cast is needed because x + 40 is an int, and brace initialisation
  // refuses to narrow it to the 16-bit field.
  for (std::int16_t x : {0, 120, 240, 360, 480}) {
    ExpectInside(
        {"H O L D", TriplexFont, 2, LeftText, TopText, static_cast<std::int16_t>(x + 40), 232},
        {x + 31, 231, x + 129, 254});
  }
}

const std::vector<std::string>& Messages() {
  static const std::vector<std::string> messages{"Play 1 to 5 quarters",
                                                 "Press <Esc> to quit",
                                                 "SPACEBAR turns HOLD on/off",
                                                 "ENTER when ready to draw",
                                                 "Sorry, friend, you're busted!",
                                                 "Nothing",
                                                 "Jacks or better",
                                                 "Two pairs",
                                                 "Three of a kind",
                                                 "Straight",
                                                 "Flush",
                                                 "Full house",
                                                 "Four of a kind",
                                                 "Straight Flush",
                                                 "Royal Flush!"};
  return messages;
}

TEST_F(FontFitTest, MessagesStayInsideTheMessageArea) {
  for (const std::string& message : Messages()) {
    // Each message is tried on both lines, so the area must hold it wherever it is shown.
    for (std::int16_t y : {280, 310}) {
      ExpectInside({message, TriplexFont, 2, LeftText, TopText, 10, y}, {1, 265, 319, 348});
    }
  }
}

TEST_F(FontFitTest, MessageLinesDoNotOverlap) {
  // The start values are the far extremes, so the first message measured replaces them.
  int lowest_upper = 0;
  int highest_lower = ScreenHeight;
  for (const std::string& message : Messages()) {
    lowest_upper =
        std::max(lowest_upper, InkOf({message, TriplexFont, 2, LeftText, TopText, 10, 280}).bottom);
    highest_lower =
        std::min(highest_lower, InkOf({message, TriplexFont, 2, LeftText, TopText, 10, 310}).top);
  }
  // Comparing the lowest ink of the whole upper set with the highest of the whole lower set covers
  // every pairing of two messages, without drawing each pair.
  EXPECT_LT(lowest_upper, highest_lower);
}

TEST_F(FontFitTest, RankLettersStayAboveTheSmallPip) {
  // The string_view leaves out the terminating zero, which a loop over the bare literal would
  // visit as a fourteenth character.
  for (char rank : std::string_view("A23456789TJQK")) {
    for (std::int16_t x : {30, 510}) {
      Placed letter{std::string(1, rank),
                    SansSerifFont,
                    1,
                    LeftText,
                    TopText,
                    static_cast<std::int16_t>(x + 2),
                    122};
      ExpectInside(letter, {x + 2, 122, x + 100, 140});
      test::InkBox ink = InkOf(letter);
      // A difference of 8 between inclusive edges means at least nine rows of ink.
      EXPECT_GE(ink.bottom - ink.top, 8) << rank << " is readable";
    }
  }
}

}  // namespace
}  // namespace vp
