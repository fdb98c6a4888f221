/*
 * Builds zip archives wholly in memory for tests. minizip is given I/O callbacks over a
 * MemorySink, so its writes, seeks back and rereads all land in one string. ZipArchiveBytes
 * deflates each entry's content here with zlib, or stores it when empty, then hands minizip the
 * packed bytes raw with the stated size and the CRC at the close, which lets an entry state a size
 * its data does not have. ZipEntriesOfRoster turns a program folder's Fighters and Team trees into
 * entries, and PackedDataOffset reads a local header back.
 */
#include "support/zip_writing.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace beditor::test {
namespace {

// The archive's bytes as minizip writes them: it goes back to fill in each local header.
struct MemorySink {
  std::string bytes;
  // The callbacks' shared position: writes overwrite from here and grow the string only past its
  // end, which lets minizip patch a header it already wrote.
  std::size_t at = 0;
};

voidpf ZCALLBACK OpenSink(voidpf opaque, const void*, int) { return opaque; }

uLong ZCALLBACK ReadSink(voidpf, voidpf stream, void* buffer, uLong size) {
  auto& sink = *static_cast<MemorySink*>(stream);
  // Reads are clamped at the end: with 12 bytes and `at` at 10, a request for 4 gives 2.
  const std::size_t count = std::min<std::size_t>(size, sink.bytes.size() - sink.at);
  std::memcpy(buffer, sink.bytes.data() + sink.at, count);
  sink.at += count;
  return static_cast<uLong>(count);
}

uLong ZCALLBACK WriteSink(voidpf, voidpf stream, const void* buffer, uLong size) {
  auto& sink = *static_cast<MemorySink*>(stream);
  if (sink.bytes.size() < sink.at + size) sink.bytes.resize(sink.at + size);
  std::memcpy(sink.bytes.data() + sink.at, buffer, size);
  sink.at += size;
  return size;
}

ZPOS64_T ZCALLBACK TellSink(voidpf, voidpf stream) { return static_cast<MemorySink*>(stream)->at; }

long ZCALLBACK SeekSink(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto& sink = *static_cast<MemorySink*>(stream);
  ZPOS64_T base = 0;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = sink.at;
  if (origin == ZLIB_FILEFUNC_SEEK_END) base = sink.bytes.size();
  // Seeks past the end fail with -1. Comparing against size minus base keeps base plus offset from
  // overflowing.
  if (offset > sink.bytes.size() - base) return -1;
  sink.at = static_cast<std::size_t>(base + offset);
  return 0;
}

// Nothing to release: the sink lives on ZipArchiveBytes' stack.
int ZCALLBACK CloseSink(voidpf, voidpf) { return 0; }
int ZCALLBACK SinkError(voidpf, voidpf) { return 0; }

void Check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("writing a test zip archive: " + what + " failed");
}

