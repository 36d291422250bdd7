// The picture writer for the WebAssembly tests, which have no PNG library:
// a failing test says where its picture would have gone.

#include <cstdio>
#include <string>
#include <vector>

#include "graphics/png_writer.h"

namespace vp {

bool WriteRgbPng(const std::string& path, int /*width*/, int /*height*/,
                 const std::vector<unsigned char>& /*rgb*/) {
  std::fprintf(stderr, "No picture %s: the WebAssembly tests are built without PNG.\n",
               path.c_str());
  return false;
}

bool WritePng(const std::string& path) {
  std::fprintf(stderr, "No picture %s: the WebAssembly tests are built without PNG.\n",
               path.c_str());
  return false;
}

}  // namespace vp
