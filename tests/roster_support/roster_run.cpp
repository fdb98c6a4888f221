/*
 * Helpers the roster tests share: reading fixture files, copying the fixture program folder into a
 * temporary folder, running the roster tool in-process with its output captured, and taking every
 * file's bytes of a folder. A test typically copies the fixture, changes the copy with
 * MakeSimpleUpdate or a tool run, then compares FolderBytes or ExportedCsv output before and
 * after.
 */
#include "roster_support/roster_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/path_utf8.h"
#include "roster_tool/command_line.h"

namespace beditor::roster::test {

std::string FixtureFile(const std::string& name) {
  return beditor::test::ReadBytes(std::filesystem::path(BEDITOR_ROSTER_FIXTURE) / name);
}

TempFolder CopyOfFixture() {
  TempFolder folder;
  // The whole program_folder tree is copied recursively into the new folder.
  std::filesystem::copy(std::filesystem::path(BEDITOR_ROSTER_FIXTURE) / "program_folder", folder.Path(),
                        std::filesystem::copy_options::recursive);
  return folder;
}

RunResult RunTool(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
  // The folder option always comes first; the caller's arguments follow unchanged.
  std::vector<std::string> all = {"--folder", PathToUtf8(folder)};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::ostringstream out;
  std::ostringstream err;
  RunResult result;
  // Output and errors go to string streams, so tests can check them without a console.
  result.code = RunRosterTool(all, {out, err, false});
  result.out = out.str();
  result.err = err.str();
  return result;
}

std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) {
      // Keys are paths relative to the folder with forward slashes, so maps from two folders
      // compare entry by entry.
      const std::u8string name = std::filesystem::relative(entry.path(), folder).generic_u8string();
      files[std::string(name.begin(), name.end())] = beditor::test::ReadBytes(entry.path());
    }
  return files;
}

std::string ExportedCsv(const std::filesystem::path& folder, const std::vector<std::string>& options) {
  std::vector<std::string> arguments = {"export"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  const RunResult result = RunTool(folder, arguments);
  // A non-zero exit marks the test failed with the error text, yet the output is still returned.
  EXPECT_EQ(result.code, 0) << result.err;
  return result.out;
}

void MakeSimpleUpdate(const std::filesystem::path& update) {
  namespace fs = std::filesystem;
  // Line `line` (from 0) of the file replaced, line ends kept.
  const auto editLine = [](const fs::path& file, int line, const std::string& text) {
    std::string bytes = beditor::test::ReadBytes(file);
    std::size_t start = 0;
    for (int i = 0; i < line; ++i) start = bytes.find("\r\n", start) + 2;
    beditor::test::WriteBytes(file, bytes.replace(start, bytes.find("\r\n", start) - start, text));
  };
  constexpr int kPunches = 0, kFullName = 17, kCategory = 20, kSherdogId = 26;
  const fs::path fighters = update / "Fighters";
  editLine(fighters / "FW/Ana Ribeiro.txt", kPunches, "16");
  // The move to WW is paired with a category change below, so the moved file also differs in
  // content.
  fs::rename(fighters / "MW/Sergio Ortega.txt", fighters / "WW/Sergio Ortega.txt");
  editLine(fighters / "WW/Sergio Ortega.txt", kCategory, "1");
  // The copy gets its own full name and identifier, so it enters as a fighter distinct from the
  // file it was copied from.
  fs::copy_file(fighters / "LW/Ignacio Brevanza.txt", fighters / "LW/New Guy.txt");
  editLine(fighters / "LW/New Guy.txt", kFullName, "New Guy");
  editLine(fighters / "LW/New Guy.txt", kSherdogId, "3003");
  // The team file is rewritten whole with three lines.
  beditor::test::WriteBytes(update / "Team/Blue Corner.txt", "1\r\n2\r\n3\r\n");
}

}  // namespace beditor::roster::test
