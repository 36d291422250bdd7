#pragma once

#include <cstdint>
#include <string>

#include "tests/table/screen_snapshot.h"

namespace vp::test {

// Pictures of what the table should show, painted straight with the kernel on
// the screen as it stands: each returns the screen after painting.

constexpr Region StakeBox{180, 60, 460, 100};
constexpr Region MessageArea{1, 265, 319, 348};
constexpr Region PayTableArea{320, 265, 633, 346};
constexpr Region TitleArea{1, 1, 638, 59};
constexpr std::uint8_t TableBlue = 1;

Region CardSquare(int position);  // the 101 x 101 square of a card position
Region ButtonArea(int position);  // where its HOLD button goes

ScreenSnapshot StakeBoxShowing(const std::string& text);
ScreenSnapshot MessagesReading(const std::string& upper, const std::string& lower);
ScreenSnapshot TitleAlone();
ScreenSnapshot PayTableAlone();
ScreenSnapshot CardAt(int position, std::uint16_t value, bool face_up);
ScreenSnapshot HoldButtonAt(int position);

}  // namespace vp::test
