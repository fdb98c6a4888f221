/*
 * Checks the other program folder or zip named on the command line against the player's own roster
 * and reads its roster. Every problem becomes an OtherFolderError whose message names the folder
 * by its role and absolute path, so it is not mistaken for a fault of the player's folder.
 */
#include "roster_tool/update_folders.h"

#include "core/file_access.h"
#include "core/path_utf8.h"
#include "roster_rules/quoted_text.h"
#include "roster_rules/update_archive.h"

namespace beditor::roster {

std::filesystem::path OtherProgramFolder(const RosterContext& mine, const std::string& name, const char* role) {
  const std::filesystem::path folder = PathFromUtf8(name);
  // The role comes first, then the quoted absolute path, so a relative name on the command line is
  // still reported as a full path.
  const std::string named = std::string(role) + " " + Quoted(AbsolutePathText(folder));
  switch (CheckOtherFolder(mine, folder)) {
    case OtherFolderProblem::None: return folder;
    case OtherFolderProblem::NotAFolder: throw OtherFolderError(named + " is not a folder, nor a .zip file");
    case OtherFolderProblem::NoFightersFolder:
      throw OtherFolderError(named + " is not a program folder: it has no Fighters folder");
    case OtherFolderProblem::OwnFolder: throw OtherFolderError(named + " is the roster's own program folder");
  }
  // Reached only for a value outside the cases above.
  return folder;
}

RosterSnapshot ReadOtherRoster(const RosterContext& mine, const std::filesystem::path& folder, const char* role) {
  try {
    return ReadOtherSnapshot(mine, folder);
  } catch (const UpdateArchiveError& error) {
    // An archive error is rewrapped so that its message also names the role and the path.
    throw OtherFolderError(std::string(role) + " " + Quoted(AbsolutePathText(folder)) + ": " + error.what());
  }
}

}  // namespace beditor::roster
