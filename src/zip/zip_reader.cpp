#include "zip/zip_reader.h"

#include <minizip/unzip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

#include "core/windows_1252.h"

namespace beditor::zip {
namespace {

// minizip's file functions over bytes in memory: the stream is the reader's Source itself
// (a private type, hence the template).
template <typename MemorySource>
struct MemoryFunctions {
  static voidpf ZCALLBACK Open(voidpf opaque, const void*, int) { return opaque; }

  static uLong ZCALLBACK Read(voidpf, voidpf stream, void* buffer, uLong size) {
    auto& source = *static_cast<MemorySource*>(stream);
    const std::size_t count = std::min<std::size_t>(size, source.bytes.size() - source.at);
    std::memcpy(buffer, source.bytes.data() + source.at, count);
    source.at += count;
    source.readShort = count < size;
    return static_cast<uLong>(count);
  }

  static uLong ZCALLBACK Write(voidpf, voidpf, const void*, uLong) { return 0; }

  static ZPOS64_T ZCALLBACK Tell(voidpf, voidpf stream) { return static_cast<MemorySource*>(stream)->at; }

  // minizip steps back with a negative offset from where it is, passed as an unsigned one
  // (as fseeko takes it): the sum wraps round to the place before.
  static long ZCALLBACK Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto& source = *static_cast<MemorySource*>(stream);
    ZPOS64_T base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = source.at;
    if (origin == ZLIB_FILEFUNC_SEEK_END) base = source.bytes.size();
    const ZPOS64_T target = base + offset;
    if (target > source.bytes.size()) return -1;
    source.at = static_cast<std::size_t>(target);
    return 0;
  }

  static int ZCALLBACK Close(voidpf, voidpf) { return 0; }
  // Asked after a read came short: without an error, minizip would take a field cut off by
  // the end of the bytes for a value.
  static int ZCALLBACK Error(voidpf, voidpf stream) { return static_cast<MemorySource*>(stream)->readShort ? 1 : 0; }

  static zlib_filefunc64_def Over(MemorySource& source) {
    return {Open, Read, Write, Tell, Seek, Close, Error, &source};
  }
};

// IBM code page 437 above ASCII, as zip tools that set no UTF-8 flag write names (DOS's code
// page, kept by the format for names).
constexpr std::array<char16_t, 128> kCodePage437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80-87
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88-8F
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90-97
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98-9F
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0-A7
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8-AF
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0-B7
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8-BF
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0-C7
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8-CF
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0-D7
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8-DF
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0-E7
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8-EF
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0-F7
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8-FF
};

std::string CodePage437ToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 3);
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x80) {
      text.push_back(byte);
      continue;
    }
    const char16_t c = kCodePage437High[code - 0x80];
    if (c < 0x800) {
      text.push_back(static_cast<char>(0xC0 | (c >> 6)));
    } else {
      text.push_back(static_cast<char>(0xE0 | (c >> 12)));
      text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    }
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return text;
}

