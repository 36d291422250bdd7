/*
 * Keeps an ordered list of lines in which each class of deals is decided by the first listed line
 * that fits it, and searches for orders that lose less. For each class the first two fitting lines
 * are cached, and from them the cost of dropping each line. Put, Drop and Reset change the order;
 * they renumber the places first and then bring the affected classes up to date, since Rescan
 * compares places. Draw five must stay in the order, because it gives every class a decider, and
 * the searches expect it at the end when they start.
 */
#include "chart/chart_order.h"

#include <algorithm>
#include <limits>

#include "chart/line_family.h"

namespace vp {

// The table is held by reference and must outlive the order.
ChartOrder::ChartOrder(const CandidateTable& table)
    : table_(table),
      state_(table.classes.size()),
      entries_(table.lines.size()),
      place_(table.lines.size(), kAbsent),
      drop_cost_(table.lines.size()),
      decided_(table.lines.size()),
      family_(table.lines.size()) {
  std::vector<std::uint32_t> count(table.lines.size());
  for (const std::uint16_t line : table.line) ++count[line];
  for (std::size_t line = 0; line < entries_.size(); ++line) entries_[line].reserve(count[line]);
  for (std::size_t c = 0; c < table.classes.size(); ++c) {
    state_[c].weight = table.classes[c].deals;
    for (std::uint32_t e = table.begin[c]; e < table.begin[c + 1]; ++e) {
      entries_[table.line[e]].push_back({static_cast<std::uint32_t>(c), e});
    }
  }
  for (std::size_t line = 0; line < table.lines.size(); ++line) {
    family_[line] = FamilyOf(table.lines[line]);
    if (table.lines[line].pattern.shape == Shape::DrawFive) {
      draw_five_ = static_cast<std::uint16_t>(line);
    }
  }
  order_ = {draw_five_};
  Renumber();
  for (std::size_t c = 0; c < state_.size(); ++c) Update(c);
}

void ChartOrder::Renumber() {
  for (std::size_t i = 0; i < order_.size(); ++i) place_[order_[i]] = static_cast<int>(i);
}

// One pass keeps the two smallest places: for places 7, 3, 5 the first is 7, then 3 with 7 second,
// then 5 replaces 7. Lines outside the order have place kAbsent, which is never below the starting
// values, so they are passed over.
void ChartOrder::Rescan(std::size_t c) {
  int best = kAbsent, next = kAbsent;
  std::uint32_t first = kNone, second = kNone;
  for (std::uint32_t e = table_.begin[c]; e < table_.begin[c + 1]; ++e) {
    const int p = place_[table_.line[e]];
    if (p < best) {
      next = best, second = first;
      best = p, first = e;
    } else if (p < next) {
      next = p, second = e;
    }
  }
  ClassState& s = state_[c];
  s.first = first;
  s.first_line = table_.line[first];
  s.first_loss = table_.loss[first];
  s.second = second;
  s.second_line = second == kNone ? 0 : table_.line[second];
  s.second_loss = second == kNone ? 0 : table_.loss[second];
}

// What the loss would rise by if the deciding line went and the second took over: 4 deals with
// losses 10 and 25 give 60. It is negative when the second line plays the class better.
double ChartOrder::Contribution(std::size_t c) const {
  const ClassState& s = state_[c];
  if (s.second == kNone) return 0;
  return s.weight * static_cast<double>(s.second_loss - s.first_loss);
}

// The old contribution must come out of the sums before Rescan overwrites the state it was
// computed from. A class with no first line yet, at the start or during Reset, has nothing to take
// out.
void ChartOrder::Update(std::size_t c) {
  if (state_[c].first != kNone) {
    drop_cost_[state_[c].first_line] -= Contribution(c);
    --decided_[state_[c].first_line];
  }
  Rescan(c);
  drop_cost_[state_[c].first_line] += Contribution(c);
  ++decided_[state_[c].first_line];
}

// After the line moved, came or went: the classes where it was or may now be
// among the first two.
void ChartOrder::Refresh(std::uint16_t line) {
  const int p = place_[line];
  for (const Fit& fit : entries_[line]) {
    const ClassState& s = state_[fit.class_index];
    const bool was = s.first == fit.entry || s.second == fit.entry;
    // The state still describes the order before the change, while place_ is already new. The
    // other lines keep their order among themselves, so a line gets among the first two only by
    // standing ahead of the second, or where there is none.
    const bool may_be = p != kAbsent && (s.second == kNone || p < place_[s.second_line]);
    if (was || may_be) Update(fit.class_index);
  }
}

// What the loss becomes with the line placed at each index of the order
// without it: before the first other line of a class the class is played by
// it. Never after draw five.
ChartOrder::Changes ChartOrder::PlaceChanges(std::uint16_t line) const {
  const int own = place_[line];
  const int others = static_cast<int>(order_.size()) - (own == kAbsent ? 0 : 1);
  // One more than the others: draw five itself may stay after all of them.
  std::vector<double> change(static_cast<std::size_t>(others) + 1, 0.0);
  for (const Fit& fit : entries_[line]) {
    const ClassState& s = state_[fit.class_index];
    const bool is_first = s.first == fit.entry;
    // With no other line to take over, the class costs the same wherever this line stands.
    if (is_first && s.second == kNone) continue;
    int p = place_[is_first ? s.second_line : s.first_line];
    if (own != kAbsent && p > own) --p;
    const std::int64_t other_loss = is_first ? s.second_loss : s.first_loss;
    // With weight 2, this line's loss 5 and the other's 9 at index 3, change[3] gets -8, which
    // counts for places 0 to 3 and not for 4.
    change[static_cast<std::size_t>(p)] +=
        s.weight * static_cast<double>(table_.loss[fit.entry] - other_loss);
  }
  // Placed at index j, the line plays every class whose first other line is
  // at j or later: the loss changes by the sum of change[j..].
  Changes changes;
  changes.last = place_[draw_five_] - (own != kAbsent && own < place_[draw_five_] ? 1 : 0);
  changes.at.assign(static_cast<std::size_t>(changes.last) + 1, 0.0);
  double suffix = 0;
  for (int j = others; j > changes.last; --j) suffix += change[static_cast<std::size_t>(j)];
  for (int j = changes.last; j >= 0; --j) {
    suffix += change[static_cast<std::size_t>(j)];
    changes.at[static_cast<std::size_t>(j)] = suffix;
  }
  changes.current = own == kAbsent ? 0.0 : changes.at[static_cast<std::size_t>(own)];
  return changes;
}

int ChartOrder::Runs() const {
  int runs = 0;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    runs += i == 0 || family_[order_[i]] != family_[order_[i - 1]] ? 1 : 0;
  }
  return runs;
}

