/*
 * Turns an import plan and the write step's callbacks into the tool's text for both `import` and
 * `merge`. PrintDryRun walks the plan without writing, printing each field change, move, creation
 * and team file it would add, and tallies them into the closing summary. During a real write,
 * WriteImport calls PrintedReport as each file is done: results go to the output stream, failures
 * to the error stream, and the progress line is cleared before each message. PlanSummary builds
 * the tally line both paths end with, and ApplyImport pairs a PrintedReport with WriteImport for
 * `import`.
 */
#include "roster_tool/plan_output.h"

#include "roster_tool/exit_code.h"

namespace beditor::roster {

using Action = RowPlan::Action;

// The first four counts always appear; team files, copies and files changed meanwhile are added
// only when nonzero, so changed 1, moved 1, created 0, unchanged 3 and one team file give "1
// changed, 1 moved, 0 created, 3 unchanged; 1 team file created".
std::string PlanSummary(const ImportCounts& counts) {
  std::string text = std::to_string(counts.changed) + " changed, " + std::to_string(counts.moved) + " moved, " +
                     std::to_string(counts.created) + " created, " + std::to_string(counts.unchanged) + " unchanged";
  if (counts.teamFiles > 0)
    text += "; " + std::to_string(counts.teamFiles) + (counts.teamFiles == 1 ? " team file" : " team files") + " created";
  if (counts.copied > 0) text += "; " + std::to_string(counts.copied) + " copied, their old files not removed";
  if (counts.changedMeanwhile > 0)
    text += "; " + std::to_string(counts.changedMeanwhile) + " not written, changed on disk meanwhile";
  return text;
}

// The counts are built here from the same loop that prints the lines, so the summary agrees with
// what was listed.
void PrintDryRun(const ToolContext& context, const ImportPlan& plan, const std::vector<std::string>& copiedTeams) {
  TeamFilesToMake teams(context.roster.folder);
  ImportCounts counts;
  for (const std::string& team : copiedTeams) {
    context.out << "Team/" << team << ".txt: would be copied from the update\n";
    ++counts.teamFiles;
    // Passing the copied team through Needed first registers it, so that a later row of the same
    // team does not also report creating its file.
    teams.Needed(team);  // there by the time its fighters are written
  }
  // Unchanged fighters are not among the plan's rows, so their number is taken from the plan
  // directly rather than counted.
  counts.unchanged = plan.unchanged;
  for (const RowPlan& row : plan.rows) {
    counts.Count(row.action);
    const std::string name = row.source.Display();
    if (row.action == Action::Create) context.out << name << ": would be created\n";
    for (const FieldChange& change : row.changes) {
      // Field lines count from 0 in the plan; the message counts from 1.
      context.out << name << ": line " << change.field->line + 1 << " (" << change.field->title << "): \""
                  << change.before << "\" -> \"" << change.after << "\"\n";
    }
    // The move line comes after the changes, so a moved fighter's changes are listed under its old
    // name first.
    if (row.action == Action::Move) context.out << name << ": would move to " << row.target.Display() << '\n';
    // Each team file is reported and counted once, at the first row that needs it.
    if (teams.Needed(row.team)) {
      ++counts.teamFiles;
      context.out << "Team/" << row.team << ".txt: would be created\n";
    }
  }
  context.out << "dry run, nothing written: " << PlanSummary(counts) << '\n';
}

// The progress line is drawn on the error stream, titled with the command and sized to the number
// of rows.
PrintedReport::PrintedReport(const ToolContext& context, std::size_t rows, std::string command, std::string done)
    : context_(context),
      command_(std::move(command)),
      done_(std::move(done)),
      progress_(context.err, context.showProgress, command_, rows) {}

void PrintedReport::Next(std::size_t index) { progress_.Done(index); }

void PrintedReport::TeamFileCreated(const std::string& team) {
  // The progress line is cleared before every message so that the message does not land in the
  // middle of it.
  progress_.Clear();
  context_.out << "created Team/" << team << ".txt\n";
}

void PrintedReport::Written(const RowPlan& row) {
  progress_.Clear();
  switch (row.action) {
    case RowPlan::Action::Change: context_.out << "changed " << row.target.Display() << '\n'; break;
    case RowPlan::Action::Move:
      context_.out << "moved " << row.source.Display() << " to " << row.target.Display() << '\n';
      break;
    case RowPlan::Action::Create: context_.out << "created " << row.target.Display() << '\n'; break;
  }
}

// "row 5: " for an import, whose rows are the CSV's; nothing for a merge, which has none.
std::string PrintedReport::RowWords(const RowPlan& row) const {
  // With the default command "import" a row prints as "row 5: "; any other command name gives no
  // row words.
  return command_ == "import" ? "row " + std::to_string(row.row) + ": " : std::string();
}

void PrintedReport::OldFileKept(const RowPlan& row, const std::string& reason) {
  progress_.Clear();
  context_.out << "copied " << row.source.Display() << " to " << row.target.Display() << '\n';
  // Standard output is flushed before the error so that the "copied" line shows before the error
  // when both streams reach one terminal.
  context_.out.flush();
  context_.err << "error: " << RowWords(row) << row.source.Display()
               << " was not removed after it was written to " << row.target.Display()
               << ", so the fighter is in both folders: " << reason << '\n';
}

void PrintedReport::ChangedMeanwhile(const RowPlan& row) {
  progress_.Clear();
  context_.out.flush();
  context_.err << "error: " << RowWords(row) << row.source.Display() << " changed on disk since the " << command_
               << " read it: not written, so that what was saved there meanwhile is kept; " << command_
               << " again to take it\n";
}

void PrintedReport::Stopped(const RowPlan& row, const std::string& file, const std::string& reason, int written) {
  progress_.Clear();
  context_.out.flush();
  const std::string at = RowWords(row);
  // The trailing ": " is cut from the row words, so "row 5: " reads "stopped at row 5, writing
  // ..."; a merge, with no row words, prints just "stopped writing ...".
  context_.err << "error: " << command_ << " stopped " << (at.empty() ? "" : "at " + at.substr(0, at.size() - 2) + ", ")
               << "writing " << file << ": " << reason << "\n"
               << file << " is untouched; " << written << (written == 1 ? " file was" : " files were")
               << " written whole before it (listed above); " << (at.empty() ? "the fighters" : "rows")
               << " after it were not " << done_ << "\n";
}

int PrintedReport::Finished(const ImportWriteResult& result) {
  // Stopped has already printed what was written, so a stopped write prints no summary and exits
  // with 1.
  if (result.stopped) return kExitProblems;
  progress_.Clear();
  context_.out << PlanSummary(result.counts) << '\n';
  // A write that did not stop can still be incomplete, for instance when an old file was kept or a
  // file changed meanwhile; that gives exit code 1 after the summary.
  return result.Complete() ? kExitDone : kExitProblems;
}

// Writes the plan, saying what it wrote on standard output; stops at the first failure and
// says on standard error what was written before it (exit code 1).
int ApplyImport(const ToolContext& context, const ImportPlan& plan) {
  // The report takes its default wording, "import" and "imported".
  PrintedReport report(context, plan.rows.size());
  return report.Finished(WriteImport(context.roster, plan, report));
}

}  // namespace beditor::roster
