/*
 * Registers the driver first, because InitGraph needs one, then the fonts, stopping at the first
 * refusal. Reading GraphResult at the end also resets it.
 */
#include "graphics/memory_screen.h"

#include "graphics/graph.h"
#include "graphics/stroke_font.h"

namespace vp {

bool StartMemoryScreen() {
  if (RegisterDriver(MemoryDriver()) < 0) return false;
  if (RegisterFont(TriplexStrokes()) < 0) return false;
  if (RegisterFont(SmallStrokes()) < 0) return false;
  if (RegisterFont(SansSerifStrokes()) < 0) return false;
  std::int16_t driver = EGA;
  std::int16_t mode = EGAHi;
  InitGraph(driver, mode, "");
  return GraphResult() == grOk;
}

}  // namespace vp
