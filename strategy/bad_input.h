#pragma once

#include <stdexcept>
#include <string>

namespace vp {

// Input a user typed that cannot be analysed; the message names what is wrong.
class BadInput : public std::runtime_error {
 public:
  explicit BadInput(const std::string& what);
};

}  // namespace vp
