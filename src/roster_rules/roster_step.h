#pragma once
// A change of the edited roster that can be taken back. Every change the player makes comes
// with the step that undoes it, and applying a step gives the step that redoes it: the undo
// stack holds steps and nothing else.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "roster_rules/roster_row.h"

namespace beditor::roster {

class RosterStep {
 public:
  bool Empty() const { return changes_.empty(); }

 private:
  friend class EditedRoster;

  // A field's edit and conflict as they are to be.
  struct FieldState {
    FieldState() = default;
    // Made in place inside the variant, which needs a constructor on compilers without
    // parenthesised aggregate initialisation.
    FieldState(RowId rowId, record::FieldRow fieldRow, const std::optional<std::string>& editNow,
               const std::optional<EditConflict>& conflictNow)
        : row(rowId), field(fieldRow), edit(editNow), conflict(conflictNow) {}
    RowId row;
    record::FieldRow field = 0;
    std::optional<std::string> edit;
    std::optional<EditConflict> conflict;
  };
  // A roster update's new fighters, taken out of the roster and kept here to be put back.
  struct TakeRows {
    std::vector<RowId> rows;
  };
  struct PutRows {
    std::vector<RosterRow> rows;
  };
  struct TeamFiles {
    std::vector<std::string> files;
  };
  // The shown update as a whole: taken back, it took nothing, and a save records nothing of it.
  struct UpdateShown {
    bool shown = false;
  };
  using Change = std::variant<FieldState, TakeRows, PutRows, TeamFiles, UpdateShown>;

  std::vector<Change> changes_;
};

}  // namespace beditor::roster
