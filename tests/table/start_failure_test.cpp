// Graphics that cannot start end the program with one console line and exit
// code 1. The line goes to standard output; the child sends that to standard
// error, where the death test reads it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/platform.h"
#include "table/console_end.h"
#include "table/vistable.h"
#include "tests/support/event_log.h"
#include "tests/support/scripted_platform.h"

namespace vp {
namespace {

class NoScreen final : public GraphicsDriver {
 public:
  std::int16_t Open() override { return grDriverFailed; }
  std::string Failure() const override { return "no screen here"; }
  void Close() override {}
};

void StandardOutputToStandardError() {
  std::fflush(stdout);
  dup2(STDERR_FILENO, STDOUT_FILENO);
}

void BuildTableOn(GraphicsDriver& driver) {
  test::EventLog log;
  test::ScriptedPlatform platform(log);
  PlatformScope scope(platform);
  StandardOutputToStandardError();
  Vistable table(1, driver);
  std::cout << "the table was built\n" << std::flush;
}

TEST(StartFailureDeathTest, DriverThatCannotOpenGivesTheGraphicsErrorLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  NoScreen driver;
  EXPECT_EXIT(BuildTableOn(driver), ::testing::ExitedWithCode(1),
              "^Graphics error : Graphics driver could not start: no screen here\n$");
}

TEST(StartFailureDeathTest, RegistrationFailureNamesWhatFailed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        StandardOutputToStandardError();
        LoadFailed("Small font");
      },
      ::testing::ExitedWithCode(1), "^Error in Small font loading\\.\n$");
}

TEST(StartFailureDeathTest, WorkingDriverBuildsTheTable) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        BuildTableOn(MemoryDriver());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "^the table was built\n$");
}

}  // namespace
}  // namespace vp
