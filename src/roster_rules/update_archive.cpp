#include "roster_rules/update_archive.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "core/file_access.h"
#include "core/file_names.h"
#include "roster_rules/quoted_text.h"
#include "zip/zip_reader.h"

namespace beditor::roster {
namespace {

using Kind = UpdateArchiveError::Kind;

// An entry's name split into its folders and file name, "." and empty parts dropped. Zip tools
// of old wrote "\" between folders: it separates them here too, so that it cannot hide a "..".
std::vector<std::string> PartsOf(const std::string& name) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : name + '/') {
    if (c != '/' && c != '\\') {
      part += c;
      continue;
    }
    if (!part.empty() && part != ".") parts.push_back(part);
    part.clear();
  }
  return parts;
}

bool IsAbsoluteName(const std::string& name) {
  if (name.empty()) return false;
  if (name.front() == '/' || name.front() == '\\') return true;
  const auto letter = static_cast<unsigned char>(name.front());
  return name.size() >= 2 && name[1] == ':' && ((letter | 0x20) >= 'a' && (letter | 0x20) <= 'z');
}

// A name Windows gives no file of its own: a character it forbids, a device's name (CON.txt is
// the console), or a dot or blank at the end (dropped, so that the name is another file's).
bool IsUnsafeName(const std::string& name) {
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos) return true;
  }
  if (name.back() == '.' || name.back() == ' ') return true;
  std::string stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (char& c : stem) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 0x20 : c);
  static const std::set<std::string> devices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  if (devices.count(stem)) return true;
  // COM0 to COM9 and LPT0 to LPT9, and with a superscript one, two or three ("COM¹").
  if (stem.size() < 4 || (stem.compare(0, 3, "COM") != 0 && stem.compare(0, 3, "LPT") != 0)) return false;
  const std::string number = stem.substr(3);
  return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\xC2\xB9" ||
         number == "\xC2\xB2" || number == "\xC2\xB3";
}

bool IsFolderNamed(const std::string& part, const char* name) {
  return FileSystemNameKey(part) == FileSystemNameKey(name);
}

// A fighter's or team's file: ".txt" in any case, as a folder's are listed.
bool IsTextFile(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string ending = name.substr(name.size() - 4);
  for (char& c : ending) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
  return ending == ".txt";
}

[[noreturn]] void Refuse(Kind kind, const std::string& entry, const std::string& why) {
  throw UpdateArchiveError(kind, entry, entry.empty() ? why : "its entry " + Quoted(entry) + " " + why);
}

// An entry the update is read from: a fighter's or a team's file.
struct UsedEntry {
  std::size_t index;
  std::string folder;  // the category folder, for a fighter
  std::string name;
};

class ArchiveRoster {
 public:
  ArchiveRoster(zip::ZipReader& zip, record::Game game) : zip_(zip), game_(game) {}

