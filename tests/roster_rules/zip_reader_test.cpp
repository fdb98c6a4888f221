// The zip reader under roster updates and workbooks: names as text however the maker's zip
// tool stored them, links and folders told apart, and every entry read within its limit and
// refused as damaged or too large whatever the archive states.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/zip_writing.h"
#include "zip/zip_reader.h"

namespace beditor::zip {
namespace {

using test::kDosHost;
using test::kUnixFileMode;
using test::kUnixHost;
using test::kUnixLinkMode;
using test::PackedDataOffset;
using test::ZipArchiveBytes;
using Entry = test::ZipEntryToWrite;
using Kind = ZipError::Kind;

// A UTF-8 name beyond ASCII, the expected text of several cases however the entry stored it.
const std::string kPena = "Pe\xC3\xB1" "a.txt";

// A text that deflates well and spans several of the reader's blocks.
std::string LongText() {
  std::string text;
  // Stops once the text reaches 200 KiB, so it ends a little past 204800 bytes, enough for several
  // blocks.
  for (int i = 0; text.size() < 200 * 1024; ++i) text += "line " + std::to_string(i) + " of a fighter file\r\n";
  return text;
}

// Keeps the cases' order, so entry i of the archive built from them is case i, which the tests
// rely on when they index Entries().
std::vector<Entry> EntriesOf(const auto& cases) {
  std::vector<Entry> entries;
  for (const auto& c : cases) entries.push_back(c.entry);
  return entries;
}

// Reads the entry, counting what is handed over, and returns the error it ends in.
std::optional<ZipError> ReadError(ZipReader& reader, std::size_t index, std::size_t limit, std::size_t& handed) {
  // Reset here so a counter reused across cases never carries an earlier count.
  handed = 0;
  try {
    // Only ZipError is caught; anything else the reader or handler throws reaches the test.
    reader.Read(index, limit, [&handed](std::string_view block) { handed += block.size(); });
  } catch (const ZipError& error) {
    return error;
  }
  // No error means the whole entry was handed over within the limit.
  return std::nullopt;
}

TEST(ZipReaderTest, NamesAreTextHoweverTheirToolStoredThem) {
  const struct {
    const char* what;
    Entry entry;
    std::string name;
  } cases[] = {
      {"flagged UTF-8", Entry("Fighters/MW/" + kPena).FlaggedUtf8(), "Fighters/MW/" + kPena},
      {"no flag: code page 437", Entry("Pe\xA4" "a.txt"), kPena},
      {"flagged but not UTF-8: code page 437", Entry("Pe\xA4" "a.txt").FlaggedUtf8(), kPena},
      // Info-ZIP's zip on Linux stores UTF-8 names so: read as code page 437 they would be
      // "Pe├▒a.txt", a second file of the same fighter.
      {"no flag on UTF-8 beyond ASCII: UTF-8", Entry(kPena), kPena},
      {"code page 437 at the ends of its table", Entry("\x80\x9E\xE0\xFF"),
       "\xC3\x87\xE2\x82\xA7\xCE\xB1\xC2\xA0"},
      {"a Unicode path field made for the stored name", Entry("Jo?o.txt").WithUnicodePath("Jo\xC3\xA3o.txt"),
       "Jo\xC3\xA3o.txt"},
      {"a Unicode path field made for another name",
       Entry("Jo?o.txt").WithUnicodePath("Jo\xC3\xA3o.txt", 0x12345678), "Jo?o.txt"},
      {"a Unicode path field that is not UTF-8", Entry("Pe\xA4" "a.txt").WithUnicodePath("Pe\xF1" "a.txt"),
       kPena},
      {"the UTF-8 flag before a Unicode path field", Entry("Ana.txt").FlaggedUtf8().WithUnicodePath("Bea.txt"),
       "Ana.txt"},
  };
  // All cases share one archive, so each must still read correctly beside entries stored in other
  // ways.
  const std::string archive = ZipArchiveBytes(EntriesOf(cases));
  ZipReader reader(archive);
  ASSERT_EQ(reader.Entries().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(reader.Entries()[i].name, cases[i].name);
    // The raw bytes stay available unchanged beside the decoded name, whatever decoding was
    // chosen.
    EXPECT_EQ(reader.Entries()[i].storedName, cases[i].entry.storedName);
  }
}

TEST(ZipReaderTest, LinksAreKnownByTheirUnixFileTypeAndFoldersByTheirSlash) {
  const struct {
    const char* what;
    Entry entry;
    bool link;
    bool folder;
  } cases[] = {
      {"a Unix link", Entry("Fighters/LW", "/etc").MadeOn(kUnixHost, kUnixLinkMode),
       true, false},
      {"a Unix file", Entry("Team/Los Halcones.txt", "x").MadeOn(kUnixHost, kUnixFileMode),
       false, false},
      {"a link's mode from a host that is not Unix",
       Entry("a.txt", "x").MadeOn(kDosHost, kUnixLinkMode), false, false},
      {"a folder", Entry("Fighters/LW/"), false, true},
      {"a Unix folder", Entry("Team/").MadeOn(kUnixHost, 040755), false, true},
  };
  const std::string archive = ZipArchiveBytes(EntriesOf(cases));
  ZipReader reader(archive);
  ASSERT_EQ(reader.Entries().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(reader.Entries()[i].link, cases[i].link);
    EXPECT_EQ(reader.Entries()[i].folder, cases[i].folder);
    // A link or folder still reports the size of what was written for it, so a link's size is the
    // length of its target.
    EXPECT_EQ(reader.Entries()[i].size, cases[i].entry.content.size());
  }
  // A link's content is its target, read like any entry's.
  EXPECT_EQ(reader.ReadWhole(0, 100), "/etc");
}

TEST(ZipReaderTest, EntriesAreReadInAnyOrderAgainAndAfterAFailedRead) {
  const std::string text = LongText();
  const std::string archive = ZipArchiveBytes(
      {Entry("Fighters/"), Entry("Fighters/long.txt", text), Entry("b.txt", "bee")});
  ZipReader reader(archive);
  // Reading the last entry first shows entries need not be read in archive order.
  EXPECT_EQ(reader.ReadWhole(2, 3), "bee");
  std::vector<std::size_t> blocks;
  std::string read;
  // A limit equal to the size is within it: the text is read whole.
  reader.Read(1, text.size(), [&](std::string_view block) {
    blocks.push_back(block.size());
    read += block;
  });
  EXPECT_EQ(read, text);
  // More than one block shows the entry is handed over in parts, not at once.
  EXPECT_GT(blocks.size(), 1u);
  // A folder entry has no content, so even a limit of zero reads it.
  EXPECT_EQ(reader.ReadWhole(0, 0), "");
  // What a caller's block handler throws leaves the reader as it was.
  EXPECT_THROW(reader.Read(1, text.size(), [](std::string_view) { throw std::runtime_error("stop"); }),
               std::runtime_error);
  std::size_t handed = 0;
  // One byte under the size fails; the reads after it show the failure left nothing half-open.
  EXPECT_TRUE(ReadError(reader, 1, text.size() - 1, handed).has_value());
  EXPECT_EQ(reader.ReadWhole(2, 3), "bee");
  EXPECT_EQ(reader.ReadWhole(1, text.size()), text);
}

TEST(ZipReaderTest, AnEntryBeyondItsLimitIsRefusedBeforeAByteIsHanded) {
  const struct {
    const char* what;
    Entry entry;
    std::size_t limit;
    std::string message;
  } cases[] = {
      {"states 300 MB", Entry("Fighters/HW/Big.txt", "small").Stating(300u << 20), 256u << 20,
       "the zip archive's entry \"Fighters/HW/Big.txt\" unpacks to more than 256 MB"},
      {"truly one byte more", Entry("a.txt", std::string(1000, 'a')), 999,
       "the zip archive's entry \"a.txt\" unpacks to more than 999 bytes"},
  };
  const std::string archive = ZipArchiveBytes(EntriesOf(cases));
  ZipReader reader(archive);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    // With Stating the reader reports the stated size, otherwise the true content size.
    EXPECT_EQ(reader.Entries()[i].size, cases[i].entry.statedSize.value_or(cases[i].entry.content.size()));
    std::size_t handed = 0;
    const auto error = ReadError(reader, i, cases[i].limit, handed);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), Kind::TooLarge);
    EXPECT_EQ(error->entry(), cases[i].entry.storedName);
    EXPECT_EQ(error->what(), cases[i].message);
    // Nothing reaches the handler, so a caller never gets part of an entry that is then refused.
    EXPECT_EQ(handed, 0u);
  }
  // Up to the limit is within it.
  EXPECT_EQ(reader.ReadWhole(1, 1000), std::string(1000, 'a'));
}

