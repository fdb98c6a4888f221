// An update's write step against the roster as it is when it writes, not as it was planned.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "roster_rules/other_program_folder.h"
#include "roster_rules/update_plan.h"
#include "roster_rules/update_record.h"
#include "roster_support/roster_run.h"
#include "support/line_edit.h"

namespace beditor::roster::test {
namespace {

using beditor::test::EditLine;
using beditor::test::LineOf;
using beditor::test::ReadBytes;

constexpr int kPunches = 0;

const std::string kAna = "Fighters/FW/Ana Ribeiro.txt";

// The editor saves a fighter while a merge is writing: the merge leaves that file as the
// editor saved it, says so, and records nothing for it, so that the next merge takes it.
TEST(UpdateSeries, AFileSavedMeanwhileIsNotWrittenOver) {
  const auto mine = CopyOfFixture();
  const auto update = CopyOfFixture();
  EditLine(update / kAna, kPunches, "16");
  EditLine(update / "Fighters/SHW/Big Tom.txt", kPunches, "18");
  const RosterContext context{mine.Path(), record::Game::TAV};
  const UpdatePlan plan = PlanUpdate(context, ReadSnapshot(context), ReadOtherSnapshot(context, update.Path()), nullptr);
  ASSERT_TRUE(plan.plan.refusals.empty());
  EditLine(mine / kAna, kPunches, "3");  // the editor's save, after the merge read the roster
  const std::string saved = ReadBytes(mine / kAna);
  ImportWriteReport report;
  const UpdateWriteResult written = WriteUpdate(context, plan, report);
  EXPECT_EQ(written.counts.changedMeanwhile, 1);
  EXPECT_EQ(written.counts.changed, 1);
  EXPECT_FALSE(written.Complete());
  EXPECT_EQ(ReadBytes(mine / kAna), saved);
  EXPECT_EQ(LineOf(mine / "Fighters/SHW/Big Tom.txt", kPunches), "18");
  const std::string record = ReadBytes(mine / kUpdateRecordFile);
  EXPECT_EQ(record.find("FW/Ana Ribeiro.txt"), std::string::npos) << record;
  EXPECT_NE(record.find("SHW/Big Tom.txt"), std::string::npos) << record;
}

}  // namespace
}  // namespace beditor::roster::test
