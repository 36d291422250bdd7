/*
 * Supplies a driver that always opens, as one static object that outlives any graphics session.
 */
#include "graphics/graph.h"

namespace vp {
namespace {

class NoWindow final : public GraphicsDriver {
 public:
  std::int16_t Open() override { return grOk; }
  std::string Failure() const override { return {}; }
  void Close() override {}
};

}  // namespace

GraphicsDriver& MemoryDriver() {
  static NoWindow driver;
  return driver;
}

}  // namespace vp
