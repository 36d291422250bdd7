/*
 * Builds the game's chart once, from a table of line keys held in the program, and gives every
 * caller the same object. ChartLine::FromKey turns each key into a line, in table order, and
 * GamePaySchedule supplies the pay schedule stored beside the lines. Keys and schedule belong
 * together: after a change of the pay table the keys must be made anew.
 */
#include "coach/game_chart.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "strategy/pay_schedule.h"

namespace vp {

namespace {

// ChartLine::Key of each line, first first: what tests/coach/game_chart_test
// prints when MakeChart comes to make another chart.
constexpr std::uint32_t kGameChartKeys[] = {
    1048,     1312,     824,      1088,     33555728, 33555720, 33555544, 1328,
    33555752, 33703008, 33588320, 33571936, 33719392, 33834080, 33850464, 33965152,
    584,      33555560, 33555288, 427120,   592,      296048,   33904,    164976,
    33604448, 33833824, 33719136, 33735520, 33850208, 541808,   52429438, 54526590,
    39846520, 58720894, 44040830, 46137982, 33702752, 33588064, 44040831, 46137983,
    44040824, 46137976, 33817448, 410736,   18875007, 20972159, 6292095,  25166463,
    10486399, 12583551, 36700798, 14680952, 6292088,  10486392, 18875000, 12583544,
    20972152, 25166456, 12583296, 14680448, 13631872, 11534720, 33571680, 0};

}  // namespace

const Chart& GameChart() {
  // Initialised on the first call, even when several threads arrive together; the reference
  // returned stays good until the program's statics are destroyed.
  static const Chart chart = [] {
    Chart made{GamePaySchedule(), {}};
    std::transform(std::begin(kGameChartKeys), std::end(kGameChartKeys),
                   std::back_inserter(made.lines), ChartLine::FromKey);
    return made;
  }();
  return chart;
}

}  // namespace vp
