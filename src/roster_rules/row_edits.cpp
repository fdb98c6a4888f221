#include "roster_rules/row_edits.h"

#include "core/file_access.h"
#include "roster_rules/cell_edit.h"
#include "roster_rules/field_merge.h"
#include "roster_rules/line_splice.h"

namespace beditor::roster {

std::string RowEdits::Cell(const RosterRow& row, record::FieldRow field) const {
  return row.view_ ? ExportCell(*row.view_, lists_, field) : std::string();
}

std::string RowEdits::CellBefore(const RosterRow& row, record::FieldRow field) const {
  if (!row.view_) return {};
  FighterView original;
  original.Load(row.original_);
  return ExportCell(original, lists_, field);
}

const std::optional<std::array<int, 6>>& RowEdits::Ratings(const RosterRow& row) const {
  if (!row.rated_) {
    row.rated_ = true;
    if (row.view_)
      if (const auto ratings = RatingsOf(*row.view_)) row.ratings_ = RatingValues(*ratings);
  }
  return row.ratings_;
}

EditCheck RowEdits::Check(const RosterRow& row, record::FieldRow field, const std::string& text) const {
  EditCheck check;
  if (!row.Editable() || text == Cell(row, field)) return check;
  if (const std::string* edit = row.Edit(field)) check.before = *edit;
  FighterView original;
  original.Load(row.original_);
  CellEdit edit = EditOfCell(original, lists_, context_.game, field, text);
  if (!edit.refusal && edit.line && record::kFields[field].field == record::Field::Category &&
      !FolderOfCategoryLine(*edit.line, context_.game))
    edit.refusal = NoCategoryFolder(text, context_.game);
  if (edit.refusal) {
    edit.refusal->row = static_cast<int>(row.id_.value);
    check.refusal = std::move(edit.refusal);
    return check;
  }
  // Back to what the file holds is no edit, as the import sees it.
  if (edit.line) check.after = text;
  check.changes = check.before != check.after;
  return check;
}

void RowEdits::Set(RosterRow& row, record::FieldRow field, std::optional<std::string> edit,
                   std::optional<EditConflict> conflict) const {
  if (edit)
    row.edits_[field] = std::move(*edit);
  else
    row.edits_.erase(field);
  // A conflict is an edit's: without one, the file's value stands and there is nothing to settle.
  if (conflict && row.edits_.count(field))
    row.conflicts_[field] = std::move(*conflict);
  else
    row.conflicts_.erase(field);
  Show(row);
}

void RowEdits::Show(RosterRow& row) const {
  std::map<int, std::string> lines;
  for (const auto& [field, cell] : row.edits_) {
    Refusal refusal;
    if (row.EditFromUpdate(field))
      lines[record::kFields[field].line] = row.updateLines_.at(field);
    else if (auto line = CellToLine(record::kFields[field], cell, lists_, context_.game, &refusal))
      lines[record::kFields[field].line] = std::move(*line);
  }
  if (!row.view_) row.view_ = std::make_unique<FighterView>();
  row.view_->Load(lines.empty() ? row.original_ : ReplaceLinesKeepingBytes(row.original_, lines));
  row.ratings_.reset();
  row.rated_ = false;
}

void RowEdits::Take(RosterRow& row, std::string bytes) const {
  row.original_ = std::move(bytes);
  row.heldByDisk_ = false;
  Show(row);
}

std::optional<std::string> RowEdits::BytesOnDisk(const FighterFile& file) const {
  try {
    return ReadWholeFile(PathOf(context_, file));
  } catch (const BEditorError&) {
    return std::nullopt;
  }
}

RowSync RowEdits::Sync(RosterRow& row) const {
  if (row.gone_) return RowSync::Gone;
  // Not on disk, by design: nothing to read.
  if (row.creation_) return RowSync::Same;
  auto bytes = BytesOnDisk(row.file_);
  if (!bytes) {
    if (IsExistingFile(PathOf(context_, row.file_))) return RowSync::Unreadable;
    // Moved to another category by the editor, say: the row is no longer a file of the roster.
    row.gone_ = true;
    return RowSync::Gone;
  }
  if (row.view_ && *bytes == row.original_) {
    row.heldByDisk_ = false;
    return RowSync::Same;
  }
  if (row.edits_.empty()) {
    Take(row, std::move(*bytes));
    return RowSync::Reloaded;
  }
  FighterView theirs;
  theirs.Load(*bytes);
  if (!theirs.Loadable()) {
    // Nothing to lay the edits on: they wait, as they are, for the file to be mended.
    row.heldByDisk_ = true;
    return RowSync::Held;
  }
  FighterView base;
  base.Load(row.original_);
  const FighterMerge merge = MergeFighter(base, *row.view_, theirs);
  for (auto edit = row.edits_.begin(); edit != row.edits_.end();) {
    const record::FieldRow field = edit->first;
    switch (merge[field]) {
      case FieldMerge::Mine:
        ++edit;
        break;
      case FieldMerge::Conflict:
        row.conflicts_[field] = EditConflict{ExportCell(base, lists_, field), ExportCell(theirs, lists_, field)};
        ++edit;
        break;
      default:
        // The file holds the edit's value already, or the edit stood for nothing.
        row.conflicts_.erase(field);
        edit = row.edits_.erase(edit);
        break;
    }
  }
  Take(row, std::move(*bytes));
  return RowSync::Merged;
}

}  // namespace beditor::roster