// The number of runs when the line leaves its place and, unless j < 0, is
// put at index j of the order without it.
int ChartOrder::RunsAfter(std::uint16_t line, int j) const {
  int runs = 0;
  std::uint32_t previous = 0;
  bool any = false;
  auto visit = [&](std::uint16_t l) {
    runs += !any || family_[l] != previous ? 1 : 0;
    previous = family_[l];
    any = true;
  };
  int index = 0;
  for (const std::uint16_t l : order_) {
    if (l == line) continue;
    if (index++ == j) visit(line);
    visit(l);
  }
  if (index == j) visit(line);
  return runs;
}

ChartOrder::Place ChartOrder::BestPlace(std::uint16_t line, int most_runs) const {
  const Changes changes = PlaceChanges(line);
  const int runs = Runs();
  Place best{place_[line], 0.0};
  // Goes from the back and needs a strictly larger gain, so of equal places the latest wins and a
  // line with nothing to gain stays where it is.
  for (int j = changes.last; j >= 0; --j) {
    const double gain = changes.current - changes.at[static_cast<std::size_t>(j)];
    if (gain <= best.gain) continue;
    // The cheap gain test comes first, since this one walks the whole order. An order already over
    // the limit may keep its number of runs but not raise it.
    if (most_runs > 0 && RunsAfter(line, j) > std::max(most_runs, runs)) continue;
    best = {j, gain};
  }
  return best;
}

// The index counts in the order without the line, hence the erase before the insert: in A B C D,
// putting A at 2 gives B C A D.
void ChartOrder::Put(std::uint16_t line, int index) {
  const int own = place_[line];
  if (own != kAbsent) order_.erase(order_.begin() + own);
  order_.insert(order_.begin() + index, line);
  Renumber();
  Refresh(line);
}

