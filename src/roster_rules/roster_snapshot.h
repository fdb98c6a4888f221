#pragma once
// A program folder's roster read whole, for comparing it with another: every fighter file's
// bytes and the team files. A roster update is read this way, folder or zip
// (other_program_folder.h, update_archive.h), and so is the player's own folder beside it.
#include <filesystem>
#include <optional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "roster_rules/fighter_view.h"
#include "roster_rules/roster_context.h"
#include "roster_rules/roster_files.h"

namespace beditor::roster {

struct SnapshotFighter {
  FighterFile file;
  std::string bytes;
  std::optional<std::string> unreadable;  // why the file could not be read, as the system says it

  // The fighter's stored line of a field (layout row); empty for an unreadable file.
  std::string Line(record::FieldRow field, FighterView& scratch) const;
};

struct SnapshotTeamFile {
  // The file's name as text, "Iron Gym.txt" (the ending in any case): UTF-8, a name that is
  // not UTF-8 read as Windows-1252, as fighter files' names are.
  std::string name;
  std::string bytes;  // read for an update only: what a merge copies is what was read
  std::optional<std::string> notCopied;  // why it cannot be copied: a link, a folder, unreadable
};

// The key under which a team's file is known: its name without the ending, compared as the
// file system compares names ("Peña Team" is "PEÑA TEAM" where the system ignores case).
std::string TeamFileKey(std::string_view fileName);

struct RosterSnapshot {
  std::filesystem::path folder;           // the program folder read
  std::vector<SnapshotFighter> fighters;  // in the order the roster is listed
  std::vector<UnlistedFolder> unlisted;   // category folders that could not be listed
  // The Team folder's files by TeamFileKey.
  std::map<std::string, SnapshotTeamFile> teamFiles;
};

// Reads the roster of the context's folder in its game; with `teamBytes`, the team files'
// bytes too. Throws UnreadableFolderError when the folder has no Fighters folder: it is no
// program folder.
RosterSnapshot ReadSnapshot(const RosterContext& context, bool teamBytes = false);

}  // namespace beditor::roster
