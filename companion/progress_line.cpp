#include "companion/progress_line.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace vp {

namespace {

constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRefresh = std::chrono::milliseconds(200);

}  // namespace

ProgressLine::ProgressLine(const ProgressCounter& counter, std::string label)
    : counter_(counter), label_(std::move(label)) {
  if (isatty(STDERR_FILENO) != 0) watcher_ = std::thread(&ProgressLine::Watch, this);
}

ProgressLine::~ProgressLine() {
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
  }
  wake_.notify_all();
  if (watcher_.joinable()) watcher_.join();
  if (shown_) std::fprintf(stderr, "\r%*s\r", static_cast<int>(label_.size()) + 8, "");
}

void ProgressLine::Watch() {
  std::unique_lock lock(mutex_);
  if (wake_.wait_for(lock, kQuietStart, [this] { return finished_; })) return;
  do {
    std::fprintf(stderr, "\r%s %3d%%", label_.c_str(),
                 static_cast<int>(counter_.Fraction() * 100.0));
    std::fflush(stderr);
    shown_ = true;
  } while (!wake_.wait_for(lock, kRefresh, [this] { return finished_; }));
}

}  // namespace vp