void ChartOrder::ImproveByMoves(int passes, int most_runs) {
  for (int pass = 0; pass < passes; ++pass) {
    bool moved = false;
    // A copy, since Put reorders order_ during the loop. Draw five comes last in it, so no line is
    // weighed after draw five has moved ahead of it; PlaceChanges has no entry for a place past
    // draw five.
    const std::vector<std::uint16_t> lines = order_;
    for (const std::uint16_t line : lines) {
      if (place_[line] == kAbsent) continue;
      const Place best = BestPlace(line, most_runs);
      if (best.gain > kLeastGain && best.index != place_[line]) {
        Put(line, best.index);
        moved = true;
      }
    }
    DropLinesAfterDrawFive();
    while (DropIfItGains()) moved = true;
    if (!moved) return;
  }
}

// The lines whose move can save a run: those of a family with more than one
// run, and those alone between two runs of one family.
std::vector<bool> ChartOrder::WorthMoving() const {
  std::vector<std::uint32_t> families;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    if (i > 0 && family_[order_[i]] == family_[order_[i - 1]]) continue;
    families.push_back(family_[order_[i]]);
  }
  // Indexed by place, so the answer holds only until the order changes. With runs A B A, the lines
  // of A count as split, and B as between if it is a single line.
  std::vector<bool> movable(order_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const std::uint32_t f = family_[order_[i]];
    const bool split = std::count(families.begin(), families.end(), f) > 1;
    const bool between = i > 0 && i + 1 < order_.size() &&
                         family_[order_[i - 1]] == family_[order_[i + 1]] &&
                         family_[order_[i - 1]] != f;
    movable[i] = split || between;
  }
  return movable;
}

// Each round takes the drop, move or whole-run drop with the least loss for each run saved: a cost
// of 30 that saves two runs beats a cost of 20 that saves one.
void ChartOrder::CutRunsTo(int most_runs) {
  while (Runs() > most_runs) {
    const int runs = Runs();
    std::uint16_t best_line = draw_five_;
    int best_index = -1;
    double best_rate = std::numeric_limits<double>::infinity();
    auto consider = [&](std::uint16_t line, int index, double cost) {
      const int saved = runs - RunsAfter(line, index);
      if (saved > 0 && cost / saved < best_rate) {
        best_rate = cost / saved, best_line = line, best_index = index;
      }
    };
    const std::vector<bool> movable = WorthMoving();
    for (std::size_t i = 0; i < order_.size(); ++i) {
      const std::uint16_t line = order_[i];
      if (line == draw_five_) continue;
      consider(line, -1, drop_cost_[line]);
      if (!movable[i]) continue;
      const Changes changes = PlaceChanges(line);
      for (int j = 0; j <= changes.last; ++j) {
        consider(line, j, changes.at[static_cast<std::size_t>(j)] - changes.current);
      }
    }
    // A whole run dropped, its cost taken as the sum of its lines' alone.
    std::size_t best_run = order_.size();
    for (std::size_t i = 0, end = 0; i + 1 < order_.size(); i = end) {
      double cost = 0;
      for (end = i; end + 1 < order_.size() && family_[order_[end]] == family_[order_[i]]; ++end) {
        cost += drop_cost_[order_[end]];
      }
      // Dropping B from A B A joins its neighbours, so three runs become one and the cost is
      // spread over two.
      const bool merges = i > 0 && family_[order_[i - 1]] == family_[order_[end]];
      const double rate = cost / (merges ? 2 : 1);
      if (end - i > 1 && rate < best_rate) best_rate = rate, best_run = i;
    }
    if (best_run < order_.size()) {
      const std::uint32_t family = family_[order_[best_run]];
      // Each Drop brings the next line to this same index.
      while (family_[order_[best_run]] == family && order_[best_run] != draw_five_) {
        Drop(order_[best_run]);
      }
    } else if (best_line == draw_five_) {
      // Nothing saves a run, so the order keeps more runs than asked for.
      return;
    } else if (best_index < 0) {
      Drop(best_line);
    } else {
      Put(best_line, best_index);
    }
    // The limit keeps the moves from bringing back the runs just saved, so the loop makes
    // progress.
    ImproveByMoves(2, most_runs);
  }
}

// Lines after draw five decide nothing.
void ChartOrder::DropLinesAfterDrawFive() {
  while (order_.back() != draw_five_) Drop(order_.back());
}

