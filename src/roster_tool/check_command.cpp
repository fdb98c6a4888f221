/*
 * Runs `check`: it reads the choice lists and the fighter files to work on (the ones named, or the
 * whole roster), reports the folders that could not be listed, then checks each file in turn and
 * prints every finding as path, line, severity and message. A progress line runs on the error
 * stream and is cleared before any finding or the summary is printed, so the two never share a
 * line. Each unlisted folder counts as an error, and any error makes the exit code 1.
 */
#include "roster_tool/check_command.h"

#include "roster_rules/choice_lists.h"
#include "roster_tool/exit_code.h"
#include "roster_tool/progress_line.h"
#include "roster_rules/roster_check.h"
#include "roster_rules/roster_files.h"
#include "roster_tool/unlisted_output.h"

namespace beditor::roster {

int RunCheck(const ToolContext& context, const std::vector<std::string>& names) {
  ChoiceLists lists = ChoiceLists::Read(context.roster);
  const RosterFiles roster = FilesToWorkOn(context.roster, names);
  const auto& files = roster.files;
  RosterCheck check(context.roster, std::move(lists), files.size());
  ProgressLine progress(context.err, context.showProgress, "check", files.size());
  ReportUnlisted(roster.unlisted, context.out);
  // Each folder that could not be listed starts the count as one error, so it alone makes the exit
  // code kExitProblems.
  std::size_t errors = roster.unlisted.size();
  std::size_t warnings = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto findings = check.Check(files[i]);
    if (!findings.empty()) progress.Clear();
    for (const Finding& finding : findings) {
      // Picks the counter by severity, so a finding adds to exactly one of the two.
      ++(finding.error ? errors : warnings);
      context.out << files[i].Display() << ':' << finding.LineNumber() << ": " << (finding.error ? "error" : "warning")
                  << ": " << finding.message << '\n';
    }
    progress.Done(i + 1);
  }
  // With 1 file, 0 errors and 2 warnings this prints "1 file checked: 0 errors, 2 warnings".
  progress.Clear();
  context.out << files.size() << (files.size() == 1 ? " file" : " files") << " checked: " << errors
              << (errors == 1 ? " error, " : " errors, ") << warnings << (warnings == 1 ? " warning" : " warnings")
              << '\n';
  // Warnings alone leave the exit code at kExitDone.
  return errors > 0 ? kExitProblems : kExitDone;
}

namespace {

class CheckCommand : public ToolCommand {
 public:
  CommandDeclaration Declare() override {
    return {"check",
            "PATH:LINE: error|warning: message for what the editor would refuse, clamp or pad, misplaced "
            "fighters, missing team files and repeated fighters (exit code 1 on errors)",
            {{.names = "FILE", .help = "Fighter files (default: every Fighters/*/*.txt)", .value = &files_}}};
  }
  // files_ was filled by the command-line parse before Run is called.
  int Run(const ToolContext& context) override { return RunCheck(context, files_); }

 private:
  std::vector<std::string> files_;
};

}  // namespace

std::unique_ptr<ToolCommand> MakeCheckCommand() { return std::make_unique<CheckCommand>(); }

}  // namespace beditor::roster
