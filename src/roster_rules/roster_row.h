#pragma once
// One fighter of the roster as the roster window edits it: its file, the bytes it was read
// from, the player's edits field by field, and what became of them where the file on disk or
// a roster update changed the same field. Fields are known by their row of the layout table
// (record::kFields). The state is the edited roster's; others only ask questions of it.
#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "roster_rules/fighter_view.h"
#include "roster_rules/import_plan.h"
#include "roster_rules/roster_check.h"
#include "roster_rules/roster_files.h"

namespace beditor::roster {

// A row's name for as long as the roster is open: rows come and go (a roster update's new
// fighters, taken back and brought again), a row's identifier never names another.
struct RowId {
  std::uint32_t value = 0;
  friend auto operator<=>(const RowId&, const RowId&) = default;
};

// An edit that meets another change of its field, on disk or in a roster update: it is not
// written until the player keeps it or takes the other value.
struct EditConflict {
  enum class Side { File, Update };  // whose change met the player's
  std::string base;    // the cell before either change, as export writes it
  std::string theirs;  // the cell as the file, or the update, holds it
  Side side = Side::File;
  // On the full name: the update's fighter at the player's place is someone else. Taking the
  // update's takes its whole fighter (UpdateCells), keeping the player's keeps all.
  bool anotherPerson = false;
};

class RosterRow {
 public:
  RowId Id() const { return id_; }
  const FighterFile& File() const { return file_; }
  // As shown: the file with the edits' lines in it. None when the file could not be read.
  const FighterView* View() const { return view_.get(); }
  const std::vector<Finding>& Findings() const { return findings_; }

  // The editor would load the row as shown.
  bool Loadable() const { return view_ && view_->Loadable(); }
  // The file is no longer where it was read from (moved or deleted by another program).
  bool Gone() const { return gone_; }
  // The file on disk can no longer be loaded: the row shows it as last read, with its edits,
  // which wait, unsaved, until the file is mended.
  bool HeldByDisk() const { return heldByDisk_; }
  // A fighter a roster update brings: not on disk until a save writes it.
  bool ToCreate() const { return creation_.has_value(); }
  // Shown in grey: nothing of it can be saved as it stands.
  bool Greyed() const { return !Loadable() || gone_ || heldByDisk_; }
  // Its cells take edits: its file loads, is there, and is not held by a broken file. A new
  // fighter of an update is written as the update has it, or not at all.
  bool Editable() const { return Loadable() && !gone_ && !heldByDisk_ && !creation_; }
  // A row the roster tool's `export` writes: its file was read, is still there and can still
  // be loaded, and it is no new fighter waiting to be created.
  bool Exportable() const { return view_ && !gone_ && !heldByDisk_ && !creation_; }

  bool HasEdits() const { return !edits_.empty(); }
  // The field's edit, as typed (UTF-8); none where the file's own value stands.
  const std::string* Edit(record::FieldRow field) const;
  // The cell differs from the file on disk: an edit, or any cell of a new fighter.
  bool IsEdited(record::FieldRow field) const { return creation_ || edits_.count(field) > 0; }
  bool HasConflicts() const { return !conflicts_.empty(); }
  bool InConflict(record::FieldRow field) const { return conflicts_.count(field) > 0; }
  const EditConflict* Conflict(record::FieldRow field) const;
  // The fields in conflict, in layout order.
  std::vector<record::FieldRow> ConflictFields() const;
  // The field's edit is the value a roster update gave it.
  bool EditFromUpdate(record::FieldRow field) const;

 private:
  friend class EditedRoster;
  friend class RosterLoader;
  friend class RowEdits;

  RowId id_;
  FighterFile file_;
  std::unique_ptr<FighterView> view_;
  std::string original_;  // the bytes the edits lie on: the file as last read
  std::map<record::FieldRow, std::string> edits_;       // the cell as typed, UTF-8
  std::map<record::FieldRow, EditConflict> conflicts_;  // edits that meet another change of their field
  std::vector<Finding> findings_;
  bool gone_ = false;
  bool goneSaid_ = false;  // and a save has said so
  bool heldByDisk_ = false;
  // Worked out when first asked for: opening the roster needs only those of the rows on screen.
  mutable std::optional<std::array<int, 6>> ratings_;
  mutable bool rated_ = false;
  // A new fighter's plan: the save writes its bytes.
  std::optional<RowPlan> creation_;
  // The cells a roster update gave, and their stored lines, written byte for byte while the
  // edit still holds the update's cell.
  std::map<record::FieldRow, std::string> updateCells_;
  std::map<record::FieldRow, std::string> updateLines_;
};

}  // namespace beditor::roster
