#pragma once
// A zip archive read in place from its bytes in memory, through minizip: its entries listed
// with their names as text, and each entry read within a size limit, so that a small archive
// that unpacks to any size keeps what is read bounded.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/file_errors.h"

namespace beditor::zip {

// What is wrong with an archive or one of its entries; what() says it in English.
class ZipError : public BEditorError {
 public:
  enum class Kind {
    NotAZip,   // no zip archive, or one whose list of entries is damaged
    Damaged,   // an entry cannot be unpacked, or fails its checksum
    TooLarge,  // an entry unpacks to more than the limit it is read with
  };
  ZipError(Kind kind, std::string entry, const std::string& message, bool failsChecksum = false)
      : BEditorError(message), kind_(kind), entry_(std::move(entry)), failsChecksum_(failsChecksum) {}
  Kind kind() const { return kind_; }
  // The entry's name as ZipEntry::name gives it; empty for the archive as a whole.
  const std::string& entry() const { return entry_; }
  // Damaged, and the damage is that the entry unpacked but its bytes fail the checksum.
  bool failsChecksum() const { return failsChecksum_; }

 private:
  Kind kind_;
  std::string entry_;
  bool failsChecksum_;
};

struct ZipEntry {
  // As text, UTF-8, with "/" between folders as the archive stores it: read as UTF-8 where
  // the entry is flagged so, carries a Unicode path field whose checksum matches its name, or
  // is UTF-8 beyond ASCII without the flag (as zip tools on Linux and macOS store it),
  // otherwise as code page 437, which zip tools on Windows write without the flag.
  std::string name;
  std::string storedName;  // the name's bytes as the archive holds them
  std::uint64_t size = 0;  // the unpacked size the archive states (reading counts for itself)
  bool folder = false;     // the name ends in "/"
  bool link = false;       // a symbolic link, by the Unix file type the archive records
};

class ZipReader {
 public:
  // Throws ZipError (NotAZip) when the bytes are no zip archive or a damaged one. The bytes
  // must outlive the reader.
  explicit ZipReader(std::string_view bytes);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  // Every entry, in the archive's order.
  const std::vector<ZipEntry>& Entries() const { return entries_; }

  // Hands the bytes of the entry at `index` (into Entries()) to `each`, a block at a time.
  // Throws ZipError when the entry is damaged or unpacks to more than `limit` bytes, whatever
  // size it states; the blocks handed before such an error are not to be used. A damaged
  // entry leaves the others readable.
  void Read(std::size_t index, std::size_t limit, const std::function<void(std::string_view)>& each);
  // The entry's bytes whole, within `limit`.
  std::string ReadWhole(std::size_t index, std::size_t limit);

 private:
  struct Source {
    std::string_view bytes;
    std::size_t at = 0;
    bool readShort = false;  // the last read ran into the end
  };
  // What reading an entry needs beyond what ZipEntry tells.
  struct Stored {
    std::uint64_t directoryOffset = 0;  // where its header lies in the list, for minizip to go back to
    std::uint32_t checksum = 0;         // the CRC-32 of its unpacked bytes
    bool encrypted = false;
  };
  void ListEntries();

  Source source_;
  void* zip_ = nullptr;  // none for an empty archive
  std::vector<ZipEntry> entries_;
  std::vector<Stored> stored_;  // one per entry
};

}  // namespace beditor::zip
