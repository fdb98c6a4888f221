// A roster update shown as edits of the edited roster, planned as `merge` plans it.
#include <future>

#include "roster_rules/cell_edit.h"
#include "roster_rules/edited_roster.h"
#include "roster_rules/roster_snapshot.h"
#include "roster_rules/update_plan.h"
#include "roster_rules/update_preconditions.h"

namespace beditor::roster {

void EditedRoster::ShowConflict(RosterRow& row, const UpdateConflict& conflict, ShownUpdate& shown) {
  if (!conflict.field && !conflict.anotherPerson) {
    // Both moved the fighter: it stays where the player put it.
    shown.placesNotShown.emplace_back(row.file_.Display(), "Fighters/" + conflict.theirs);
    return;
  }
  if (conflict.anotherPerson && !row.updateCells_.empty()) {
    // The row's fighter takes changes of his own from the update (a move away, say): the
    // other person waits for the place, and is not offered over him.
    shown.peopleWaiting.emplace_back(row.file_.Display(), conflict.theirs);
    return;
  }
  ++shown.conflicts;
  FighterView theirs;
  theirs.Load(conflict.updateBytes);
  const record::FieldRow field = conflict.field.value_or(record::RowOf(record::Field::FullName));
  if (conflict.anotherPerson) {
    update_.people.insert(row.id_);
    update_.taken[row.id_] = {row.file_.relativePath, conflict.updatePath, RecordLinesOf(conflict.updateBytes)};
    // Someone else: the whole of the update's fighter waits for the player to take it instead.
    for (std::size_t other = 0; other < record::kFields.size(); ++other) {
      const auto line = static_cast<std::size_t>(record::kFields[other].line);
      if (static_cast<int>(line) >= theirs.storedLineCount ||
          (row.view_ && row.view_->recordLines[line] == theirs.recordLines[line]))
        continue;
      row.updateCells_[other] = ExportCell(theirs, *lists_, other);
      row.updateLines_[other] = theirs.recordLines[line];
    }
  }
  row.updateCells_[field] = conflict.theirs;
  row.updateLines_[field] = theirs.recordLines[static_cast<std::size_t>(record::kFields[field].line)];
  // The player's own value, held as the edit that the update's change met.
  edits_->Set(row, field, conflict.mine,
              EditConflict{conflict.base, conflict.theirs, EditConflict::Side::Update, conflict.anotherPerson});
}

void EditedRoster::ReadAgainForUpdate(const RosterSnapshot& mine, std::map<std::string, RowId>& onDisk) {
  // Each row takes its file as it is (none has edits), a file added since the roster was read
  // (or left unread by a stopped load) gets its row, and a row whose file went away is gone.
  std::map<std::string, RowId> rowOf;
  for (const RosterRow& row : rows_)
    if (!row.gone_) rowOf.emplace(row.file_.relativePath, row.id_);
  for (const SnapshotFighter& fighter : mine.fighters) {
    auto found = rowOf.find(fighter.file.relativePath);
    if (found == rowOf.end()) {
      RosterRow& added = rows_.emplace_back();
      added.id_ = NextId();
      added.file_ = fighter.file;
      found = rowOf.emplace(fighter.file.relativePath, added.id_).first;
    }
    onDisk.emplace(found->first, found->second);
    RosterRow& row = Mutable(found->second);
    if (fighter.unreadable) {
      row.view_.reset();
      row.original_.clear();
      row.findings_ = {{0, true, *fighter.unreadable}};
      row.ratings_.reset();
      row.rated_ = false;
    } else if (!row.view_ || row.original_ != fighter.bytes) {
      row.original_ = fighter.bytes;
      edits_->Show(row);
    }
    row.heldByDisk_ = false;
  }
  for (const auto& [cell, id] : rowOf)
    if (!onDisk.count(cell)) Mutable(id).gone_ = true;
  unlisted_ = mine.unlisted;
}

RosterStep EditedRoster::UndoOfShownUpdate(const std::vector<RowId>& newRows) const {
  RosterStep undo;
  // Taken back, the update leaves the roster as it was read now: no edit, no new row, no team
  // file to copy, and nothing of it to record. Before it no row had an edit, so every edit and
  // conflict is the update's.
  undo.changes_.push_back(RosterStep::TeamFiles{});
  if (!newRows.empty()) undo.changes_.push_back(RosterStep::TakeRows{newRows});
  for (const RosterRow& row : rows_)
    for (const auto& [field, edit] : row.edits_)
      undo.changes_.emplace_back(std::in_place_type<RosterStep::FieldState>, row.id_, field, std::nullopt, std::nullopt);
  undo.changes_.push_back(RosterStep::UpdateShown{false});
  return undo;
}

RowId EditedRoster::ShowPlannedRow(const RowPlan& rowPlan, const std::map<std::string, RowId>& onDisk,
                                   ShownUpdate& shown) {
  if (rowPlan.action == RowPlan::Action::Create) {
    RosterRow& row = rows_.emplace_back();
    row.id_ = NextId();
    row.file_ = rowPlan.target;
    row.original_ = rowPlan.bytes;
    row.creation_ = rowPlan;
    edits_->Show(row);
    shown.newRows.push_back(row.id_);
    return row.id_;
  }
  const RowId id = onDisk.at(rowPlan.source.relativePath);
  RosterRow& row = Mutable(id);
  FighterView updated;
  updated.Load(rowPlan.bytes);
  for (const FieldChange& change : rowPlan.changes) {
    const auto field = static_cast<std::size_t>(change.field - record::kFields.data());
    row.edits_[field] = change.after;
    row.updateCells_[field] = change.after;
    row.updateLines_[field] = updated.recordLines[static_cast<std::size_t>(change.field->line)];
    shown.edits.push_back({id, field, change.after});
  }
  if (!rowPlan.changes.empty()) ++shown.changedFighters;
  edits_->Show(row);
  // Where saving the edits puts the file: a changed category moves it to its folder, under
  // the same name.
  std::string place = row.file_.relativePath;
  if (row.edits_.count(record::RowOf(record::Field::Category)) && row.view_)
    if (const auto categoryFolder = FolderOfCategoryLine(row.view_->recordLines[record::kWeightCategoryLine], context_.game))
      place = *categoryFolder + "/" + row.file_.Name();
  if (place != rowPlan.target.relativePath)
    shown.placesNotShown.emplace_back(row.file_.Display(), rowPlan.target.Display());
  else if (rowPlan.action == RowPlan::Action::Move)
    ++shown.moved;
  return id;
}

bool EditedRoster::RefusedBeforeReading(const std::filesystem::path& folder, ShownUpdate& shown,
                                        std::optional<UpdateBase>& base) const {
  if (const auto refused = UpdateRefusedNow()) {
    shown.refused = *refused;
    return true;
  }
  shown.folderProblem = CheckOtherFolder(context_, folder);
  if (shown.folderProblem != OtherFolderProblem::None) {
    shown.refused = ShownUpdate::Refused::Folder;
    return true;
  }
  // What each fighter took from the last update: the player's changes since are kept.
  try {
    base = RecordedBase(context_.folder);
  } catch (const UpdateRecordError& error) {
    shown.refused = ShownUpdate::Refused::Record;
    shown.problem = error.what();
    return true;
  }
  return false;
}

ShownUpdate EditedRoster::ShowUpdate(const std::filesystem::path& folder) {
  ShownUpdate shown;
  std::optional<UpdateBase> base;
  if (RefusedBeforeReading(folder, shown, base)) return shown;
  // From here on rows may be added, read again or found gone: the watcher is told all at once.
  if (watcher_) watcher_->Resetting();
  struct Told {
    RosterWatcher* watcher;
    ~Told() {
      if (watcher) watcher->Reset();
    }
  } told{watcher_};
  // No row has edits: what an update shown and taken back before left on them goes.
  for (RosterRow& row : rows_) {
    row.updateCells_.clear();
    row.updateLines_.clear();
  }
  // The update is read on a thread of its own while the roster is read here: the two folders
  // are independent, and reading them is most of the time the player waits.
  auto updateRead = std::async(std::launch::async, [this, folder] { return ReadOtherSnapshot(context_, folder); });
  // The plan is made on the folder as it is now, and the rows follow it.
  const RosterSnapshot mine = ReadSnapshot(context_);
  std::map<std::string, RowId> onDisk;
  ReadAgainForUpdate(mine, onDisk);

  RosterSnapshot update;
  try {
    update = updateRead.get();
  } catch (const UpdateArchiveError& error) {
    shown.refused = ShownUpdate::Refused::Archive;
    shown.archiveProblem = error.kind();
    shown.archiveEntry = error.entry();
    shown.archiveSystemText = error.systemText();
    shown.problem = error.what();
    Recheck();
    return shown;
  }
  shown.unlisted = UnlistedFoldersOf(mine, update, base ? &*base : nullptr);
  if (!shown.unlisted.empty()) {
    shown.refused = ShownUpdate::Refused::Unlisted;
    Recheck();
    return shown;
  }
  const UpdatePlan plan = PlanUpdate(context_, mine, update, base ? &*base : nullptr);
  if (!plan.plan.refusals.empty()) {
    shown.refused = ShownUpdate::Refused::Plan;
    shown.refusals = plan.plan.refusals;
    shown.refusalFiles = plan.rowFiles;
    Recheck();
    return shown;
  }
  std::map<int, RowId> rowOfPlan;  // the plan's rows by their number
  for (const RowPlan& rowPlan : plan.plan.rows) rowOfPlan[rowPlan.row] = ShowPlannedRow(rowPlan, onDisk, shown);
  update_.taken.clear();
  update_.people.clear();
  update_.shown = true;
  for (const UpdateConflict& conflict : plan.conflicts) ShowConflict(Mutable(onDisk.at(conflict.file.relativePath)), conflict, shown);
  for (const PlannedTake& take : plan.taken)
    update_.taken[take.row ? rowOfPlan.at(*take.row) : onDisk.at(take.fighter.playerPath)] = take.fighter;
  // What the save copies is what was read now, whatever becomes of the update meanwhile.
  update_.teams.clear();
  update_.teamBytes.clear();
  for (const TeamFileCopy& team : plan.teamFiles) {
    update_.teams.push_back(team.name);
    update_.teamBytes[team.name] = team.bytes;
  }
  shown.teamFiles = update_.teams;
  Recheck();

  shown.undo = UndoOfShownUpdate(shown.newRows);
  return shown;
}

}  // namespace beditor::roster
