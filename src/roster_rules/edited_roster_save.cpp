// The save of the edited roster: every edited fighter whose file is as its row read it,
// through the import's plan and write step, and the record of what a shown update gave.
#include "core/file_access.h"
#include "core/path_utf8.h"
#include "roster_rules/edited_roster.h"
#include "roster_rules/file_claims.h"
#include "roster_rules/update_plan.h"

namespace beditor::roster {

RosterSave EditedRoster::Save(ImportWriteReport& report) {
  RosterSave save;
  // The update's other people the player took whole: recorded as the update's once saved.
  std::set<RowId> peopleTaken;
  for (const RowId id : update_.people)
    if (IndexOf(id) && Row(id).EditFromUpdate(record::RowOf(record::Field::FullName))) peopleTaken.insert(id);
  std::vector<ImportRow> edited;
  std::vector<RowId> creations;
  for (RosterRow& row : rows_) {
    if (row.creation_) {
      creations.push_back(row.id_);
      continue;
    }
    if (row.edits_.empty()) continue;
    if (row.gone_ && row.goneSaid_) {
      ++save.goneKept;
      continue;
    }
    switch (edits_->Sync(row)) {
      case RowSync::Same:
        break;
      case RowSync::Gone:
        row.goneSaid_ = true;
        save.gone.push_back(row.id_);
        continue;
      case RowSync::Unreadable:
        save.unreadable.push_back(row.id_);
        continue;
      case RowSync::Held:
        save.held.push_back(row.id_);
        continue;
      case RowSync::Merged:
      case RowSync::Reloaded:
        // Written by the next save, once the player has seen what the file holds now.
        if (row.conflicts_.empty() && !row.edits_.empty()) save.merged.push_back(row.id_);
        if (!row.conflicts_.empty()) save.conflicted.push_back(row.id_);
        continue;
    }
    if (!row.conflicts_.empty()) {
      save.conflicted.push_back(row.id_);
      continue;
    }
    ImportRow& importRow = edited.emplace_back();
    importRow.row = static_cast<int>(row.id_.value);
    importRow.file = row.file_.relativePath;
    for (const auto& [field, cell] : row.edits_) {
      importRow.cells[field] = cell;
      if (row.EditFromUpdate(field)) importRow.lines[field] = row.updateLines_.at(field);
    }
  }
  if (!edited.empty() || !creations.empty() || !update_.teams.empty()) {
    UpdatePlan update;
    if (!edited.empty()) update.plan = PlanImport(context_, edited);
    ImportPlan& plan = update.plan;
    // The update's new fighters as its plan made them, each at a place still free.
    FileClaims claims(context_, plan.refusals);
    for (const RowPlan& written : plan.rows) claims.Claim(written.target, written.row);
    for (const RowId id : creations) {
      RowPlan creation = *Row(id).creation_;
      creation.row = static_cast<int>(id.value);
      if (claims.ClaimNew(creation.target, creation.row)) plan.rows.push_back(std::move(creation));
    }
    if (!plan.refusals.empty()) {
      save.refusals = plan.refusals;
    } else {
      for (const std::string& team : update_.teams) update.teamFiles.push_back({team, update_.teamBytes.at(team)});
      // The update's team files first, as `merge` copies them, then the fighters.
      save.written = WriteUpdate(context_, update, report);
      TakeWritten(plan, edited, save.written->Complete(), save);
      std::erase_if(update_.teams, [this](const std::string& team) {
        return IsExistingFile(context_.folder / "Team" / PathFromUtf8(team));
      });
    }
  }
  RecordTaken(peopleTaken, save);
  RecheckAll();
  return save;
}

void EditedRoster::RecordTaken(const std::set<RowId>& peopleTaken, RosterSave& save) {
  // An update taken back whole took nothing, and a save refused wrote nothing.
  if (!update_.shown || !save.refusals.empty()) return;
  std::vector<TakenFighter> taken;
  for (auto it = update_.taken.begin(); it != update_.taken.end();) {
    const RowId id = it->first;
    const std::optional<std::size_t> index = IndexOf(id);
    // A fighter is recorded once the save leaves it as the player settled it: with the
    // update's values or the player's own over them, which the next update then keeps. A new
    // fighter the player took out of the roster is recorded too, so that the next merge does
    // not bring it.
    const RosterRow* row = index ? &rows_[*index] : nullptr;
    const bool settled =
        !row || (row->edits_.empty() && row->conflicts_.empty() && !row->creation_ && !row->gone_ && row->view_);
    if (!settled) {
      ++it;
      continue;
    }
    // Someone else at the player's place, kept: the player's fighter took nothing of the update.
    if (!update_.people.count(id) || peopleTaken.count(id)) {
      TakenFighter fighter = it->second;
      if (row) fighter.playerPath = row->file_.relativePath;
      taken.push_back(std::move(fighter));
    }
    update_.people.erase(id);
    it = update_.taken.erase(it);
  }
  save.recordNotWritten = roster::RecordTaken(context_.folder, std::move(taken));
}

void EditedRoster::TakeWritten(const ImportPlan& plan, const std::vector<ImportRow>& edited, bool complete,
                               RosterSave& save) {
  std::set<RowId> planned;
  for (const RowPlan& rowPlan : plan.rows) {
    const RowId id{static_cast<std::uint32_t>(rowPlan.row)};
    planned.insert(id);
    RosterRow& row = Mutable(id);
    auto written = edits_->BytesOnDisk(rowPlan.target);
    if (!written) {
      save.unverified = true;
      continue;
    }
    // Not written (the write stopped before it): the edits stay.
    if (*written != rowPlan.bytes) continue;
    row.file_ = rowPlan.target;
    row.edits_.clear();
    row.conflicts_.clear();
    row.updateCells_.clear();
    row.updateLines_.clear();
    row.creation_.reset();
    edits_->Take(row, std::move(*written));
  }
  // Rows whose edits came to nothing on the file.
  if (!complete) return;
  for (const ImportRow& importRow : edited) {
    const RowId id{static_cast<std::uint32_t>(importRow.row)};
    if (planned.count(id)) continue;
    RosterRow& row = Mutable(id);
    row.edits_.clear();
    edits_->Show(row);
  }
}

}  // namespace beditor::roster
