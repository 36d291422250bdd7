// Checks a grab of the game's window (a binary PPM file) at the table's own
// coordinates. The 640 x 350 screen is shown in a 4:3 view somewhere inside
// the window, black around it; the view is found first, by the white frame
// on the screen's outermost pixels, and every table pixel is looked at in the
// middle of where the view shows it.
//
//   picture_check GRAB.ppm betting|faces|hold|holdNN...
//
// hold is HOLD under the first card alone; hold13 under the second and the
// fourth.
// Prints what it checked; exit code 0 when everything holds, 1 when not, 2
// when the grab cannot be read or holds no view.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Colour {
  int r, g, b;
};

// The first five names are indexes into Shades, so both lists must keep the same order. Other, one
// past the last shade, stands for no match.
enum Named { Black, Blue, White, Red, LightRed, Other };
constexpr std::array<Colour, 5> Shades = {
    {{0, 0, 0}, {0, 0, 170}, {255, 255, 255}, {170, 0, 0}, {255, 85, 85}}};

// Takes the shade with the smallest squared distance, as long as it is under 10800, about 60 off
// in every channel. So (200, 30, 30) is 2700 from Red and counts as Red, while a mid grey (128,
// 128, 128) is at least 19827 from every shade and comes back as Other.
Named Nearest(Colour c) {
  int best = Other;
  int best_distance = 60 * 60 * 3;  // further than this from every shade: none
  for (int i = 0; i < static_cast<int>(Shades.size()); ++i) {
    const int dr = c.r - Shades[i].r, dg = c.g - Shades[i].g, db = c.b - Shades[i].b;
    const int d = dr * dr + dg * dg + db * db;
    if (d < best_distance) {
      best_distance = d;
      best = i;
    }
  }
  return static_cast<Named>(best);
}

