#pragma once

namespace vp {

// Sends the process's standard error to nowhere for the lifetime of this
// object. The libraries below the video and audio layers complain there while
// they look for a display or a sound card; the game says in one line of its
// own when it cannot start, and plays silently without a sound card.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace vp
