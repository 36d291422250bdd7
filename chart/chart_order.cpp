#include "chart/chart_order.h"

#include <algorithm>
#include <optional>

namespace vp {

namespace {

// What a line losing `loss` in a class saves there against a first line
// losing `first_loss`.
std::int64_t Above(std::int64_t first_loss, std::int64_t loss) {
  return first_loss > loss ? first_loss - loss : 0;
}

}  // namespace

ChartOrder::ChartOrder(const CandidateTable& table)
    : table_(table),
      state_(table.classes.size()),
      entries_(table.lines.size()),
      place_(table.lines.size(), kAbsent),
      drop_cost_(table.lines.size()),
      decided_(table.lines.size()),
      gain_(table.lines.size(), 0.0),
      stale_(table.lines.size(), true),
      barred_(table.lines.size(), false),
      at_stake_(table.lines.size(), 0),
      spread_(table.lines.size(), 0.0) {
  std::vector<std::uint32_t> count(table.lines.size());
  for (const std::uint16_t line : table.line) ++count[line];
  for (std::size_t line = 0; line < entries_.size(); ++line) entries_[line].reserve(count[line]);
  for (std::size_t c = 0; c < table.classes.size(); ++c) {
    state_[c].weight = table.classes[c].deals;
    for (std::uint32_t e = table.begin[c]; e < table.begin[c + 1]; ++e) {
      entries_[table.line[e]].push_back({static_cast<std::uint32_t>(c), e, table.loss[e]});
      spread_[table.line[e]] += state_[c].weight * static_cast<double>(table.loss[e]);
    }
  }
  for (std::size_t line = 0; line < table.lines.size(); ++line) {
    const ChartLine& l = table.lines[line];
    if (l.idea == Idea::Exact && l.pattern.shape == Shape::DrawFive) {
      draw_five_ = static_cast<std::uint16_t>(line);
    }
    if (l.idea == Idea::TwoPairOrBetter && l.refinement == Refinement::None) {
      made_ = static_cast<std::uint16_t>(line);
    }
  }
  order_ = {made_, draw_five_};
  Renumber();
  for (std::size_t c = 0; c < state_.size(); ++c) Update(c);
}

void ChartOrder::Renumber() {
  for (std::size_t i = 0; i < order_.size(); ++i) place_[order_[i]] = static_cast<int>(i);
}

void ChartOrder::Rescan(std::size_t c) {
  struct Found {
    int place = kAbsent;
    std::uint32_t entry = kNone;
  };
  Found first, second;
  for (std::uint32_t e = table_.begin[c]; e < table_.begin[c + 1]; ++e) {
    const Found here{place_[table_.line[e]], e};
    if (here.place < first.place) {
      second = first;
      first = here;
    } else if (here.place < second.place) {
      second = here;
    }
  }
  ClassState& s = state_[c];
  s.first = first.entry;
  s.first_line = table_.line[first.entry];
  s.first_loss = table_.loss[first.entry];
  s.second = second.entry;
  const bool has_second = second.entry != kNone;
  s.second_line = has_second ? table_.line[second.entry] : 0;
  s.second_loss = has_second ? table_.loss[second.entry] : 0;
}

// What the loss would rise by if the deciding line went and the second took over: 4 deals with
// losses 10 and 25 give 60. It is negative when the second line plays the class better.
double ChartOrder::Contribution(std::size_t c) const {
  const ClassState& s = state_[c];
  if (s.second == kNone) return 0;
  return s.weight * static_cast<double>(s.second_loss - s.first_loss);
}

void ChartOrder::Update(std::size_t c) {
  const std::uint32_t first = state_[c].first;
  const std::int64_t first_loss = first == kNone ? 0 : state_[c].first_loss;
  if (first != kNone) {
    drop_cost_[state_[c].first_line] -= Contribution(c);
    --decided_[state_[c].first_line];
  }
  Rescan(c);
  if (state_[c].first != first) {
    const std::int64_t deals = table_.classes[c].deals;
    for (std::uint32_t e = table_.begin[c]; e < table_.begin[c + 1]; ++e) {
      stale_[table_.line[e]] = true;
      if (stakes_known_) {
        at_stake_[table_.line[e]] += deals * (Above(state_[c].first_loss, table_.loss[e]) -
                                              Above(first_loss, table_.loss[e]));
      }
    }
  }
  drop_cost_[state_[c].first_line] += Contribution(c);
  ++decided_[state_[c].first_line];
}

// After the line moved, came or went: the classes where it was or may now be
// among the first two.
// A line that moved while first in a class moves the place where a line
// taken in starts to decide it: the class's lines are stale too.
void ChartOrder::Refresh(std::uint16_t line, bool moved) {
  const int p = place_[line];
  for (const Fit& fit : entries_[line]) {
    const ClassState& s = state_[fit.class_index];
    const bool was_first = s.first == fit.entry;
    const bool was = was_first || s.second == fit.entry;
    const bool may_be = p != kAbsent && (s.second == kNone || p < place_[s.second_line]);
    if (was || may_be) Update(fit.class_index);
    if (moved && was_first) MarkStale(fit.class_index);
  }
}

void ChartOrder::MarkStale(std::size_t c) {
  for (std::uint32_t e = table_.begin[c]; e < table_.begin[c + 1]; ++e)
    stale_[table_.line[e]] = true;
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
    if (is_first && s.second == kNone) continue;
    int p = place_[is_first ? s.second_line : s.first_line];
    if (own != kAbsent && p > own) --p;
    const std::int64_t other_loss = is_first ? s.second_loss : s.first_loss;
    change[static_cast<std::size_t>(p)] += s.weight * static_cast<double>(fit.loss - other_loss);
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

// Never above the made hands' line, which stays first.
ChartOrder::Place ChartOrder::BestPlace(std::uint16_t line) const {
  const Changes changes = PlaceChanges(line);
  Place best{place_[line], 0.0};
  for (int j = changes.last; j >= 1; --j) {
    const double gain = changes.current - changes.at[static_cast<std::size_t>(j)];
    if (gain > best.gain) best = {j, gain};
  }
  return best;
}

void ChartOrder::Put(std::uint16_t line, int index) {
  const int own = place_[line];
  if (own != kAbsent) order_.erase(order_.begin() + own);
  order_.insert(order_.begin() + index, line);
  Renumber();
  Refresh(line, own != kAbsent);
}

void ChartOrder::ImproveByMoves(int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    bool moved = false;
    const std::vector<std::uint16_t> lines = order_;
    for (const std::uint16_t line : lines) {
      if (place_[line] == kAbsent || line == made_) continue;
      const Place best = BestPlace(line);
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

void ChartOrder::CutTo(int ideas) {
  while (Ideas() > ideas) {
    DropCheapest();
    ImproveByMoves(2);
  }
}

// Lines after draw five decide nothing.
void ChartOrder::DropLinesAfterDrawFive() {
  while (order_.back() != draw_five_) Drop(order_.back());
}

bool ChartOrder::DropIfItGains() {
  for (const std::uint16_t line : order_) {
    if (Movable(line) && (drop_cost_[line] < -kLeastGain || decided_[line] == 0)) {
      Drop(line);
      return true;
    }
  }
  return false;
}

void ChartOrder::Drop(std::uint16_t line) {
  order_.erase(order_.begin() + place_[line]);
  place_[line] = kAbsent;
  stale_[line] = true;
  Renumber();
  Refresh(line);
}

void ChartOrder::DropCheapest() {
  std::optional<std::uint16_t> cheapest;
  for (const std::uint16_t line : order_) {
    if (Movable(line) && (!cheapest || drop_cost_[line] < drop_cost_[*cheapest])) cheapest = line;
  }
  if (cheapest) Drop(*cheapest);
}

// Whether the line's gain, rounding and all, may come to more than this.
bool ChartOrder::MayGain(std::uint16_t line, double more_than) const {
  const auto at_stake = static_cast<double>(at_stake_[line]);
  return at_stake + 1e-9 * (at_stake + spread_[line]) + 1.0 >= more_than;
}

// A line's best gain changes only where a class it fits changes its first
// line (the others' order among themselves stays), so only stale lines are
// weighed again, and of those only the ones with enough at stake to beat
// the best gain known: the line chosen is the one weighing every line would
// choose.
void ChartOrder::Bar(const std::vector<std::uint16_t>& lines) {
  barred_.assign(barred_.size(), false);
  for (const std::uint16_t line : lines) barred_[line] = true;
}

bool ChartOrder::AddBest(bool merging) {
  const auto candidate = [&](std::size_t line) {
    return place_[line] == kAbsent && !barred_[line] &&
           (merging || !MergesIdeas(table_.lines[line].idea));
  };
  if (!stakes_known_) CountStakes();
  double known = kLeastGain;
  for (std::size_t line = 0; line < place_.size(); ++line) {
    if (candidate(line) && !stale_[line]) known = std::max(known, gain_[line]);
  }
  for (std::size_t line = 0; line < place_.size(); ++line) {
    const auto l = static_cast<std::uint16_t>(line);
    if (!candidate(line) || !stale_[line] || !MayGain(l, known)) continue;
    gain_[line] = BestPlace(l).gain;
    stale_[line] = false;
    known = std::max(known, gain_[line]);
  }
  std::optional<std::uint16_t> best_line;
  double best_gain = kLeastGain;
  for (std::size_t line = 0; line < place_.size(); ++line) {
    if (candidate(line) && !stale_[line] && gain_[line] > best_gain) {
      best_gain = gain_[line];
      best_line = static_cast<std::uint16_t>(line);
    }
  }
  if (!best_line) return false;
  Put(*best_line, BestPlace(*best_line).index);
  return true;
}

double ChartOrder::Loss() const {
  double loss = 0;
  for (const ClassState& c : state_) loss += c.weight * static_cast<double>(c.first_loss);
  return loss;
}

// Each class's first two lines come from the lines of the order alone, in
// their order: far fewer entries than every class's own.
void ChartOrder::Reset(const std::vector<std::uint16_t>& lines) {
  std::fill(place_.begin(), place_.end(), kAbsent);
  std::fill(drop_cost_.begin(), drop_cost_.end(), 0.0);
  std::fill(decided_.begin(), decided_.end(), 0);
  std::fill(stale_.begin(), stale_.end(), true);
  order_ = lines;
  Renumber();
  for (ClassState& s : state_) {
    s.first = s.second = kNone;
    s.second_line = 0;
    s.second_loss = 0;
  }
  for (const std::uint16_t line : order_) {
    for (const Fit& fit : entries_[line]) {
      ClassState& s = state_[fit.class_index];
      if (s.first == kNone) {
        s.first = fit.entry;
        s.first_line = line;
        s.first_loss = fit.loss;
      } else if (s.second == kNone) {
        s.second = fit.entry;
        s.second_line = line;
        s.second_loss = fit.loss;
      }
    }
  }
  for (std::size_t c = 0; c < state_.size(); ++c) {
    drop_cost_[state_[c].first_line] += Contribution(c);
    ++decided_[state_[c].first_line];
  }
  stakes_known_ = false;
}

// Counted again only when lines are next weighed for taking in.
void ChartOrder::CountStakes() {
  std::fill(at_stake_.begin(), at_stake_.end(), 0);
  for (std::size_t c = 0; c < state_.size(); ++c) {
    const std::int64_t deals = table_.classes[c].deals;
    for (std::uint32_t e = table_.begin[c]; e < table_.begin[c + 1]; ++e) {
      at_stake_[table_.line[e]] += deals * Above(state_[c].first_loss, table_.loss[e]);
    }
  }
  stakes_known_ = true;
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
  std::vector<std::uint16_t> lines;
  const auto place = [&](std::size_t pick) {
    placed[pick] = true;
    lines.push_back(static_cast<std::uint16_t>(pick));
    for (const Fit& fit : entries_[pick]) {
      const std::uint32_t c = fit.class_index;
      if (decided[c]) continue;
      decided[c] = true;
      for (std::uint32_t f = table_.begin[c]; f < table_.begin[c + 1]; ++f) {
        regret[table_.line[f]] -= state_[c].weight * static_cast<double>(table_.loss[f]);
      }
    }
  };
  placed[draw_five_] = true;
  place(made_);
  for (std::size_t k = 2; k < n; ++k) {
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
    place(pick);
  }
  lines.push_back(draw_five_);
  Reset(lines);
}

}  // namespace vp
