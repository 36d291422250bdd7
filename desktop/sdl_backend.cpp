#include "desktop/sdl_backend.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "desktop/display_check.h"
#include "desktop/key_translation.h"
#include "desktop/quiet_stderr.h"
#include "desktop/x11_window.h"

namespace vp {

namespace {

// How long one wait for events may last before the backend looks again; a
// wake-up this rare costs nothing and guards against a lost wake-up.
constexpr int kLongestWaitMs = 500;

}  // namespace

SdlBackend::~SdlBackend() {
  Close();
}

std::int16_t SdlBackend::Fail(std::string failure) {
  failure_ = std::move(failure);
  Close();
  return grDriverFailed;
}

bool SdlBackend::StartVideo() {
  int started = 0;
  {
    const QuietStderr quiet;
    started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  if (started != 0) {
    failure_ = std::string("cannot start the video: ") + SDL_GetError();
    return false;
  }
  video_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) {
    failure_ = "cannot start the video: no video driver";
    return false;
  }
  if (IsInvisibleVideoDriver(driver) &&
      !VideoDriverRequested(driver, std::getenv("SDL_VIDEODRIVER"))) {
    failure_ = NoDisplayMessage(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    return false;
  }
  return true;
}

std::int16_t SdlBackend::Open() {
  Close();
  failure_.clear();
  if (!StartVideo()) {
    return Fail(failure_);
  }
  // The sound device is looked for while the window is made; the first tone
  // waits for it.
  speaker_.Open();
  // Made hidden, so that it is seen only once it has its full-screen size.
  window_.reset(SDL_CreateWindow("Video Poker", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 kFirstWindowWidth, kFirstWindowHeight,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
  if (!window_) {
    return Fail(std::string("cannot open the window: ") + SDL_GetError());
  }
  covers_screen_itself_ = OnXWithoutWindowManager(window_.get());
  SetFullScreen(true);
  std::string failure;
  if (!presenter_.Create(window_.get(), failure)) {
    return Fail(failure);
  }
  SDL_ShowWindow(window_.get());
  quit_ = false;
  keys_.clear();
  return grOk;
}

void SdlBackend::Close() {
  speaker_.Close();
  presenter_.Destroy();
  if (window_) {
    SDL_SetWindowFullscreen(window_.get(), 0);
    window_.reset();
  }
  full_screen_ = false;
  covers_screen_itself_ = false;
  placed_in_frame_ = known_frame_ = {};
  if (video_) {
    SDL_Quit();
    video_ = false;
  }
}

// Without a window manager nobody makes the window full screen, and waiting
// for one costs a tenth of a second: the window is laid over the whole screen
// without a frame instead, which looks the same.
bool SdlBackend::CoverScreen(bool wanted) {
  SDL_Window* window = window_.get();
  if (wanted) {
    SDL_Rect screen{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &screen) != 0) {
      return false;
    }
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, screen.x, screen.y);
    SDL_SetWindowSize(window, screen.w, screen.h);
  } else {
    SDL_SetWindowBordered(window, SDL_TRUE);
    PlaceWindowed();
  }
  return true;
}

// The frame the window manager gives the window now. While it has not framed
// the window yet (just out of full screen) the frame it gave before is taken.
FrameBorders SdlBackend::Frame() {
  FrameBorders frame;
  if (SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom,
                               &frame.right) != 0 ||
      frame == FrameBorders{}) {
    return known_frame_;
  }
  known_frame_ = frame;
  return frame;
}

void SdlBackend::PlaceWindowed() {
  SDL_Window* window = window_.get();
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 &&
      SDL_GetDisplayBounds(display, &usable) != 0) {
    return;
  }
  placed_in_frame_ = Frame();
  const ViewRect place = PlaceWindow({usable.x, usable.y, usable.w, usable.h}, placed_in_frame_);
  SDL_SetWindowSize(window, place.w, place.h);
  SDL_SetWindowPosition(window, place.x, place.y);
}

// The window manager frames the window some time after it leaves full screen;
// once the frame is known, or whenever it changes, the window is placed anew
// so that it stays on the screen with its frame.
void SdlBackend::PlaceAgainIfFrameChanged() {
  if (full_screen_ || !window_ || Frame() == placed_in_frame_) {
    return;
  }
  PlaceWindowed();
}

