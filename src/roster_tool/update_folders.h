#pragma once
// The other program folder that `diff` compares with and `merge` takes an update from, named
// on the command line: a folder, or the .zip its maker published.
#include <filesystem>
#include <string>

#include "roster_rules/other_program_folder.h"
#include "roster_rules/roster_context.h"
#include "roster_rules/roster_snapshot.h"

namespace beditor::roster {

// The folder or zip named on the command line (UTF-8). Throws UnreadableFolderError when it is
// neither, no program folder, or the player's own folder.
std::filesystem::path OtherProgramFolder(const RosterContext& mine, const std::string& name, const char* role);

// Its roster. Throws UnreadableFolderError naming it, by its role, when a zip is no roster update.
RosterSnapshot ReadOtherRoster(const RosterContext& mine, const std::filesystem::path& folder, const char* role);

}  // namespace beditor::roster
