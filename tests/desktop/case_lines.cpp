/*
 * Turns a text file of test cases into rows of columns. ReadCaseLines trims each line, skips
 * blanks and comments, and hands the rest to SplitColumns; the first line that does not fit ends
 * the reading with an error.
 */
#include "tests/desktop/case_lines.h"

#include <fstream>
#include <sstream>

namespace vp::test {

namespace {

// Trimming the carriage return as well lets files with Windows line ends read the same.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Splits off columns - 1 words; the last column is what is left of the line.
bool SplitColumns(const std::string& line, std::size_t columns, std::vector<std::string>& out) {
  std::istringstream words(line);
  std::string word;
  // The size is tested before a word is read, so the last column stays whole: with three columns,
  // "a b c d" gives "a", "b" and "c d".
  while (out.size() + 1 < columns && words >> word) {
    out.push_back(word);
  }
  std::string rest;
  std::getline(words, rest);
  rest = Trimmed(rest);
  if (out.size() + 1 != columns || rest.empty()) {
    return false;
  }
  out.push_back(rest);
  return true;
}

}  // namespace

std::vector<CaseLine> ReadCaseLines(const std::string& path, std::size_t columns,
                                    std::string& error) {
  std::vector<CaseLine> cases;
  std::ifstream file(path);
  if (!file) {
    error = "cannot read " + path;
    return cases;
  }
  std::string line;
  // Skipped lines are counted too, so number matches the line in the file.
  for (int number = 1; std::getline(file, line); ++number) {
    const std::string text = Trimmed(line);
    if (text.empty() || text.front() == '#') {
      continue;
    }
    CaseLine case_line{number, {}};
    if (!SplitColumns(text, columns, case_line.columns)) {
      error = path + ":" + std::to_string(number) + ": wants " + std::to_string(columns) +
              " columns: " + text;
      return cases;
    }
    cases.push_back(std::move(case_line));
  }
  return cases;
}

std::string CaseFile(const std::string& name) {
  return std::string(VP_CASES_DIR) + "/" + name;
}

}  // namespace vp::test
