#pragma once
// `merge UPDATE [--base EARLIER_UPDATE] [--dry-run]`: takes a roster update (a folder or a
// .zip) into this program folder, planned whole first and written as `import` writes, and
// records what each fighter took for the next one.
#include <string>

#include "roster_tool/tool_command.h"

namespace beditor::roster {

struct MergeOptions {
  std::string updateFolder;  // UTF-8
  std::string baseFolder;    // empty: none
  bool dryRun = false;
};

// 0 when the update was taken whole, 1 when a conflict kept the player's value, the plan was
// refused or a write failed, 2 for a usage error or a folder that is no program folder.
int RunMerge(const ToolContext& context, const MergeOptions& options);

// `merge` and its options, for the command line.
std::unique_ptr<ToolCommand> MakeMergeCommand();

}  // namespace beditor::roster