std::uint32_t Crc32(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// Deflated without zlib's wrapper, as zip archives hold it.
std::string RawDeflate(std::string_view content) {
  z_stream stream{};
  Check(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY) == Z_OK,
        "deflateInit2");
  // deflateBound is large enough for the whole output, so one deflate call with Z_FINISH must
  // reach Z_STREAM_END.
  std::string packed(deflateBound(&stream, static_cast<uLong>(content.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
  stream.avail_in = static_cast<uInt>(content.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int result = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  Check(result == Z_STREAM_END, "deflate");
  return packed;
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string ExtraField(const ZipEntryToWrite& entry) {
  std::string extra;
  if (!entry.unicodePath) return extra;
  const std::string& name = *entry.unicodePath;
  // Header 0x7075, then its data size: one version byte, four CRC bytes and the name; a 3-byte
  // name gives 8.
  AppendLittleEndian(extra, 0x7075, 2);
  AppendLittleEndian(extra, static_cast<std::uint32_t>(5 + name.size()), 2);
  extra.push_back(1);  // version
  AppendLittleEndian(extra, entry.unicodePathNameCrc.value_or(Crc32(entry.storedName)), 4);
  extra += name;
  return extra;
}

}  // namespace

std::string ZipArchiveBytes(const std::vector<ZipEntryToWrite>& entries) {
  MemorySink sink;
  zlib_filefunc64_def functions{OpenSink, ReadSink, WriteSink, TellSink, SeekSink, CloseSink, SinkError, &sink};
  // The name only reaches OpenSink, which ignores it and returns the sink.
  zipFile zip = zipOpen2_64("test archive", APPEND_STATUS_CREATE, nullptr, &functions);
  Check(zip != nullptr, "zipOpen2_64");
  for (const ZipEntryToWrite& entry : entries) {
    zip_fileinfo info{};
    // MS-DOS date bits: years since 1980 from bit 25, month from bit 21, day from bit 16; the time
    // bits stay 0.
    info.dosDate = (44u << 25) | (1u << 21) | (1u << 16);  // 1 January 2024
    // The Unix mode fills the high half: kUnixFileMode 0100644 gives 0x81A40000.
    info.external_fa = static_cast<uLong>(entry.unixMode) << 16;
    if (entry.storedName.ends_with('/')) info.external_fa |= 0x10;  // MS-DOS's folder attribute
    const std::string extra = ExtraField(entry);
    // Empty content is stored (method 0) and nothing is written for it below.
    const int method = entry.content.empty() ? 0 : Z_DEFLATED;
    const std::string packed = method == 0 ? entry.content : RawDeflate(entry.content);
    // Host system in the high byte, zip specification 2.0 in the low one.
    const uLong madeBy = (static_cast<uLong>(entry.host) << 8) | 20;
    const uLong flags = entry.utf8Name ? 1u << 11 : 0;
    // Written raw: the packed bytes as they are, with the size and checksum said at the close.
    Check(zipOpenNewFileInZip4_64(zip, entry.storedName.c_str(), &info, extra.data(), static_cast<uInt>(extra.size()),
                                  extra.data(), static_cast<uInt>(extra.size()), nullptr, method,
                                  Z_DEFAULT_COMPRESSION, 1, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                  madeBy, flags, 0) == ZIP_OK,
          "zipOpenNewFileInZip4_64");
    if (!packed.empty())
      Check(zipWriteInFileInZip(zip, packed.data(), static_cast<unsigned>(packed.size())) == ZIP_OK,
            "zipWriteInFileInZip");
    // The CRC is always the real content's, even when the stated size differs from it.
    Check(zipCloseFileInZipRaw64(zip, entry.statedSize.value_or(entry.content.size()), Crc32(entry.content)) == ZIP_OK,
          "zipCloseFileInZipRaw64");
  }
  Check(zipClose(zip, nullptr) == ZIP_OK, "zipClose");
  return std::move(sink.bytes);
}

std::vector<ZipEntryToWrite> ZipEntriesOfRoster(const std::filesystem::path& programFolder, const std::string& top) {
  std::vector<ZipEntryToWrite> entries;
  // The top folder's own entry comes before everything below it.
  if (!top.empty()) entries.emplace_back(top);
  for (const char* part : {"Fighters", "Team"}) {
    // The part folder itself is listed, and sorting puts each folder before its contents, since
    // its path is a prefix of theirs.
    std::vector<std::filesystem::path> paths{programFolder / part};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(programFolder / part))
      paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
      // Generic form, so separators are '/'; the UTF-8 bytes are copied unchanged.
      const std::u8string relative = std::filesystem::relative(path, programFolder).generic_u8string();
      const std::string name = top + std::string(relative.begin(), relative.end());
      if (std::filesystem::is_directory(path)) {
        // The trailing slash makes ZipArchiveBytes mark it as a folder and store it empty.
        entries.emplace_back(name + "/");
        continue;
      }
      std::ifstream file(path, std::ios::binary);
      entries.emplace_back(name, std::string(std::istreambuf_iterator<char>(file), {})).FlaggedUtf8();
    }
  }
  return entries;
}

std::size_t PackedDataOffset(const std::string& archive, std::size_t headerOffset) {
  const auto byte = [&archive](std::size_t at) { return static_cast<std::size_t>(static_cast<unsigned char>(archive.at(at))); };
  // The local header's fixed part is 30 bytes, with the name and extra lengths little-endian at 26
  // and 28: a 10-byte name with no extra field gives headerOffset + 40. archive.at throws on a
  // short archive.
  const std::size_t nameLength = byte(headerOffset + 26) | byte(headerOffset + 27) << 8;
  const std::size_t extraLength = byte(headerOffset + 28) | byte(headerOffset + 29) << 8;
  return headerOffset + 30 + nameLength + extraLength;
}

}  // namespace beditor::test
