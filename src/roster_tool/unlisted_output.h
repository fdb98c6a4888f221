#pragma once
// Folders of a roster that could not be listed, one line each:
// "Fighters/LW: error: Cannot list folder ...".
#include <ostream>
#include <string_view>
#include <vector>

#include "roster_rules/roster_files.h"
#include "roster_rules/update_preconditions.h"

namespace beditor::roster {

// `roster` goes before each line where the folders are another roster's ("update: ").
void ReportUnlisted(const std::vector<UnlistedFolder>& folders, std::ostream& out, std::string_view roster = {});

// The folders of the rosters an update is planned on, another roster's named before each
// ("update: ", "base: ").
void ReportUnlisted(const std::vector<UnlistedRosterFolder>& folders, std::ostream& out);

}  // namespace beditor::roster
