#pragma once

namespace vp {

// Sends the process's standard error to nowhere for the lifetime of this
// object. The sound libraries below the audio layer complain there when a
// machine has no sound card; the game then plays silently and says nothing.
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
