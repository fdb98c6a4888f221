// A roster update taken as its maker zipped it: read in place, the same as its folder, its
// names as the archive says them, and refused whole when it could lead a write elsewhere or
// unpack to far more than a roster.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/path_utf8.h"
#include "roster_support/roster_run.h"
#include "support/line_edit.h"
#include "support/zip_writing.h"

namespace beditor::roster::test {
namespace {

namespace fs = std::filesystem;
using beditor::test::ReadBytes;
using beditor::test::WithLine;
using beditor::test::WriteBytes;
using beditor::test::ZipArchiveBytes;
using beditor::test::ZipEntryToWrite;

constexpr int kPunches = 0, kFullName = 17, kSherdogId = 26;

fs::path WriteZip(const TempFolder& where, const std::vector<ZipEntryToWrite>& entries) {
  const fs::path zip = where / "update.zip";
  WriteBytes(zip, ZipArchiveBytes(entries));
  return zip;
}

// The maker's update: Ana's punches, Sergio moved to WW, a new fighter, a new team.
TempFolder MadeUpdate() {
  auto update = CopyOfFixture();
  MakeSimpleUpdate(update.Path());
  return update;
}

// The zip is its folder: diff and merge plan the same, with the maker's folders at the top or
// inside one top folder, and the merge writes the same bytes.
TEST(UpdateArchive, AZipIsTakenAsItsFolder) {
  const auto update = MadeUpdate();
  const auto byFolder = CopyOfFixture();
  const RunResult folderDiff = RunTool(byFolder.Path(), {"diff", update.Path().string()});
  const RunResult folderPlan = RunTool(byFolder.Path(), {"merge", update.Path().string(), "--dry-run"});
  ASSERT_EQ(RunTool(byFolder.Path(), {"merge", update.Path().string()}).code, 0);
  for (const std::string top : {"", "update-2026-12/"}) {
    SCOPED_TRACE(top);
    const TempFolder downloads;
    auto entries = beditor::test::ZipEntriesOfRoster(update.Path(), top);
    // What a Mac's zip keeps beside each file: no fighter's.
    entries.emplace_back(top + "Fighters/FW/._Ana Ribeiro.txt", std::string("\0\5\x16\7Mac OS X", 12));
    const fs::path zip = WriteZip(downloads, entries);
    const auto mine = CopyOfFixture();
    const RunResult diff = RunTool(mine.Path(), {"diff", zip.string()});
    EXPECT_EQ(diff.code, folderDiff.code);
    EXPECT_EQ(diff.out, folderDiff.out);
    const RunResult plan = RunTool(mine.Path(), {"merge", zip.string(), "--dry-run"});
    EXPECT_EQ(plan.out, folderPlan.out);
    const RunResult merged = RunTool(mine.Path(), {"merge", zip.string()});
    EXPECT_EQ(merged.code, 0) << merged.err;
    EXPECT_EQ(FolderBytes(mine.Path()), FolderBytes(byFolder.Path()));
    EXPECT_EQ(FolderBytes(downloads.Path()).size(), 1u) << "nothing unpacked beside the zip";
  }
}

// Names as the archive says them: UTF-8 where flagged, else the DOS code page zip tools write
// without the flag; a new fighter's file gets its name in UTF-8 either way.
TEST(UpdateArchive, NamesAreReadAsTheArchiveSaysThem) {
  const std::string sergio = ReadBytes(CopyOfFixture() / "Fighters/MW/Sergio Ortega.txt");
  const std::string joaquin = WithLine(WithLine(sergio, kFullName, "Joaqu\xEDn Pe\xF1" "a"), kSherdogId, "4242");
  struct Case {
    const char* name;
    ZipEntryToWrite entry;
  };
  const std::vector<Case> cases = {
      {"UTF-8, flagged", ZipEntryToWrite("Fighters/MW/Joaqu\xC3\xADn Pe\xC3\xB1" "a.txt", joaquin).FlaggedUtf8()},
      {"code page 437, no flag", ZipEntryToWrite("Fighters/MW/Joaqu\xA1n Pe\xA4" "a.txt", joaquin)},
      {"UTF-8, no flag, as zip on Linux writes it", ZipEntryToWrite("Fighters/MW/Joaqu\xC3\xADn Pe\xC3\xB1" "a.txt", joaquin)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mine = CopyOfFixture();
    const TempFolder downloads;
    const fs::path zip = WriteZip(downloads, {ZipEntryToWrite("Fighters/"), c.entry});
    const RunResult result = RunTool(mine.Path(), {"merge", zip.string()});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_NE(result.out.find("created Fighters/MW/Joaqu\xC3\xADn Pe\xC3\xB1" "a.txt\n"), std::string::npos)
        << result.out;
    EXPECT_EQ(ReadBytes(mine.Path() / PathFromUtf8("Fighters/MW/Joaqu\xC3\xADn Pe\xC3\xB1" "a.txt")), joaquin);
  }
}

// Whatever could lead a write out of the player's folder, or fill the memory, refuses the whole
// archive before anything is written, naming it and the entry.
TEST(UpdateArchive, AHostileOrDamagedZipIsRefusedWhole) {
  const std::string ana = ReadBytes(CopyOfFixture() / "Fighters/FW/Ana Ribeiro.txt");
  const std::string changed = WithLine(ana, kPunches, "19");
  const auto zipOf = [](std::vector<ZipEntryToWrite> entries) { return ZipArchiveBytes(entries); };
  struct Case {
    const char* name;
    std::function<std::string()> archive;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"an entry that climbs out",
       [&] { return zipOf({ZipEntryToWrite("Fighters/FW/Ana Ribeiro.txt", changed), ZipEntryToWrite("Fighters/../../evil.txt", "x")}); },
       "climbs out of the archive's folder"},
      {"a backslash that climbs out",
       [&] { return zipOf({ZipEntryToWrite("Fighters/FW/Ana Ribeiro.txt", changed), ZipEntryToWrite("Fighters\\..\\..\\evil.txt", "x")}); },
       "climbs out of the archive's folder"},
      {"an absolute name",
       [&] { return zipOf({ZipEntryToWrite("/Fighters/FW/Ana Ribeiro.txt", changed)}); }, "has an absolute name"},
      {"a drive letter",
       [&] { return zipOf({ZipEntryToWrite("C:/Fighters/FW/Ana Ribeiro.txt", changed)}); }, "has an absolute name"},
      {"a link",
       [&] {
         return zipOf({ZipEntryToWrite("Fighters/FW/Ana Ribeiro.txt", changed),
                       ZipEntryToWrite("Team/Evil.txt", "/etc/passwd").MadeOn(beditor::test::kUnixHost, beditor::test::kUnixLinkMode)});
       },
       "is a link"},
      {"an entry far larger than a fighter file",
       [&] { return zipOf({ZipEntryToWrite("Fighters/FW/Ana Ribeiro.txt", changed).Stating(300u << 20)}); },
       "far more than"},
      {"a name Windows cannot hold",
       [&] { return zipOf({ZipEntryToWrite("Fighters/FW/Ana Ribeiro.txt", changed), ZipEntryToWrite("Team/CON.txt", "1\r\n")}); },
       "no file may have on Windows"},
      {"a device's name with a superscript digit",
       [&] { return zipOf({ZipEntryToWrite("Fighters/FW/Ana Ribeiro.txt", changed), ZipEntryToWrite("Team/COM\xC2\xB9.txt", "1\r\n").FlaggedUtf8()}); },
       "no file may have on Windows"},
      {"two entries for one file",
       [&] { return zipOf({ZipEntryToWrite("Fighters/FW/Ana Ribeiro.txt", changed), ZipEntryToWrite("Fighters/FW/Ana Ribeiro.txt", ana)}); },
       "another entry names too"},
      {"no Fighters folder", [&] { return zipOf({ZipEntryToWrite("Luchadores/FW/Ana Ribeiro.txt", changed)}); },
       "no Fighters folder"},
      {"a damaged zip",
       [&] {
         std::string bytes = zipOf({ZipEntryToWrite("Fighters/FW/Ana Ribeiro.txt", changed)});
         bytes[beditor::test::PackedDataOffset(bytes) + 2] ^= 0x55;
         return bytes;
       },
       "damaged"},
      {"a file that is no zip", [] { return std::string("Fighters\r\nTeam\r\n"); }, "no zip archive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mine = CopyOfFixture();
    const TempFolder downloads;
    const fs::path zip = downloads / "update.zip";
    WriteBytes(zip, c.archive());
    const auto before = FolderBytes(mine.Path());
    for (const char* command : {"merge", "diff"}) {
      const RunResult result = RunTool(mine.Path(), {command, zip.string()});
      EXPECT_EQ(result.code, 2) << command;
      EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
      EXPECT_NE(result.err.find("update.zip"), std::string::npos) << result.err;
    }
    EXPECT_EQ(FolderBytes(mine.Path()), before);
    EXPECT_EQ(FolderBytes(downloads.Path()).size(), 1u);
  }
}

}  // namespace
}  // namespace beditor::roster::test
