#pragma once

#include <cstdint>

#include "frontend/platform_relay.h"

namespace vp {

// Told of every key the game reads, and of every pause it makes: whatever
// it has drawn is on the screen while it pauses.
class KeyReader {
 public:
  virtual ~KeyReader() = default;
  virtual void KeyRead(std::uint8_t code) = 0;
  virtual void Pausing() {}
};

// A platform that passes everything on to another one and tells a reader of
// each key the game reads and each pause, before it starts. The reader is
// not owned.
class KeyWatch : public PlatformRelay {
 public:
  using PlatformRelay::PlatformRelay;

  // nullptr stops the telling.
  void Tell(KeyReader* reader) { reader_ = reader; }

  std::uint8_t ReadKey() override;
  void Delay(std::uint16_t milliseconds) override;

 private:
  KeyReader* reader_ = nullptr;
};

}  // namespace vp
