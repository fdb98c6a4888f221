/*
 * Answers two questions asked before an update is planned: whether the base names the update
 * itself, and which folders of the three rosters could not be listed.
 */
#include "roster_rules/update_preconditions.h"

namespace beditor::roster {

bool BaseIsTheUpdate(const std::filesystem::path& base, const std::filesystem::path& update) {
  std::error_code error;
  // With an error code given, equivalent returns false where either path cannot be checked, so it
  // does not throw.
  return std::filesystem::equivalent(base, update, error);
}

std::vector<UnlistedRosterFolder> UnlistedFoldersOf(const RosterSnapshot& mine, const RosterSnapshot& update,
                                                    const UpdateBase* base) {
  std::vector<UnlistedRosterFolder> unlisted;
  const auto add = [&unlisted](const RosterSnapshot& roster, UpdateRoster which) {
    for (const UnlistedFolder& folder : roster.unlisted) unlisted.push_back({folder, which});
  };
  add(mine, UpdateRoster::Mine);
  add(update, UpdateRoster::Update);
  if (base) add(base->update, UpdateRoster::Base);
  return unlisted;
}

}  // namespace beditor::roster
