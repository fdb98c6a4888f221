#pragma once
// What must hold before a roster update is planned at all: the earlier version given as its
// base is not the update itself, and every folder of the rosters it is planned on was listed
// whole. The merge and the window's update both ask here; each words the answer itself.
#include <filesystem>
#include <vector>

#include "roster_rules/roster_files.h"
#include "roster_rules/roster_snapshot.h"
#include "roster_rules/update_plan.h"

namespace beditor::roster {

// Whether `base` names the update itself (the same folder or zip, by any path). Against
// itself an update changes nothing: a merge would take nothing and say so quietly.
bool BaseIsTheUpdate(const std::filesystem::path& base, const std::filesystem::path& update);

// The rosters an update is planned on.
enum class UpdateRoster { Mine, Update, Base };

struct UnlistedRosterFolder {
  UnlistedFolder folder;
  UpdateRoster roster;
};

// The folders of the player's roster, the update's and the base's (in that order) that could
// not be listed. A folder missing from one would look like fighters removed or new: while
// any is, nothing is planned.
std::vector<UnlistedRosterFolder> UnlistedFoldersOf(const RosterSnapshot& mine, const RosterSnapshot& update,
                                                    const UpdateBase* base);

}  // namespace beditor::roster