TEST(ZipReaderTest, AnEntryUnpackingToOtherThanItStatesIsRefusedWithinTheLimit) {
  const struct {
    const char* what;
    Entry entry;
    std::size_t limit;
  } cases[] = {
      {"states less", Entry("less.txt", LongText()).Stating(10), 1000},
      {"states more", Entry("more.txt", "short").Stating(2000), 5000},
  };
  const std::string archive = ZipArchiveBytes(EntriesOf(cases));
  ZipReader reader(archive);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    std::size_t handed = 0;
    const auto error = ReadError(reader, i, cases[i].limit, handed);
    ASSERT_TRUE(error);
    // minizip stops at the stated size, so the checksum fails first; without it, the limit would.
    EXPECT_NE(error->kind(), Kind::NotAZip);
    EXPECT_EQ(error->entry(), cases[i].entry.storedName);
    // Whatever the error, the handler never receives more than the limit.
    EXPECT_LE(handed, cases[i].limit);
  }
}

// A copy of the archive with one byte changed.
std::string WithByte(std::string archive, std::size_t at, char byte) {
  archive.at(at) = byte;
  return archive;
}

TEST(ZipReaderTest, DamagedEntriesAreRefusedAndTheOthersStayReadable) {
  const std::string text = LongText();
  const std::string archive = ZipArchiveBytes({Entry("a.txt", text), Entry("b.txt", "bee")});
  // Offset where the first entry's packed bytes begin, so the flip at +100 lands inside a.txt's
  // data.
  const std::size_t data = PackedDataOffset(archive);
  // The checksum as both headers state it: at 14 in the local one, at 16 in the directory's.
  const std::size_t directory = archive.find("PK\x01\x02");
  const struct {
    const char* what;
    std::string archive;
    bool failsChecksum;
  } cases[] = {
      {"a byte of its packed data flipped", WithByte(archive, data + 100, static_cast<char>(archive[data + 100] ^ 0x55)),
       false},
      {"its checksum changed", WithByte(WithByte(archive, 14, static_cast<char>(archive[14] ^ 1)), directory + 16,
                                        static_cast<char>(archive[directory + 16] ^ 1)),
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh reader per case, since each case is a different archive.
    ZipReader reader(c.archive);
    std::size_t handed = 0;
    const auto error = ReadError(reader, 0, text.size(), handed);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), Kind::Damaged);
    EXPECT_EQ(error->entry(), "a.txt");
    // A flipped bit may give an unpacking error or wrong bytes; a changed checksum only the latter.
    if (c.failsChecksum) {
      EXPECT_TRUE(error->failsChecksum());
    }
    // The damage is confined to a.txt; b.txt's own data and checksum are untouched.
    EXPECT_EQ(reader.ReadWhole(1, 3), "bee");
  }
}

