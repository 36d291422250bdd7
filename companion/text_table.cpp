#include "companion/text_table.h"

#include <algorithm>
#include <utility>

namespace vp {

namespace {

constexpr std::size_t kGap = 2;

}  // namespace

TextTable::TextTable(std::vector<std::size_t> least_widths)
    : least_widths_(std::move(least_widths)) {}

void TextTable::AddRow(std::vector<std::string> cells) {
  cells.resize(least_widths_.size());
  rows_.push_back(std::move(cells));
}

std::vector<std::size_t> TextTable::ColumnWidths() const {
  std::vector<std::size_t> widths = least_widths_;
  for (const auto& row : rows_) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      widths[c] = std::max(widths[c], row[c].size() + kGap);
    }
  }
  return widths;
}

void TextTable::Write(std::ostream& out, std::string_view indent) const {
  const std::vector<std::size_t> widths = ColumnWidths();
  for (const auto& row : rows_) {
    out << indent;
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::string padding(widths[c] - row[c].size(), ' ');
      out << (c == 0 ? row[c] + padding : padding + row[c]);
    }
    out << '\n';
  }
}

}  // namespace vp
