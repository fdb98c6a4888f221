// Which fighter of one roster is which of another's: by place, then by identifier, then by
// name, each held by one fighter only on each side.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "roster_rules/fighter_matching.h"

namespace beditor::roster {
namespace {

// The lines of the fields the cases set, from 0.
constexpr int kFullName = 17, kSherdogId = 26;

// Each case lists both rosters in order and the pairs expected, so the case names state the rule
// each one keeps: a fighter is paired at most once, and one left unpaired on either side shows up
// with -1 on the other.
TEST(FighterMatching, ByPlaceThenByIdentifierThenByNameEachHeldByOneFighterOnEachSide) {
  // Builds a fighter file of 35 CRLF-ended lines, all "1" except the identifier and full-name
  // lines; the full name defaults to "A", so names agree unless a case sets them.
  const auto fighter = [](const std::string& cell, const std::string& id, const std::string& fullName = "A") {
    SnapshotFighter f;
    f.file = FileFromCell(cell);
    for (int line = 0; line < 35; ++line)
      f.bytes += (line == kSherdogId ? id : line == kFullName ? fullName : std::string("1")) + "\r\n";
    return f;
  };
  struct Case {
    const char* name;
    std::vector<SnapshotFighter> mine, theirs;
    // Compared as a whole list, so the order MatchFighters returns is checked along with the
    // pairs.
    std::vector<std::pair<int, int>> pairs;  // (mine, theirs), -1 for none
  };
  // Worked example, "a place wins over an identifier": theirs[0] sits at LW/A.txt like mine[0], so
  // it is taken by place; mine[1] shares its identifier 6, but theirs[0] is already held, so
  // mine[1] ends as (1, -1). In "placeholders" the identifiers "0", "-1" and "07" pair nothing,
  // and the names differ, so all six stay unpaired.
  const std::vector<Case> cases = {
      {"same place", {fighter("LW/A.txt", "5")}, {fighter("LW/A.txt", "5")}, {{0, 0}}},
      {"same place, no identifier on one side", {fighter("LW/A.txt", "0")}, {fighter("LW/A.txt", "5")}, {{0, 0}}},
      {"same place, other identifiers", {fighter("LW/A.txt", "5")}, {fighter("LW/A.txt", "6")}, {{-1, 0}, {0, -1}}},
      {"moved", {fighter("LW/A.txt", "5")}, {fighter("WW/A.txt", "5")}, {{0, 0}}},
      {"renamed", {fighter("LW/A.txt", "5")}, {fighter("LW/B.txt", "5")}, {{0, 0}}},
      {"a place wins over an identifier",
       {fighter("LW/A.txt", "0"), fighter("LW/B.txt", "6")},
       {fighter("LW/A.txt", "6")},
       {{0, 0}, {1, -1}}},
      {"an identifier two fighters claim", {fighter("LW/A.txt", "5"), fighter("HW/B.txt", "5")},
       {fighter("WW/A.txt", "5")}, {{-1, 0}, {0, -1}, {1, -1}}},
      {"placeholders", {fighter("LW/A.txt", "0"), fighter("LW/B.txt", "-1"), fighter("LW/C.txt", "07")},
       {fighter("WW/D.txt", "0"), fighter("WW/E.txt", "-1"), fighter("WW/F.txt", "07")},
       {{-1, 0}, {-1, 1}, {-1, 2}, {0, -1}, {1, -1}, {2, -1}}},
      {"moved without identifiers", {fighter("LW/A.txt", "0")}, {fighter("WW/A.txt", "0")}, {{0, 0}}},
      {"moved, its name in another case", {fighter("LW/Ana Lee.txt", "0")}, {fighter("WW/ANA LEE.txt", "0")},
       {{0, 0}}},
      {"moved, its name in another case beyond ASCII", {fighter("LW/Peña.txt", "0")}, {fighter("WW/PEÑA.txt", "0")},
       {{0, 0}}},
      // An identifier would have found it; a full name of its own is another fighter.
      {"the same name, an identifier on one side", {fighter("LW/A.txt", "5")}, {fighter("WW/A.txt", "0")},
       {{-1, 0}, {0, -1}}},
      {"the same name, another full name", {fighter("LW/A.txt", "0", "Ann")}, {fighter("WW/A.txt", "0", "Anne")},
       {{-1, 0}, {0, -1}}},
      {"the same name, other identifiers", {fighter("LW/A.txt", "5")}, {fighter("WW/A.txt", "6")}, {{-1, 0}, {0, -1}}},
      {"a name two fighters have", {fighter("LW/A.txt", "0"), fighter("HW/A.txt", "0")}, {fighter("WW/A.txt", "0")},
       {{-1, 0}, {0, -1}, {1, -1}}},
      {"a name is matched among the fighters left",
       {fighter("LW/A.txt", "0"), fighter("HW/A.txt", "0")},
       {fighter("HW/A.txt", "0"), fighter("WW/A.txt", "0")},
       {{1, 0}, {0, 1}}},
  };
  // Each case gets fresh snapshots with only their fighter lists set.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RosterSnapshot mine, theirs;
    mine.fighters = c.mine;
    theirs.fighters = c.theirs;
    std::vector<std::pair<int, int>> pairs;
    for (const FighterPair& pair : MatchFighters(mine, theirs))
      pairs.emplace_back(pair.mine ? static_cast<int>(*pair.mine) : -1, pair.theirs ? static_cast<int>(*pair.theirs) : -1);
    EXPECT_EQ(pairs, c.pairs);
  }
}

}  // namespace
}  // namespace beditor::roster
