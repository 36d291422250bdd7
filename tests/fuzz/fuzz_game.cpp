// Whole games at the real table on the in-memory screen, driven by the fuzz
// input: its bytes are the keys and the shuffle's numbers. Every key read and
// every hand is audited as in the soak test; a bust or Esc starts a fresh
// game, and the input ends like a window closed in the middle of play.
// AddressSanitizer and LeakSanitizer see every card destroyed exactly once.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "graphics/graph.h"
#include "platform/platform.h"
#include "table/vistable.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/handcheck/hand_audit.h"

namespace vp::fuzz {
namespace {

// The real table, telling the audit what it is asked to show.
class AuditedTable : public Vistable {
 public:
  explicit AuditedTable(check::HandAudit& audit) : Vistable(1, MemoryDriver()), audit_(audit) {}

  void ShowStake() override {
    audit_.SawShowStake();
    Vistable::ShowStake();
  }
  void HoldButton(std::uint8_t position) override {
    audit_.SawHoldButton(position);
    Vistable::HoldButton(position);
  }
  void Tell(const Message& upper, const Message& lower) override {
    audit_.SawTell(upper, lower);
    Vistable::Tell(upper, lower);
  }

 private:
  check::HandAudit& audit_;
};

void FailOn(const check::HandAudit& audit) {
  if (audit.Problems().empty()) return;
  for (const std::string& problem : audit.Problems()) std::fprintf(stderr, "%s\n", problem.c_str());
  std::abort();
}

std::unique_ptr<AuditedTable> NewGame(check::HandAudit& audit) {
  Bet = 1;
  auto game = std::make_unique<AuditedTable>(audit);
  audit.Watch(*game, 1);
  game->Display();
  return game;
}

void PlayUntilTheKeysRunOut(check::HandAudit& audit) {
  auto game = NewGame(audit);
  try {
    for (;;) {
      audit.BeginHand();
      bool again = false;
      game->Play(again);
      audit.EndHand(again);
      FailOn(audit);
      if (again) continue;
      game.reset();  // the old table closes graphics, so it goes before the new one starts
      game = NewGame(audit);
    }
  } catch (const QuitRequested&) {
  }
  FailOn(audit);
}

}  // namespace
}  // namespace vp::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vp::fuzz::FuzzInput input(data, size);
  vp::check::HandAudit audit(input, input);
  vp::PlatformScope scope(audit);
  vp::fuzz::PlayUntilTheKeysRunOut(audit);
  return 0;
}
