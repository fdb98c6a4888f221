#pragma once
// What a save of the edited roster did, by row.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "roster_rules/import_write.h"
#include "roster_rules/refusal.h"
#include "roster_rules/roster_row.h"

namespace beditor::roster {

struct RosterSave {
  std::vector<RowId> merged;      // changed on disk: the edits now lie on it, for the next save
  std::vector<RowId> conflicted;  // edits that meet changes on disk: not written until settled
  std::vector<RowId> gone;        // found gone by this save; said once, never written back
  std::vector<RowId> held;        // the file cannot be loaded now: its edits wait for it
  std::vector<RowId> unreadable;  // could not be read to check for changes: not written
  std::size_t goneKept = 0;       // rows found gone before whose edits are still kept
  std::vector<Refusal> refusals;  // the plan refused these (their rows are RowId values): nothing was written
  std::optional<ImportWriteResult> written;     // when the plan was written
  std::optional<std::string> recordNotWritten;  // why the record of what an update gave could not be written
  bool unverified = false;                      // a written file did not read back as planned

  // Everything that could be written was, and nothing waits but the edits of gone files,
  // which were said before.
  bool Complete() const;
  bool Wrote() const { return written.has_value(); }
};

}  // namespace beditor::roster
