#pragma once
// The other program folder that `diff` compares with and `merge` takes an update from, named
// on the command line: a folder, or the .zip its maker published.
#include <filesystem>
#include <string>

#include "roster_rules/other_program_folder.h"
#include "roster_rules/roster_context.h"
#include "roster_rules/roster_snapshot.h"

namespace beditor::roster {

// What is wrong with the other folder or zip named on the command line: exit code 2, worded
// by itself (it is no fault of the program folder the tool works in).
class OtherFolderError : public UnreadableFolderError {
 public:
  using UnreadableFolderError::UnreadableFolderError;
};

// The folder or zip named on the command line (UTF-8). Throws OtherFolderError when it is
// neither, no program folder, or the player's own folder.
std::filesystem::path OtherProgramFolder(const RosterContext& mine, const std::string& name, const char* role);

// Its roster. Throws OtherFolderError naming it, by its role, when a zip is no roster update.
RosterSnapshot ReadOtherRoster(const RosterContext& mine, const std::filesystem::path& folder, const char* role);

}  // namespace beditor::roster
