// Roster updates taken one after another, as players take them: the record of what each
// fighter took last keeps the player's changes since, follows a fighter the player moved or
// renamed, and a place never changes who lives there.
#include <gtest/gtest.h>

#include <functional>

#include "core/file_access.h"
#include "roster_rules/update_record.h"
#include "roster_support/roster_run.h"
#include "support/line_edit.h"

namespace beditor::roster::test {
namespace {

namespace fs = std::filesystem;
using beditor::test::ReadBytes;
using beditor::test::WithLine;
using beditor::test::WriteBytes;

constexpr int kPunches = 0, kKicks = 1, kFullName = 17, kCategory = 20, kNationality = 24, kSherdogId = 26;

const std::string kAna = "Fighters/FW/Ana Ribeiro.txt";

using beditor::test::EditLine;
using beditor::test::LineOf;

RunResult Merge(const TempFolder& mine, const TempFolder& update, std::vector<std::string> more = {}) {
  std::vector<std::string> arguments = {"merge", update.Path().string()};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return RunTool(mine.Path(), arguments);
}

// The maker's second update after the first: the player's change in between is kept, the
// update's new changes are taken, and a field both changed is a conflict, without --base.
TEST(UpdateSeries, TheSecondUpdateKeepsWhatThePlayerChangedAfterTheFirst) {
  const auto mine = CopyOfFixture();
  const auto first = CopyOfFixture();
  EditLine(first / kAna, kPunches, "14");
  const RunResult took = Merge(mine, first);
  ASSERT_EQ(took.code, 0) << took.err;
  ASSERT_TRUE(fs::exists(mine / kUpdateRecordFile));
  const std::string kicksBefore = LineOf(mine / kAna, kKicks);

  EditLine(mine / kAna, kPunches, "17");
  EditLine(mine / kAna, kKicks, "9");
  const auto second = CopyOfFixture();
  EditLine(second / kAna, kPunches, "14");
  EditLine(second / kAna, kKicks, "11");
  EditLine(second / kAna, kNationality, "Brasil");
  const RunResult result = Merge(mine, second);
  EXPECT_EQ(result.code, 1) << "a conflict is for a script to see";
  EXPECT_NE(result.out.find("conflict: " + kAna + ": kicks: base \"" + kicksBefore +
                            "\", here \"9\", update \"11\": yours kept\n"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(LineOf(mine / kAna, kPunches), "17");
  EXPECT_EQ(LineOf(mine / kAna, kKicks), "9");
  EXPECT_EQ(LineOf(mine / kAna, kNationality), "Brasil");

  // Taken again, the same update finds nothing left to do: the conflict was settled as yours.
  const RunResult again = Merge(mine, second, {"--dry-run"});
  EXPECT_EQ(again.code, 0) << again.out;
  EXPECT_NE(again.out.find("dry run, nothing written: 0 changed"), std::string::npos) << again.out;

  // Without the record the next merge is two-way: the update's values would be taken.
  fs::remove(mine / kUpdateRecordFile);
  const RunResult twoWay = Merge(mine, second, {"--dry-run"});
  EXPECT_NE(twoWay.out.find(kAna + ": line 1 (Punches): \"17\" -> \"14\""), std::string::npos) << twoWay.out;
}

// A fighter the player moved or renamed after taking an update is found through what was
// taken (the record, or the update given as --base) and takes the next update's changes where
// the player put it: never created a second time.
TEST(UpdateSeries, AFighterThePlayerRenamedOrMovedTakesTheNextUpdateWhereThePlayerPutIt) {
  const std::string ignacio = "Fighters/LW/Ignacio Brevanza.txt";
  for (const bool recorded : {true, false}) {
    SCOPED_TRACE(recorded ? "the record" : "--base");
    const auto mine = CopyOfFixture();
    const auto first = CopyOfFixture();
    if (recorded) {
      ASSERT_EQ(Merge(mine, first).code, 0);
    }
    // Ignacio carries no identifier: only his full name and the base tell who he is.
    fs::rename(mine / ignacio, mine / "Fighters/LW/Nacho.txt");
    EditLine(mine / "Fighters/LW/Nacho.txt", kPunches, "17");
    fs::rename(mine / "Fighters/FW/Ana Ribeiro.txt", mine / "Fighters/FW/Ana R.txt");
    const auto second = CopyOfFixture();
    EditLine(second / ignacio, kKicks, "19");
    EditLine(second / kAna, kNationality, "Brasil");
    const RunResult result =
        recorded ? Merge(mine, second) : Merge(mine, second, {"--base", first.Path().string()});
    EXPECT_EQ(result.code, 0) << result.out << result.err;
    EXPECT_FALSE(fs::exists(mine / ignacio)) << "listed twice";
    EXPECT_FALSE(fs::exists(mine / kAna)) << "listed twice";
    EXPECT_EQ(LineOf(mine / "Fighters/LW/Nacho.txt", kKicks), "19");
    EXPECT_EQ(LineOf(mine / "Fighters/LW/Nacho.txt", kPunches), "17");
    EXPECT_EQ(LineOf(mine / "Fighters/FW/Ana R.txt", kNationality), "Brasil");

    // The record follows Nacho: a third update's change reaches him there too.
    const auto third = CopyOfFixture();
    EditLine(third / ignacio, kKicks, "3");
    const RunResult next = Merge(mine, third);
    EXPECT_EQ(next.code, 0) << next.out << next.err;
    EXPECT_FALSE(fs::exists(mine / ignacio));
    EXPECT_EQ(LineOf(mine / "Fighters/LW/Nacho.txt", kKicks), "3");
    EXPECT_EQ(LineOf(mine / "Fighters/LW/Nacho.txt", kPunches), "17");
  }
}

// At the player's place the update brings someone else (another full name, no identifier in
// common): the player's fighter is kept whole and the run says so, unless the base had that
// fighter there, whose full name the update then changed.
TEST(UpdateSeries, APlaceNeverChangesWhoLivesThere) {
  const std::string place = "Fighters/WW/Rodriguez.txt";
  const std::string template_ = ReadBytes(CopyOfFixture() / "Fighters/WW/Odd Values.txt");
  const auto fighter = [&template_](const std::string& name, const std::string& id, const std::string& punches) {
    return WithLine(WithLine(WithLine(template_, kFullName, name), kSherdogId, id), kPunches, punches);
  };
  struct Case {
    const char* name;
    std::string juanId, carlosId;
    bool baseHasJuan;
    bool conflict;
  };
  const std::vector<Case> cases = {
      {"no base, no identifiers", "0", "0", false, true},
      {"a base without a fighter there", "0", "0", false, true},
      {"other identifiers", "555", "777", false, true},
      {"the base had Juan there: the update renamed him", "0", "0", true, false},
      {"one identifier in common", "555", "555", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mine = CopyOfFixture();
    const auto base = CopyOfFixture();
    const auto update = CopyOfFixture();
    WriteBytes(mine / place, fighter("Juan Rodriguez", c.juanId, "15"));
    if (c.baseHasJuan) WriteBytes(base / place, fighter("Juan Rodriguez", c.juanId, "15"));
    WriteBytes(update / place, fighter("Carlos Rodriguez", c.carlosId, "18"));
    const std::string juan = ReadBytes(mine / place);
    const bool withBase = std::string(c.name) != "no base, no identifiers";
    const RunResult result = withBase ? Merge(mine, update, {"--base", base.Path().string()}) : Merge(mine, update);
    if (c.conflict) {
      EXPECT_EQ(result.code, 1) << result.out << result.err;
      EXPECT_NE(result.out.find("conflict: " + place +
                                ": the update's \"Carlos Rodriguez\" is not your \"Juan Rodriguez\": yours kept\n"),
                std::string::npos)
          << result.out;
      EXPECT_EQ(ReadBytes(mine / place), juan);
    } else {
      EXPECT_EQ(result.code, 0) << result.out << result.err;
      EXPECT_EQ(LineOf(mine / place, kFullName), "Carlos Rodriguez");
      EXPECT_EQ(LineOf(mine / place, kPunches), "18");
    }
  }
}

// The maker moves or renames a fighter from one update to the next, the player may rename him
// too: each later update is merged against what he took last, so he is never created a second
// time and the player's change since is never taken for the update's.
TEST(UpdateSeries, AFighterTheMakerMovesOrRenamesAgainKeepsThePlayersChange) {
  const std::string lw = "Fighters/LW/Ignacio Brevanza.txt";
  const std::string ww = "Fighters/WW/Ignacio Brevanza.txt";
  struct Case {
    const char* name;
    std::string first;             // his file in the first update
    std::string renamedByPlayer;   // where the player puts him after taking it; empty: where it came
    std::vector<std::string> later;  // his file in each later update, in the category folder of his category
    std::string id = "0";
  };
  const std::vector<Case> cases = {
      {"moved up twice", lw, "", {ww, "Fighters/MW/Ignacio Brevanza.txt"}},
      {"moved and moved back", lw, "", {ww, lw}},
      {"a typo in his file name fixed by both", "Fighters/LW/Ignacio Brevenza.txt", lw, {lw}},
      {"moved, then his file renamed (one identifier)", lw, "", {ww, "Fighters/WW/Nacho Brevanza.txt"}, "3003"},
  };
  const auto categoryLine = [](const std::string& place) {
    return place.starts_with("Fighters/LW/") ? "0" : place.starts_with("Fighters/WW/") ? "1" : "2";
  };
  const auto update = [&](const std::string& place, const std::string& id, int kicks) {
    auto folder = CopyOfFixture();
    const std::string bytes = ReadBytes(folder / lw);
    fs::remove(folder / lw);
    fs::create_directories((folder / place).parent_path());
    WriteBytes(folder / place, bytes);
    EditLine(folder / place, kCategory, categoryLine(place));
    EditLine(folder / place, kSherdogId, id);
    EditLine(folder / place, kKicks, std::to_string(kicks));
    return folder;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mine = CopyOfFixture();
    fs::remove(mine / lw);
    ASSERT_EQ(Merge(mine, update(c.first, c.id, 10)).code, 0);
    std::string place = c.first;
    if (!c.renamedByPlayer.empty()) {
      fs::rename(mine / place, mine / c.renamedByPlayer);
      place = c.renamedByPlayer;
    }
    EditLine(mine / place, kPunches, "4");
    int kicks = 10;
    for (const std::string& later : c.later) {
      const RunResult result = Merge(mine, update(later, c.id, ++kicks));
      EXPECT_EQ(result.code, 0) << later << "\n" << result.out << result.err;
    }
    std::vector<std::string> ignacios;
    for (const auto& entry : fs::recursive_directory_iterator(mine / "Fighters"))
      if (entry.is_regular_file() && LineOf(entry.path(), kFullName) == "Ignacio Brevanza")
        ignacios.push_back(fs::relative(entry.path(), mine.Path()).generic_string());
    EXPECT_EQ(ignacios, std::vector<std::string>{c.later.back()});
    if (!fs::exists(mine / c.later.back())) continue;
    EXPECT_EQ(LineOf(mine / c.later.back(), kPunches), "4") << "the player's change";
    EXPECT_EQ(LineOf(mine / c.later.back(), kKicks), std::to_string(kicks)) << "the last update's";
  }
}

// The maker moves a fighter the player took and edited, and puts someone else at his old
// place: the player's fighter follows the move with the player's changes, and the newcomer
// is named, never written over him (with or without an identifier of the player's own).
TEST(UpdateSeries, AFighterMovedAwayLeavesHisPlaceToNoOneElseUnasked) {
  const std::string template_ = ReadBytes(CopyOfFixture() / "Fighters/WW/Odd Values.txt");
  const auto fighter = [&template_](const std::string& name, const std::string& category, const std::string& id) {
    return WithLine(WithLine(WithLine(template_, kFullName, name), kCategory, category), kSherdogId, id);
  };
  for (const std::string playersId : {"0", "123"}) {
    SCOPED_TRACE(playersId);
    const auto mine = CopyOfFixture();
    const auto first = CopyOfFixture();
    WriteBytes(first / "Fighters/WW/Rodriguez.txt", fighter("Juan Rodriguez", "1", "0"));
    ASSERT_EQ(Merge(mine, first).code, 0);
    EditLine(mine / "Fighters/WW/Rodriguez.txt", kPunches, "3");
    EditLine(mine / "Fighters/WW/Rodriguez.txt", kSherdogId, playersId);
    const auto second = CopyOfFixture();
    WriteBytes(second / "Fighters/MW/Rodriguez.txt", fighter("Juan Rodriguez", "2", "0"));
    WriteBytes(second / "Fighters/WW/Rodriguez.txt", fighter("Carlos Rodriguez", "1", "456"));
    const RunResult result = Merge(mine, second);
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.out.find("the update's \"Carlos Rodriguez\" is not your \"Juan Rodriguez\""), std::string::npos)
        << result.out;
    EXPECT_FALSE(fs::exists(mine / "Fighters/WW/Rodriguez.txt"));
    EXPECT_EQ(LineOf(mine / "Fighters/MW/Rodriguez.txt", kFullName), "Juan Rodriguez");
    EXPECT_EQ(LineOf(mine / "Fighters/MW/Rodriguez.txt", kPunches), "3");
    EXPECT_EQ(LineOf(mine / "Fighters/MW/Rodriguez.txt", kSherdogId), playersId);
  }
}

#ifndef _WIN32
// A team file a Windows zip left in Windows-1252 is the player's team file of the same name.
TEST(UpdateSeries, ATeamFileNamedInWindows1252IsThePlayersOfThatName) {
  const auto mine = CopyOfFixture();
  const auto update = CopyOfFixture();
  WriteBytes(mine / "Team/Pe\xC3\xB1" "a Team.txt", "mine\r\n");
  WriteBytes(update / "Team/Pe\xF1" "a Team.txt", "theirs\r\n");
  WriteBytes(update / "Team/Se\xF1" "or Gym.txt", "1\r\n2\r\n3\r\n");
  const RunResult diff = RunTool(mine.Path(), {"diff", update.Path().string()});
  EXPECT_EQ(diff.out,
            "new team file: Team/Se\xC3\xB1" "or Gym.txt\n"
            "0 fighters differ: 0 new, 0 only here, 0 moved, 0 changed; team files: 1 new, 0 only here\n");
  const RunResult merged = Merge(mine, update);
  EXPECT_EQ(merged.code, 0) << merged.err;
  EXPECT_EQ(ReadBytes(mine / "Team/Pe\xC3\xB1" "a Team.txt"), "mine\r\n");
  EXPECT_EQ(ReadBytes(mine / "Team/Se\xC3\xB1" "or Gym.txt"), "1\r\n2\r\n3\r\n");
  EXPECT_FALSE(fs::exists(mine / "Team/Pe\xF1" "a Team.txt"));
}
#endif

// A merge that stops halfway names every file it wrote before, the update's team files too.
TEST(UpdateSeries, AMergeThatStopsCountsTheTeamFilesItCopied) {
  const auto mine = CopyOfFixture();
  const auto update = CopyOfFixture();
  WriteBytes(update / "Team/Blue Corner.txt", "1\r\n2\r\n3\r\n");
  EditLine(update / kAna, kPunches, "16");
  fs::permissions(mine / kAna, fs::perms::owner_read | fs::perms::group_read);
  const RunResult result = Merge(mine, update);
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.out, "created Team/Blue Corner.txt\n");
  EXPECT_NE(result.err.find(kAna + " is untouched; 1 file was written whole before it"), std::string::npos)
      << result.err;
}

// The record is a text file of the program folder, written whole; one that is not a record
// refuses the merge rather than take the player's changes for the update's.
TEST(UpdateSeries, TheRecordRoundTripsAndADamagedOneRefusesTheMerge) {
  UpdateRecord record;
  record.Take({{"LW/A\tb.txt", "LW/A.txt", "15\r\n\r\nPe\xF1" "a \\ x\r\n"}, {"HW/B.txt", "HW/B.txt", ""}});
  const UpdateRecord read = UpdateRecord::FromText(record.Text(), kUpdateRecordFile);
  ASSERT_EQ(read.Fighters().size(), 2u);  // in the order of the player's places
  EXPECT_EQ(read.Fighters()[0].bytes, "");
  EXPECT_EQ(read.Fighters()[1].playerPath, "LW/A\tb.txt");
  EXPECT_EQ(read.Fighters()[1].bytes, "15\r\n\r\nPe\xF1" "a \\ x\r\n");
  // A later merge of the same fighter replaces it, on either side.
  record.Take({{"LW/C.txt", "HW/B.txt", "1\r\n"}});
  ASSERT_EQ(record.Fighters().size(), 2u);
  EXPECT_EQ(record.Fighters()[1].playerPath, "LW/C.txt");

  // Damaged as a player's folder may see it: another file under its name, a record cut short
  // or missing a fighter's line, a folder in its place.
  const std::string text = record.Text();
  const std::string firstFighter = text.substr(text.find("\r\n") + 2, text.find("\r\n", text.find("\r\n") + 2) + 2 -
                                                                          (text.find("\r\n") + 2));
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"a list of the player's own", [](const fs::path& f) { WriteBytes(f, "a list of my own\r\n"); }, ":1: not a record"},
      {"cut short", [&](const fs::path& f) { WriteBytes(f, text.substr(0, text.rfind("end of record"))); }, "cut short"},
      {"a fighter's line missing",
       [&](const fs::path& f) {
         std::string cut = text;
         WriteBytes(f, cut.erase(cut.find(firstFighter), firstFighter.size()));
       },
       "a line is missing"},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mine = CopyOfFixture();
    const auto update = CopyOfFixture();
    EditLine(update / kAna, kPunches, "16");
    c.damage(mine / kUpdateRecordFile);
    const auto before = FolderBytes(mine.Path());
    const RunResult result = Merge(mine, update);
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("Last update.txt"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    EXPECT_EQ(FolderBytes(mine.Path()), before);
  }
}

}  // namespace
}  // namespace beditor::roster::test
