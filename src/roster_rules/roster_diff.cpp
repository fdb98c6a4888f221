/*
 * Walks the pairs MatchFighters makes from both snapshots. A fighter on one side only is always
 * listed. A pair is listed only when moved, unreadable, or with fields whose stored lines differ,
 * each shown as export cells through the player's lists. Team files are then compared by key both
 * ways.
 */
#include "roster_rules/roster_diff.h"

#include "roster_rules/fighter_view.h"

namespace beditor::roster {
RosterDiff DiffRosters(const RosterSnapshot& mine, const RosterSnapshot& theirs, const ChoiceLists& lists) {
  RosterDiff diff;
  // Both views are reused for every pair.
  FighterView mineView, theirView;
  for (const FighterPair& pair : MatchFighters(mine, theirs)) {
    FighterDifference difference;
    difference.pair = pair;
    if (!pair.mine || !pair.theirs) {
      diff.fighters.push_back(std::move(difference));
      continue;
    }
    const SnapshotFighter& own = mine.fighters[*pair.mine];
    const SnapshotFighter& their = theirs.fighters[*pair.theirs];
    difference.moved = own.file.relativePath != their.file.relativePath;
    difference.unreadable = own.unreadable || their.unreadable;
    // Byte-identical files are not loaded or compared field by field.
    if (!difference.unreadable && own.bytes != their.bytes) {
      mineView.Load(own.bytes);
      theirView.Load(their.bytes);
      for (record::FieldRow field = 0; field < record::kFields.size(); ++field) {
        const auto line = static_cast<std::size_t>(record::kFields[field].line);
        // Fields are compared on raw record lines, not on the exported cells.
        if (mineView.recordLines[line] == theirView.recordLines[line]) continue;
        difference.fields.push_back({field, ExportCell(mineView, lists, field), ExportCell(theirView, lists, field)});
      }
    }
    if (difference.moved || difference.unreadable || !difference.fields.empty())
      diff.fighters.push_back(std::move(difference));
  }
  for (const auto& [team, file] : theirs.teamFiles)
    if (!mine.teamFiles.count(team)) diff.newTeams.push_back(file.name);
  for (const auto& [team, file] : mine.teamFiles)
    if (!theirs.teamFiles.count(team)) diff.ownTeams.push_back(file.name);
  return diff;
}

}  // namespace beditor::roster
