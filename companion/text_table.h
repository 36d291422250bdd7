#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vp {

// Rows of cells set in columns, the first flush left and the others flush
// right. Each column is at least its given width, and two wider than its
// widest cell, so that neighbouring cells never run together however large
// the numbers grow.
class TextTable {
 public:
  explicit TextTable(std::vector<std::size_t> least_widths);

  // One cell per column.
  void AddRow(std::vector<std::string> cells);

  // Each row on a line of its own, begun with the indent.
  void Write(std::ostream& out, std::string_view indent) const;

 private:
  std::vector<std::size_t> ColumnWidths() const;

  std::vector<std::size_t> least_widths_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace vp
