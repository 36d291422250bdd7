/*
 * Draws the four suits as text pictures, 27 columns by 25 rows for the big pips and 9 by 9 for the
 * small ones, and turns them into image data at compile time. Each grid passes a static_assert, is
 * packed by PackGrid with the colour of its suit, and is then offered as an untyped pointer to the
 * packed data. The flow is one way, from grid to image to pointer, so an edit to a picture carries
 * through without touching the later steps. All of it is constant, so no set-up call is needed
 * before the pointers are used.
 */
#include "gcards/artwork.h"

namespace vp {
namespace {

// The two lobes start apart, at columns 5-9 and 17-21 of row 2, and have joined by row 4. Rows 6-8
// fill all 27 columns, so this shape has no side margin. From row 11 each row loses one X on
// either side, from 23 down to the single X at column 13 of row 22.
constexpr TextGrid<BigPipHeight> BigHeartGrid = {
    "...........................",  //
    "...........................",  //
    ".....XXXXX.......XXXXX.....",  //
    "...XXXXXXXXX...XXXXXXXXX...",  //
    ".XXXXXXXXXXXXXXXXXXXXXXXXX.",  //
    ".XXXXXXXXXXXXXXXXXXXXXXXXX.",  //
    "XXXXXXXXXXXXXXXXXXXXXXXXXXX",  //
    "XXXXXXXXXXXXXXXXXXXXXXXXXXX",  //
    "XXXXXXXXXXXXXXXXXXXXXXXXXXX",  //
    ".XXXXXXXXXXXXXXXXXXXXXXXXX.",  //
    ".XXXXXXXXXXXXXXXXXXXXXXXXX.",  //
    "..XXXXXXXXXXXXXXXXXXXXXXX..",  //
    "...XXXXXXXXXXXXXXXXXXXXX...",  //
    "....XXXXXXXXXXXXXXXXXXX....",  //
    ".....XXXXXXXXXXXXXXXXX.....",  //
    "......XXXXXXXXXXXXXXX......",  //
    ".......XXXXXXXXXXXXX.......",  //
    "........XXXXXXXXXXX........",  //
    ".........XXXXXXXXX.........",  //
    "..........XXXXXXX..........",  //
    "...........XXXXX...........",  //
    "............XXX............",  //
    ".............X.............",  //
    "...........................",  //
    "...........................",  //
};

// Grows by one X on either side per row, from 1 in row 2 to 21 in row 12, then shrinks the same
// way to 1 in row 22. Row 12 and column 13 are the exact middle of the grid, so the shape looks
// the same upside down.
constexpr TextGrid<BigPipHeight> BigDiamondGrid = {
    "...........................",  //
    "...........................",  //
    ".............X.............",  //
    "............XXX............",  //
    "...........XXXXX...........",  //
    "..........XXXXXXX..........",  //
    ".........XXXXXXXXX.........",  //
    "........XXXXXXXXXXX........",  //
    ".......XXXXXXXXXXXXX.......",  //
    "......XXXXXXXXXXXXXXX......",  //
    ".....XXXXXXXXXXXXXXXXX.....",  //
    "....XXXXXXXXXXXXXXXXXXX....",  //
    "...XXXXXXXXXXXXXXXXXXXXX...",  //
    "....XXXXXXXXXXXXXXXXXXX....",  //
    ".....XXXXXXXXXXXXXXXXX.....",  //
    "......XXXXXXXXXXXXXXX......",  //
    ".......XXXXXXXXXXXXX.......",  //
    "........XXXXXXXXXXX........",  //
    ".........XXXXXXXXX.........",  //
    "..........XXXXXXX..........",  //
    "...........XXXXX...........",  //
    "............XXX............",  //
    ".............X.............",  //
    "...........................",  //
    "...........................",  //
};

// The ink covers rows 3-22, with three blank rows above and two below, so it sits half a row below
// the middle of the grid. In row 18 the clear columns 10 and 16 part the stem from the side
// leaves.
constexpr TextGrid<BigPipHeight> BigClubGrid = {
    "...........................",  //
    "...........................",  //
    "...........................",  //
    "...........XXXXX...........",  //
    ".........XXXXXXXXX.........",  //
    "........XXXXXXXXXXX........",  //
    ".......XXXXXXXXXXXXX.......",  //
    ".......XXXXXXXXXXXXX.......",  //
    ".......XXXXXXXXXXXXX.......",  //
    "........XXXXXXXXXXX........",  //
    ".....XXXXXXXXXXXXXXXXX.....",  //
    "...XXXXXXXXXXXXXXXXXXXXX...",  //
    "..XXXXXXXXXXXXXXXXXXXXXXX..",  //
    ".XXXXXXXXXXXXXXXXXXXXXXXXX.",  //
    ".XXXXXXXXXXXXXXXXXXXXXXXXX.",  //
    ".XXXXXXXXXXXXXXXXXXXXXXXXX.",  //
    "..XXXXXXXXXXXXXXXXXXXXXXX..",  //
    "...XXXXXXXXXXXXXXXXXXXXX...",  //
    ".....XXXXX.XXXXX.XXXXX.....",  //
    "...........XXXXX...........",  //
    "..........XXXXXXX..........",  //
    "..........XXXXXXX..........",  //
    ".........XXXXXXXXX.........",  //
    "...........................",  //
    "...........................",  //
};

// The point widens from 1 X in row 2 to 25 in row 14. The clear columns 10 and 16 of row 19 begin
// the stem, which ends in a foot 9 wide in row 22.
constexpr TextGrid<BigPipHeight> BigSpadeGrid = {
    "...........................",  //
    "...........................",  //
    ".............X.............",  //
    "............XXX............",  //
    "...........XXXXX...........",  //
    "..........XXXXXXX..........",  //
    ".........XXXXXXXXX.........",  //
    "........XXXXXXXXXXX........",  //
    ".......XXXXXXXXXXXXX.......",  //
    "......XXXXXXXXXXXXXXX......",  //
    ".....XXXXXXXXXXXXXXXXX.....",  //
    "....XXXXXXXXXXXXXXXXXXX....",  //
    "...XXXXXXXXXXXXXXXXXXXXX...",  //
    "..XXXXXXXXXXXXXXXXXXXXXXX..",  //
    ".XXXXXXXXXXXXXXXXXXXXXXXXX.",  //
    ".XXXXXXXXXXXXXXXXXXXXXXXXX.",  //
    ".XXXXXXXXXXXXXXXXXXXXXXXXX.",  //
    "..XXXXXXXXXXXXXXXXXXXXXXX..",  //
    "...XXXXXXXXXXXXXXXXXXXXX...",  //
    ".....XXXXX.XXXXX.XXXXX.....",  //
    "..........XXXXXXX..........",  //
    "..........XXXXXXX..........",  //
    ".........XXXXXXXXX.........",  //
    "...........................",  //
    "...........................",  //
};

// The small grids are square, so SmPipSide serves as both width and height. This one reaches all
// four edges and has no blank margin.
constexpr TextGrid<SmPipSide> SmHeartGrid = {
    ".XXX.XXX.",  //
    "XXXXXXXXX",  //
    "XXXXXXXXX",  //
    "XXXXXXXXX",  //
    "XXXXXXXXX",  //
    ".XXXXXXX.",  //
    "..XXXXX..",  //
    "...XXX...",  //
    "....X....",  //
};

constexpr TextGrid<SmPipSide> SmDiamondGrid = {
    "....X....",  //
    "...XXX...",  //
    "..XXXXX..",  //
    ".XXXXXXX.",  //
    "XXXXXXXXX",  //
    ".XXXXXXX.",  //
    "..XXXXX..",  //
    "...XXX...",  //
    "....X....",  //
};

// The top row is blank, so the ink is 9 columns wide but only 8 rows high.
constexpr TextGrid<SmPipSide> SmClubGrid = {
    ".........",  //
    "...XXX...",  //
    "..XXXXX..",  //
    "...XXX...",  //
    ".XXXXXXX.",  //
    "XXXXXXXXX",  //
    ".XXXXXXX.",  //
    "...XXX...",  //
    "..XXXXX..",  //
};

// The first five rows match the small diamond; the repeated full row and the foot tell the two
// black and red shapes apart.
constexpr TextGrid<SmPipSide> SmSpadeGrid = {
    "....X....",  //
    "...XXX...",  //
    "..XXXXX..",  //
    ".XXXXXXX.",  //
    "XXXXXXXXX",  //
    "XXXXXXXXX",  //
    ".XXXXXXX.",  //
    "...XXX...",  //
    "..XXXXX..",  //
};

// TextGrid is given only the number of rows, so the width has to be named here. A grid that fails
// its check stops the build instead of becoming a damaged image.
static_assert(IsWellFormed<BigPipWidth>(BigHeartGrid));
static_assert(IsWellFormed<BigPipWidth>(BigDiamondGrid));
static_assert(IsWellFormed<BigPipWidth>(BigClubGrid));
static_assert(IsWellFormed<BigPipWidth>(BigSpadeGrid));
static_assert(IsWellFormed<SmPipSide>(SmHeartGrid));
static_assert(IsWellFormed<SmPipSide>(SmDiamondGrid));
static_assert(IsWellFormed<SmPipSide>(SmClubGrid));
static_assert(IsWellFormed<SmPipSide>(SmSpadeGrid));

}  // namespace

// The grids hold shape only; the suit's colour enters here, as the second argument. The template
// arguments are width first, then height, and for the big pips the two differ.
constexpr BigPipBlock BigHeartImage =
    PackGrid<BigPipWidth, BigPipHeight>(BigHeartGrid, RedPipColor);
constexpr BigPipBlock BigDiamondImage =
    PackGrid<BigPipWidth, BigPipHeight>(BigDiamondGrid, RedPipColor);
constexpr BigPipBlock BigClubImage =
    PackGrid<BigPipWidth, BigPipHeight>(BigClubGrid, BlackPipColor);
constexpr BigPipBlock BigSpadeImage =
    PackGrid<BigPipWidth, BigPipHeight>(BigSpadeGrid, BlackPipColor);
constexpr SmPipBlock SmHeartImage = PackGrid<SmPipSide, SmPipSide>(SmHeartGrid, RedPipColor);
constexpr SmPipBlock SmDiamondImage = PackGrid<SmPipSide, SmPipSide>(SmDiamondGrid, RedPipColor);
constexpr SmPipBlock SmClubImage = PackGrid<SmPipSide, SmPipSide>(SmClubGrid, BlackPipColor);
constexpr SmPipBlock SmSpadeImage = PackGrid<SmPipSide, SmPipSide>(SmSpadeGrid, BlackPipColor);

// The images have static storage, so these pointers stay valid for the whole run. constinit makes
// the build fail if a pointer would need code at start-up, so other files' static initialisers can
// already rely on them. As const void* the big and small pips share one type, but the size of the
// block is no longer known from it.
constinit const void* const BigHeart = BigHeartImage.data();
constinit const void* const BigDiamond = BigDiamondImage.data();
constinit const void* const BigClub = BigClubImage.data();
constinit const void* const BigSpade = BigSpadeImage.data();
constinit const void* const SmHeart = SmHeartImage.data();
constinit const void* const SmDiamond = SmDiamondImage.data();
constinit const void* const SmClub = SmClubImage.data();
constinit const void* const SmSpade = SmSpadeImage.data();

}  // namespace vp
