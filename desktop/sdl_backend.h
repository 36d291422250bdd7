#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

#include "desktop/screen_presenter.h"
#include "desktop/sdl_handles.h"
#include "desktop/speaker.h"
#include "desktop/window_placement.h"
#include "frontend/table_moment.h"
#include "frontend/tap_keys.h"
#include "graphics/graph.h"
#include "platform/platform.h"
#include "platform/random_source.h"

namespace vp {

// The real machine: a window that shows the kernel's screen, the keyboard,
// the speaker, the clock and the random source.
//
// Open starts in full screen; Alt+Enter and F11 switch between full screen and
// a resizable window, placed whole on the desktop with its frame (see
// PlaceWindow). The screen is shown whenever the game waits (for a key
// or a pause) and as a tone starts. A click of the left mouse button on the
// table gives the keys a tap gives (TapPlanner) at the moment the table is
// in, once FollowTable has been told of it. Closing the window or Ctrl+C in the terminal makes
// every wait from then on throw QuitRequested.
class SdlBackend : public Platform, public GraphicsDriver {
 public:
  static constexpr int kFirstWindowWidth = 1280;
  static constexpr int kFirstWindowHeight = 960;

  SdlBackend() = default;
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // GraphicsDriver
  std::int16_t Open() override;
  std::string Failure() const override { return failure_; }
  void Close() override;

  // Platform
  std::uint8_t ReadKey() override;
  void Sound(std::uint16_t hertz) override;
  void NoSound() override;
  void Delay(std::uint16_t milliseconds) override;
  std::uint16_t Random(std::uint16_t n) override;
  void Randomize() override;

  bool FullScreen() const { return full_screen_; }
  // The moment of play clicks are read against; not owned, must outlive
  // the play.
  void FollowTable(const TableMoment& moment) { moment_ = &moment; }

 private:
  using Clock = std::chrono::steady_clock;

  std::int16_t Fail(std::string failure);
  bool StartVideo();
  void Take(const SDL_Event& event);
  void TakeKey(const SDL_KeyboardEvent& key);
  void TakeWindowEvent(const SDL_WindowEvent& window);
  void TakeClick(const SDL_MouseButtonEvent& button);
  void TakePendingEvents();
  void WaitForEvent(int timeout_ms);
  void ThrowIfQuit() const;
  bool CoverScreen(bool wanted);
  FrameBorders Frame();
  void PlaceWindowed();
  void PlaceAgainIfFrameChanged();
  bool SetFullScreen(bool wanted);
  void ToggleFullScreen();

  std::string failure_;
  bool video_ = false;
  WindowHandle window_;
  ScreenPresenter presenter_;
  Speaker speaker_;
  bool full_screen_ = false;
  FrameBorders placed_in_frame_;
  FrameBorders known_frame_;
  bool covers_screen_itself_ = false;
  bool quit_ = false;
  std::deque<std::uint8_t> keys_;
  const TableMoment* moment_ = nullptr;
  TapPlanner taps_;
  RandomSource random_;
};

}  // namespace vp
