// The manual page and --help name the same commands, options and exit codes.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/companion/program_run.h"

namespace {

using vp::test::Lines;

using Names = std::set<std::string>;

bool InWord(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
}

// Every word of the text that begins with "-" or "--" and then a letter,
// and does not stand inside a longer word such as "non-negative".
Names OptionsIn(const std::string& text) {
  Names options;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '-' || (i > 0 && InWord(text[i - 1]))) continue;
    std::size_t end = i;
    while (end < text.size() && InWord(text[end])) ++end;
    const std::string word = text.substr(i, end - i);
    const std::size_t dashes = word.rfind("--", 0) == 0 ? 2 : 1;
    if (word.size() > dashes && std::isalpha(static_cast<unsigned char>(word[dashes])) != 0) {
      options.insert(word);
    }
    i = end;
  }
  return options;
}

// The first word of each line of a --help section ("Commands:") that stands
// two spaces in; deeper lines go on with the entry above.
Names HelpEntries(const std::string& help, const std::string& section) {
  Names entries;
  bool inside = false;
  for (const auto& line : Lines(help)) {
    if (line == section) {
      inside = true;
    } else if (inside && line.empty()) {
      break;
    } else if (inside && line.size() > 2 && line.rfind("  ", 0) == 0 && line[2] != ' ') {
      entries.insert(line.substr(2, line.find(' ', 2) - 2));
    }
  }
  return entries;
}

// The text of each "=item" under a "=head1" of the page.
std::vector<std::string> ManualItems(const std::string& page, const std::string& heading) {
  std::vector<std::string> items;
  bool inside = false;
  for (const auto& line : Lines(page)) {
    if (line.rfind("=head1 ", 0) == 0) {
      inside = line == "=head1 " + heading;
    } else if (inside && line.rfind("=item ", 0) == 0) {
      items.push_back(line.substr(6));
    }
  }
  return items;
}

// The first word of each item, its bold code taken off: "B<hold> I<card> ..."
// gives "hold".
Names FirstWords(const std::vector<std::string>& items) {
  Names words;
  for (const auto& item : items) {
    std::string word = item.substr(0, item.find(' '));
    if (word.rfind("B<", 0) == 0 && word.back() == '>') word = word.substr(2, word.size() - 3);
    words.insert(word);
  }
  return words;
}

Names OptionsIn(const std::vector<std::string>& items) {
  Names options;
  for (const auto& item : items) {
    const Names in_item = OptionsIn(item);
    options.insert(in_item.begin(), in_item.end());
  }
  return options;
}

// The page names an option in bold, B<--pay>; its examples may show other
// programs' options in plain text.
Names ManualOptions(const std::string& page) {
  Names options;
  for (std::size_t at = page.find("B<"); at != std::string::npos; at = page.find("B<", at + 2)) {
    const std::size_t end = page.find('>', at);
    const Names in_code = OptionsIn(page.substr(at + 2, end - at - 2));
    options.insert(in_code.begin(), in_code.end());
  }
  return options;
}

std::string ReadManual() {
  std::ifstream in(VP_STRATEGY_MANUAL);
  std::stringstream page;
  page << in.rdbuf();
  return page.str();
}

class HelpAndManual : public testing::Test {
 protected:
  void SetUp() override {
    const vp::test::ProgramRun run = vp::test::RunProgram({"--help"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    help_ = run.out;
    page_ = ReadManual();
    ASSERT_NE(page_, "") << "cannot read " VP_STRATEGY_MANUAL;
  }

  std::string help_;
  std::string page_;
};

TEST_F(HelpAndManual, NameTheSameOptions) {
  const Names in_help = OptionsIn(help_);
  EXPECT_GE(in_help.size(), 5u) << help_;
  EXPECT_EQ(in_help, ManualOptions(page_));
}

TEST_F(HelpAndManual, NameTheSameCommands) {
  const Names in_help = HelpEntries(help_, "Commands:");
  EXPECT_GE(in_help.size(), 2u) << help_;
  EXPECT_EQ(in_help, FirstWords(ManualItems(page_, "COMMANDS")));
}

TEST_F(HelpAndManual, GiveTheSameExitCodes) {
  const Names in_help = HelpEntries(help_, "Exit status:");
  EXPECT_GE(in_help.size(), 3u) << help_;
  EXPECT_EQ(in_help, FirstWords(ManualItems(page_, "EXIT STATUS")));
}

TEST_F(HelpAndManual, GiveEveryOptionOfTheManualAnEntryUnderOptions) {
  EXPECT_EQ(ManualOptions(page_), OptionsIn(ManualItems(page_, "OPTIONS")));
}

}  // namespace
