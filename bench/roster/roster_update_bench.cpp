// Roster updates on two generated program folders of 10,000 fighters each, the second an
// update of the first in which 1,000 fighters differ (200 moved to another category, 300 new,
// 500 with a changed field): `diff` and `merge --dry-run` against two raw read passes over both
// folders, the least any comparison of them must do; the same update read from its zip against
// its folder; and the record of what each fighter took, written by a merge, against the whole
// merge it is part of.
// Usage: roster_update_benchmarks [Google Benchmark options]
#include <iostream>
#include <sstream>

#include "comparison.h"
#include "core/file_access.h"
#include "generated_roster.h"
#include "read_pass.h"
#include "roster_rules/other_program_folder.h"
#include "roster_rules/roster_snapshot.h"
#include "roster_rules/update_plan.h"
#include "roster_tool/command_line.h"
#include "support/temp_folder.h"
#include "support/zip_writing.h"

namespace beditor::bench {
namespace {

constexpr int kFighters = kUpdatedFighters;
constexpr double kMaxRatio = 2.5;
constexpr double kMaxZipRatio = 1.5;      // the update read from its zip, against its folder
constexpr double kMaxRecordShare = 0.10;  // the record's writing, against the merge it is part of
constexpr double kMaxRecordBytesPerFighter = 300;

// The update's Fighters and Team folders zipped as a roster maker publishes them, made once.
const std::filesystem::path& RosterUpdateZip() {
  static const std::filesystem::path zip = [] {
    const auto& update = RosterUpdate();
    const auto path = update.parent_path() / "update.zip";
    ReplaceFileContents(path, test::ZipArchiveBytes(test::ZipEntriesOfRoster(update)));
    return path;
  }();
  return zip;
}

std::string Mine() { return Roster(kFighters).folder.string(); }

int RunTool(const std::vector<std::string>& arguments, std::string* out = nullptr) {
  std::ostringstream output;
  std::ostringstream err;
  const int code = roster::RunRosterTool(arguments, {output, err, false});
  if (out) *out = output.str();
  return code;
}

void RegisterUpdateBenchmarks() {
  AddBenchmark("Update/ReadPassTwiceBothFolders", [](benchmark::State& state) {
    const auto& mine = Roster(kFighters).folder;
    const auto& update = RosterUpdate();
    for (auto _ : state)
      for (int pass = 0; pass < 2; ++pass) {
        benchmark::DoNotOptimize(ReadPass(mine));
        benchmark::DoNotOptimize(ReadPass(update));
      }
  });
  AddBenchmark("Update/diff", [](benchmark::State& state) {
    const std::vector<std::string> arguments = {"--folder", Mine(), "diff", RosterUpdate().string()};
    for (auto _ : state) {
      std::string out;
      if (RunTool(arguments, &out) != 1) state.SkipWithError("diff found no differences");
      // 200 moved, 300 new, 500 changed (200 of the moved with their category changed too).
      if (out.find("1000 fighters differ: 300 new, 0 only here, 200 moved, 700 changed") == std::string::npos)
        state.SkipWithError(("unexpected differences: " + out.substr(out.rfind('\n', out.size() - 2))).c_str());
    }
  });
  AddBenchmark("Update/merge --dry-run", [](benchmark::State& state) {
    const std::vector<std::string> arguments = {"--folder", Mine(), "merge", RosterUpdate().string(), "--dry-run"};
    for (auto _ : state)
      if (RunTool(arguments) != 0) state.SkipWithError("merge --dry-run failed");
  });
  AddBenchmark("Update/diff, from its zip", [](benchmark::State& state) {
    const std::vector<std::string> arguments = {"--folder", Mine(), "diff", RosterUpdateZip().string()};
    for (auto _ : state)
      if (RunTool(arguments) != 1) state.SkipWithError("diff of the zip failed");
  });
  AddBenchmark("Update/merge --dry-run, from its zip", [](benchmark::State& state) {
    const std::vector<std::string> arguments = {"--folder", Mine(), "merge", RosterUpdateZip().string(), "--dry-run"};
    for (auto _ : state)
      if (RunTool(arguments) != 0) state.SkipWithError("merge --dry-run of the zip failed");
  });
  // The merge that writes, on a fresh copy of the roster each time (the copy not timed), and
  // the record's part of it alone: what each of the 10,000 fighters took, recorded.
  AddBenchmark("Update/merge", [](benchmark::State& state) {
    for (auto _ : state) {
      state.PauseTiming();
      const test::TempFolder copy;
      std::filesystem::copy(Roster(kFighters).folder, copy / "roster", std::filesystem::copy_options::recursive);
      const std::vector<std::string> arguments = {"--folder", (copy / "roster").string(), "merge",
                                                  RosterUpdate().string()};
      state.ResumeTiming();
      if (RunTool(arguments) != 0) state.SkipWithError("merge failed");
      state.PauseTiming();
      const auto recordBytes = std::filesystem::file_size(copy / "roster" / roster::kUpdateRecordFile);
      state.counters["record_bytes_per_fighter"] = static_cast<double>(recordBytes) / kFighters;
      if (recordBytes > kMaxRecordBytesPerFighter * kFighters) state.SkipWithError("the record is too large");
      state.ResumeTiming();
    }
  })->Iterations(3);
  AddBenchmark("Update/merge, its record alone", [](benchmark::State& state) {
    const roster::RosterContext context{Roster(kFighters).folder, record::Game::TAV};
    const roster::RosterSnapshot mine = roster::ReadSnapshot(context);
    const roster::RosterSnapshot update = roster::ReadOtherSnapshot(context, RosterUpdate());
    const roster::UpdatePlan plan = roster::PlanUpdate(context, mine, update, nullptr);
    std::vector<roster::TakenFighter> taken;
    for (const roster::PlannedTake& take : plan.taken) taken.push_back(take.fighter);
    for (auto _ : state) {
      state.PauseTiming();
      const test::TempFolder folder;
      state.ResumeTiming();
      if (const auto problem = roster::RecordTaken(folder.Path(), taken)) state.SkipWithError(problem->c_str());
    }
  })->Iterations(3);
  AddComparison({"diff, 10,000 fighters each, 1,000 differ", "Update/ReadPassTwiceBothFolders", "Update/diff",
                 kMaxRatio});
  AddComparison({"diff, the update read from its zip", "Update/diff", "Update/diff, from its zip", kMaxZipRatio});
  AddComparison({"merge --dry-run, the update read from its zip", "Update/merge --dry-run",
                 "Update/merge --dry-run, from its zip", kMaxZipRatio});
  AddComparison({"the record's share of a merge that writes", "Update/merge", "Update/merge, its record alone",
                 kMaxRecordShare});
  AddComparison({"merge --dry-run, the same", "Update/ReadPassTwiceBothFolders", "Update/merge --dry-run",
                 kMaxRatio});
}

}  // namespace
}  // namespace beditor::bench

int main(int argc, char** argv) {
  using namespace beditor::bench;
  RegisterUpdateBenchmarks();
  if (!InitializeBenchmarks(argc, argv)) return 1;
  ComparisonReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary(std::cout);
  benchmark::Shutdown();
  return 0;
}
