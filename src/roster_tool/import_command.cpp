/*
 * Carries out the import command: it reads a CSV file or a workbook, plans the changes to the
 * fighter files and writes them only if nothing was refused. RunImport refuses an oversized
 * workbook unread, reads the whole file and picks the workbook or the CSV reader. It notes the
 * ignored columns and gathers the table's own refusals, then plans the import and adds the plan's
 * refusals. Any refusal ends the run before writing. Otherwise the formula notes are printed, and
 * the plan is either shown for a dry run or applied. ImportCommand binds the command line's
 * arguments to ImportOptions.
 */
#include "roster_tool/import_command.h"

#include "core/file_access.h"
#include "core/file_errors.h"
#include "core/path_utf8.h"
#include "roster_tool/exit_code.h"
#include "roster_tool/import_csv.h"
#include "roster_tool/import_workbook.h"
#include "roster_workbook/workbook_reader.h"
#include "roster_rules/import_plan.h"
#include "roster_rules/import_write.h"
#include "roster_rules/quoted_text.h"
#include "roster_tool/plan_output.h"

namespace beditor::roster {

int RunImport(const ToolContext& context, const ImportOptions& options) {
  const std::filesystem::path path = PathFromUtf8(options.csvFile);
  std::error_code sizeError;
  // A workbook far larger than a roster's is refused unread.
  if (IsWorkbookFile(options.csvFile, {}) && std::filesystem::file_size(path, sizeError) > kLargestWorkbookFile &&
      !sizeError) {
    context.err << options.csvFile << ": the file is larger than " << kLargestWorkbookFile / (1024 * 1024)
                << " MB, far more than a roster\nimport refused (1 problem): nothing was written\n";
    return kExitProblems;
  }
  std::string bytes;
  try {
    // A spreadsheet keeps the file it saved open, for writing: the import reads it anyway.
    bytes = ReadWholeFile(path, ReadSharing::OthersMayReadAndWrite);
  } catch (const BEditorError& error) {
    context.err << "error: " << error.what() << '\n';
    return kExitProblems;
  }
  ImportWorkbook workbook;
  ImportCsv csv;
  // Checked again with the bytes, so a workbook under another name is still known by its first
  // bytes.
  if (IsWorkbookFile(options.csvFile, bytes)) {
    workbook = ReadImportWorkbook(bytes, options.csvFile);
    // Only the table moves into csv; workbook.formulas stays for the notes below.
    csv = std::move(workbook.table);
  } else {
    csv = ReadImportCsv(bytes, options.csvFile);
  }
  if (!csv.ignoredColumns.empty()) {
    // Said every time: a column the player meant as the roster's would otherwise pass unseen.
    context.err << "note: not imported, no column of the roster:";
    for (const std::string& column : csv.ignoredColumns) context.err << ' ' << Quoted(column);
    context.err << '\n';
  }
  std::vector<std::string> refusals = csv.refusals;
  ImportPlan plan;
  // No plan is made when the table itself was refused, since its rows were not read then.
  if (refusals.empty()) {
    plan = PlanImport(context.roster, csv.rows);
    for (const Refusal& refusal : plan.refusals) refusals.push_back(CsvRefusalLine(csv, refusal));
  }
  if (!refusals.empty()) {
    for (const std::string& refusal : refusals) context.err << refusal << '\n';
    // 1 refusal prints "1 problem", 3 print "3 problems".
    context.err << "import refused (" << refusals.size() << (refusals.size() == 1 ? " problem" : " problems")
                << "): nothing was written\n";
    return kExitProblems;
  }
  // The values of formulas are taken as the sheet shows them: said, so that none passes unseen.
  for (const std::string& formula : workbook.formulas) context.out << formula << '\n';
  if (options.dryRun) {
    PrintDryRun(context, plan);
    return kExitDone;
  }
  return ApplyImport(context, plan);
}

namespace {

class ImportCommand : public ToolCommand {
 public:
  CommandDeclaration Declare() override {
    return {"import",
            "Writes an exported, edited CSV file or workbook (.xlsx) back into the fighter files, once every row "
            "passed its checks "
            "(exit code 1 when the file is refused or a write fails)",
            {{.names = "FILE",
              .help = "The CSV file, or a workbook (.xlsx): its first sheet",
              .value = &options_.csvFile,
              .required = true},
             {.names = "--dry-run",
              .help = "Show what would change, field by field; write nothing",
              .value = &options_.dryRun}}};
  }
  int Run(const ToolContext& context) override { return RunImport(context, options_); }

 private:
  ImportOptions options_;
};

}  // namespace

std::unique_ptr<ToolCommand> MakeImportCommand() { return std::make_unique<ImportCommand>(); }

}  // namespace beditor::roster
