// A roster update's zip, as its maker or anyone else made it. Any bytes are read into a roster
// or refused with the update's own error, never a crash; what is read names only fighter files
// of one category folder and team files of the Team folder, as text, within the size limits.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/windows_1252.h"
#include "fuzz_check.h"
#include "roster_rules/update_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace beditor;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const roster::RosterSnapshot snapshot = roster::ReadUpdateArchiveBytes(bytes, record::Game::TAV);
    for (const roster::SnapshotFighter& fighter : snapshot.fighters) {
      const std::string& cell = fighter.file.relativePath;
      const std::size_t slash = cell.find('/');
      FUZZ_CHECK(IsValidUtf8(cell) && slash != std::string::npos && cell.find('/', slash + 1) == std::string::npos);
      FUZZ_CHECK(cell.substr(0, slash) != ".." && cell.substr(slash + 1) != ".." && cell.find('\\') == std::string::npos);
      FUZZ_CHECK(fighter.bytes.size() <= roster::kLargestUpdateFile);
    }
    for (const auto& [key, team] : snapshot.teamFiles) {
      FUZZ_CHECK(IsValidUtf8(team.name) && team.name.find('/') == std::string::npos);
      FUZZ_CHECK(team.name.find('\\') == std::string::npos && team.bytes.size() <= roster::kLargestUpdateFile);
    }
  } catch (const roster::UpdateArchiveError&) {
  }
  // Any other exception escapes and ends the run as a finding.
  return 0;
}
