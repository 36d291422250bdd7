#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "desktop/sdl_backend.h"
#include "frontend/table_moment.h"
#include "frontend/tap_keys.h"
#include "platform/platform.h"
#include "tests/desktop/env_override.h"

namespace vp {
namespace {

// The backend's event handling on the video layer's invisible driver, asked
// for by name: no display is needed and nothing shows.
class BackendEvents : public ::testing::Test {
 protected:
  // The variables must be set before Open, because SDL reads them when it picks its drivers.
  void SetUp() override {
    env_.Set("SDL_VIDEODRIVER", "dummy");
    env_.Set("SDL_AUDIODRIVER", "dummy");
    // Drawing in memory needs no graphics driver libraries.
    env_.Set("SDL_RENDER_DRIVER", "software");
    ASSERT_EQ(backend_.Open(), grOk) << backend_.Failure();
  }

  // Queues a key press as SDL would report it; a nonzero repeat marks one made by holding the key
  // down. SDL_PushEvent returns 1 only when the event was really queued.
  static void PushKey(SDL_Scancode scancode, SDL_Keycode keycode, Uint16 modifiers = KMOD_NONE,
                      Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = keycode;
    event.key.keysym.mod = modifiers;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  static void PushKeyUp(SDL_Scancode scancode, SDL_Keycode keycode) {
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = keycode;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  // A press of the left button at (x, y) of the window; the video layer
  // stamps it with the time it was pushed.
  static void PushClick(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  // The middle of the backend's window, which shows the middle of the table.
  static std::pair<int, int> WindowMiddle() {
    for (Uint32 id = 1; id < 256; ++id) {
      if (SDL_Window* window = SDL_GetWindowFromID(id)) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return {w / 2, h / 2};
      }
    }
    ADD_FAILURE() << "no window";
    return {0, 0};
  }

  static void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  // Reads count codes, not keys: an arrow key takes two reads, 0 and then its own code.
  std::vector<int> Read(int count) {
    std::vector<int> codes;
    for (int i = 0; i < count; ++i) {
      codes.push_back(backend_.ReadKey());
    }
    return codes;
  }

  // Declared before backend_, so it is destroyed after it: the backend is gone before the
  // environment is put back.
  EnvOverride env_;
  SdlBackend backend_;
};

// Five codes come from four presses, as the left arrow gives 0 and 75. The release in between
// gives none.
TEST_F(BackendEvents, KeysComeOutInTheOrderTyped) {
  PushKey(SDL_SCANCODE_LEFT, SDLK_LEFT);
  PushKeyUp(SDL_SCANCODE_LEFT, SDLK_LEFT);
  PushKey(SDL_SCANCODE_A, SDLK_a);
  PushKey(SDL_SCANCODE_3, SDLK_3);
  PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
  EXPECT_EQ(Read(5), (std::vector<int>{0, 75, 'a', '3', 13}));
}

// Three presses of two codes each and Escape's single 27 make the seven.
TEST_F(BackendEvents, AutoRepeatGivesRepeatedCodes) {
  PushKey(SDL_SCANCODE_RIGHT, SDLK_RIGHT);
  PushKey(SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, 1);
  PushKey(SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, 1);
  PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
  EXPECT_EQ(Read(7), (std::vector<int>{0, 77, 0, 77, 0, 77, 27}));
}

TEST_F(BackendEvents, KeysTypedDuringPausesStayPendingInOrder) {
  PushKey(SDL_SCANCODE_1, SDLK_1);
  backend_.Delay(1);
  PushKey(SDL_SCANCODE_SPACE, SDLK_SPACE);
  backend_.Delay(2);
  PushKey(SDL_SCANCODE_2, SDLK_2);
  backend_.Delay(0);
  EXPECT_EQ(Read(3), (std::vector<int>{'1', ' ', '2'}));
}

// The backend starts in full screen. F11 and Alt+Enter each switch the mode while ReadKey looks
// for a key, and it returns only the ordinary key that follows.
TEST_F(BackendEvents, FullScreenKeysNeverReachTheGame) {
  ASSERT_TRUE(backend_.FullScreen());
  PushKey(SDL_SCANCODE_F11, SDLK_F11);
  PushKey(SDL_SCANCODE_X, SDLK_x);
  EXPECT_EQ(backend_.ReadKey(), 'x');
  EXPECT_FALSE(backend_.FullScreen());
  PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
  PushKey(SDL_SCANCODE_SPACE, SDLK_SPACE);
  EXPECT_EQ(backend_.ReadKey(), ' ');
  EXPECT_TRUE(backend_.FullScreen());
}

TEST_F(BackendEvents, HeldFullScreenKeySwitchesOnlyOnce) {
  PushKey(SDL_SCANCODE_F11, SDLK_F11);
  PushKey(SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, 1);
  PushKey(SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, 1);
  PushKey(SDL_SCANCODE_Y, SDLK_y);
  EXPECT_EQ(backend_.ReadKey(), 'y');
  EXPECT_FALSE(backend_.FullScreen());
}

// A single quit event is pushed, yet each later call throws too, even a Delay of 0, so the backend
// has to remember it.
TEST_F(BackendEvents, QuitEndsTheWaitForAKeyAndEveryWaitAfter) {
  PushQuit();
  EXPECT_THROW(backend_.ReadKey(), QuitRequested);
  EXPECT_THROW(backend_.Delay(0), QuitRequested);
  EXPECT_THROW(backend_.Delay(200), QuitRequested);
  EXPECT_THROW(backend_.ReadKey(), QuitRequested);
}

TEST_F(BackendEvents, QuitDuringAPauseEndsIt) {
  PushQuit();
  EXPECT_THROW(backend_.Delay(10000), QuitRequested);
  EXPECT_THROW(backend_.ReadKey(), QuitRequested);
}

// The space was queued first, so ReadKey cannot simply hand out the oldest event; it must notice
// the quit behind it.
TEST_F(BackendEvents, QuitWinsOverKeysStillPending) {
  PushKey(SDL_SCANCODE_SPACE, SDLK_SPACE);
  PushQuit();
  EXPECT_THROW(backend_.ReadKey(), QuitRequested);
}

// Only the window's close event is pushed here, with no SDL_QUIT, and it must end the wait just
// the same.
TEST_F(BackendEvents, ClosingTheWindowQuits) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  ASSERT_EQ(SDL_PushEvent(&event), 1);
  EXPECT_THROW(backend_.ReadKey(), QuitRequested);
}

TEST_F(BackendEvents, ClicksDuringPlayDoNotDisturbTheKeys) {
  PushKey(SDL_SCANCODE_5, SDLK_5);
  for (int i = 0; i < 3; ++i) {
    backend_.Sound(4000);
    backend_.Delay(10);
    backend_.NoSound();
  }
  EXPECT_EQ(backend_.ReadKey(), '5');
}

TEST_F(BackendEvents, ADoubleClickOnAResultThatBustsShowsTheBustMessage) {
  TableMoment moment;
  backend_.FollowTable(moment);
  moment.Result(PlayedHand{});
  backend_.Delay(1);  // the game waits, and the table is shown for clicks to find
  const auto [x, y] = WindowMiddle();
  PushClick(x, y);
  EXPECT_EQ(backend_.ReadKey(), kGoOnKey);
  moment.Busted();  // the game shows the bust message at once
  PushClick(x, y);  // the double click's second press
  PushKey(SDL_SCANCODE_X, SDLK_x);
  EXPECT_EQ(backend_.ReadKey(), 'x') << "the second press answered the bust message";
  SDL_Delay(TapPlanner::kDoubleTapMs + 100);
  PushClick(x, y);
  EXPECT_EQ(backend_.ReadKey(), kGoOnKey) << "a click of its own answers it";
}

TEST_F(BackendEvents, CloseShutsTheVideoLayerDownAndOpenStartsAfresh) {
  PushQuit();
  EXPECT_THROW(backend_.ReadKey(), QuitRequested);
  backend_.Close();
  // SDL_WasInit(0) gives the mask of all subsystems running, so 0 means none is left.
  EXPECT_EQ(SDL_WasInit(0), 0u);
  ASSERT_EQ(backend_.Open(), grOk) << backend_.Failure();
  // A key can be read again only if Open has forgotten the earlier quit.
  PushKey(SDL_SCANCODE_B, SDLK_b);
  EXPECT_EQ(backend_.ReadKey(), 'b');
}

TEST_F(BackendEvents, RandomStaysInRange) {
  backend_.Randomize();
  std::vector<int> seen(6, 0);
  for (int i = 0; i < 600; ++i) {
    const std::uint16_t n = backend_.Random(6);
    // Stops before n is used as an index into the six counters.
    ASSERT_LT(n, 6);
    ++seen[n];
  }
  // With 600 draws each value is expected about 100 times, so a count of zero by chance is
  // practically ruled out.
  for (int count : seen) {
    EXPECT_GT(count, 0);
  }
}

}  // namespace
}  // namespace vp
