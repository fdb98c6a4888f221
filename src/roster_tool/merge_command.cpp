/*
 * Carries out the merge command, which takes another program folder or its archive into this
 * roster as an update. RunMerge resolves the update and a base, either the --base folder or the
 * record of the last update. It reads this roster and the update, and refuses to go on when any
 * folder could not be listed. It then builds an UpdatePlan: refusals stop the merge before
 * anything is written, and conflicts are printed and keep the player's value. A dry run prints the
 * planned changes; otherwise WriteUpdate writes them through a PrintedReport. A record that was
 * not written, or any conflict, makes the exit code kExitProblems.
 */
#include "roster_tool/merge_command.h"

#include "roster_rules/quoted_text.h"
#include "roster_rules/update_plan.h"
#include "roster_rules/update_preconditions.h"
#include "roster_tool/exit_code.h"
#include "roster_tool/plan_output.h"
#include "roster_tool/refusal_text.h"
#include "roster_tool/unlisted_output.h"
#include "roster_tool/update_folders.h"

namespace beditor::roster {
namespace {

void PrintConflicts(std::ostream& out, const UpdatePlan& plan) {
  for (const UpdateConflict& conflict : plan.conflicts) {
    out << "conflict: " << conflict.file.Display() << ": ";
    // A conflict with anotherPerson prints only the two sides. A field conflict prints base, here
    // and update, and one with no field is about the place.
    if (conflict.anotherPerson)
      out << "the update's " << Quoted(conflict.theirs) << " is not your " << Quoted(conflict.mine);
    else
      out << (conflict.field ? record::kFields[*conflict.field].column : "place") << ": base " << Quoted(conflict.base)
          << ", here " << Quoted(conflict.mine) << ", update " << Quoted(conflict.theirs);
    out << ": yours kept\n";
  }
}

std::vector<std::string> TeamsOf(const std::vector<TeamFileCopy>& files) {
  std::vector<std::string> teams;
  for (const TeamFileCopy& file : files) teams.push_back(file.Team());
  return teams;
}

}  // namespace

int RunMerge(const ToolContext& context, const MergeOptions& options) {
  const auto updateFolder = OtherProgramFolder(context.roster, options.updateFolder, "the update");
  std::optional<UpdateBase> base;
  if (!options.baseFolder.empty()) {
    const auto baseFolder = OtherProgramFolder(context.roster, options.baseFolder, "the base");
    // A base that is the update itself is refused: the base must be an earlier version of the
    // update.
    if (BaseIsTheUpdate(baseFolder, updateFolder))
      throw OtherFolderError("the base " + Quoted(options.baseFolder) + " is the update itself: give the "
                                  "earlier version of the update as --base");
    base = UpdateBase{ReadOtherRoster(context.roster, baseFolder, "the base"), std::nullopt};
  } else {
    // What each fighter took from the last update: the player's changes since are kept.
    base = RecordedBase(context.roster.folder);
  }
  const RosterSnapshot mine = ReadSnapshot(context.roster);
  const RosterSnapshot update = ReadOtherRoster(context.roster, updateFolder, "the update");
  // When base is empty, a null pointer stands for no base, here and in PlanUpdate.
  const auto unlisted = UnlistedFoldersOf(mine, update, base ? &*base : nullptr);
  if (!unlisted.empty()) {
    ReportUnlisted(unlisted, context.err);
    context.err << "merge refused: a folder could not be listed; nothing was written\n";
    return kExitProblems;
  }

  const UpdatePlan plan = PlanUpdate(context.roster, mine, update, base ? &*base : nullptr);
  if (!plan.plan.refusals.empty()) {
    for (const Refusal& refusal : plan.plan.refusals)
      context.err << plan.rowFiles[static_cast<std::size_t>(refusal.row - 1)] << ": " << EnglishRefusal(refusal)
                  << '\n';
    context.err << "merge refused (" << plan.plan.refusals.size()
                << (plan.plan.refusals.size() == 1 ? " problem" : " problems") << "): nothing was written\n";
    return kExitProblems;
  }
  PrintConflicts(context.out, plan);
  if (options.dryRun) {
    PrintDryRun(context, plan.plan, TeamsOf(plan.teamFiles));
    // A dry run that finds conflicts still exits with kExitProblems, as the real merge would.
    return plan.conflicts.empty() ? kExitDone : kExitProblems;
  }
  PrintedReport report(context, plan.plan.rows.size(), "merge", "merged");
  const UpdateWriteResult written = WriteUpdate(context.roster, plan, report);
  // The code from the report can only be raised to kExitProblems by the checks below, never
  // lowered.
  int code = report.Finished(written);
  if (written.recordNotWritten) {
    context.err << "error: " << kUpdateRecordFile << " was not written: " << *written.recordNotWritten
                << "; the next merge cannot tell your changes since this update from the update's: give this "
                   "update as --base then\n";
    code = kExitProblems;
  }
  // Conflicts are reported after the write, which has already happened; they change only the exit
  // code.
  if (!plan.conflicts.empty()) {
    context.err << plan.conflicts.size() << (plan.conflicts.size() == 1 ? " conflict" : " conflicts")
                << ": the player's values kept (listed above)\n";
    return kExitProblems;
  }
  return code;
}

namespace {

class MergeCommand : public ToolCommand {
 public:
  CommandDeclaration Declare() override {
    return {"merge",
            "Takes a roster update (another program folder, or the .zip its maker published) into this one: "
            "its fighters matched by place or Sherdog ID, new ones created, moved ones moved, nothing deleted. "
            "What each fighter took is recorded in \"Last update.txt\", and the next merge keeps what you "
            "changed since (exit code 1 on a conflict, a refusal or a failed write)",
            {{.names = "UPDATE",
              .help = "The update: its program folder, or its .zip",
              .value = &options_.updateFolder,
              .required = true},
             {.names = "--base",
              .help = "The earlier version of the same update (folder or .zip), taken before, in place of the "
                      "record of the last update: a field changed here since then keeps this folder's value, "
                      "one changed on both sides is a conflict",
              .value = &options_.baseFolder},
             {.names = "--dry-run",
              .help = "Show what would change, field by field; write nothing",
              .value = &options_.dryRun}}};
  }
  int Run(const ToolContext& context) override { return RunMerge(context, options_); }

 private:
  MergeOptions options_;
};

}  // namespace

std::unique_ptr<ToolCommand> MakeMergeCommand() { return std::make_unique<MergeCommand>(); }

}  // namespace beditor::roster
