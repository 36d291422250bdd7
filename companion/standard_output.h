#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vp {

// The answer could not be written out; the message says why ("No space left
// on device").
class CannotWrite : public std::runtime_error {
 public:
  explicit CannotWrite(const std::string& reason);
};

// Writes the whole answer to standard output and flushes it; throws
// CannotWrite when any of it did not get there.
void WriteStandardOutput(std::string_view text);

}  // namespace vp
