#include "coach/chart_words.h"

#include <algorithm>

#include "chart/chart_idea.h"
#include "chart/line_family.h"
#include "chart/refinement.h"

namespace vp {

namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The lines a hold fits, with their words.
struct FittingLines {
  std::vector<ChartLine> lines;
  std::vector<std::string> words;

  explicit FittingLines(const HoldFacts& facts) : lines(LinesFittingHold(facts)) {
    for (const ChartLine& line : lines) words.push_back(LineText(line));
  }

  // The line of these words, if the hold fits one.
  const ChartLine* Find(const std::string& one) const {
    const auto at = std::find(words.begin(), words.end(), one);
    return at == words.end() ? nullptr : &lines[static_cast<std::size_t>(at - words.begin())];
  }
};

}  // namespace

WordChart WordsOfChart(const Chart& chart) {
  WordChart words;
  for (const ChartRow& row : RowsOf(chart.lines)) {
    std::vector<std::string>& parts = words.lines.emplace_back();
    for (std::size_t i = row.first; i < row.first + row.count; ++i) {
      parts.push_back(LineText(chart.lines[i]));
    }
  }
  return words;
}

std::optional<WordChart> ParseWordChart(std::string_view text) {
  WordChart chart;
  for (const std::string& line : Split(text, '\n')) {
    chart.lines.push_back(Split(line, '\t'));
    const auto& parts = chart.lines.back();
    if (std::any_of(parts.begin(), parts.end(), [](const auto& p) { return p.empty(); })) {
      return std::nullopt;
    }
  }
  return chart;
}

std::string WordChartText(const WordChart& chart) {
  std::string text;
  for (const auto& line : chart.lines) {
    if (!text.empty()) text += '\n';
    for (std::size_t i = 0; i < line.size(); ++i) text += (i > 0 ? "\t" : "") + line[i];
  }
  return text;
}

std::vector<ChartLine> LinesFittingHold(const HoldFacts& facts) {
  std::vector<ChartLine> lines;
  for (const IdeaOfHold& idea : IdeasOfHold(facts.pattern)) {
    const unsigned refinements = RefinementsOfIdea(idea.idea, facts.refinements);
    for (int r = 0; r < kRefinements; ++r) {
      if (((refinements >> r) & 1u) == 0) continue;
      lines.push_back({idea.form, static_cast<Refinement>(r), idea.idea});
    }
  }
  return lines;
}

std::vector<std::string> WordsFittingHold(const HoldFacts& facts) {
  return FittingLines(facts).words;
}

std::optional<WordDecision> DecideByWords(const WordChart& chart,
                                          const std::array<HoldFacts, kHolds>& facts) {
  std::vector<FittingLines> fitting;
  for (unsigned hold = 0; hold < kHolds; ++hold) fitting.emplace_back(facts[hold]);
  for (std::size_t line = 0; line < chart.lines.size(); ++line) {
    for (std::size_t part = 0; part < chart.lines[line].size(); ++part) {
      std::optional<unsigned> kept;
      for (unsigned hold = 0; hold < kHolds; ++hold) {
        const ChartLine* fits = fitting[hold].Find(chart.lines[line][part]);
        if (fits == nullptr) continue;
        if (!kept || KeptRatherThan(facts[hold], facts[*kept], TieRuleOf(fits->idea))) {
          kept = hold;
        }
      }
      if (kept) return WordDecision{line, part, *kept};
    }
  }
  return std::nullopt;
}

std::optional<WordDecision> FirstPartFitting(const WordChart& chart, const HoldFacts& facts,
                                             unsigned hold) {
  const FittingLines fitting(facts);
  for (std::size_t line = 0; line < chart.lines.size(); ++line) {
    const auto& parts = chart.lines[line];
    for (std::size_t part = 0; part < parts.size(); ++part) {
      if (fitting.Find(parts[part]) != nullptr) return WordDecision{line, part, hold};
    }
  }
  return std::nullopt;
}

}  // namespace vp
