// The roster window's File → "Export to spreadsheet…": the rows shown, unsaved edits
// included, written as the roster tool's workbook through the save dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <optional>
#include <set>

#include "core/path_utf8.h"
#include "qt_adapters/path_text.h"
#include "roster_model_fixture.h"
#include "roster_window/roster_filter_model.h"
#include "roster_window/roster_window.h"
#include "roster_workbook/workbook_reader.h"
#include "support/fake_dialogs.h"
#include "support/line_edit.h"

namespace beditor::test {
namespace {

using roster::test::CopyOfFixture;
using roster::test::FolderBytes;
using roster::test::RunTool;

class SpreadsheetExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<RosterWindow>(folder_.Path(), record::Game::TAV, dialogs_);
    window_->show();
    window_->StartLoading();
    QTRY_VERIFY(!window_->Loading());
  }

  void Export(std::optional<std::filesystem::path> to) {
    if (to) dialogs_.saveAnswers.push_back(FileDialogAnswer{ToQString(*to), 0});
    window_->findChild<QAction*>("exportSpreadsheetAction")->trigger();
  }

  TempFolder folder_ = CopyOfFixture();
  TempFolder output_;
  FakeDialogs dialogs_;
  std::unique_ptr<RosterWindow> window_;
};

// Filtered to the twins, one of them edited and not saved: the workbook holds those two rows,
// the edit in it, and the tool's import of it sees exactly that edit.
TEST_F(SpreadsheetExportTest, WritesTheRowsShownWithTheirEditsAsTheToolReadsThem) {
  QTest::keyClicks(window_->findChild<QLineEdit*>("filterBox"), "twin");
  ASSERT_EQ(window_->Filter().rowCount(), 2);
  ASSERT_TRUE(window_->Model().setData(CellOf(window_->Model(), "LHW/Twin One.txt", "punches"), "5"));

  const auto workbook = output_ / "roster.xlsx";
  Export(workbook);
  EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.Texts().join('\n').toStdString();
  ASSERT_EQ(dialogs_.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs_.saveRequests[0].filters, QStringList{"Spreadsheet workbook (*.xlsx)"});
  EXPECT_EQ(dialogs_.saveRequests[0].defaultSuffix, "xlsx");

  const roster::WorkbookSheet sheet = roster::ReadFirstSheet(ReadBytes(workbook));
  ASSERT_EQ(sheet.rows.size(), 3u);
  std::set<std::string> files;
  for (std::size_t row = 1; row < sheet.rows.size(); ++row) files.insert(sheet.rows[row].cells.at(0).text);
  EXPECT_EQ(files, (std::set<std::string>{"HW/Twin Two.txt", "LHW/Twin One.txt"}));

  const auto dryRun = RunTool(folder_.Path(), {"import", PathToUtf8(workbook), "--dry-run"});
  EXPECT_EQ(dryRun.code, 0) << dryRun.err;
  const std::string punches = ReadBytes(folder_ / "Fighters/LHW/Twin One.txt").substr(0, 2);
  EXPECT_EQ(dryRun.out, "Fighters/LHW/Twin One.txt: line 1 (Punches): \"" + punches +
                            "\" -> \"5\"\ndry run, nothing written: 1 changed, 0 moved, 0 created, 1 unchanged\n");
}

// Cancelled, nothing is written; a file that cannot be written is said in the error box and
// the window carries on.
TEST_F(SpreadsheetExportTest, CancelWritesNothingAndAFailureIsShown) {
  Export(std::nullopt);
  EXPECT_TRUE(std::filesystem::is_empty(output_.Path()));
  EXPECT_TRUE(dialogs_.messages.empty());

  Export(output_ / "missing folder" / "roster.xlsx");
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_TRUE(dialogs_.messages[0].text.contains("missing folder")) << dialogs_.messages[0].text.toStdString();
  EXPECT_TRUE(window_->isVisible());
}

