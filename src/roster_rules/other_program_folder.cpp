/*
 * Checks and reads a roster update given as another program folder or as an update archive. An
 * archive skips the folder checks here and is checked while it is read.
 */
#include "roster_rules/other_program_folder.h"

#include "roster_rules/update_archive.h"

namespace beditor::roster {

OtherFolderProblem CheckOtherFolder(const RosterContext& mine, const std::filesystem::path& folder) {
  std::error_code error;
  // An archive is a file, so it is recognised before the folder tests that would reject it.
  if (IsUpdateArchive(folder)) return OtherFolderProblem::None;
  if (!std::filesystem::is_directory(folder, error)) return OtherFolderProblem::NotAFolder;
  if (!std::filesystem::is_directory(folder / "Fighters", error)) return OtherFolderProblem::NoFightersFolder;
  // With an error code, paths that cannot be compared count as different folders.
  if (std::filesystem::equivalent(folder, mine.folder, error)) return OtherFolderProblem::OwnFolder;
  return OtherFolderProblem::None;
}

RosterSnapshot ReadOtherSnapshot(const RosterContext& mine, const std::filesystem::path& folder) {
  if (IsUpdateArchive(folder)) return ReadUpdateArchive(folder, mine.game);
  const RosterContext other{folder, mine.game};
  return ReadSnapshot(other, true);
}

}  // namespace beditor::roster
