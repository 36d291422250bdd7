/*
 * Draws one of two pictures on the in-memory screen and writes it to a PNG file: the game's texts
 * at their places on the table, or a sheet of the fonts at several sizes. The first argument picks
 * the picture and the second names the file. Colour, fill and justification persist between
 * drawing calls, so the order of the calls decides how each text looks. The exit code is 2 for
 * wrong arguments and 1 when the screen does not start or the file is not written.
 */
#include <cstdio>
#include <string>

#include "graphics/graph.h"
#include "graphics/memory_screen.h"
#include "graphics/png_writer.h"

namespace {

// Sets font and size only; colour and justification are whatever the caller set last.
void Write(std::uint16_t font, std::uint16_t size, std::int16_t x, std::int16_t y,
           const char* text) {
  vp::SetTextStyle(font, vp::HorizDir, size);
  vp::OutTextXY(x, y, text);
}

// The game's texts where the table and the cards put them.
void DrawTableTexts() {
  using namespace vp;
  SetBkColor(1);
  SetPalette(6, 0);
  Rectangle(0, 0, 639, 349);
  SetTextJustify(CenterText, BottomText);
  Write(TriplexFont, 7, 320, 50, "VIDEO POKER");
  SetFillStyle(SolidFill, 6);
  Bar(180, 60, 460, 100);
  Rectangle(180, 60, 460, 100);
  // With right justification x = 450 is where the text ends, so a longer amount grows leftwards
  // and keeps its ten pixels from the box edge at 460.
  SetTextJustify(RightText, BottomText);
  Write(TriplexFont, 4, 450, 90, "$-1234.75");
  SetFillStyle(SolidFill, 15);
  Bar(30, 120, 130, 220);
  SetColor(6);
  SetTextJustify(LeftText, TopText);
  Write(SansSerifFont, 1, 32, 122, "K");
  Bar(150, 120, 250, 220);
  SetColor(12);
  Write(SansSerifFont, 1, 152, 122, "Q");
  SetColor(4);
  // SetColor does not touch the fill, so this bar is still filled with 15; only the outline and
  // the label take colour 4.
  Bar(30, 230, 130, 255);
  Rectangle(30, 230, 130, 255);
  Write(TriplexFont, 2, 40, 232, "H O L D");
  SetColor(15);
  Write(TriplexFont, 2, 10, 280, "Sorry, friend, you're busted!");
  Write(TriplexFont, 2, 10, 310, "SPACEBAR turns HOLD on/off");
  SetColor(6);
  Rectangle(320, 265, 633, 346);
  // Lies one pixel inside the outline on each side, again with fill colour 15, so the outline
  // survives.
  Bar(321, 266, 632, 345);
  SetTextJustify(LeftText, BottomText);
  const char* left[] = {"Jacks or better", "Two pair", "Three of a kind", "Straight"};
  const char* right[] = {"Flush", "Full house", "Four of a kind", "Straight flush", "Royal flush"};
  const char* left_pay[] = {"1-1", "2-1", "3-1", "4-1"};
  const char* right_pay[] = {"6-1", "9-1", "25-1", "50-1", "250-1"};
  for (int i = 0; i < 5; ++i) {
    auto y = static_cast<std::int16_t>(288 + 11 * i);
    // Colour and justification are set again on each pass because the multipliers below change
    // both. Rows are 11 pixels apart, from y = 288 to 332; the left column has four entries, hence
    // the i < 4 checks.
    SetColor(6);
    SetTextJustify(LeftText, BottomText);
    if (i < 4) Write(SmallFont, 4, 325, y, left[i]);
    Write(SmallFont, 4, 480, y, right[i]);
    SetColor(12);
    SetTextJustify(RightText, BottomText);
    if (i < 4) Write(SmallFont, 4, 470, y, left_pay[i]);
    Write(SmallFont, 4, 622, y, right_pay[i]);
  }
}

// Every font at every size, with the whole character set at a middle size.
void DrawSheet() {
  using namespace vp;
  SetTextJustify(LeftText, TopText);
  std::int16_t y = 2;
  for (std::uint16_t font : {TriplexFont, SmallFont, SansSerifFont}) {
    for (std::uint16_t size : {1, 2, 4, 7}) {
      SetColor(static_cast<std::uint16_t>(size == 7 ? 14 : 15));
      Write(font, size, 4, y, "Jacks or better $10.00 AKQJT98");
      SetTextStyle(font, HorizDir, size);
      // TextHeight measures in the current font and size, so each line moves down by its own
      // height plus one pixel.
      y = static_cast<std::int16_t>(y + TextHeight("J") + 1);
    }
  }
  SetColor(11);
  std::string all;
  // Space to tilde is codes 32 to 126, 95 characters; c ends at 127, which still fits a signed
  // char.
  for (char c = ' '; c <= '~'; ++c) all += c;
  Write(TriplexFont, 1, 4, y, all.substr(0, 95).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::string(argv[1]) != "table" && std::string(argv[1]) != "sheet")) {
    std::fprintf(stderr, "usage: fontsheet table|sheet FILE.png\n");
    return 2;
  }
  if (!vp::StartMemoryScreen()) {
    std::fprintf(stderr, "graphics did not start\n");
    return 1;
  }
  if (std::string(argv[1]) == "table") {
    DrawTableTexts();
  } else {
    DrawSheet();
  }
  // Written before CloseGraph, while the screen still holds the picture. The result is kept so
  // that the screen is closed on failure too.
  bool written = vp::WritePng(argv[2]);
  vp::CloseGraph();
  if (!written) std::fprintf(stderr, "could not write %s\n", argv[2]);
  return written ? 0 : 1;
}
