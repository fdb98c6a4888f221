#pragma once
// Folders of a roster that could not be listed, one line each:
// "Fighters/LW: error: Cannot list folder ...".
#include <ostream>
#include <string_view>
#include <vector>

#include "roster_rules/roster_files.h"

namespace beditor::roster {

// `roster` goes before each line where the folders are another roster's ("update: ").
void ReportUnlisted(const std::vector<UnlistedFolder>& folders, std::ostream& out, std::string_view roster = {});

}  // namespace beditor::roster
