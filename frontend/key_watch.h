#pragma once

#include <cstdint>

#include "frontend/platform_relay.h"

namespace vp {

// Told of every key the game reads.
class KeyReader {
 public:
  virtual ~KeyReader() = default;
  virtual void KeyRead(std::uint8_t code) = 0;
};

// A platform that passes everything on to another one and tells a reader of
// each key the game reads. The reader is not owned.
class KeyWatch : public PlatformRelay {
 public:
  using PlatformRelay::PlatformRelay;

  // nullptr stops the telling.
  void Tell(KeyReader* reader) { reader_ = reader; }

  std::uint8_t ReadKey() override;

 private:
  KeyReader* reader_ = nullptr;
};

}  // namespace vp
