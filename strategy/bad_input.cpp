/*
 * Hands the message to std::runtime_error, whose what() gives it back.
 */
#include "strategy/bad_input.h"

namespace vp {

BadInput::BadInput(const std::string& what) : std::runtime_error(what) {}

}  // namespace vp
