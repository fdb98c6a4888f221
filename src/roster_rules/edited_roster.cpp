/*
 * Holds the roster window's rows in memory and routes every change through them. StartLoad builds
 * fresh lists, edits, loader and check; LoadSome then appends rows in batches and checks and
 * counts each one. A player's change is a RosterStep whose changes Apply makes one by one through
 * ApplyChange, collecting their inverses in reverse order so the returned step undoes them. Rows
 * stay sorted by RowId, so lookups are binary searches and a put-back row returns to its old
 * place. The watcher, when set, is told around every row insertion or removal and after each row
 * or whole-table change.
 */
#include "roster_rules/edited_roster.h"

#include <algorithm>

namespace beditor::roster {

// A save is complete only when every list of unsettled outcomes is empty, it was verified, and any
// write it made completed; a save with no write passes on that last point.
bool RosterSave::Complete() const {
  return merged.empty() && conflicted.empty() && gone.empty() && held.empty() && unreadable.empty() &&
         refusals.empty() && !unverified && (!written || written->Complete());
}

// Nothing is built here; StartLoad must run before Lists, Cell, CheckEdit or Ratings, which all
// dereference what it creates.
EditedRoster::EditedRoster(const RosterContext& context) : context_(context) {}

EditedRoster::~EditedRoster() = default;

void EditedRoster::StartLoad() {
  // The lists and loader are built before any state changes, so if either throws, the old roster
  // and the watcher are left untouched.
  auto lists = std::make_unique<ChoiceLists>(ChoiceLists::Read(context_));
  auto loader = std::make_unique<RosterLoader>(context_);
  if (watcher_) watcher_->Resetting();
  lists_ = std::move(lists);
  // RowEdits is built over the new lists, so it must follow the move into lists_.
  edits_ = std::make_unique<RowEdits>(context_, *lists_);
  loader_ = std::move(loader);
  rows_.clear();
  update_ = {};
  // Reserved whole while loading: the check keeps pointers to the rows' files.
  rows_.reserve(loader_->TotalCount());
  unlisted_ = loader_->Unlisted();
  // A folder that could not be listed is an error of the roster, as the check counts it.
  errors_ = static_cast<int>(unlisted_.size());
  warnings_ = 0;
  check_ = std::make_unique<RosterCheck>(context_, *lists_, loader_->TotalCount());
  if (watcher_) watcher_->Reset();
}

bool EditedRoster::LoadSome(std::chrono::steady_clock::time_point deadline) {
  // nextId_ is never reset, so ids stay unique across loads; it advances by the batch size, so
  // from 10 a batch of 4 leaves the next batch starting at 14.
  std::vector<RosterRow> batch = loader_->ReadSome(deadline, RowId{nextId_});
  if (batch.empty()) return true;
  nextId_ += static_cast<std::uint32_t>(batch.size());
  // The watcher hears of the new places, from rows_.size() for batch.size() rows, before they are
  // added.
  if (watcher_) watcher_->RowsComing(rows_.size(), batch.size());
  for (RosterRow& row : batch) {
    rows_.push_back(std::move(row));
    // The check keeps pointers to placed.file_; the reserve in StartLoad keeps them valid while
    // rows are appended.
    RosterRow& placed = rows_.back();
    // A row without a view is not checked, but whatever findings it carries are still counted.
    if (placed.view_) placed.findings_ = check_->CheckLoaded(placed.file_, *placed.view_);
    CountFindings(placed);
  }
  if (watcher_) watcher_->RowsCame();
  return !Loading();
}

void EditedRoster::CancelLoad() {
  // Before StartLoad there is no loader, so a cancel then does nothing.
  if (loader_) loader_->Cancel();
}

void EditedRoster::CountFindings(const RosterRow& row) {
  for (const auto& finding : row.findings_) ++(finding.error ? errors_ : warnings_);
}

std::optional<std::size_t> EditedRoster::IndexOf(RowId row) const {
  // The binary search relies on rows_ being sorted by id: with ids 3, 5, 9, looking up 5 gives
  // place 1, and looking up 4 lands on 5 and gives none.
  const auto found =
      std::lower_bound(rows_.begin(), rows_.end(), row, [](const RosterRow& r, RowId id) { return r.id_ < id; });
  if (found == rows_.end() || found->id_ != row) return std::nullopt;
  return static_cast<std::size_t>(found - rows_.begin());
}

std::size_t EditedRoster::Place(RowId row) const {
  const auto index = IndexOf(row);
  // Row and Mutable both go through here, so an id no longer present throws instead of indexing.
  if (!index) throw BEditorError("internal error: a row that is no longer in the roster");
  return *index;
}

void EditedRoster::Changed(const RosterRow& row) {
  // The place comes from pointer arithmetic, so `row` must be an element of rows_.
  if (watcher_) watcher_->RowChanged(static_cast<std::size_t>(&row - rows_.data()));
}

EditCheck EditedRoster::CheckEdit(RowId row, record::FieldRow field, const std::string& text) const {
  return edits_->Check(Row(row), field, text);
}

RosterStep::FieldState EditedRoster::FieldNow(const RosterRow& row, record::FieldRow field) const {
  // This records the field's current edit and conflict; applying it later restores both.
  RosterStep::FieldState state{row.id_, field, std::nullopt, std::nullopt};
  if (const std::string* edit = row.Edit(field)) state.edit = *edit;
  if (const EditConflict* conflict = row.Conflict(field)) state.conflict = *conflict;
  return state;
}

RosterStep EditedRoster::SetEdit(RowId row, record::FieldRow field, const std::optional<std::string>& text) {
  RosterStep step;
  step.changes_.emplace_back(std::in_place_type<RosterStep::FieldState>, row, field, text, std::nullopt);
  return Apply(std::move(step));
}

RosterStep EditedRoster::TakeTheirs(RowId id, record::FieldRow field) {
  const RosterRow& row = Row(id);
  const EditConflict* conflict = row.Conflict(field);
  if (!conflict) return {};
  // The file's value is the file's own: no edit. The update's is an edit, which the save writes
  // with the update's own line.
  if (conflict->side == EditConflict::Side::File) return SetEdit(id, field, std::nullopt);
  // The update's side for the same person becomes an edit holding the update's cell for this one
  // field.
  if (!conflict->anotherPerson) return SetEdit(id, field, row.updateCells_.at(field));
  // Someone else than the player's fighter: the update's fighter comes whole, or not at all.
  RosterStep step;
  // For another person, every field the update changed becomes an edit in a single step, so a
  // single undo takes them all back.
  for (const auto& [updated, cell] : row.updateCells_)
    step.changes_.emplace_back(std::in_place_type<RosterStep::FieldState>, id, updated, cell, std::nullopt);
  return Apply(std::move(step));
}

void EditedRoster::KeepMine(RowId id, record::FieldRow field) {
  RosterRow& row = Mutable(id);
  // The watcher is told only when a conflict was actually removed; no undo step is returned.
  if (row.conflicts_.erase(field)) Changed(row);
}

bool EditedRoster::FromUpdate(RowId id, std::optional<record::FieldRow> field) const {
  const RosterRow& row = Row(id);
  // A row to be created counts as from the update for any field, even when no field is given.
  return row.ToCreate() || (field && row.EditFromUpdate(*field));
}

RosterStep EditedRoster::KeepMineOverUpdate(RowId id, std::optional<record::FieldRow> field) {
  if (!FromUpdate(id, field)) return {};
  if (Row(id).ToCreate()) {
    RosterStep step;
    // Taking the new row out yields a PutRows as its undo, which puts it back.
    step.changes_.push_back(RosterStep::TakeRows{{id}});
    return Apply(std::move(step));
  }
  // Here the row is not to be created, so FromUpdate was true only because a field was given.
  return SetEdit(id, *field, std::nullopt);
}

RosterStep EditedRoster::DiscardGoneEdits(int& fighters) {
  fighters = 0;
  RosterStep step;
  for (const RosterRow& row : rows_) {
    // Only rows whose file is gone and that hold edits are counted, one per row whatever the
    // number of edits.
    if (!row.gone_ || row.edits_.empty()) continue;
    ++fighters;
    for (const auto& [field, text] : row.edits_)
      step.changes_.emplace_back(std::in_place_type<RosterStep::FieldState>, row.id_, field, std::nullopt, std::nullopt);
  }
  return Apply(std::move(step));
}

RosterStep EditedRoster::Apply(RosterStep step) {
  RosterStep undo;
  bool rowsCameOrWent = false;
  for (RosterStep::Change& change : step.changes_) {
    // This notes whether any change adds or removes rows, so the recheck below runs once for the
    // whole step.
    rowsCameOrWent = rowsCameOrWent || std::holds_alternative<RosterStep::TakeRows>(change) ||
                     std::holds_alternative<RosterStep::PutRows>(change);
    undo.changes_.push_back(ApplyChange(std::move(change)));
  }
  // Inverses run last change first: changes A then B give an undo of B's inverse, then A's.
  std::reverse(undo.changes_.begin(), undo.changes_.end());
  // Rows that come or go change what the check finds of the others (two files of one name, say).
  if (rowsCameOrWent) RecheckAll();
  return undo;
}

RosterStep::Change EditedRoster::ApplyChange(RosterStep::Change change) {
  if (auto* state = std::get_if<RosterStep::FieldState>(&change)) {
    RosterRow& row = Mutable(state->row);
    // The state is captured before Set, so it is the inverse of this change.
    RosterStep::FieldState before = FieldNow(row, state->field);
    edits_->Set(row, state->field, std::move(state->edit), std::move(state->conflict));
    Changed(row);
    return before;
  }
  if (auto* take = std::get_if<RosterStep::TakeRows>(&change)) {
    RosterStep::PutRows taken;
    for (const RowId id : take->rows) {
      // Each id is looked up after the erasures before it, since those shift the places.
      const std::size_t index = Place(id);
      if (watcher_) watcher_->RowsGoing(index, 1);
      // The whole row moves into the undo, edits included, so putting it back restores it as it
      // was.
      taken.rows.push_back(std::move(rows_[index]));
      rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
      if (watcher_) watcher_->RowsWent();
    }
    return taken;
  }
  if (auto* put = std::get_if<RosterStep::PutRows>(&change)) {
    RosterStep::TakeRows taken;
    for (RosterRow& row : put->rows) {
      taken.rows.push_back(row.id_);
      // Inserting at the sorted place by id returns a row to where it was taken from.
      const auto place = std::lower_bound(rows_.begin(), rows_.end(), row.id_,
                                          [](const RosterRow& r, RowId id) { return r.id_ < id; });
      const auto index = static_cast<std::size_t>(place - rows_.begin());
      if (watcher_) watcher_->RowsComing(index, 1);
      // An insert can move the rows; Apply rebuilds the check afterwards, because rows came.
      rows_.insert(place, std::move(row));
      if (watcher_) watcher_->RowsCame();
    }
    return taken;
  }
  if (auto* teams = std::get_if<RosterStep::TeamFiles>(&change)) {
    // The team list is swapped, and the old one is returned as the undo.
    RosterStep::TeamFiles before{update_.teams};
    update_.teams = std::move(teams->files);
    return before;
  }
  // Any other alternative is taken to be UpdateShown; std::get throws std::bad_variant_access if
  // it is not.
  const auto shown = std::get<RosterStep::UpdateShown>(change);
  RosterStep::UpdateShown before{update_.shown};
  update_.shown = shown.shown;
  return before;
}

bool EditedRoster::HasUnsavedEdits() const {
  // Unsaved means team files waiting to be copied, or any row with edits or still to be created.
  return !update_.teams.empty() || std::any_of(rows_.begin(), rows_.end(), [](const RosterRow& row) {
           return !row.edits_.empty() || row.ToCreate();
         });
}

bool EditedRoster::HasConflicts() const {
  return std::any_of(rows_.begin(), rows_.end(), [](const RosterRow& row) { return row.HasConflicts(); });
}

RowReread EditedRoster::SyncWithDisk(RowId id) {
  RosterRow& row = Mutable(id);
  const bool hadConflicts = row.HasConflicts();
  RowReread reread;
  reread.sync = edits_->Sync(row);
  // Conflicts are reported only when a merge made them on a row that had none before.
  if (reread.sync == RowSync::Merged && !hadConflicts) reread.conflictsFound = row.ConflictFields();
  // An unchanged or unreadable file changes nothing the check sees, so no recheck runs.
  if (reread.sync != RowSync::Same && reread.sync != RowSync::Unreadable) RecheckAll();
  return reread;
}

std::vector<RowId> EditedRoster::RowsToWatch() const {
  std::vector<RowId> rows;
  for (const RosterRow& row : rows_)
    if (!row.gone_ && (!row.Loadable() || row.heldByDisk_ || row.HasConflicts())) rows.push_back(row.id_);
  return rows;
}

void EditedRoster::RecheckAll() {
  Recheck();
  if (watcher_) watcher_->AllChanged();
}

void EditedRoster::Recheck() {
  // The new check is sized to the current row count, which undo and put-back can change.
  check_ = std::make_unique<RosterCheck>(context_, *lists_, rows_.size());
  // The counts restart from the unlisted folders, as in StartLoad.
  errors_ = static_cast<int>(unlisted_.size());
  warnings_ = 0;
  // One FighterView is reused for every edited row, reloaded from that row's original bytes.
  FighterView original;
  for (RosterRow& row : rows_) {
    if (row.view_) {
      // The files as they are on disk, not as edited.
      const FighterView* checked = row.view_.get();
      if (!row.edits_.empty()) {
        original.Load(row.original_);
        checked = &original;
      }
      row.findings_ = check_->CheckLoaded(row.file_, *checked);
    }
    CountFindings(row);
  }
}

std::optional<ShownUpdate::Refused> EditedRoster::UpdateRefusedNow() const {
  // Unsaved edits are reported ahead of loading when both hold.
  if (HasUnsavedEdits()) return ShownUpdate::Refused::UnsavedEdits;
  if (Loading()) return ShownUpdate::Refused::Loading;
  return std::nullopt;
}

}  // namespace beditor::roster
