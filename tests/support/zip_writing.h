#pragma once
// Zip archives made in memory for tests, entry by entry, as the tools roster makers zip with
// write them, or as a careless or hostile one would: names as given bytes with or without
// the UTF-8 flag or a Unicode path field, Unix file types, a false unpacked size. No Qt.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace beditor::test {

// The host system of "version made by", which says how to read the external attributes.
inline constexpr std::uint8_t kDosHost = 0;
inline constexpr std::uint8_t kUnixHost = 3;
// Unix file modes (type and permissions), as the high half of the external attributes holds them.
inline constexpr std::uint16_t kUnixFileMode = 0100644;
inline constexpr std::uint16_t kUnixLinkMode = 0120777;

struct ZipEntryToWrite {
  explicit ZipEntryToWrite(std::string name, std::string bytes = {})
      : storedName(std::move(name)), content(std::move(bytes)) {}
  ZipEntryToWrite& FlaggedUtf8() { return utf8Name = true, *this; }
  ZipEntryToWrite& WithUnicodePath(std::string name, std::optional<std::uint32_t> nameCrc = {}) {
    return unicodePath = std::move(name), unicodePathNameCrc = nameCrc, *this;
  }
  ZipEntryToWrite& MadeOn(std::uint8_t system, std::uint16_t mode) { return host = system, unixMode = mode, *this; }
  ZipEntryToWrite& Stating(std::uint64_t size) { return statedSize = size, *this; }

  std::string storedName;  // the name's bytes as the archive holds them
  std::string content;     // deflated; an empty one is stored, as zip tools store folders
  bool utf8Name = false;   // general purpose flag bit 11: the name is UTF-8
  // An Info-ZIP Unicode Path extra field holding this UTF-8 name, for the stored name's
  // CRC-32 unless another is given (a stale field, from a tool that renamed the entry).
  std::optional<std::string> unicodePath;
  std::optional<std::uint32_t> unicodePathNameCrc;
  std::uint8_t host = kDosHost;
  std::uint16_t unixMode = 0;
  // The unpacked size the archive states, when it is to differ from the content's.
  std::optional<std::uint64_t> statedSize;
};

// The archive's bytes, its entries in the order given. Throws std::runtime_error when minizip
// or zlib fails.
std::string ZipArchiveBytes(const std::vector<ZipEntryToWrite>& entries);

// A roster maker's zip of a program folder's Fighters and Team folders, below `top` ("" or
// "update/", which then comes first): folders before their files, names flagged UTF-8.
std::vector<ZipEntryToWrite> ZipEntriesOfRoster(const std::filesystem::path& programFolder, const std::string& top = {});

// Where an entry's packed data begins, after its local header at `headerOffset` (the first
// entry's is at 0).
std::size_t PackedDataOffset(const std::string& archive, std::size_t headerOffset = 0);

}  // namespace beditor::test
