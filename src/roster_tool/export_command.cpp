/*
 * Exports the roster as one CSV row per fighter, or hands a workbook request to the workbook
 * export. The CSV path writes the header behind a UTF-8 byte-order mark. Each fighter row then
 * holds its relative path, every field cell and its ratings (or empty cells), built in a
 * CsvRecordWriter's buffer. Cells a spreadsheet could run as a formula get the guard character in
 * front. Unreadable fighters or unlisted folders make the exit code 1.
 */
#include "roster_tool/export_command.h"

#include "core/csv.h"
#include "roster_rules/choice_lists.h"
#include "roster_tool/csv_output.h"
#include "roster_tool/exit_code.h"
#include "roster_tool/export_workbook.h"
#include "roster_rules/fighter_view.h"
#include "roster_tool/formula_guard.h"
#include "roster_tool/exported_fighters.h"
#include "roster_rules/roster_columns.h"
#include "roster_rules/roster_files.h"
#include "roster_tool/unlisted_output.h"

namespace beditor::roster {

int RunExport(const ToolContext& context, const ExportOptions& options) {
  // A workbook is chosen before anything is read here; RunWorkbookExport does its own reading and
  // writing.
  if (ExportsWorkbook(options)) return RunWorkbookExport(context, options);
  const ChoiceLists lists = ChoiceLists::Read(context.roster);
  const RosterFiles roster = ListRoster(context.roster);
  // Unlisted folders go to err, since out may be carrying the CSV itself.
  ReportUnlisted(roster.unlisted, context.err);
  // Made after listing but before any row, so a target that may not be replaced throws before
  // anything is written.
  CsvOutput output(context, options.outputFile);
  std::ostream& out = output.Stream();
  // The header goes straight to the stream before the writer exists, so it lands ahead of the rows
  // the writer buffers.
  out << kUtf8ByteOrderMark << WriteCsvRecord(ExportHeader(), options.separator);

  // Row by row: the roster is never held whole.
  CsvRecordWriter writer(out, options.separator);
  // A folder of the user's own may begin with anything, as may any text of a traded file.
  const auto write = [&writer](std::string_view cell, bool guard) {
    // Only guarded cells pay for a new string; all others are passed as views.
    if (guard)
      writer.Cell(std::string(1, kFormulaGuard).append(cell));
    else
      writer.Cell(cell);
  };
  const int unreadable = ForEachExportedFighter(
      context, roster, lists, [&](const FighterFile& file, const FighterView& fighter, const FieldCellViews& cells) {
        write(file.relativePath, NeedsTextGuard(file.relativePath));
        for (record::FieldRow field = 0; field < cells.size(); ++field) {
          // An ability is a number, and the spreadsheet may take it for one.
          const bool number = record::kFields[field].kind == record::FieldKind::Ability;
          write(cells[field], number ? NeedsFormulaGuard(cells[field]) : NeedsTextGuard(cells[field]));
        }
        // Ratings are written as number cells and never guarded. A fighter without ratings gets as
        // many empty cells as there are rating columns, so every row keeps the header's width.
        if (const auto ratings = RatingsOf(fighter)) {
          for (int value : RatingValues(*ratings)) writer.Cell(value);
        } else {
          writer.EmptyCells(kRatingColumns.size());
        }
        writer.EndRecord();
      });
  // Without this flush the rows still in the writer's buffer would be missing from the file or
  // standard output that Finish completes.
  writer.Flush();
  output.Finish();
  // Both counts come from reading: a row missing for an unreadable file, or a folder never listed,
  // means the export is incomplete.
  return unreadable > 0 || !roster.unlisted.empty() ? kExitProblems : kExitDone;
}

namespace {

class ExportCommand : public ToolCommand {
 public:
  CommandDeclaration Declare() override {
    return {"export",
            "One CSV row per fighter (UTF-8 with a byte-order mark), or one sheet row of a workbook (.xlsx), in "
            "weight-list order, then by file name",
            {{.names = "-o,--output",
              .help = "Write to this file instead of standard output (a name ending in .xlsx: a workbook)",
              .value = &options_.outputFile},
             {.names = "--format",
              .help = "csv, or xlsx for a spreadsheet workbook with typed cells (default: by the file name's ending)",
              .value = &options_.format,
              .allowed = {"csv", "xlsx"}},
             {.names = "--separator",
              .help = "\";\" for spreadsheets that use a comma as their decimal separator",
              .value = &separator_,
              .allowed = {",", ";"}}}};
  }
  int Run(const ToolContext& context) override {
    options_.separator = SeparatorFromOption(separator_);
    return RunExport(context, options_);
  }

 private:
  ExportOptions options_;
  std::string separator_ = ",";
};

}  // namespace

std::unique_ptr<ToolCommand> MakeExportCommand() { return std::make_unique<ExportCommand>(); }

}  // namespace beditor::roster
