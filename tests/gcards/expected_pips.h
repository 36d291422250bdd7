/*
 * Holds the six-and-twenty-odd rows of the pip shapes as text in the form that AsGrid in
 * block_decoder.h gives for a decoded block, so a picture and a block can be compared for plain
 * equality. The big shapes are 27 columns by 25 rows with their blank margins included, so a shape
 * shifted by one pixel or a block of another size compares unequal. The small shapes share one
 * table in suit order, and ExpectedSmallPip cuts a single 9 by 9 shape out of it. The tables are
 * constants that are only read, so the order of calls does not matter.
 */
#pragma once

// The pip pictures as a card player draws them, 'X' for the suit's colour and
// '.' for white, kept apart from the artwork so that a slip in either shows.

#include <string>
#include <vector>

namespace vp::test {

// The ink spans rows 2 to 22: two lobes of 5 pixels with 7 white ones between them at the top, and
// a single pixel at column 13 at the bottom.
inline const std::vector<std::string> ExpectedBigHeart = {
    "...........................", "...........................", ".....XXXXX.......XXXXX.....",
    "...XXXXXXXXX...XXXXXXXXX...", ".XXXXXXXXXXXXXXXXXXXXXXXXX.", ".XXXXXXXXXXXXXXXXXXXXXXXXX.",
    "XXXXXXXXXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXXXXXXXXX",
    ".XXXXXXXXXXXXXXXXXXXXXXXXX.", ".XXXXXXXXXXXXXXXXXXXXXXXXX.", "..XXXXXXXXXXXXXXXXXXXXXXX..",
    "...XXXXXXXXXXXXXXXXXXXXX...", "....XXXXXXXXXXXXXXXXXXX....", ".....XXXXXXXXXXXXXXXXX.....",
    "......XXXXXXXXXXXXXXX......", ".......XXXXXXXXXXXXX.......", "........XXXXXXXXXXX........",
    ".........XXXXXXXXX.........", "..........XXXXXXX..........", "...........XXXXX...........",
    "............XXX............", ".............X.............", "...........................",
    "...........................",
};

// Counting rows from 0, a row r from 2 to 22 has 21 - 2 * |r - 12| inked pixels centred on column
// 13: 1 at row 2, 21 at row 12 and 1 again at row 22.
inline const std::vector<std::string> ExpectedBigDiamond = {
    "...........................", "...........................", ".............X.............",
    "............XXX............", "...........XXXXX...........", "..........XXXXXXX..........",
    ".........XXXXXXXXX.........", "........XXXXXXXXXXX........", ".......XXXXXXXXXXXXX.......",
    "......XXXXXXXXXXXXXXX......", ".....XXXXXXXXXXXXXXXXX.....", "....XXXXXXXXXXXXXXXXXXX....",
    "...XXXXXXXXXXXXXXXXXXXXX...", "....XXXXXXXXXXXXXXXXXXX....", ".....XXXXXXXXXXXXXXXXX.....",
    "......XXXXXXXXXXXXXXX......", ".......XXXXXXXXXXXXX.......", "........XXXXXXXXXXX........",
    ".........XXXXXXXXX.........", "..........XXXXXXX..........", "...........XXXXX...........",
    "............XXX............", ".............X.............", "...........................",
    "...........................",
};

// The ink starts at row 3, one row lower than in the other three big shapes. In row 18 the white
// pixels at columns 10 and 16 part the stem from the side leaves.
inline const std::vector<std::string> ExpectedBigClub = {
    "...........................", "...........................", "...........................",
    "...........XXXXX...........", ".........XXXXXXXXX.........", "........XXXXXXXXXXX........",
    ".......XXXXXXXXXXXXX.......", ".......XXXXXXXXXXXXX.......", ".......XXXXXXXXXXXXX.......",
    "........XXXXXXXXXXX........", ".....XXXXXXXXXXXXXXXXX.....", "...XXXXXXXXXXXXXXXXXXXXX...",
    "..XXXXXXXXXXXXXXXXXXXXXXX..", ".XXXXXXXXXXXXXXXXXXXXXXXXX.", ".XXXXXXXXXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXXXXXXXXX.", "..XXXXXXXXXXXXXXXXXXXXXXX..", "...XXXXXXXXXXXXXXXXXXXXX...",
    ".....XXXXX.XXXXX.XXXXX.....", "...........XXXXX...........", "..........XXXXXXX..........",
    "..........XXXXXXX..........", ".........XXXXXXXXX.........", "...........................",
    "...........................",
};

// The white pixels that part the stem from the body stand at columns 10 and 16 of row 19, one row
// lower than in the club.
inline const std::vector<std::string> ExpectedBigSpade = {
    "...........................", "...........................", ".............X.............",
    "............XXX............", "...........XXXXX...........", "..........XXXXXXX..........",
    ".........XXXXXXXXX.........", "........XXXXXXXXXXX........", ".......XXXXXXXXXXXXX.......",
    "......XXXXXXXXXXXXXXX......", ".....XXXXXXXXXXXXXXXXX.....", "....XXXXXXXXXXXXXXXXXXX....",
    "...XXXXXXXXXXXXXXXXXXXXX...", "..XXXXXXXXXXXXXXXXXXXXXXX..", ".XXXXXXXXXXXXXXXXXXXXXXXXX.",
    ".XXXXXXXXXXXXXXXXXXXXXXXXX.", ".XXXXXXXXXXXXXXXXXXXXXXXXX.", "..XXXXXXXXXXXXXXXXXXXXXXX..",
    "...XXXXXXXXXXXXXXXXXXXXX...", ".....XXXXX.XXXXX.XXXXX.....", "..........XXXXXXX..........",
    "..........XXXXXXX..........", ".........XXXXXXXXX.........", "...........................",
    "...........................",
};

// The four small pips side by side: heart, diamond, club, spade.
inline const std::vector<std::string> ExpectedSmallPips = {
    ".XXX.XXX.  ....X....  .........  ....X....", "XXXXXXXXX  ...XXX...  ...XXX...  ...XXX...",
    "XXXXXXXXX  ..XXXXX..  ..XXXXX..  ..XXXXX..", "XXXXXXXXX  .XXXXXXX.  ...XXX...  .XXXXXXX.",
    "XXXXXXXXX  XXXXXXXXX  .XXXXXXX.  XXXXXXXXX", ".XXXXXXX.  .XXXXXXX.  XXXXXXXXX  XXXXXXXXX",
    "..XXXXX..  ..XXXXX..  .XXXXXXX.  .XXXXXXX.", "...XXX...  ...XXX...  ...XXX...  ...XXX...",
    "....X....  ....X....  ..XXXXX..  ..XXXXX..",
};

// One of the four small pips from the side-by-side picture.
inline std::vector<std::string> ExpectedSmallPip(int suit) {
  // The suit runs from 0 to 3 in the order of the table. A suit of 4 would start at 44, past the
  // 42 characters of a line, and substr would throw std::out_of_range.
  std::vector<std::string> rows;
  // A shape is 9 characters wide and followed by two spaces, hence the step of 11: the club, suit
  // 2, takes characters 22 to 30, and the spade, suit 3, takes 33 to 41, the end of the line.
  for (const std::string& line : ExpectedSmallPips) rows.push_back(line.substr(suit * 11, 9));
  return rows;
}

}  // namespace vp::test
