// Reads the case files of tests/cases, which the page's tests read too: one
// case a line, its columns apart by spaces, the last column the rest of the
// line; blank lines and lines starting with '#' are comments.

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vp::test {

struct CaseLine {
  int number = 0;  // in the file, from 1
  std::vector<std::string> columns;
};

// The cases of the file at path, each with exactly `columns` columns. A line
// with fewer, or a file that cannot be read, is an error: its text is in
// `error`, and the lines read before it are returned.
std::vector<CaseLine> ReadCaseLines(const std::string& path, std::size_t columns,
                                    std::string& error);

// The file `name` of tests/cases in this source tree.
std::string CaseFile(const std::string& name);

}  // namespace vp::test