std::uint32_t Checksum(std::string_view bytes, std::uint32_t checksum = 0) {
  return static_cast<std::uint32_t>(
      crc32(checksum, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

unsigned LittleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  unsigned value = 0;
  for (std::size_t i = count; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The name an Info-ZIP Unicode Path field (0x7075) in the extra field gives, when it is
// there, of version 1, made for this very stored name (its CRC-32 matches: a tool that
// renamed the entry without knowing the field leaves a stale one) and valid UTF-8.
std::optional<std::string> UnicodePathName(std::string_view extra, std::string_view storedName) {
  constexpr unsigned kUnicodePath = 0x7075;
  for (std::size_t at = 0; extra.size() - at >= 4;) {
    const unsigned id = LittleEndian(extra, at, 2);
    const std::size_t size = LittleEndian(extra, at + 2, 2);
    if (size > extra.size() - at - 4) break;
    const std::string_view data = extra.substr(at + 4, size);
    if (id == kUnicodePath && data.size() > 5 && data[0] == 1 && LittleEndian(data, 1, 4) == Checksum(storedName)) {
      const std::string_view name = data.substr(5);
      if (IsValidUtf8(name)) return std::string(name);
    }
    at += 4 + size;
  }
  return std::nullopt;
}

std::string NameAsText(std::string_view storedName, unsigned long flags, std::string_view extra) {
  constexpr unsigned long kUtf8Name = 1u << 11;
  if ((flags & kUtf8Name) != 0 && IsValidUtf8(storedName)) return std::string(storedName);
  if ((flags & kUtf8Name) == 0)
    if (auto name = UnicodePathName(extra, storedName)) return std::move(*name);
  // Zip tools on Linux and macOS store their UTF-8 names without the flag. Code page 437 text
  // is valid UTF-8 only where an accented letter or a box-drawing character stands before
  // one of the lines and blocks (a name such as "Joaqu├¡n"), which no name of a fighter or a
  // team has; read as code page 437, "Joaquín" would become that, a second file of the same
  // fighter.
  const bool ascii = std::all_of(storedName.begin(), storedName.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii && IsValidUtf8(storedName)) return std::string(storedName);
  return CodePage437ToUtf8(storedName);
}

bool IsUnixLink(const unz_file_info64& info) {
  constexpr unsigned long kUnixHost = 3;
  constexpr unsigned long kFileType = 0170000;
  constexpr unsigned long kLinkType = 0120000;
  return (info.version >> 8) == kUnixHost && ((info.external_fa >> 16) & kFileType) == kLinkType;
}

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kMegabyte = 1024 * 1024;
  if (bytes >= kMegabyte && bytes % kMegabyte == 0) return std::to_string(bytes / kMegabyte) + " MB";
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

// The archive of no entries as zip tools write it, its end record alone (and a comment):
// minizip looks for that record only after the first byte, so it cannot open this one.
bool IsEmptyArchive(std::string_view bytes) {
  constexpr std::size_t kEndRecord = 22;
  if (bytes.size() < kEndRecord || !bytes.starts_with(std::string_view("PK\x05\x06", 4))) return false;
  // Disk numbers, entry counts, the list's size and place: all nothing.
  if (bytes.substr(4, 16).find_first_not_of('\0') != std::string_view::npos) return false;
  return kEndRecord + LittleEndian(bytes, 20, 2) == bytes.size();
}

[[noreturn]] void NotAZip() {
  throw ZipError(ZipError::Kind::NotAZip, "", "not a zip archive, or a damaged one");
}

[[noreturn]] void Damaged(const ZipEntry& entry, const std::string& what, bool failsChecksum = false) {
  throw ZipError(ZipError::Kind::Damaged, entry.name,
                 "the zip archive's entry \"" + entry.name + "\" " + what, failsChecksum);
}

[[noreturn]] void TooLarge(const ZipEntry& entry, std::size_t limit) {
  throw ZipError(ZipError::Kind::TooLarge, entry.name,
                 "the zip archive's entry \"" + entry.name + "\" unpacks to more than " + SizeText(limit));
}

}  // namespace

ZipReader::ZipReader(std::string_view bytes) : source_{bytes} {
  if (IsEmptyArchive(bytes)) return;
  zlib_filefunc64_def functions = MemoryFunctions<Source>::Over(source_);
  zip_ = unzOpen2_64("zip archive", &functions);
  if (!zip_) NotAZip();
  try {
    ListEntries();
  } catch (...) {
    unzClose(zip_);
    throw;
  }
}

ZipReader::~ZipReader() {
  if (zip_) unzClose(zip_);
}

void ZipReader::ListEntries() {
  unz_global_info64 global{};
  if (unzGetGlobalInfo64(zip_, &global) != UNZ_OK) NotAZip();
  // The count is the archive's word: a false one fails below, where its entries run out.
  constexpr std::size_t kSmallestHeader = 46;
  entries_.reserve(std::min<ZPOS64_T>(global.number_entry, source_.bytes.size() / kSmallestHeader));
  stored_.reserve(entries_.capacity());
  // Names and extra fields are at most 65535 bytes each, by their 16-bit lengths.
  std::string name(0xFFFF, '\0');
  std::string extra(0xFFFF, '\0');
  for (ZPOS64_T i = 0; i < global.number_entry; ++i) {
    if ((i == 0 ? unzGoToFirstFile(zip_) : unzGoToNextFile(zip_)) != UNZ_OK) NotAZip();
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip_, &info, name.data(), name.size(), extra.data(), extra.size(), nullptr, 0) != UNZ_OK)
      NotAZip();
    unz64_file_pos position{};
    if (unzGetFilePos64(zip_, &position) != UNZ_OK) NotAZip();

    ZipEntry entry;
    entry.storedName = name.substr(0, info.size_filename);
    entry.name = NameAsText(entry.storedName, info.flag,
                            std::string_view(extra).substr(0, std::min<std::size_t>(info.size_file_extra, extra.size())));
    entry.size = info.uncompressed_size;
    entry.folder = entry.name.ends_with('/');
    entry.link = IsUnixLink(info);
    entries_.push_back(std::move(entry));
    stored_.push_back({position.pos_in_zip_directory, static_cast<std::uint32_t>(info.crc), (info.flag & 1) != 0});
  }
}

void ZipReader::Read(std::size_t index, std::size_t limit, const std::function<void(std::string_view)>& each) {
  const ZipEntry& entry = entries_.at(index);
  const Stored& stored = stored_[index];
  if (entry.size > limit) TooLarge(entry, limit);
  if (stored.encrypted) Damaged(entry, "is encrypted, and cannot be unpacked");
  const unz64_file_pos position{stored.directoryOffset, index};
  if (unzGoToFilePos64(zip_, &position) != UNZ_OK || unzOpenCurrentFile(zip_) != UNZ_OK)
    Damaged(entry, "cannot be unpacked");
  const auto close = [](void* zip) { unzCloseCurrentFile(zip); };
  std::unique_ptr<void, decltype(close)> open(zip_, close);

  // The size the archive states may be false: what is unpacked is counted, and checked.
  std::uint64_t total = 0;
  std::uint32_t checksum = 0;
  static constexpr std::size_t kBlock = 64 * 1024;
  auto block = std::make_unique<char[]>(kBlock);
  for (;;) {
    const int count = unzReadCurrentFile(zip_, block.get(), kBlock);
    if (count < 0) Damaged(entry, "cannot be unpacked");
    if (count == 0) break;
    total += static_cast<std::size_t>(count);
    if (total > limit) TooLarge(entry, limit);
    const std::string_view bytes(block.get(), static_cast<std::size_t>(count));
    checksum = Checksum(bytes, checksum);
    each(bytes);
  }
  open.release();
  const bool closed = unzCloseCurrentFile(zip_) == UNZ_OK;
  // minizip stops at the stated size, and checks the checksum only when it reached it.
  if (total != entry.size)
    Damaged(entry, "unpacks to " + std::to_string(total) + " bytes, not the " + std::to_string(entry.size) +
                       " it states");
  if (!closed || checksum != stored.checksum) Damaged(entry, "fails its checksum", true);
}

std::string ZipReader::ReadWhole(std::size_t index, std::size_t limit) {
  std::string bytes;
  bytes.reserve(std::min<std::uint64_t>(entries_.at(index).size, limit));
  Read(index, limit, [&bytes](std::string_view block) { bytes.append(block); });
  return bytes;
}

}  // namespace beditor::zip
