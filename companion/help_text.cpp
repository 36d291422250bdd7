#include "companion/help_text.h"

#include <string>

#include "companion/command_line.h"
#include "companion/exit_codes.h"
#include "strategy/binomial.h"
#include "strategy/pay_schedule.h"

namespace vp {

std::string UsageText() {
  return "usage: videopoker-strategy hold CARD CARD CARD CARD CARD [--pay LIST] [--json]"
         " [--chart [--ideas N | --simple]] | return [--pay LIST] [--json] [--threads N]"
         " | chart [--pay LIST] [--ideas N | --simple | --ladder] [--json] | --help | --version";
}

namespace {

std::string ExitEntry(int code, const std::string& meaning) {
  return "  " + std::to_string(code) + "  " + meaning + "\n";
}

}  // namespace

std::string HelpText() {
  return "usage: videopoker-strategy hold CARD CARD CARD CARD CARD [--pay LIST] [--json]\n"
         "                                [--chart [--ideas N | --simple]]\n"
         "       videopoker-strategy return [--pay LIST] [--json] [--threads N]\n"
         "       videopoker-strategy chart [--pay LIST] [--ideas N | --simple | --ladder] "
         "[--json]\n"
         "       videopoker-strategy --help | --version\n"
         "\n"
         "Exact strategy for Jacks or better video poker: the expected return of every\n"
         "hold of a dealt hand, the return of a pay table with perfect play, and a\n"
         "strategy chart for the pay table with its exact cost.\n"
         "\n"
         "Commands:\n"
         "  hold CARD CARD CARD CARD CARD\n"
         "                 rank the 32 holds of the five cards, best first, and count the\n"
         "                 draws of the best hold; a card is a rank A 2 3 4 5 6 7 8 9 T\n"
         "                 J Q K (or 10) and a suit H D C S, in either case: AH 10d ts\n"
         "  return         play each of the " +
         std::to_string(Choose(kDeckSize, kHandSize)) +
         " deals with its best hold and give\n"
         "                 the return of the pay table and the chance of each final hand\n"
         "  chart          make a strategy chart for the pay table from the exact values\n"
         "                 of all deals: lines of ideas of cards to hold, the first that\n"
         "                 fits the hand deciding; the full chart is the first that plays\n"
         "                 perfectly, within 40 ideas; the return of every deal played by\n"
         "                 it beside perfect play's, the cost of each line, and a legend\n"
         "                 of the words it uses\n"
         "\n"
         "Options, anywhere on the line up to --, which ends them; each at most once\n"
         "(a value also as --pay=LIST):\n"
         "  --pay LIST     the pay table, for hold, return and chart: nine whole\n"
         "                 multipliers J,TP,3K,ST,FL,FH,4K,SF,RF (Jacks or better, Two\n"
         "                 pair, Three of a kind, Straight, Flush, Full house, Four of a\n"
         "                 kind, Straight flush, Royal flush), each at most " +
         std::to_string(kLargestMultiplier) + "\n" +
         "                 and not all 0; the game's own table " +
         PayScheduleText(GamePaySchedule()) +
         "\n"
         "                 when not given\n"
         "  --json         write the answer as JSON instead of a table\n"
         "  --simple       chart, hold --chart: a short chart, at most 12 ideas\n"
         "  --ideas N      chart, hold --chart: the chart of at most N ideas, 1 to 200\n"
         "  --ladder       chart only: the best chart's return and cost for each number\n"
         "                 of ideas, up to the first that plays perfectly\n"
         "  --chart        hold only: also the chart's line for the hand, the cards it\n"
         "                 keeps and their value beside the best\n"
         "  --threads N    return only: play the deals on N threads, 1 to " +
         std::to_string(kMostThreads) + "\n" +
         "                 (default: one per processor the program may run on)\n"
         "  -h, --help     print this help and exit\n"
         "  --version      print the version and exit\n"
         "\n"
         "Exit status:\n" +
         ExitEntry(kExitDone, "the answer was written") +
         ExitEntry(kExitCannotWrite,
                   "the answer could not be written: a full disk, a closed output") +
         ExitEntry(kExitBadInput, "the command line makes no sense; one line on stderr says why");
}

std::string VersionText() {
  return "videopoker-strategy " VP_VERSION "\n";
}

}  // namespace vp