  RosterSnapshot Read(const std::filesystem::path& archive) {
    CheckEntries();
    const std::size_t root = RootDepth();
    std::vector<UsedEntry> fighters, teams;
    std::set<std::string> fighterKeys, teamKeys;
    const auto& entries = zip_.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].folder) continue;
      const auto parts = PartsOf(entries[i].name);
      if (parts.size() <= root) continue;
      const std::vector<std::string> below(parts.begin() + static_cast<std::ptrdiff_t>(root), parts.end());
      const bool fighter = below.size() == 3 && IsFolderNamed(below[0], "Fighters");
      const bool team = below.size() == 2 && IsFolderNamed(below[0], "Team");
      // A Mac's zip keeps each file's attributes beside it as "._Name.txt": no fighter's file.
      if ((!fighter && !team) || !IsTextFile(below.back()) || below.back().starts_with("._")) continue;
      for (std::size_t part = 1; part < below.size(); ++part)
        if (IsUnsafeName(below[part])) Refuse(Kind::UnsafeName, entries[i].name, "has a name no file may have on Windows");
      if (entries[i].size > kLargestUpdateFile)
        Refuse(Kind::TooLarge, entries[i].name, "unpacks to " + std::to_string(entries[i].size >> 10) +
                                                   " KB, far more than a fighter's or a team's file");
      if (fighter) {
        const std::string folder = CategoryFolderOf(below[1]);
        if (!fighterKeys.insert(FileSystemNameKey(folder + "/" + below[2])).second)
          Refuse(Kind::NamedTwice, entries[i].name, "names a file that another entry names too");
        fighters.push_back({i, folder, below[2]});
      } else {
        if (!teamKeys.insert(TeamFileKey(below[1])).second)
          Refuse(Kind::NamedTwice, entries[i].name, "names a file that another entry names too");
        teams.push_back({i, "", below[1]});
      }
    }
    SortAsListed(fighters);

    RosterSnapshot snapshot;
    snapshot.folder = archive;
    snapshot.fighters.reserve(fighters.size());
    for (const UsedEntry& entry : fighters) {
      SnapshotFighter& fighter = snapshot.fighters.emplace_back();
      fighter.file = FileFromCell(entry.folder + "/" + entry.name);
      fighter.bytes = ReadEntry(entry.index);
    }
    for (const UsedEntry& entry : teams) {
      SnapshotTeamFile team;
      team.name = entry.name;
      team.bytes = ReadEntry(entry.index);
      snapshot.teamFiles.emplace(TeamFileKey(entry.name), std::move(team));
    }
    return snapshot;
  }

 private:
  // Every entry, whatever it is for: an archive with one that could lead a write elsewhere is
  // no maker's roster.
  void CheckEntries() const {
    std::uintmax_t stated = 0;
    for (const zip::ZipEntry& entry : zip_.Entries()) {
      if (IsAbsoluteName(entry.name)) Refuse(Kind::AbsoluteName, entry.name, "has an absolute name");
      for (const std::string& part : PartsOf(entry.name))
        if (part == "..") Refuse(Kind::ClimbsOut, entry.name, "climbs out of the archive's folder (\"..\")");
      if (entry.link) Refuse(Kind::Link, entry.name, "is a link, not a file");
      stated += std::min<std::uintmax_t>(entry.size, kLargestUnpackedUpdate + 1);
      if (stated > kLargestUnpackedUpdate)
        Refuse(Kind::TooLarge, "", "it unpacks to more than " + std::to_string(kLargestUnpackedUpdate >> 20) +
                                       " MB, far more than a roster");
    }
  }

  // 0 when the Fighters folder is at the archive's top, 1 when it is inside its one top
  // folder ("update-2026/Fighters"). The folder a Mac adds beside it does not count.
  std::size_t RootDepth() const {
    std::set<std::string> tops;
    bool topFighters = false, innerFighters = false;
    for (const zip::ZipEntry& entry : zip_.Entries()) {
      const auto parts = PartsOf(entry.name);
      if (parts.empty() || parts[0] == "__MACOSX") continue;
      tops.insert(parts[0]);
      // A file at the top, beside the one folder, still leaves one folder to look into.
      if (parts.size() == 1 && !entry.folder) tops.erase(parts[0]);
      if (IsFolderNamed(parts[0], "Fighters")) topFighters = true;
      if (parts.size() > 1 && IsFolderNamed(parts[1], "Fighters")) innerFighters = true;
    }
    if (topFighters) return 0;
    if (innerFighters && tops.size() == 1) return 1;
    Refuse(Kind::NoFightersFolder, "",
           "it holds no Fighters folder, at its top or inside its one top folder: it is no roster update");
  }

  std::string CategoryFolderOf(const std::string& folder) const {
    for (const char* category : record::CategoryFolders(game_))
      if (IsFolderNamed(folder, category)) return category;
    return folder;
  }

  // In the order ListRoster lists a folder: the game's categories in weight-list order, then
  // other folders by name; by file name within each.
  void SortAsListed(std::vector<UsedEntry>& fighters) const {
    const auto categories = record::CategoryFolders(game_);
    const auto rank = [&categories](const std::string& folder) {
      const auto found = std::find_if(categories.begin(), categories.end(),
                                      [&folder](const char* category) { return folder == category; });
      return static_cast<std::size_t>(found - categories.begin());
    };
    std::stable_sort(fighters.begin(), fighters.end(), [&rank](const UsedEntry& a, const UsedEntry& b) {
      const auto rankA = rank(a.folder), rankB = rank(b.folder);
      if (rankA != rankB) return rankA < rankB;
      if (a.folder != b.folder) return a.folder < b.folder;
      return a.name < b.name;
    });
  }

  std::string ReadEntry(std::size_t index) {
    try {
      return zip_.ReadWhole(index, kLargestUpdateFile);
    } catch (const zip::ZipError& error) {
      const std::string& name = zip_.Entries()[index].name;
      if (error.kind() == zip::ZipError::Kind::TooLarge)
        Refuse(Kind::TooLarge, name, "unpacks to far more than a fighter's or a team's file");
      Refuse(Kind::Damaged, name, "is damaged: it cannot be unpacked");
    }
  }

  zip::ZipReader& zip_;
  record::Game game_;
};

}  // namespace

bool IsUpdateArchive(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

RosterSnapshot ReadUpdateArchive(const std::filesystem::path& archive, record::Game game) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(archive, error);
  if (!error && size > kLargestUpdateArchive)
    Refuse(Kind::TooLarge, "", "it is " + std::to_string(size >> 20) + " MB, far more than a roster");
  std::string bytes;
  try {
    bytes = ReadWholeFile(archive);
  } catch (const BEditorError& readError) {
    throw UpdateArchiveError(Kind::Unreadable, "", std::string("it cannot be read: ") + readError.what(),
                             readError.what());
  }
  return ReadUpdateArchiveBytes(bytes, game, archive);
}

RosterSnapshot ReadUpdateArchiveBytes(std::string_view bytes, record::Game game, const std::filesystem::path& archive) {
  try {
    zip::ZipReader zip(bytes);
    return ArchiveRoster(zip, game).Read(archive);
  } catch (const zip::ZipError&) {
    Refuse(Kind::NotAZip, "", "it is no zip archive, or a damaged one");
  }
}

}  // namespace beditor::roster
