#pragma once

// The nine pictures every card is painted with, as constant image blocks that
// all cards share for the whole run: a big pip (27 x 25) and a small pip
// (9 x 9) for each suit, in the suit's colour on white, and the card back
// (101 x 101) in red and white.

#include <cstdint>

#include "gcards/image_block.h"

namespace vp {

inline constexpr std::size_t BigPipWidth = 27;
inline constexpr std::size_t BigPipHeight = 25;
inline constexpr std::size_t SmPipSide = 9;
inline constexpr std::size_t CardSide = 101;

inline constexpr std::uint8_t RedPipColor = 12;   // hearts and diamonds
inline constexpr std::uint8_t BlackPipColor = 6;  // clubs and spades; the table shows 6 as black
inline constexpr std::uint8_t BackRed = 4;

using BigPipBlock = ImageBlock<BigPipWidth, BigPipHeight>;
using SmPipBlock = ImageBlock<SmPipSide, SmPipSide>;
using CardBackBlock = ImageBlock<CardSide, CardSide>;

extern const BigPipBlock BigHeartImage;
extern const BigPipBlock BigDiamondImage;
extern const BigPipBlock BigClubImage;
extern const BigPipBlock BigSpadeImage;
extern const SmPipBlock SmHeartImage;
extern const SmPipBlock SmDiamondImage;
extern const SmPipBlock SmClubImage;
extern const SmPipBlock SmSpadeImage;
extern const CardBackBlock CardBackImage;

// The same blocks as PutImage takes them: pointers to their first byte.
extern const void* const BigHeart;
extern const void* const BigDiamond;
extern const void* const BigClub;
extern const void* const BigSpade;
extern const void* const SmHeart;
extern const void* const SmDiamond;
extern const void* const SmClub;
extern const void* const SmSpade;
extern const void* const CardBack;

}  // namespace vp
