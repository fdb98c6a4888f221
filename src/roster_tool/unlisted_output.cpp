/*
 * Prints the folders of a roster that could not be listed, one error line each, with the folder's
 * display name and message. The roster's role, when it is not the player's own, goes before each
 * line.
 */
#include "roster_tool/unlisted_output.h"

namespace beditor::roster {
namespace {

std::string_view RosterWords(UpdateRoster roster) {
  switch (roster) {
    // The player's own roster gets no prefix.
    case UpdateRoster::Mine: break;
    case UpdateRoster::Update: return "update: ";
    case UpdateRoster::Base: return "base: ";
  }
  return {};
}

}  // namespace

void ReportUnlisted(const std::vector<UnlistedFolder>& folders, std::ostream& out, std::string_view roster) {
  // An unlisted folder of an update prints as "update: Fighters/LW: error: Cannot list folder
  // ...".
  for (const UnlistedFolder& folder : folders) out << roster << folder.display << ": error: " << folder.message << '\n';
}

void ReportUnlisted(const std::vector<UnlistedRosterFolder>& folders, std::ostream& out) {
  for (const UnlistedRosterFolder& folder : folders)
    out << RosterWords(folder.roster) << folder.folder.display << ": error: " << folder.folder.message << '\n';
}

}  // namespace beditor::roster
