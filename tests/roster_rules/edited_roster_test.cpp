// The roster window's rows without a window: edits merged field by field with a file that
// another program changed meanwhile, a conflict settled by the player, a file that broke or
// went away.
#include <gtest/gtest.h>

#include <functional>

#include "core/file_access.h"
#include "roster_rules/edited_roster.h"
#include "roster_rules/field_merge.h"
#include "roster_support/roster_run.h"
#include "support/line_edit.h"
#include "support/temp_folder.h"

namespace beditor::roster::test {
namespace {

namespace fs = std::filesystem;
using beditor::test::ReadBytes;
using beditor::test::WithLine;
using beditor::test::WriteBytes;

std::size_t FieldNamed(const std::string& column) {
  for (record::FieldRow field = 0; field < record::kFields.size(); ++field)
    if (record::kFields[field].column == column) return field;
  ADD_FAILURE() << "no column " << column;
  return 0;
}

RowId RowOfFile(const EditedRoster& roster, const std::string& file) {
  for (std::size_t index = 0; index < roster.Size(); ++index)
    if (roster.RowAt(index).File().relativePath == file) return roster.RowAt(index).Id();
  ADD_FAILURE() << "no row " << file;
  return {};
}

constexpr int kPunchesLine = 0;
constexpr int kKicksLine = 1;
constexpr int kNationalityLine = 24;


class EditedRosterTest : public ::testing::Test {
 protected:
  EditedRosterTest() : folder_(CopyOfFixture()), context_{folder_.Path(), record::Game::TAV} {
    roster_.StartLoad();
    roster_.LoadSome(std::chrono::steady_clock::time_point::max());
  }

  RowId Row(const std::string& file) const { return RowOfFile(roster_, file); }
  std::string Cell(const std::string& file, const std::string& column) const {
    return roster_.Cell(roster_.Row(Row(file)), FieldNamed(column));
  }
  // Types the cell as the window does; false when refused or no edit.
  bool Type(const std::string& file, const std::string& column, const std::string& text) {
    const auto check = roster_.CheckEdit(Row(file), FieldNamed(column), text);
    if (check.refusal || !check.changes) return false;
    roster_.SetEdit(Row(file), FieldNamed(column), check.after);
    return true;
  }
  RosterSave Save() {
    ImportWriteReport report;
    return roster_.Save(report);
  }
  fs::path Ana() const { return folder_ / "Fighters/FW/Ana Ribeiro.txt"; }

