#include "roster_tool/unlisted_output.h"

namespace beditor::roster {

void ReportUnlisted(const std::vector<UnlistedFolder>& folders, std::ostream& out, std::string_view roster) {
  for (const UnlistedFolder& folder : folders) out << roster << folder.display << ": error: " << folder.message << '\n';
}

}  // namespace beditor::roster