bool ChartOrder::DropIfItGains() {
  for (const std::uint16_t line : order_) {
    if (line != draw_five_ && (drop_cost_[line] < -kLeastGain || decided_[line] == 0)) {
      // Drop changes order_ and the costs, so the walk ends here and the caller starts again.
      Drop(line);
      return true;
    }
  }
  return false;
}

void ChartOrder::Drop(std::uint16_t line) {
  order_.erase(order_.begin() + place_[line]);
  // Must come before Refresh, or Rescan would still see the line at its old place.
  place_[line] = kAbsent;
  Renumber();
  Refresh(line);
}

void ChartOrder::DropCheapest() {
  std::uint16_t cheapest = draw_five_;
  double least = std::numeric_limits<double>::infinity();
  for (const std::uint16_t line : order_) {
    if (line != draw_five_ && drop_cost_[line] < least) least = drop_cost_[line], cheapest = line;
  }
  if (cheapest != draw_five_) Drop(cheapest);
}

bool ChartOrder::AddBest(int most_runs) {
  // Draw five is always in the order, so here it stands for no line found.
  std::uint16_t best_line = draw_five_;
  Place best{0, kLeastGain};
  for (std::size_t line = 0; line < place_.size(); ++line) {
    if (place_[line] != kAbsent) continue;
    const Place p = BestPlace(static_cast<std::uint16_t>(line), most_runs);
    if (p.gain > best.gain) best = p, best_line = static_cast<std::uint16_t>(line);
  }
  if (best_line == draw_five_) return false;
  Put(best_line, best.index);
  return true;
}

double ChartOrder::Loss() const {
  double loss = 0;
  for (const ClassState& c : state_) loss += c.weight * static_cast<double>(c.first_loss);
  return loss;
}

}  // namespace vp

namespace vp {

void ChartOrder::Reset(const std::vector<std::uint16_t>& lines) {
  std::fill(place_.begin(), place_.end(), kAbsent);
  // Without this, Update would subtract old contributions from the sums cleared below.
  for (ClassState& c : state_) c.first = c.second = kNone;
  std::fill(drop_cost_.begin(), drop_cost_.end(), 0.0);
  std::fill(decided_.begin(), decided_.end(), 0);
  order_ = lines;
  Renumber();
  for (std::size_t c = 0; c < state_.size(); ++c) Update(c);
}

void ChartOrder::OrderWholePool() {
  // Each time the line that costs least where it would decide: the classes
  // not decided yet still have every line, their best among them, so a
  // line's cost there is what it loses against the best hold.
  const std::size_t n = table_.lines.size();
  std::vector<double> regret(n, 0.0);
  for (std::size_t c = 0; c < state_.size(); ++c) {
    for (std::uint32_t e = table_.begin[c]; e < table_.begin[c + 1]; ++e) {
      regret[table_.line[e]] += state_[c].weight * static_cast<double>(table_.loss[e]);
    }
  }
  std::vector<bool> placed(n, false), decided(state_.size(), false);
  placed[draw_five_] = true;
  std::vector<std::uint16_t> lines;
  for (std::size_t k = 1; k < n; ++k) {
    std::size_t pick = n;
    for (std::size_t a = 0; a < n; ++a) {
      if (placed[a]) continue;
      // Among lines that cost the same, the one that keeps fewer cards.
      if (pick == n || regret[a] < regret[pick] ||
          (regret[a] == regret[pick] &&
           table_.lines[a].pattern.kept < table_.lines[pick].pattern.kept)) {
        pick = a;
      }
    }
    placed[pick] = true;
    lines.push_back(static_cast<std::uint16_t>(pick));
    for (const Fit& fit : entries_[pick]) {
      const std::uint32_t c = fit.class_index;
      if (decided[c]) continue;
      decided[c] = true;
      // The class is settled, so its cost leaves each line that fits it: a regret of 120 that
      // includes 4 deals at loss 10 becomes 80.
      for (std::uint32_t f = table_.begin[c]; f < table_.begin[c + 1]; ++f) {
        regret[table_.line[f]] -= state_[c].weight * static_cast<double>(table_.loss[f]);
      }
    }
  }
  lines.push_back(draw_five_);
  Reset(lines);
}

}  // namespace vp
