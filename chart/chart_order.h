#pragma once

#include <cstdint>
#include <vector>

#include "chart/candidate_table.h"

namespace vp {

// An order of some of the pool's lines, with every class played by its
// first line kept up to date, so that the gain of moving, adding or dropping
// a line is found from the classes that line fits alone.
//
// Gains are summed in doubles: they steer the search, and the figures of the
// chart found are counted exactly afterwards.
class ChartOrder {
 public:
  // The order starts with the made hands that are never broken (two pair
  // or better, but no straight or flush: this line stays first) and the
  // catch-all line (draw five, which fits every class: it may move up, and
  // the lines after it are dropped).
  explicit ChartOrder(const CandidateTable& table);

  const std::vector<std::uint16_t>& Lines() const { return order_; }
  std::size_t Size() const { return order_.size(); }

  // The ideas a player learns: every line but draw five.
  int Ideas() const { return static_cast<int>(order_.size()) - 1; }

  // Every line of the pool, in the order that agrees best with each class's
  // preference for its best lines over the others, weighted by what choosing
  // wrong costs.
  void OrderWholePool();

  // These lines in this order; the first must be the made hands' line and
  // the last draw five.
  void Reset(const std::vector<std::uint16_t>& lines);

  // Moves lines to better places while that gains, and drops lines whose
  // loss gains or that decide nothing; at most `passes` rounds.
  void ImproveByMoves(int passes);

  // Drops the line whose loss costs least.
  void DropCheapest();

  // Drops the cheapest line and improves, until at most `ideas` ideas.
  void CutTo(int ideas);

  // Adds the line from outside the order that gains most, where it gains
  // most (with `merging` false, no line of an idea that merges two others);
  // false when none gains.
  bool AddBest(bool merging = true);

  // Lines AddBest leaves out until barred again with others (or none).
  void Bar(const std::vector<std::uint16_t>& lines);

  // The entry of the class's deciding line.
  std::uint32_t Decider(std::size_t c) const { return state_[c].first; }

  // Shares lost against perfect play, summed over deals.
  double Loss() const;

 private:
  // Not in the order (a place), and no entry.
  static constexpr int kAbsent = 1 << 30;
  static constexpr std::uint32_t kNone = 0xffffffffu;

  // Gains below one share of one deal are rounding.
  static constexpr double kLeastGain = 0.5;

  // A class's first two lines in the order (their entries, lines and
  // losses), kept together: the search reads them for every class a line
  // fits.
  struct ClassState {
    std::uint32_t first = kNone, second = kNone;
    std::uint16_t first_line = 0, second_line = 0;
    double weight = 0;  // deals
    std::int64_t first_loss = 0, second_loss = 0;
  };

  // A class a line fits, and the line's entry there.
  struct Fit {
    std::uint32_t class_index;
    std::uint32_t entry;
    std::int64_t loss;  // the entry's, kept beside it: read in turn, not looked up
  };

  struct Place {
    int index = 0;
    double gain = 0;
  };

  // The loss change with the line at each index of the order without it,
  // up to the index of draw five, and with the line where it is.
  struct Changes {
    std::vector<double> at;
    double current = 0;
    int last = 0;
  };

  void Drop(std::uint16_t line);
  bool DropIfItGains();
  void DropLinesAfterDrawFive();
  void Renumber();
  void Rescan(std::size_t c);
  void Update(std::size_t c);
  void Refresh(std::uint16_t line, bool moved = false);
  void MarkStale(std::size_t c);
  Changes PlaceChanges(std::uint16_t line) const;
  Place BestPlace(std::uint16_t line) const;
  bool Movable(std::uint16_t line) const { return line != draw_five_ && line != made_; }
  void Put(std::uint16_t line, int index);
  double Contribution(std::size_t c) const;
  bool MayGain(std::uint16_t line, double more_than) const;
  void CountStakes();

  const CandidateTable& table_;
  std::vector<ClassState> state_;          // by class
  std::vector<std::vector<Fit>> entries_;  // by line
  std::vector<std::uint16_t> order_;
  std::vector<int> place_;              // by line, kAbsent outside the order
  std::vector<double> drop_cost_;       // by line
  std::vector<std::uint32_t> decided_;  // classes, by line
  // By line, the gain of taking it in where it gains most, while no class it
  // fits has had its first line changed (an absent line is weighed against
  // each class's first line alone); AddBest weighs only the stale again.
  std::vector<double> gain_;
  std::vector<bool> stale_;
  std::vector<bool> barred_;
  // By line, what it could gain at most: the deals times what it saves
  // against the first line, summed over the classes it fits (whole shares,
  // kept exactly); and the deals times its own losses there, which bounds
  // the rounding of its gains, summed in doubles.
  std::vector<std::int64_t> at_stake_;
  std::vector<double> spread_;
  bool stakes_known_ = true;
  std::uint16_t draw_five_ = 0;
  std::uint16_t made_ = 0;  // the made hands' line, always first
};

}  // namespace vp
