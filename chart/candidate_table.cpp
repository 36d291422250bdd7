#include "chart/candidate_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <vector>

#include "chart/hold_facts.h"

namespace vp {

namespace {

class TableBuilder {
 public:
  explicit TableBuilder(CandidateTable& table) : table_(table) {}

  void AddClass(const DealClass& deal, const PaySchedule& pay) {
    const auto facts = FactsOfHolds(deal.cards, pay);
    std::int64_t best = 0;
    for (const HoldFacts& f : facts) best = std::max(best, f.shares);
    touched_.clear();
    for (unsigned hold = 0; hold < kHolds; ++hold) {
      for (const IdeaOfHold& idea : IdeasOfHold(facts[hold].pattern)) {
        const TieRule rule = TieRuleOf(idea.idea);
        const unsigned refinements = RefinementsOfIdea(idea.idea, facts[hold].refinements);
        for (unsigned bits = refinements; bits != 0; bits &= bits - 1) {
          const ChartLine line{idea.form, static_cast<Refinement>(std::countr_zero(bits)),
                               idea.idea};
          const std::uint16_t number = Number(line);
          std::int8_t& kept = kept_by_line_[number];
          if (kept < 0) {
            touched_.push_back(number);
            kept = static_cast<std::int8_t>(hold);
          } else if (KeptRatherThan(facts[hold], facts[static_cast<unsigned>(kept)], rule)) {
            kept = static_cast<std::int8_t>(hold);
          }
        }
      }
    }
    for (const std::uint16_t number : touched_) {
      const auto hold = static_cast<unsigned>(kept_by_line_[number]);
      table_.line.push_back(number);
      table_.hold.push_back(static_cast<std::uint8_t>(hold));
      table_.loss.push_back(best - facts[hold].shares);
      kept_by_line_[number] = -1;
    }
    table_.best_shares.push_back(best);
    table_.begin.push_back(static_cast<std::uint32_t>(table_.line.size()));
  }

 private:
  // The pool has a few hundred lines: an open-addressed table of line keys,
  // looked up millions of times, is kept far from full.
  std::uint16_t Number(const ChartLine& line) {
    const std::uint64_t key = line.Key();
    auto slot = static_cast<std::uint32_t>((key * 0x9e3779b97f4a7c15u) >> (64 - kSlotBits));
    while (slots_[slot].line != kEmpty && slots_[slot].key != key) slot = (slot + 1) & (kSlots - 1);
    if (slots_[slot].line == kEmpty) {
      if (table_.lines.size() >= kSlots / 2) throw std::length_error("too many chart lines");
      slots_[slot] = {key, static_cast<std::uint16_t>(table_.lines.size())};
      table_.lines.push_back(line);
    }
    return slots_[slot].line;
  }

  static constexpr int kSlotBits = 12;
  static constexpr std::uint32_t kSlots = 1u << kSlotBits;
  static constexpr std::uint16_t kEmpty = 0xffff;
  struct Slot {
    std::uint64_t key = 0;
    std::uint16_t line = kEmpty;
  };

  std::array<Slot, kSlots> slots_{};
  // For the class in hand, the hold each line keeps (-1: none yet), and the
  // lines that keep one.
  std::array<std::int8_t, kSlots / 2> kept_by_line_ = [] {
    std::array<std::int8_t, kSlots / 2> none{};
    none.fill(-1);
    return none;
  }();
  std::vector<std::uint16_t> touched_;
  CandidateTable& table_;
};

}  // namespace

CandidateTable BuildCandidateTable(const PaySchedule& pay) {
  CandidateTable table;
  table.classes = EnumerateDealClasses();
  table.best_shares.reserve(table.classes.size());
  table.begin.reserve(table.classes.size() + 1);
  table.begin.push_back(0);
  // About 29 entries a class for the game's table.
  const std::size_t entries = 32 * table.classes.size();
  table.line.reserve(entries);
  table.hold.reserve(entries);
  table.loss.reserve(entries);
  TableBuilder builder(table);
  for (const DealClass& deal : table.classes) builder.AddClass(deal, pay);
  return table;
}

}  // namespace vp
