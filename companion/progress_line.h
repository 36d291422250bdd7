#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "strategy/progress_counter.h"

namespace vp {

// While it lives, and once the work has lasted a second, keeps one line on
// a terminal's stderr showing how far the work has come; erases it at the end.
// Does nothing when stderr is not a terminal.
class ProgressLine {
 public:
  ProgressLine(const ProgressCounter& counter, std::string label);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

 private:
  void Watch();

  const ProgressCounter& counter_;
  const std::string label_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool finished_ = false;
  bool shown_ = false;
  std::thread watcher_;
};

}  // namespace vp
