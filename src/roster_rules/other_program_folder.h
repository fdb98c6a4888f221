#pragma once
// Another program folder beside the player's: a roster update to take or compare with, as a
// folder or as the .zip its maker published. A folder must be a program folder (it has a
// Fighters folder) and not the player's own; what is wrong with it comes as data, for each
// program to word. A zip is checked as it is read (update_archive.h).
#include <filesystem>

#include "roster_rules/roster_context.h"
#include "roster_rules/roster_snapshot.h"

namespace beditor::roster {

enum class OtherFolderProblem {
  None,
  NotAFolder,        // neither a folder nor a file
  NoFightersFolder,  // a folder, but no program folder
  OwnFolder,         // the player's own program folder
};

OtherFolderProblem CheckOtherFolder(const RosterContext& mine, const std::filesystem::path& folder);

// The roster of another program folder, or of a zip archive of one, read in the player's
// game, team files' bytes included. Throws UpdateArchiveError for an archive that is no update.
RosterSnapshot ReadOtherSnapshot(const RosterContext& mine, const std::filesystem::path& folder);

}  // namespace beditor::roster
