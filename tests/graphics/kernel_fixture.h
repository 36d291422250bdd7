#pragma once

#include <gtest/gtest.h>

namespace vp::test {

// A fresh in-memory screen with the three fonts for every test. A test that
// fails leaves a picture of the screen beside the test program.
class KernelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace vp::test
