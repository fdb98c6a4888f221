/*
 * Reads a program folder's roster into memory: each listed fighter file's bytes, with the system's
 * error text kept for any that cannot be read, then the Team folder's ".txt" files keyed by
 * TeamFileKey. Team bytes are read only when asked for, and only from plain files. A linked Team
 * folder, a link or a non-file gets a reason in place of bytes, and a missing Team folder gives no
 * team files.
 */
#include "roster_rules/roster_snapshot.h"

#include "core/file_access.h"
#include "core/file_errors.h"
#include "core/file_names.h"

namespace beditor::roster {

std::string SnapshotFighter::Line(record::FieldRow field, FighterView& scratch) const {
  if (unreadable) return {};
  // The scratch view is reloaded on each call, so one view can serve many rows in turn.
  scratch.Load(bytes);
  return std::string(scratch.recordLines[static_cast<std::size_t>(record::kFields[field].line)]);
}

std::string TeamFileKey(std::string_view fileName) {
  // Drops the last four characters, with min keeping short names from underflowing: "Iron Gym.txt"
  // gives "Iron Gym", and "ab" gives an empty key.
  return FileSystemNameKey(fileName.substr(0, fileName.size() - std::min<std::size_t>(fileName.size(), 4)));
}

namespace {

// The team file's bytes, where it is a file of the folder's own: a folder, or a link that may
// lead anywhere on the player's disk (the Team folder itself one), is never copied.
void ReadTeamFile(const std::filesystem::path& teams, bool teamsLinked, NativeName name, SnapshotTeamFile& team) {
  std::error_code error;
  const auto path = teams / std::filesystem::path(name);
  // symlink_status looks at the link itself, not where it leads, and a failed lookup falls to "not
  // a file".
  const auto status = std::filesystem::symlink_status(path, error);
  if (teamsLinked) {
    team.notCopied = "the update's Team folder is a link, not a folder of its own: not copied";
  } else if (std::filesystem::is_symlink(status)) {
    team.notCopied = "a link, not a file of the update's own: not copied";
  } else if (!std::filesystem::is_regular_file(status)) {
    team.notCopied = "not a file: not copied";
  } else {
    try {
      team.bytes = ReadWholeFile(path);
    } catch (const BEditorError& readError) {
      team.notCopied = readError.what();
    }
  }
}

}  // namespace

RosterSnapshot ReadSnapshot(const RosterContext& context, bool teamBytes) {
  RosterFiles listed = ListRoster(context);
  RosterSnapshot snapshot;
  snapshot.folder = context.folder;
  snapshot.unlisted = std::move(listed.unlisted);
  snapshot.fighters.reserve(listed.files.size());
  FighterReader reader(context);
  for (FighterFile& file : listed.files) {
    SnapshotFighter& fighter = snapshot.fighters.emplace_back();
    fighter.file = std::move(file);
    // An unreadable fighter keeps its place with its reason, so the fighters stay in the roster's
    // listed order.
    try {
      fighter.bytes.assign(reader.Bytes(fighter.file));
    } catch (const BEditorError& error) {
      fighter.unreadable = error.what();
    }
  }
  const auto teams = context.folder / "Team";
  std::error_code error;
  // Checked once for the whole folder: when linked, every team file is still listed, but none is
  // copied.
  const bool teamsLinked = std::filesystem::is_symlink(std::filesystem::symlink_status(teams, error));
  try {
    ForEachNameEndingIn(teams, ".txt", [&](NativeName name) {
      SnapshotTeamFile team;
      team.name = NameToUtf8(name);
      if (teamBytes) ReadTeamFile(teams, teamsLinked, name, team);
      const std::string key = TeamFileKey(team.name);
      snapshot.teamFiles.emplace(key, std::move(team));
    });
  } catch (const FolderListError&) {
    // No Team folder: no team files.
  }
  return snapshot;
}

}  // namespace beditor::roster
