#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vp {

// One line of the message area: at most 40 characters. A longer text keeps
// its first 40.
class Message {
 public:
  static constexpr std::size_t MaxLength = 40;

  Message() = default;
  Message(std::string_view text) : text_(text.substr(0, MaxLength)) {}
  Message(const char* text) : Message(std::string_view(text)) {}
  Message(const std::string& text) : Message(std::string_view(text)) {}

  const std::string& Text() const { return text_; }
  bool Empty() const { return text_.empty(); }

  friend bool operator==(const Message&, const Message&) = default;

 private:
  std::string text_;
};

}  // namespace vp
