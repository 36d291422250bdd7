#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/sdl_backend.h"
#include "platform/platform.h"
#include "tests/desktop/env_override.h"

namespace vp {
namespace {

// With no display at all the backend refuses to start rather than play a game
// nobody can see, and says why.
class NoDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.Unset("SDL_VIDEODRIVER");
    env_.Unset("DISPLAY");
    env_.Unset("WAYLAND_DISPLAY");
    // Without a runtime folder no Wayland socket can be found either.
    env_.Unset("XDG_RUNTIME_DIR");
  }

  EnvOverride env_;
  SdlBackend backend_;
};

TEST_F(NoDisplay, OpenFailsAndNamesTheMissingDisplay) {
  const std::int16_t result = backend_.Open();
  EXPECT_LT(result, 0);
  const std::string failure = backend_.Failure();
  EXPECT_NE(failure.find("no display found"), std::string::npos) << failure;
  EXPECT_NE(failure.find("DISPLAY is not set"), std::string::npos) << failure;
  // Nothing of the video layer is left running.
  EXPECT_EQ(SDL_WasInit(0), 0u);
}

TEST_F(NoDisplay, WaitsAfterTheFailedStartEndTheGameInsteadOfHanging) {
  ASSERT_LT(backend_.Open(), 0);
  EXPECT_THROW(backend_.ReadKey(), QuitRequested);
}

}  // namespace
}  // namespace vp
