/*
 * Starts an in-memory screen before each test, then saves a picture if the test failed and closes
 * graphics.
 */
#include "tests/graphics/kernel_fixture.h"

#include <string>

#include "graphics/graph.h"
#include "graphics/memory_screen.h"
#include "graphics/png_writer.h"

namespace vp::test {

void KernelTest::SetUp() {
  ASSERT_TRUE(StartMemoryScreen());
}

void KernelTest::TearDown() {
  if (HasFailure()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Names of parameterised tests contain slashes, which a file path would take as directories.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    WritePng("failed-" + name + ".png");
  }
  if (GraphActive()) CloseGraph();
  GraphResult();
}

}  // namespace vp::test
