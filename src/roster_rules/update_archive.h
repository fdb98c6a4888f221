#pragma once
// A roster update as its maker zipped it, read in place: the maker's Fighters (and Team)
// folders at the archive's top or inside its one top folder, each fighter and team file read
// into memory, nothing unpacked to disk. An archive that could lead a write anywhere but where
// the update's own folders would be (a name that climbs out with "..", an absolute name, a
// link) or that unpacks to far more than a roster is refused whole, before anything is read.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/fighter_layout.h"
#include "roster_rules/roster_context.h"
#include "roster_rules/roster_snapshot.h"

namespace beditor::roster {

// Why an archive is no update to take. What it says is English; `kind` and `entry` let a
// window say it in the player's language.
class UpdateArchiveError : public UnreadableFolderError {
 public:
  enum class Kind {
    Unreadable,        // the file cannot be read: what() says why, as the system says it
    NotAZip,           // no zip archive, or a damaged one
    Damaged,           // an entry cannot be unpacked
    TooLarge,          // the archive, or an entry, far larger than a roster
    ClimbsOut,         // an entry's name climbs out of the archive's folder ("..")
    AbsoluteName,      // an entry's name starts at a drive or the root
    Link,              // an entry is a link
    UnsafeName,        // a name no file may have on Windows (":", "*", a control character...)
    NamedTwice,        // two entries name one file
    NoFightersFolder,  // no Fighters folder at the top or inside the one top folder
  };
  UpdateArchiveError(Kind kind, std::string entry, const std::string& message, std::string systemText = {})
      : UnreadableFolderError(message), kind_(kind), entry_(std::move(entry)), systemText_(std::move(systemText)) {}
  Kind kind() const { return kind_; }
  const std::string& entry() const { return entry_; }  // the entry's name as text; empty for the archive
  const std::string& systemText() const { return systemText_; }  // for Unreadable: why, as the system says it

 private:
  Kind kind_;
  std::string entry_;
  std::string systemText_;
};

// The limits an update's archive is read within: far above any roster, far below what would
// fill the player's memory.
inline constexpr std::uintmax_t kLargestUpdateArchive = 256u << 20;   // the .zip file itself
inline constexpr std::uintmax_t kLargestUnpackedUpdate = 512u << 20;  // every entry, as the archive states
inline constexpr std::size_t kLargestUpdateFile = 1u << 20;           // one fighter or team file

// Whether the path names a file to read as a zip archive rather than a folder.
bool IsUpdateArchive(const std::filesystem::path& path);

// The archive's roster in the game's categories, listed as a folder's is (ListRoster). Throws
// UpdateArchiveError.
RosterSnapshot ReadUpdateArchive(const std::filesystem::path& archive, record::Game game);
// The same from the archive's bytes, `archive` naming it in the snapshot.
RosterSnapshot ReadUpdateArchiveBytes(std::string_view bytes, record::Game game,
                                      const std::filesystem::path& archive = {});

}  // namespace beditor::roster
