#include "companion/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vp {

CannotWrite::CannotWrite(const std::string& reason) : std::runtime_error(reason) {}

void WriteStandardOutput(std::string_view text) {
  errno = 0;
  const std::size_t written = std::fwrite(text.data(), 1, text.size(), stdout);
  // A small answer only fills the buffer: the flush is what meets a full
  // disk or a closed descriptor.
  if (written == text.size() && std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return;
  throw CannotWrite(errno != 0 ? std::strerror(errno) : "write error");
}

}  // namespace vp
