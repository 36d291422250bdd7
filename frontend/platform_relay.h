#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace vp {

// A platform that passes every call on to another one, for a front end to
// override the few calls it watches or changes. The other platform is not
// owned and must outlive the relay.
class PlatformRelay : public Platform {
 public:
  explicit PlatformRelay(Platform& inner) : inner_(inner) {}

  std::uint8_t ReadKey() override { return inner_.ReadKey(); }
  void Sound(std::uint16_t hertz) override { inner_.Sound(hertz); }
  void NoSound() override { inner_.NoSound(); }
  void Delay(std::uint16_t milliseconds) override { inner_.Delay(milliseconds); }
  std::uint16_t Random(std::uint16_t n) override { return inner_.Random(n); }
  void Randomize() override { inner_.Randomize(); }

 protected:
  Platform& Inner() { return inner_; }

 private:
  Platform& inner_;
};

}  // namespace vp
