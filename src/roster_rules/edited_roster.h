#pragma once
// The roster as the roster window edits it: a row per fighter file with the bytes it was read
// from and the player's edits field by field, kept over the files on disk as they move on. A
// field the file changed is taken, an edit stays on top of the file as it is now, and an edit
// of a field the file changed to another value is a conflict that the player settles. A
// roster update is shown here too, as edits of its own: its changed fields, its new fighters'
// rows and its team files wait, unwritten, for the save. No toolkit here: a window only shows
// it, so every case is tested without one.
//
// Its parts: RosterLoader reads the rows, RowEdits holds a row's edits and conflicts, and the
// save and the showing of an update have a source file each (edited_roster_save.cpp,
// edited_roster_update.cpp). Every change the player makes returns the step that undoes it.
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "roster_rules/choice_lists.h"
#include "roster_rules/import_write.h"
#include "roster_rules/roster_check.h"
#include "roster_rules/roster_context.h"
#include "roster_rules/roster_loader.h"
#include "roster_rules/roster_row.h"
#include "roster_rules/roster_save.h"
#include "roster_rules/roster_step.h"
#include "roster_rules/row_edits.h"
#include "roster_rules/shown_update.h"
#include "roster_rules/update_plan.h"
#include "roster_rules/update_record.h"

namespace beditor::roster {

// Told of every change of the rows, so that a view of them follows: rows coming and going
// (before and after, by their places), a row's cells, or all of them with the counts of
// problems.
class RosterWatcher {
 public:
  virtual ~RosterWatcher() = default;
  virtual void RowsComing(std::size_t first, std::size_t count) = 0;
  virtual void RowsCame() = 0;
  virtual void RowsGoing(std::size_t first, std::size_t count) = 0;
  virtual void RowsWent() = 0;
  // Rows may come, go and change all at once.
  virtual void Resetting() = 0;
  virtual void Reset() = 0;
  virtual void RowChanged(std::size_t index) = 0;
  virtual void AllChanged() = 0;
};

// What reading a row's file again did.
struct RowReread {
  RowSync sync = RowSync::Same;
  // The fields in conflict that this reading found, on a row that had none before.
  std::vector<record::FieldRow> conflictsFound;
};

class EditedRoster {
 public:
  // The context outlives the roster.
  explicit EditedRoster(const RosterContext& context);
  ~EditedRoster();
  // Tells `watcher` of every change from now on; none for nobody.
  void Watch(RosterWatcher* watcher) { watcher_ = watcher; }

  // Lists the roster and reads its lists; the rows then come with LoadSome. Throws
  // UnreadableFolderError.
  void StartLoad();
  // Reads files into rows until the deadline has passed (checked every few files) and adds
  // them, checked; true once every file is read.
  bool LoadSome(std::chrono::steady_clock::time_point deadline);
  // Stops reading: the rows read so far stay.
  void CancelLoad();
  bool Loading() const { return loader_ && loader_->Loading(); }
  std::size_t TotalCount() const { return loader_ ? loader_->TotalCount() : 0; }

  const ChoiceLists& Lists() const { return *lists_; }
  const std::vector<UnlistedFolder>& Unlisted() const { return unlisted_; }
  // The rows in the roster's order, by their places.
  std::size_t Size() const { return rows_.size(); }
  const RosterRow& RowAt(std::size_t index) const { return rows_[index]; }
  const RosterRow& Row(RowId row) const { return rows_[Place(row)]; }
  // The row's place; none for a row no longer in the roster.
  std::optional<std::size_t> IndexOf(RowId row) const;
  int ErrorCount() const { return errors_; }
  int WarningCount() const { return warnings_; }

  // The field's cell as export writes it (UTF-8), for the row as shown.
  std::string Cell(const RosterRow& row, record::FieldRow field) const { return edits_->Cell(row, field); }
  // The field's cell as the row's file holds it, without the edits.
  std::string CellBefore(const RosterRow& row, record::FieldRow field) const { return edits_->CellBefore(row, field); }
  // The six ratings of the row as shown; nothing for a file the editor would refuse.
  const std::optional<std::array<int, 6>>& Ratings(const RosterRow& row) const { return edits_->Ratings(row); }

  // What typing `text` into a field's cell would do, by the import's rules.
  EditCheck CheckEdit(RowId row, record::FieldRow field, const std::string& text) const;
  // Sets the field's edit, or takes it back to the file's value with none. Settles a conflict
  // of the field: the player chose.
  RosterStep SetEdit(RowId row, record::FieldRow field, const std::optional<std::string>& text);
  // Settles a conflict by taking the other side's value: the file's (no edit), or the update's
  // (its edit); where the update brings another person, that person's whole fighter.
  RosterStep TakeTheirs(RowId row, record::FieldRow field);
  // Settles a conflict by keeping the edit: the next save writes it over the other value.
  void KeepMine(RowId row, record::FieldRow field);
  // The cell holds an update's edit, or is on a new fighter's row: KeepMineOverUpdate takes it
  // back, or takes the new fighter out of the roster.
  bool FromUpdate(RowId row, std::optional<record::FieldRow> field) const;
  RosterStep KeepMineOverUpdate(RowId row, std::optional<record::FieldRow> field);
  // Takes back the edits of every fighter whose file is gone; `fighters` counts them.
  RosterStep DiscardGoneEdits(int& fighters);
  // Makes the step's change; the step that takes it back.
  RosterStep Apply(RosterStep step);
  bool HasUnsavedEdits() const;
  bool HasConflicts() const;

