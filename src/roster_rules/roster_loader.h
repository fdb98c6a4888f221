#pragma once
// Reading a roster into rows, a slice at a time: the files are listed first, then read until
// a deadline, so that a window stays responsive while thousands of fighters come in.
#include <chrono>
#include <memory>
#include <vector>

#include "roster_rules/fighter_view.h"
#include "roster_rules/roster_context.h"
#include "roster_rules/roster_files.h"
#include "roster_rules/roster_row.h"

namespace beditor::roster {

class RosterLoader {
 public:
  // Lists the roster. Throws UnreadableFolderError. The context outlives the loader.
  explicit RosterLoader(const RosterContext& context);

  // Reads files into rows, numbered from `firstId` on, until the deadline has passed (checked
  // every few files).
  std::vector<RosterRow> ReadSome(std::chrono::steady_clock::time_point deadline, RowId firstId);
  // Stops reading: what is left is never read.
  void Cancel();
  bool Loading() const { return next_ < files_.size(); }
  std::size_t TotalCount() const { return files_.size(); }
  const std::vector<UnlistedFolder>& Unlisted() const { return unlisted_; }

 private:
  RosterRow ReadRow(FighterFile file, RowId id);

  std::vector<FighterFile> files_;
  std::vector<UnlistedFolder> unlisted_;
  std::size_t next_ = 0;
  std::unique_ptr<FighterReader> reader_;
};

}  // namespace beditor::roster
