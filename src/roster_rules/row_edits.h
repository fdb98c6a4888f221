#pragma once
// The edits and conflicts of a row: what typing into a cell would do by the import's rules, the
// row as shown with its edits' lines in the file's bytes, and the row merged with its file as
// it is on disk now, field by field.
#include <array>
#include <optional>
#include <string>

#include "roster_rules/choice_lists.h"
#include "roster_rules/refusal.h"
#include "roster_rules/roster_context.h"
#include "roster_rules/roster_row.h"

namespace beditor::roster {

// What reading a row's file again found.
enum class RowSync {
  Same,        // the file holds what the row was read from
  Reloaded,    // the row had no edits: it shows the file as it is now
  Merged,      // the edits lie on the file as it is now; a field changed in both is a conflict
  Held,        // the file cannot be loaded now: the edits are kept, unsaved
  Gone,        // the file is no longer there
  Unreadable,  // the file is there but cannot be read
};

// What typing a text into a field's cell would do, by the import's rules.
struct EditCheck {
  std::optional<Refusal> refusal;   // refused: nothing changes
  bool changes = false;             // the cell's edit changes (false for a refusal or the same value)
  std::optional<std::string> before, after;  // the field's edit before and after: none is the file's value
};

class RowEdits {
 public:
  // Both outlive this.
  RowEdits(const RosterContext& context, const ChoiceLists& lists) : context_(context), lists_(lists) {}

  // The field's cell as export writes it (UTF-8), for the row as shown.
  std::string Cell(const RosterRow& row, record::FieldRow field) const;
  // The field's cell as the row's file holds it, without the edits.
  std::string CellBefore(const RosterRow& row, record::FieldRow field) const;
  // The six ratings of the row as shown; nothing for a file the editor would refuse.
  const std::optional<std::array<int, 6>>& Ratings(const RosterRow& row) const;
  EditCheck Check(const RosterRow& row, record::FieldRow field, const std::string& text) const;

  // Sets the field's edit (none: the file's value) and its conflict.
  void Set(RosterRow& row, record::FieldRow field, std::optional<std::string> edit,
           std::optional<EditConflict> conflict) const;
  // Rebuilds the row as shown: the file as read with the edits' lines in it.
  void Show(RosterRow& row) const;
  // Shows the file's new bytes under the row (it has no edits, or they lie on them as they are).
  void Take(RosterRow& row, std::string bytes) const;
  // Reads the row's file again: a row without edits shows it as it is; a row with edits merges
  // them with it, field by field, and an edit of a field the file changed to another value
  // becomes a conflict.
  RowSync Sync(RosterRow& row) const;
  // The file's bytes on disk; none when they cannot be read.
  std::optional<std::string> BytesOnDisk(const FighterFile& file) const;

 private:
  const RosterContext& context_;
  const ChoiceLists& lists_;
};

}  // namespace beditor::roster
