#pragma once

// A fresh in-memory screen for each test, set up as the table sets it up
// (blue table, colour 6 shown black). A test that fails leaves a picture of
// the screen beside the test program, named after the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "graphics/graph.h"
#include "graphics/memory_screen.h"
#include "graphics/png_writer.h"

namespace vp::test {

inline constexpr std::uint8_t TableBlue = 1;

class CardScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartMemoryScreen());
    SetBkColor(TableBlue);
    SetPalette(6, 0);
  }

  void TearDown() override {
    if (HasFailure()) WritePng(PicturePath());
    CloseGraph();
  }

  // Paints a rectangle in one colour without touching the caller's fill setting.
  static void Paint(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    const FillSettingsType saved = GetFillSettings();
    SetFillStyle(SolidFill, colour);
    Bar(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1), static_cast<std::int16_t>(x2),
        static_cast<std::int16_t>(y2));
    SetFillStyle(saved.Pattern, saved.Color);
  }

 private:
  static std::string PicturePath() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    const auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return (dir / (name + ".png")).string();
  }
};

}  // namespace vp::test