bool SdlBackend::SetFullScreen(bool wanted) {
  const bool done =
      covers_screen_itself_
          ? CoverScreen(wanted)
          : SDL_SetWindowFullscreen(window_.get(), wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
  if (done && !wanted && !covers_screen_itself_) {
    PlaceWindowed();
  }
  if (done) {
    full_screen_ = wanted;
    SDL_ShowCursor(full_screen_ ? SDL_DISABLE : SDL_ENABLE);
  }
  return done;
}

void SdlBackend::ToggleFullScreen() {
  if (SetFullScreen(!full_screen_)) {
    presenter_.RequestRepaint();
  }
}

void SdlBackend::TakeKey(const SDL_KeyboardEvent& key) {
  const auto modifiers = static_cast<std::uint16_t>(key.keysym.mod);
  if (TogglesFullScreen(key.keysym.scancode, modifiers)) {
    if (key.repeat == 0) {
      ToggleFullScreen();
    }
    return;
  }
  const KeyCodes codes = TranslateKey(key.keysym.scancode, key.keysym.sym, modifiers);
  for (std::uint8_t i = 0; i < codes.count; ++i) {
    keys_.push_back(codes.code[i]);
  }
}

void SdlBackend::TakeClick(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT || moment_ == nullptr) {
    return;
  }
  const auto point = presenter_.TablePointAt(button.x, button.y);
  if (!point) {
    return;
  }
  for (const std::uint8_t code : taps_.Tap(*point, *moment_, !keys_.empty(), button.timestamp)) {
    keys_.push_back(code);
  }
}

void SdlBackend::TakeWindowEvent(const SDL_WindowEvent& window) {
  PlaceAgainIfFrameChanged();
  switch (window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      presenter_.RequestRepaint();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      quit_ = true;
      break;
    default:
      break;
  }
}

void SdlBackend::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_KEYDOWN:
      TakeKey(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
      TakeClick(event.button);
      break;
    case SDL_WINDOWEVENT:
      TakeWindowEvent(event.window);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      presenter_.TexturesLost();
      break;
    default:
      break;
  }
}

void SdlBackend::TakePendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    Take(event);
  }
}

void SdlBackend::WaitForEvent(int timeout_ms) {
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeout_ms) != 0) {
    Take(event);
  }
}

void SdlBackend::ThrowIfQuit() const {
  if (quit_) {
    throw QuitRequested{};
  }
}

std::uint8_t SdlBackend::ReadKey() {
  ThrowIfQuit();
  if (!video_) {
    // There is no keyboard without the window: the game cannot go on.
    throw QuitRequested{};
  }
  for (;;) {
    TakePendingEvents();
    ThrowIfQuit();
    if (!keys_.empty()) {
      const std::uint8_t code = keys_.front();
      keys_.pop_front();
      return code;
    }
    presenter_.PresentIfChanged();
    WaitForEvent(kLongestWaitMs);
  }
}

void SdlBackend::Delay(std::uint16_t milliseconds) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  ThrowIfQuit();
  if (!video_) {
    std::this_thread::sleep_until(deadline);
    return;
  }
  TakePendingEvents();
  ThrowIfQuit();
  // While a tone is on, showing the screen would stretch it; Sound has shown
  // the screen already.
  if (!speaker_.Sounding()) {
    presenter_.PresentIfChanged();
  }
  for (;;) {
    TakePendingEvents();
    ThrowIfQuit();
    const Clock::duration left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) {
      return;
    }
    const auto whole_ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
    if (whole_ms >= 2) {
      // Wake a millisecond early; the last stretch is slept exactly below.
      WaitForEvent(static_cast<int>(std::min<long long>(whole_ms - 1, kLongestWaitMs)));
    } else {
      std::this_thread::sleep_until(deadline);
    }
  }
}

void SdlBackend::Sound(std::uint16_t hertz) {
  // What the sound goes with (a card just turned) is seen as it starts.
  presenter_.PresentIfChanged();
  speaker_.Sound(hertz);
}

void SdlBackend::NoSound() {
  speaker_.NoSound();
}

std::uint16_t SdlBackend::Random(std::uint16_t n) {
  return random_.Below(n);
}

void SdlBackend::Randomize() {
  random_.SeedFromTimeOfDay();
}

}  // namespace vp