TEST(ZipReaderTest, WhatIsNoZipArchiveOrHasADamagedListIsRefusedWhole) {
  const std::string archive = ZipArchiveBytes({Entry("a.txt", "a"), Entry("b.txt", "b")});
  // The second directory header's signature, b.txt's; replacing its first byte damages the list
  // itself.
  const std::size_t secondInList = archive.find("PK\x01\x02", archive.find("PK\x01\x02") + 1);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"a text", "Fighters/LW/Ignacio Brevanza.txt"},
      {"an archive cut in half", archive.substr(0, archive.size() / 2)},
      {"an archive without its last byte", archive.substr(0, archive.size() - 1)},
      {"an entry of its list damaged", WithByte(archive, secondInList, 'X')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ZipReader reader(c.bytes);
      // Reaching here means the constructor took the bytes as an archive, which each case should
      // prevent.
      ADD_FAILURE() << "read as a zip archive";
    } catch (const ZipError& error) {
      EXPECT_EQ(error.kind(), Kind::NotAZip);
      // No entry is named, since the refusal is of the archive as a whole.
      EXPECT_EQ(error.entry(), "");
      EXPECT_STREQ(error.what(), "not a zip archive, or a damaged one");
    }
  }
}

TEST(ZipReaderTest, AnEmptyArchiveHasNoEntries) {
  // Even with no entries the bytes form a valid archive, so the constructor accepts them.
  const std::string archive = ZipArchiveBytes({});
  ZipReader reader(archive);
  EXPECT_TRUE(reader.Entries().empty());
}

}  // namespace
}  // namespace beditor::zip