class Grab {
 public:
  bool Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    in >> magic >> width_ >> height_ >> maxval;
    // Only maxval 255 is taken, because At reads one byte per channel. A comment in the header
    // also fails here, since it does not parse as a number.
    if (!in || magic != "P6" || maxval != 255 || width_ <= 0 || height_ <= 0) return false;
    // Exactly one whitespace byte parts the header from the pixels. Skipping whitespace in general
    // could swallow pixel bytes that happen to look like it.
    in.get();
    bytes_.resize(static_cast<std::size_t>(width_) * height_ * 3);
    in.read(reinterpret_cast<char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    // A file shorter than its header promises leaves the stream failed, so a truncated grab is
    // refused.
    return static_cast<bool>(in);
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Rows run from the top, three bytes a pixel. The coordinates are not checked, so callers must
  // stay inside Width and Height.
  Colour At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {bytes_[i], bytes_[i + 1], bytes_[i + 2]};
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<unsigned char> bytes_;
};

// One channel above 40 is enough, so the table's blue (0, 0, 170) is lit while a slightly uneven
// black is not.
bool Lit(Colour c) {
  return c.r > 40 || c.g > 40 || c.b > 40;
}

// The view: the smallest box holding every pixel that is not black.
struct View {
  int x = 0, y = 0, w = 0, h = 0;
};

bool FindView(const Grab& g, View& view) {
  // The edges start inside out, so the first lit pixel sets all four, and right stays -1 when the
  // whole grab is black.
  int left = g.Width(), top = g.Height(), right = -1, bottom = -1;
  for (int y = 0; y < g.Height(); ++y) {
    for (int x = 0; x < g.Width(); ++x) {
      if (!Lit(g.At(x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return false;
  // Both edges are inclusive, hence the 1 added: lit columns 160 to 1119 make a view 960 wide.
  view = {left, top, right - left + 1, bottom - top + 1};
  return true;
}

class Table {
 public:
  Table(const Grab& g, View v) : grab_(g), view_(v) {}
  Named At(int x, int y) const {
    // The added half aims at the middle of the scaled pixel, away from blended edges. In a view
    // 1280 x 960, table pixel (639, 349) lands at (1279, 958) within the view. x must stay in
    // 0..639 and y in 0..349 for this to hold.
    const int gx = view_.x + static_cast<int>((x + 0.5) * view_.w / 640.0);
    const int gy = view_.y + static_cast<int>((y + 0.5) * view_.h / 350.0);
    return Nearest(grab_.At(gx, gy));
  }
  // Both corners are included, so 185..300 by 65..95 covers 116 * 31 pixels. The totals given to
  // Fraction are worked out the same way.
  int Count(int x1, int y1, int x2, int y2, Named n) const {
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) count += At(x, y) == n ? 1 : 0;
    }
    return count;
  }

 private:
  // Held by reference: the Grab must outlive the Table.
  const Grab& grab_;
  View view_;
};

class Checks {
 public:
  // A failure is remembered but stops nothing, so one run reports every check that does not hold.
  void Expect(bool ok, const std::string& what) {
    std::cout << (ok ? "ok    " : "FAIL  ") << what << "\n";
    failed_ = failed_ || !ok;
  }
  bool Failed() const { return failed_; }

 private:
  bool failed_ = false;
};

std::string Fraction(int count, int of) {
  char text[32];
  std::snprintf(text, sizeof text, " (%d of %d)", count, of);
  return text;
}

void CheckFixedTable(const Table& t, Checks& c) {
  // Every fourth pixel of the four edges is sampled, 2 * 160 + 2 * 88 = 496 in all, and each one
  // must be white. Since FindView takes its box from the lit pixels, a missing or cut frame shifts
  // the whole table grid, and the later checks with it.
  int frame_white = 0, frame_samples = 0;
  for (int x = 0; x < 640; x += 4) {
    frame_white += (t.At(x, 0) == White) + (t.At(x, 349) == White);
    frame_samples += 2;
  }
  for (int y = 0; y < 350; y += 4) {
    frame_white += (t.At(0, y) == White) + (t.At(639, y) == White);
    frame_samples += 2;
  }
  c.Expect(frame_white == frame_samples,
           "white frame on the outermost pixels" + Fraction(frame_white, frame_samples));
  // Ink is counted against a loose minimum, as the exact shape of the letters is not tested. The
  // strip below must hold none at all, which catches a title drawn too low or too tall.
  const int title = t.Count(60, 2, 580, 50, White);
  c.Expect(title > 1000, "title ink above y 50" + Fraction(title, 521 * 49));
  const int below = t.Count(60, 52, 580, 58, White);
  c.Expect(below == 0, "no title ink from y 52 to the stake box" + Fraction(below, 521 * 7));
  c.Expect(t.At(180, 80) == White && t.At(460, 80) == White && t.At(320, 60) == White &&
               t.At(320, 100) == White,
           "white outline of the stake box");
  // This part of the box lies left of the amount and must be black to the last pixel; the amount
  // is looked for from x 300 on.
  const int box_black = t.Count(185, 65, 300, 95, Black);
  c.Expect(box_black == 116 * 31, "black stake box" + Fraction(box_black, 116 * 31));
  const int amount = t.Count(300, 62, 455, 95, White);
  c.Expect(amount > 150, "white amount in the stake box" + Fraction(amount, 156 * 34));
  const int pay_white = t.Count(322, 267, 631, 344, White);
  // Light red is sought only from x 440 on, where the multipliers stand, while white must fill
  // more than half of the whole pay table.
  const int pay_red = t.Count(440, 267, 631, 344, LightRed);
  c.Expect(pay_white > 310 * 78 / 2 && pay_red > 100,
           "pay table: white with light red multipliers" + Fraction(pay_red, 192 * 78));
}

// A card back: a white border round dark red hatching; a face has no dark red.
void CheckCards(const Table& t, Checks& c, bool faces) {
  for (int i = 0; i < 5; ++i) {
    const int x = 30 + 120 * i, y = 120;
    // Dark red is counted 10 pixels inside the card, clear of the border. A face may have fewer
    // than 131 such pixels of 6561 and a back needs more than 1640, so a half-drawn card between
    // the two fails either way.
    const int red = t.Count(x + 10, y + 10, x + 90, y + 90, Red);
    const int white = t.Count(x, y, x + 100, y + 100, White);
    // A strip 8 wide, from 12 to 5 pixels left of the card, must be pure table blue, which catches
    // a card drawn too far left or remains of something else.
    const int outside = t.Count(x - 12, y, x - 5, y + 100, Blue);
    const std::string where = "card " + std::to_string(i) + " at (" + std::to_string(x) + ", 120)";
    if (faces) {
      c.Expect(red < 81 * 81 / 50 && white > 101 * 101 / 3,
               where + " face up: white, no dark red" + Fraction(red, 81 * 81));
    } else {
      c.Expect(red > 81 * 81 / 4 && t.At(x + 2, y + 50) == White,
               where + " face down: back with a white border" + Fraction(red, 81 * 81));
    }
    c.Expect(outside == 8 * 101, where + ": table blue beside it" + Fraction(outside, 808));
  }
}

// held lists the buttons as digits from 0, so "13" means the second and the fourth. An empty
// string means that no button may be seen.
void CheckHoldButtons(const Table& t, Checks& c, const std::string& held) {
  for (int i = 0; i < 5; ++i) {
    const int x = 30 + 120 * i;
    const std::string where = "button " + std::to_string(i);
    if (held.find(static_cast<char>('0' + i)) != std::string::npos) {
      const int white = t.Count(x + 2, 232, x + 98, 253, White);
      const int red = t.Count(x + 2, 232, x + 98, 253, Red);
      c.Expect(t.At(x + 50, 230) == Red && t.At(x, 242) == Red && t.At(x + 100, 242) == Red,
               where + ": red outline");
      c.Expect(white > 97 * 22 / 2 && red > 50,
               where + ": white with a red label" + Fraction(red, 97 * 22));
    } else {
      // The full button area, outline included, must be plain blue, so a button not wiped
      // completely is caught.
      const int blue = t.Count(x, 230, x + 100, 255, Blue);
      c.Expect(blue == 101 * 26, where + ": none, table blue" + Fraction(blue, 101 * 26));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: picture_check GRAB.ppm betting|faces|hold|holdNN...\n";
    return 2;
  }
  Grab grab;
  View view;
  if (!grab.Load(argv[1]) || !FindView(grab, view)) {
    std::cerr << "picture_check: no picture in " << argv[1] << "\n";
    return 2;
  }
  const std::string phase = argv[2];
  Checks checks;
  std::cout << "window " << grab.Width() << " x " << grab.Height() << ", view " << view.w << " x "
            << view.h << " at (" << view.x << ", " << view.y << ")\n";
  // FindView made w and h at least 1, so the division is sound. The tolerance lets whole-pixel
  // rounding through, but an unscaled 640 x 350 view, about 1.83, fails.
  const double shape = static_cast<double>(view.w) / view.h;
  checks.Expect(std::abs(shape - 4.0 / 3.0) < 0.01, "the view is 4:3");
  const Table table(grab, view);
  CheckFixedTable(table, checks);
  // The hold buttons are not looked at in this phase.
  if (phase == "betting") {
    CheckCards(table, checks, false);
  } else if (phase == "faces") {
    CheckCards(table, checks, true);
    CheckHoldButtons(table, checks, "");
  } else if (phase == "hold") {
    CheckCards(table, checks, true);
    // The bare word is short for hold0.
    CheckHoldButtons(table, checks, "0");
  } else if (phase.size() > 4 && phase.starts_with("hold") &&
             phase.find_first_not_of("01234", 4) == std::string::npos) {
    CheckCards(table, checks, true);
    // Only digits 0 to 4 get this far; "hold5" falls through to the error and exit code 2, even
    // though the fixed table has been checked and printed by then.
    CheckHoldButtons(table, checks, phase.substr(4));
  } else {
    std::cerr << "picture_check: no phase " << phase << "\n";
    return 2;
  }
  return checks.Failed() ? 1 : 0;
}