  beditor::test::TempFolder folder_;
  RosterContext context_;
  EditedRoster roster_{context_};
};

TEST(FieldMergeRule, EachSideChangedOrNot) {
  struct Case {
    const char *base, *mine, *theirs;
    FieldMerge merge;
  };
  for (const Case& c : {Case{"12", "12", "12", FieldMerge::Unchanged}, Case{"12", "12", "19", FieldMerge::Theirs},
                        Case{"12", "16", "12", FieldMerge::Mine}, Case{"12", "16", "16", FieldMerge::Same},
                        Case{"12", "16", "19", FieldMerge::Conflict}, Case{"7", "07", "7", FieldMerge::Mine}})
    EXPECT_EQ(MergeField(c.base, c.mine, c.theirs), c.merge) << c.base << " " << c.mine << " " << c.theirs;
}

// Ana's punches and common name are edited; then another program changes her file. The
// save never overwrites what it did: each case says where the edits stand afterwards.
TEST(EditedRoster, EditsMeetAFileChangedOnDiskFieldByField) {
  enum class Found { Merged, Conflicted, Held, Gone };
  struct Case {
    const char* name;
    std::function<std::string(std::string)> change;  // the file's new bytes; empty: deleted
    Found found;
    std::vector<std::string> edited, conflicts;
    const char* punches;      // as shown after the save
    const char* nationality;  // as shown after the save
  };
  const std::vector<Case> cases = {
      {"another field changed", [](std::string b) { return WithLine(b, kNationalityLine, "Portugal"); },
       Found::Merged, {"punches", "common_name"}, {}, "16", "Portugal"},
      {"the same field to the same value",
       [](std::string b) { return WithLine(WithLine(b, kPunchesLine, "16"), kNationalityLine, "Portugal"); },
       Found::Merged, {"common_name"}, {}, "16", "Portugal"},
      {"the same field to another value",
       [](std::string b) { return WithLine(WithLine(b, kPunchesLine, "19"), kNationalityLine, "Portugal"); },
       Found::Conflicted, {"punches", "common_name"}, {"punches"}, "16", "Portugal"},
      {"the file cannot be loaded", [](std::string b) { return WithLine(b, kKicksLine, "1O"); }, Found::Held,
       {"punches", "common_name"}, {}, "16", "Brasil"},
      {"the file is gone", [](std::string) { return std::string(); }, Found::Gone, {"punches", "common_name"}, {},
       "16", "Brasil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto folder = CopyOfFixture();
    RosterContext context{folder.Path(), record::Game::TAV};
    EditedRoster roster(context);
    roster.StartLoad();
    roster.LoadSome(std::chrono::steady_clock::time_point::max());
    const fs::path path = folder / "Fighters/FW/Ana Ribeiro.txt";
    const RowId ana = RowOfFile(roster, "FW/Ana Ribeiro.txt");
    for (const auto& [column, text] : {std::pair{"punches", "16"}, std::pair{"common_name", "Annie"}})
      roster.SetEdit(ana, FieldNamed(column), roster.CheckEdit(ana, FieldNamed(column), text).after);

    const std::string changed = c.change(ReadBytes(path));
    if (changed.empty())
      fs::remove(path);
    else
      WriteBytes(path, changed);
    ImportWriteReport report;
    const RosterSave save = roster.Save(report);
    const std::map<Found, const std::vector<RowId>*> found = {
        {Found::Merged, &save.merged}, {Found::Conflicted, &save.conflicted}, {Found::Held, &save.held},
        {Found::Gone, &save.gone}};
    for (const auto& [kind, rows] : found)
      EXPECT_EQ(*rows, kind == c.found ? std::vector<RowId>{ana} : std::vector<RowId>{});
    EXPECT_FALSE(save.Wrote());
    EXPECT_FALSE(save.Complete());
    // Never overwritten.
    if (changed.empty())
      EXPECT_FALSE(fs::exists(path));
    else
      EXPECT_EQ(ReadBytes(path), changed);
    std::vector<std::string> edited, conflicts;
    for (record::FieldRow field = 0; field < record::kFields.size(); ++field)
      if (roster.Row(ana).Edit(field)) edited.push_back(record::kFields[field].column);
    for (const record::FieldRow field : roster.Row(ana).ConflictFields()) conflicts.push_back(record::kFields[field].column);
    std::sort(edited.begin(), edited.end());
    std::vector<std::string> expected = c.edited;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(edited, expected);
    EXPECT_EQ(conflicts, c.conflicts);
    EXPECT_EQ(roster.HasUnsavedEdits(), !c.edited.empty());
    EXPECT_EQ(roster.Cell(roster.Row(ana), FieldNamed("punches")), c.punches);
    EXPECT_EQ(roster.Cell(roster.Row(ana), FieldNamed("nationality")), c.nationality);
    EXPECT_EQ(roster.Cell(roster.Row(ana), FieldNamed("common_name")), "Annie");
    EXPECT_EQ(roster.Row(ana).HeldByDisk(), c.found == Found::Held);
    EXPECT_EQ(roster.Row(ana).Gone(), c.found == Found::Gone);
  }
}

TEST_F(EditedRosterTest, AMergedRowIsWrittenByTheNextSaveWithTheFilesChangesKept) {
  ASSERT_TRUE(Type("FW/Ana Ribeiro.txt", "punches", "16"));
  const std::string theirs = WithLine(ReadBytes(Ana()), kNationalityLine, "Portugal") + "saved meanwhile\r\n";
  WriteBytes(Ana(), theirs);
  EXPECT_EQ(Save().merged.size(), 1u);
  const RosterSave second = Save();
  EXPECT_TRUE(second.Complete());
  EXPECT_EQ(ReadBytes(Ana()), WithLine(theirs, kPunchesLine, "16"));
  EXPECT_FALSE(roster_.HasUnsavedEdits());
}

// Neither value is written until the player chooses; keeping theirs writes it over the file's,
// taking the file's leaves the file as it is.
TEST_F(EditedRosterTest, AConflictWaitsForThePlayersChoice) {
  struct Choice {
    bool keepMine;
    const char *typed, *files;
  };
  for (const Choice& choice : {Choice{true, "16", "19"}, Choice{false, "17", "18"}}) {
    SCOPED_TRACE(choice.keepMine ? "keep mine" : "take the file's");
    ASSERT_TRUE(Type("FW/Ana Ribeiro.txt", "punches", choice.typed));
    const std::string theirs =
        WithLine(WithLine(ReadBytes(Ana()), kPunchesLine, choice.files), kNationalityLine, choice.typed);
    WriteBytes(Ana(), theirs);
    EXPECT_EQ(Save().conflicted.size(), 1u);
    const EditConflict* conflict = roster_.Row(Row("FW/Ana Ribeiro.txt")).Conflict(FieldNamed("punches"));
    ASSERT_TRUE(conflict);
    EXPECT_EQ(conflict->theirs, choice.files);
    const RosterSave again = Save();
    EXPECT_EQ(again.conflicted.size(), 1u) << "still waiting";
    EXPECT_EQ(ReadBytes(Ana()), theirs);

    if (choice.keepMine)
      roster_.KeepMine(Row("FW/Ana Ribeiro.txt"), FieldNamed("punches"));
    else
      roster_.SetEdit(Row("FW/Ana Ribeiro.txt"), FieldNamed("punches"), std::nullopt);
    EXPECT_TRUE(Save().Complete());
    EXPECT_EQ(ReadBytes(Ana()), choice.keepMine ? WithLine(theirs, kPunchesLine, choice.typed) : theirs);
    EXPECT_EQ(Cell("FW/Ana Ribeiro.txt", "punches"), choice.keepMine ? choice.typed : choice.files);
    EXPECT_FALSE(roster_.HasUnsavedEdits());
    EXPECT_FALSE(roster_.HasConflicts());
  }
}

TEST_F(EditedRosterTest, EditsHeldByABrokenFileAreMergedOnceItIsMended) {
  ASSERT_TRUE(Type("FW/Ana Ribeiro.txt", "common_name", "Annie"));
  const std::string before = ReadBytes(Ana());
  WriteBytes(Ana(), WithLine(before, kKicksLine, "1O"));
  EXPECT_EQ(Save().held.size(), 1u);
  EXPECT_FALSE(roster_.Row(Row("FW/Ana Ribeiro.txt")).Editable());
  EXPECT_EQ(roster_.SyncWithDisk(Row("FW/Ana Ribeiro.txt")).sync, RowSync::Held);
  EXPECT_TRUE(roster_.HasUnsavedEdits());

  const std::string mended = WithLine(before, kKicksLine, "10");
  WriteBytes(Ana(), mended);
  EXPECT_EQ(roster_.SyncWithDisk(Row("FW/Ana Ribeiro.txt")).sync, RowSync::Merged);
  EXPECT_TRUE(roster_.Row(Row("FW/Ana Ribeiro.txt")).Editable());
  EXPECT_EQ(Cell("FW/Ana Ribeiro.txt", "kicks"), "10");
  EXPECT_TRUE(Save().Complete());
  EXPECT_EQ(ReadBytes(Ana()), WithLine(mended, 18, "Annie"));
}

// Said by the save that finds it, then kept quietly until taken back: not an error each time.
TEST_F(EditedRosterTest, AGoneFilesEditsAreSaidOnceAndCanBeTakenBack) {
  ASSERT_TRUE(Type("FW/Ana Ribeiro.txt", "punches", "16"));
  ASSERT_TRUE(Type("SHW/Big Tom.txt", "punches", "16"));
  fs::remove(Ana());
  const RosterSave first = Save();
  EXPECT_EQ(first.gone.size(), 1u);
  EXPECT_TRUE(first.Wrote()) << "Big Tom is written all the same";
  const RosterSave second = Save();
  EXPECT_TRUE(second.gone.empty());
  EXPECT_EQ(second.goneKept, 1u);
  EXPECT_TRUE(second.Complete());
  EXPECT_FALSE(fs::exists(Ana()));
  roster_.SetEdit(Row("FW/Ana Ribeiro.txt"), FieldNamed("punches"), std::nullopt);
  EXPECT_FALSE(roster_.HasUnsavedEdits());
}

// The update is shown as edits, new rows and team files waiting; nothing is written until the
// save, which writes what `merge` writes for the same pair, every byte of the update's lines
// too (Ana's kicks "14" written "014": the same cell, another line).
TEST_F(EditedRosterTest, AnUpdateIsShownAsEditsAndItsSaveWritesWhatMergeWrites) {
  const auto update = CopyOfFixture();
  MakeSimpleUpdate(update.Path());
  const fs::path updatedAna = update / "Fighters/FW/Ana Ribeiro.txt";
  WriteBytes(updatedAna, WithLine(ReadBytes(updatedAna), kKicksLine, "014"));
  const auto merged = CopyOfFixture();
  const RunResult merge = RunTool(merged.Path(), {"merge", update.Path().string()});
  ASSERT_EQ(merge.code, 0) << merge.err;
  const auto before = FolderBytes(folder_.Path());

  const ShownUpdate shown = roster_.ShowUpdate(update.Path());
  ASSERT_TRUE(shown.Shown());
  EXPECT_EQ(shown.edits.size(), 3u);
  EXPECT_EQ(shown.changedFighters, 2u);
  EXPECT_EQ(shown.moved, 1u);
  EXPECT_EQ(shown.teamFiles, std::vector<std::string>{"Blue Corner.txt"});
  EXPECT_TRUE(shown.placesNotShown.empty());
  EXPECT_EQ(FolderBytes(folder_.Path()), before) << "nothing written before the save";
  EXPECT_TRUE(roster_.HasUnsavedEdits());
  const RosterRow& ana = roster_.Row(Row("FW/Ana Ribeiro.txt"));
  EXPECT_TRUE(ana.EditFromUpdate(FieldNamed("punches")));
  EXPECT_EQ(Cell("FW/Ana Ribeiro.txt", "punches"), "16");
  EXPECT_EQ(roster_.CellBefore(ana, FieldNamed("punches")), "12");
  EXPECT_EQ(Cell("MW/Sergio Ortega.txt", "category"), "Welterweight: Max 170 lb / 77 kg");
  ASSERT_EQ(shown.newRows.size(), 1u);
  const RosterRow& newGuy = roster_.Row(shown.newRows[0]);
  EXPECT_EQ(newGuy.File().relativePath, "LW/New Guy.txt");
  EXPECT_TRUE(newGuy.ToCreate());
  EXPECT_FALSE(newGuy.Editable());

  const RosterSave save = Save();
  EXPECT_TRUE(save.Complete());
  EXPECT_EQ(FolderBytes(folder_.Path()), FolderBytes(merged.Path()));
  EXPECT_FALSE(roster_.HasUnsavedEdits());
  EXPECT_EQ(roster_.Row(Row("WW/Sergio Ortega.txt")).File().relativePath, "WW/Sergio Ortega.txt");
  EXPECT_TRUE(roster_.ShowUpdate(update.Path()).Empty()) << "taken whole";
}

#ifndef _WIN32  // a name that is not UTF-8 beside its Windows-1252 reading: POSIX file systems only
// As merge refuses it: an update with a folder that could not be listed is not shown, and the
// folder is named as the update's.
TEST_F(EditedRosterTest, AnUpdateWithAFolderThatCouldNotBeListedIsNotShown) {
  const auto update = CopyOfFixture();
  MakeSimpleUpdate(update.Path());
  fs::copy_file(update / "Fighters/FW/Ana Ribeiro.txt", update / "Fighters/FW/Pe\xF1" "a.txt");
  fs::copy_file(update / "Fighters/FW/Ana Ribeiro.txt", update / "Fighters/FW/Pe\xC3\xB1" "a.txt");
  const ShownUpdate shown = roster_.ShowUpdate(update.Path());
  EXPECT_EQ(shown.refused, ShownUpdate::Refused::Unlisted);
  ASSERT_EQ(shown.unlisted.size(), 1u);
  EXPECT_EQ(shown.unlisted[0].roster, UpdateRoster::Update);
  EXPECT_EQ(shown.unlisted[0].folder.display, "Fighters/FW");
  EXPECT_FALSE(roster_.HasUnsavedEdits());
}
#endif

// Refused over the player's unsaved edits and on no update folder; each of a shown update's
// fighters can be taken back (as the window's "Keep mine" does), the whole update too (as its
// undo does), and a rename no edit can make is named, not dropped.
TEST_F(EditedRosterTest, AnUpdateWaitsForSavedEditsAndEachOfItsPartsCanBeTakenBack) {
  const auto update = CopyOfFixture();
  MakeSimpleUpdate(update.Path());
  fs::rename(update / "Fighters/SHW/Big Tom.txt", update / "Fighters/SHW/Tom Big.txt");
  EXPECT_EQ(roster_.ShowUpdate(folder_.Path()).folderProblem, OtherFolderProblem::OwnFolder);
  EXPECT_EQ(roster_.ShowUpdate(update / "Fighters").folderProblem, OtherFolderProblem::NoFightersFolder);

  ASSERT_TRUE(Type("FW/Ana Ribeiro.txt", "kicks", "3"));
  EXPECT_EQ(roster_.ShowUpdate(update.Path()).refused, ShownUpdate::Refused::UnsavedEdits);
  EXPECT_FALSE(roster_.Row(Row("FW/Ana Ribeiro.txt")).EditFromUpdate(FieldNamed("punches")));
  roster_.SetEdit(Row("FW/Ana Ribeiro.txt"), FieldNamed("kicks"), std::nullopt);

  const auto before = FolderBytes(folder_.Path());
  const ShownUpdate shown = roster_.ShowUpdate(update.Path());
  ASSERT_TRUE(shown.Shown());
  EXPECT_EQ(shown.placesNotShown,
            (std::vector<std::pair<std::string, std::string>>{{"Fighters/SHW/Big Tom.txt", "Fighters/SHW/Tom Big.txt"}}));
  for (const ShownUpdate::Edit& edit : shown.edits) {
    ASSERT_TRUE(roster_.FromUpdate(edit.row, edit.field));
    EXPECT_FALSE(roster_.KeepMineOverUpdate(edit.row, edit.field).Empty());
  }
  for (const RowId row : shown.newRows) EXPECT_FALSE(roster_.KeepMineOverUpdate(row, std::nullopt).Empty());
  EXPECT_FALSE(roster_.IndexOf(shown.newRows[0])) << "a new fighter taken back is out of the roster";
  EXPECT_EQ(roster_.TeamFilesToCopy(), std::vector<std::string>{"Blue Corner.txt"});
  EXPECT_TRUE(Save().Complete());
  // No fighter written, only the team file that was not taken back; what the player turned
  // down is recorded, so that `merge` of the same update does not take it after all.
  auto after = FolderBytes(folder_.Path());
  EXPECT_EQ(after.erase(kUpdateRecordFile), 1u);
  EXPECT_EQ(after.erase("Team/Blue Corner.txt"), 1u);
  EXPECT_EQ(after, before);
  const RunResult again = RunTool(folder_.Path(), {"merge", update.Path().string(), "--dry-run"});
  EXPECT_NE(again.out.find("dry run, nothing written: 0 changed, 0 moved, 0 created, 12 unchanged"), std::string::npos)
      << again.out;

  // Shown again and taken back whole (the undo stack's Ctrl+Z), the update took nothing: the
  // save of an edit of the player's own records nothing of it.
  fs::remove(folder_ / kUpdateRecordFile);
  fs::remove(folder_ / "Team/Blue Corner.txt");
  ShownUpdate again2 = roster_.ShowUpdate(update.Path());
  ASSERT_TRUE(again2.Shown());
  ASSERT_FALSE(again2.newRows.empty());
  RosterStep redo = roster_.Apply(std::move(again2.undo));
  EXPECT_FALSE(roster_.HasUnsavedEdits());
  EXPECT_FALSE(roster_.IndexOf(again2.newRows[0]));
  // Brought back, it is all there again, and taken back once more.
  RosterStep undo = roster_.Apply(std::move(redo));
  EXPECT_TRUE(roster_.IndexOf(again2.newRows[0]));
  EXPECT_EQ(roster_.TeamFilesToCopy(), std::vector<std::string>{"Blue Corner.txt"});
  EXPECT_EQ(Cell("FW/Ana Ribeiro.txt", "punches"), "16");
  roster_.Apply(std::move(undo));
  EXPECT_FALSE(roster_.HasUnsavedEdits());
  ASSERT_TRUE(Type("FW/Ana Ribeiro.txt", "punches", "3"));
  EXPECT_TRUE(Save().Complete());
  EXPECT_FALSE(fs::exists(folder_ / kUpdateRecordFile));
}

// What the window showed is what its save writes, whatever becomes of the update meanwhile;
// the save records what each fighter took, so that the maker's next update meets the player's
// change since as a conflict to settle, not as a value to take.
TEST_F(EditedRosterTest, AShownUpdateIsSavedAsItWasReadAndRecordedForTheNextOne) {
  const auto update = CopyOfFixture();
  MakeSimpleUpdate(update.Path());
  const auto merged = CopyOfFixture();
  ASSERT_EQ(RunTool(merged.Path(), {"merge", update.Path().string()}).code, 0);
  ASSERT_TRUE(roster_.ShowUpdate(update.Path()).Shown());
  fs::remove_all(update / "Fighters");
  fs::remove_all(update / "Team");
  EXPECT_TRUE(Save().Complete());
  EXPECT_EQ(FolderBytes(folder_.Path()), FolderBytes(merged.Path()));

  ASSERT_TRUE(Type("FW/Ana Ribeiro.txt", "punches", "13"));
  ASSERT_TRUE(Save().Complete());
  const auto next = CopyOfFixture();
  MakeSimpleUpdate(next.Path());
  const fs::path nextAna = next / "Fighters/FW/Ana Ribeiro.txt";
  WriteBytes(nextAna, WithLine(ReadBytes(nextAna), kPunchesLine, "18"));
  const ShownUpdate shown = roster_.ShowUpdate(next.Path());
  ASSERT_TRUE(shown.Shown());
  EXPECT_EQ(shown.conflicts, 1u);
  const RosterRow& ana = roster_.Row(Row("FW/Ana Ribeiro.txt"));
  ASSERT_TRUE(ana.Conflict(FieldNamed("punches")));
  const EditConflict& conflict = *ana.Conflict(FieldNamed("punches"));
  EXPECT_EQ(conflict.side, EditConflict::Side::Update);
  EXPECT_EQ(conflict.base, "16");
  EXPECT_EQ(conflict.theirs, "18");
  EXPECT_EQ(Cell("FW/Ana Ribeiro.txt", "punches"), "13");
}

// The update moves the player's fighter away and puts someone else at his place: the move is
// shown, and the newcomer waits, named, rather than offered over the player's fighter.
TEST_F(EditedRosterTest, SomeoneElseAtAPlaceTheUpdateAlsoMovesAwayWaits) {
  const std::string juan =
      WithLine(WithLine(ReadBytes(folder_ / "Fighters/WW/Odd Values.txt"), 17, "Juan Rodriguez"), 26, "0");
  const auto first = CopyOfFixture();
  WriteBytes(first / "Fighters/WW/Rodriguez.txt", juan);
  ASSERT_EQ(RunTool(folder_.Path(), {"merge", first.Path().string()}).code, 0);
  roster_.StartLoad();
  roster_.LoadSome(std::chrono::steady_clock::time_point::max());
  const auto second = CopyOfFixture();
  WriteBytes(second / "Fighters/MW/Rodriguez.txt", WithLine(juan, 20, "2"));
  WriteBytes(second / "Fighters/WW/Rodriguez.txt", WithLine(juan, 17, "Carlos Rodriguez"));
  const ShownUpdate shown = roster_.ShowUpdate(second.Path());
  ASSERT_TRUE(shown.Shown());
  EXPECT_EQ(shown.conflicts, 0u);
  EXPECT_EQ(shown.peopleWaiting,
            (std::vector<std::pair<std::string, std::string>>{{"Fighters/WW/Rodriguez.txt", "Carlos Rodriguez"}}));
  EXPECT_EQ(Cell("WW/Rodriguez.txt", "full_name"), "Juan Rodriguez");
  EXPECT_EQ(Cell("WW/Rodriguez.txt", "category"), "Middleweight: Max 185 lb / 84 kg");
}

}  // namespace
}  // namespace beditor::roster::test
