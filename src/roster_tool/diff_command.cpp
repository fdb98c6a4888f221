/*
 * Compares this program folder's roster with another folder's (or a published .zip) and lists what
 * differs, as text lines or as a CSV table. RunDiff reads both snapshots and diffs them with this
 * folder's choice lists. LinesOf flattens the result into DiffLine rows, which one of the two
 * printers writes to out. A summary line and any unlisted folders go beside the listing, and the
 * exit code tells same (0), differ (1) or trouble (2).
 */
#include "roster_tool/diff_command.h"

#include "core/csv.h"
#include "roster_rules/choice_lists.h"
#include "roster_rules/quoted_text.h"
#include "roster_rules/roster_diff.h"
#include "roster_rules/update_preconditions.h"
#include "roster_tool/csv_output.h"
#include "roster_tool/exit_code.h"
#include "roster_tool/formula_guard.h"
#include "roster_tool/unlisted_output.h"
#include "roster_tool/update_folders.h"

namespace beditor::roster {
namespace {

// One line of the comparison: the kind of change, the files, and a field's two cells.
struct DiffLine {
  // Always one of the literal change names set in LinesOf; PrintText dispatches on it and the CSV
  // writes it as it is.
  const char* change;
  std::string file, updateFile, column, here, update;
};

// A fighter missing on one side gives a single "new" or "only_here" line. A fighter on both sides
// can give a "moved" line, an "unreadable" line and one "changed" line per field, so it may yield
// several lines. Team-file lines follow all the fighter lines.
std::vector<DiffLine> LinesOf(const RosterDiff& diff, const RosterSnapshot& mine, const RosterSnapshot& theirs) {
  std::vector<DiffLine> lines;
  for (const FighterDifference& fighter : diff.fighters) {
    // The pair's indexes point into the snapshot of their own side; a side with no fighter
    // displays as an empty string.
    const std::string here = fighter.pair.mine ? mine.fighters[*fighter.pair.mine].file.Display() : std::string();
    const std::string there =
        fighter.pair.theirs ? theirs.fighters[*fighter.pair.theirs].file.Display() : std::string();
    if (!fighter.pair.mine) {
      lines.push_back({"new", "", there, "", "", ""});
      continue;
    }
    if (!fighter.pair.theirs) {
      lines.push_back({"only_here", here, "", "", "", ""});
      continue;
    }
    if (fighter.moved) lines.push_back({"moved", here, there, "", "", ""});
    if (fighter.unreadable) lines.push_back({"unreadable", here, there, "", "", ""});
    for (const FieldDifference& field : fighter.fields)
      lines.push_back({"changed", here, there, record::kFields[field.field].column, field.mine, field.theirs});
  }
  for (const std::string& team : diff.newTeams) lines.push_back({"new_team", "", "Team/" + team, "", "", ""});
  for (const std::string& team : diff.ownTeams) lines.push_back({"team_only_here", "Team/" + team, "", "", "", ""});
  return lines;
}

void PrintText(std::ostream& out, const std::vector<DiffLine>& lines) {
  // The final else covers team_only_here, the one change name left.
  for (const DiffLine& line : lines) {
    const std::string_view change = line.change;
    if (change == "new") out << "new: " << line.updateFile << '\n';
    else if (change == "only_here") out << "only here: " << line.file << '\n';
    else if (change == "moved") out << "moved: " << line.file << " -> " << line.updateFile << '\n';
    else if (change == "unreadable") out << "not compared, a file cannot be read: " << line.file << '\n';
    else if (change == "changed")
      out << line.file << ": " << line.column << ": " << Quoted(line.here) << " -> " << Quoted(line.update) << '\n';
    else if (change == "new_team") out << "new team file: " << line.updateFile << '\n';
    else out << "team file only here: " << line.file << '\n';
  }
}

// A cell that would run as a formula goes behind export's guard: the table is opened in a
// spreadsheet, and the cells come from fighter files that players trade.
std::string Guarded(const std::string& cell) {
  // A cell that needs the guard gains kFormulaGuard in front; any other cell is returned
  // unchanged.
  return NeedsFormulaGuard(cell) ? std::string(1, kFormulaGuard) + cell : cell;
}

void PrintCsv(std::ostream& out, const std::vector<DiffLine>& lines, char separator) {
  // UTF-8 behind its mark, as export writes: a spreadsheet then reads the accents right.
  out << kUtf8ByteOrderMark << WriteCsvRecord({"change", "file", "update_file", "column", "here", "update"}, separator);
  for (const DiffLine& line : lines)
    out << WriteCsvRecord({line.change, Guarded(line.file), Guarded(line.updateFile), line.column,
                           Guarded(line.here), Guarded(line.update)},
                          separator);
}

// Counts by kind. A fighter that both moved and changed counts in both, so a diff with one new
// fighter and two moved ones, one of them with a changed field, reads "3 fighters differ: 1 new, 0
// only here, 2 moved, 1 changed".
std::string Summary(const RosterDiff& diff) {
  int added = 0, own = 0, moved = 0, changed = 0;
  for (const FighterDifference& fighter : diff.fighters) {
    if (!fighter.pair.mine) ++added;
    else if (!fighter.pair.theirs) ++own;
    else {
      moved += fighter.moved;
      // An unreadable pair counts as changed even when it has no field lines.
      changed += !fighter.fields.empty() || fighter.unreadable;
    }
  }
  const std::size_t differ = diff.fighters.size();
  return std::to_string(differ) + (differ == 1 ? " fighter differs: " : " fighters differ: ") + std::to_string(added) + " new, " +
         std::to_string(own) + " only here, " + std::to_string(moved) + " moved, " + std::to_string(changed) +
         " changed; team files: " + std::to_string(diff.newTeams.size()) + " new, " +
         std::to_string(diff.ownTeams.size()) + " only here";
}

}  // namespace

int RunDiff(const ToolContext& context, const DiffOptions& options) {
  // The phrase names the other folder in any error message that the resolving and reading throw.
  const auto other = OtherProgramFolder(context.roster, options.otherFolder, "the folder to compare with,");
  const RosterSnapshot mine = ReadSnapshot(context.roster);
  const RosterSnapshot theirs = ReadOtherRoster(context.roster, other, "the folder to compare with,");
  // Fields are compared under this folder's choice lists, not the other folder's.
  const RosterDiff diff = DiffRosters(mine, theirs, ChoiceLists::Read(context.roster));
  const auto lines = LinesOf(diff, mine, theirs);
  if (options.csv)
    PrintCsv(context.out, lines, options.separator);
  else
    PrintText(context.out, lines);
  // Folders that could not be listed: their fighters are not compared.
  const auto unlisted = UnlistedFoldersOf(mine, theirs, nullptr);
  // Reported on err, so out holds only the differences or the table.
  ReportUnlisted(unlisted, context.err);
  // The last line of the listing; beside a table, a message.
  (options.csv ? context.err : context.out) << Summary(diff) << '\n';
  // Unlisted folders exit 2 even when differences were found, since some fighters went uncompared.
  if (!unlisted.empty()) return kExitUsage;
  return diff.Empty() ? kExitDone : kExitProblems;
}

namespace {

class DiffCommand : public ToolCommand {
 public:
  CommandDeclaration Declare() override {
    return {"diff",
            "What another program folder's roster (a roster update) would change in this one: new fighters, "
            "fighters only here, moved ones, and each field that differs (exit code 0: the same, 1: they differ)",
            {{.names = "OTHER_FOLDER",
              .help = "The other program folder, or the .zip of one that a roster maker published",
              .value = &options_.otherFolder,
              .required = true},
             {.names = "--csv", .help = "A CSV table instead of lines", .value = &options_.csv},
             {.names = "--separator", .help = "CSV separator", .value = &separator_, .allowed = {",", ";"}}}};
  }
  int Run(const ToolContext& context) override {
    // The option's check lets only "," or ";" through, and SeparatorFromOption maps anything but
    // ";" to a comma.
    options_.separator = SeparatorFromOption(separator_);
    return RunDiff(context, options_);
  }
  // 1 means the rosters differ: any failure is trouble.
  int ErrorCode() const override { return kExitUsage; }

 private:
  DiffOptions options_;
  // Comma unless --separator says otherwise.
  std::string separator_ = ",";
};

}  // namespace

std::unique_ptr<ToolCommand> MakeDiffCommand() { return std::make_unique<DiffCommand>(); }

}  // namespace beditor::roster