// A row the tool's export writes no row for (its file cannot be read, is gone since it was
// read, or can no longer be loaded and holds the edits waiting for it) is left out of the
// workbook and named in a box: importing the workbook unchanged then changes nothing, where
// such a row written as empty cells had the whole import refused.
TEST(SpreadsheetExport, LeavesOutRowsTheToolWritesNoneForSoTheWorkbookImportsBack) {
  // A roster update whose only change is a new fighter.
  const TempFolder update = CopyOfFixture();
  WriteBytes(update / "Fighters/LW/New Guy.txt",
             WithLine(WithLine(ReadBytes(update / "Fighters/LW/Ignacio Brevanza.txt"), 17, "New Guy"), 26, "3003"));
  struct Case {
    const char* what;
    std::string file;                                             // the row left out
    std::function<void(const std::filesystem::path&)> beforeLoad;  // on the folder
    std::function<void(const std::filesystem::path&, RosterWindow&)> afterLoad;
  };
  const std::vector<Case> cases = {
      {"a file that cannot be read", "LW/Not A File.txt",
       [](const std::filesystem::path& folder) { std::filesystem::create_directory(folder / "Fighters/LW/Not A File.txt"); },
       {}},
      {"a file gone since it was read", "MW/Sergio Ortega.txt", {},
       [](const std::filesystem::path& folder, RosterWindow& window) {
         std::filesystem::remove(folder / "Fighters/MW/Sergio Ortega.txt");
         const RosterTableModel& model = window.Model();
         ASSERT_EQ(window.Document().ReadAgain(model.RowIdOf(RowOf(model, "MW/Sergio Ortega.txt"))).sync,
                   roster::RowSync::Gone);
       }},
      {"a file left unloadable under the row's edits", "LHW/Twin One.txt", {},
       [](const std::filesystem::path& folder, RosterWindow& window) {
         RosterTableModel& model = window.Model();
         ASSERT_TRUE(model.setData(CellOf(model, "LHW/Twin One.txt", "punches"), "5"));
         ReplaceFirstLine(folder / "Fighters/LHW/Twin One.txt", "many");
         ASSERT_EQ(window.Document().ReadAgain(model.RowIdOf(RowOf(model, "LHW/Twin One.txt"))).sync,
                   roster::RowSync::Held);
       }},
      {"a new fighter of an update, not yet saved", "LW/New Guy.txt", {},
       [&update](const std::filesystem::path&, RosterWindow& window) {
         ASSERT_TRUE(window.Document().TakeUpdate(update.Path()).shown);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TempFolder folder = CopyOfFixture();
    const TempFolder output;
    if (c.beforeLoad) c.beforeLoad(folder.Path());
    FakeDialogs dialogs;
    RosterWindow window(folder.Path(), record::Game::TAV, dialogs);
    window.show();
    window.StartLoading();
    QTRY_VERIFY(!window.Loading());
    if (c.afterLoad) c.afterLoad(folder.Path(), window);
    ASSERT_GE(RowOf(window.Model(), c.file), 0);
    const auto before = FolderBytes(folder.Path());

    const auto workbook = output / "roster.xlsx";
    dialogs.saveAnswers.push_back(FileDialogAnswer{ToQString(workbook), 0});
    window.findChild<QAction*>("exportSpreadsheetAction")->trigger();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    if (!dialogs.messages.empty()) {
      EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromStdString(c.file)))
          << dialogs.messages[0].text.toStdString();
    }
    const roster::WorkbookSheet sheet = roster::ReadFirstSheet(ReadBytes(workbook));
    for (const roster::WorkbookRow& row : sheet.rows) EXPECT_NE(row.cells.at(0).text, c.file);
    EXPECT_EQ(sheet.rows.size(), static_cast<std::size_t>(window.Model().rowCount())) << "the header and every row but one";

    const auto imported = RunTool(folder.Path(), {"import", PathToUtf8(workbook)});
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_TRUE(imported.out.starts_with("0 changed, 0 moved, 0 created, ")) << imported.out;
    EXPECT_EQ(FolderBytes(folder.Path()), before);
  }
}

}  // namespace
}  // namespace beditor::test
