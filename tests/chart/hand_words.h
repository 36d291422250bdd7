#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace vp::test {

// "AH KH QH" as {"AH", "KH", "QH"}.
inline std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace vp::test