  // Reads the row's file again: a row without edits shows it as it is; a row with edits
  // merges them with it, field by field. The roster is checked again where it changed.
  RowReread SyncWithDisk(RowId row);
  // The rows a return from the editor reads again besides those opened there: those that could
  // not be loaded, or wait for their file, or hold a conflict.
  std::vector<RowId> RowsToWatch() const;

  // Writes every edited fighter whose file is as the row read it and holds no conflict,
  // through the import's plan and write step, told to `report`; rows whose files moved on
  // are merged with them for the next save. Records what the fighters took from a shown update.
  RosterSave Save(ImportWriteReport& report);

  // Checks every row again, as its file is on disk.
  void RecheckAll();

  // Why an update cannot be shown now, before any folder is asked for: edits unsaved (the
  // update's would mix with them) or the roster still being read.
  std::optional<ShownUpdate::Refused> UpdateRefusedNow() const;
  // Shows a roster update in `folder` (or a .zip) as edits, planned as `merge` without --base
  // plans it, on the roster as it is on disk now (rows are read again, added or found gone):
  // changed fields become edits, fields the player changed too since the last update conflicts,
  // new fighters rows waiting to be created, and the team files the player lacks wait to be
  // copied, all as read now. Nothing is written before Save, which records what each fighter
  // took, as `merge` does. The shown update's `undo` takes it back whole.
  ShownUpdate ShowUpdate(const std::filesystem::path& folder);
  // The update's team files the next save copies.
  const std::vector<std::string>& TeamFilesToCopy() const { return update_.teams; }

 private:
  // What a shown update gives, kept until a save leaves each fighter settled and records it.
  struct UpdateInProgress {
    std::map<std::string, std::string> teamBytes;  // its team files, by name
    std::vector<std::string> teams;                // those the next save copies
    std::map<RowId, TakenFighter> taken;           // what each fighter takes from it
    std::set<RowId> people;  // rows where the update has someone else at the player's place
    bool shown = false;      // not taken back whole
  };

  std::size_t Place(RowId row) const;
  RosterRow& Mutable(RowId row) { return rows_[Place(row)]; }
  // The step that sets the field, and puts it back as it is.
  RosterStep::FieldState FieldNow(const RosterRow& row, record::FieldRow field) const;
  RosterStep::Change ApplyChange(RosterStep::Change change);
  void Changed(const RosterRow& row);
  void CountFindings(const RosterRow& row);
  // RecheckAll without telling the watcher, within a change it is told of as a whole.
  void Recheck();
  RowId NextId() { return RowId{nextId_++}; }
  // Shows a conflict of the update's plan on the player's row.
  void ShowConflict(RosterRow& row, const UpdateConflict& conflict, ShownUpdate& shown);
  // Follows the roster on disk before an update is planned on it.
  void ReadAgainForUpdate(const RosterSnapshot& mine, std::map<std::string, RowId>& onDisk);
  // Why no update can be shown before either roster is read (edits unsaved, the folder, the
  // record of the last update): true when refused, else `base` holds the record's fighters.
  bool RefusedBeforeReading(const std::filesystem::path& folder, ShownUpdate& shown,
                            std::optional<UpdateBase>& base) const;
  // Shows a row of the update's plan: a new row for a new fighter, else the changes as edits of
  // the row of its file. Returns the row.
  RowId ShowPlannedRow(const RowPlan& rowPlan, const std::map<std::string, RowId>& onDisk, ShownUpdate& shown);
  // What takes the shown update back: no edit, none of its new rows, no team file to copy.
  RosterStep UndoOfShownUpdate(const std::vector<RowId>& newRows) const;
  // Records what the shown update gave each of the rows a save left settled.
  void RecordTaken(const std::set<RowId>& peopleTaken, RosterSave& save);
  // Takes the written rows as saved: those whose file now holds what the plan wrote.
  void TakeWritten(const ImportPlan& plan, const std::vector<ImportRow>& edited, bool complete, RosterSave& save);

  const RosterContext& context_;
  RosterWatcher* watcher_ = nullptr;
  std::unique_ptr<ChoiceLists> lists_;
  std::unique_ptr<RowEdits> edits_;
  std::unique_ptr<RosterLoader> loader_;
  std::unique_ptr<RosterCheck> check_;
  std::vector<UnlistedFolder> unlisted_;
  // In the roster's order, which is the order of their identifiers: rows only come at the end,
  // and a row put back goes where it was.
  std::vector<RosterRow> rows_;
  std::uint32_t nextId_ = 0;
  int errors_ = 0;
  int warnings_ = 0;
  UpdateInProgress update_;
};

}  // namespace beditor::roster
