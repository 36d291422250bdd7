#pragma once

// Records the address of every object released with delete while a log is
// open, so that a test can tell what a destructor destroyed and how often.

#include <vector>

namespace vp::test {

class DeletionLog {
 public:
  DeletionLog();
  ~DeletionLog();
  DeletionLog(const DeletionLog&) = delete;
  DeletionLog& operator=(const DeletionLog&) = delete;

  const std::vector<const void*>& Deleted() const;
};

}  // namespace vp::test
