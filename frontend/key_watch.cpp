#include "frontend/key_watch.h"

namespace vp {

std::uint8_t KeyWatch::ReadKey() {
  const std::uint8_t code = Inner().ReadKey();
  if (reader_ != nullptr) reader_->KeyRead(code);
  return code;
}

void KeyWatch::Delay(std::uint16_t milliseconds) {
  if (reader_ != nullptr) reader_->Pausing();
  Inner().Delay(milliseconds);
}

}  // namespace vp
