/*
 * Writes the roster as a typed workbook instead of a CSV, when the format or the output file's
 * name asks for one. RunWorkbookExport checks the output target, reads the choice lists and the
 * roster listing, then streams each readable fighter's row into a RosterWorkbookWriter through
 * ForEachExportedRowReadAhead, so files are read on another thread while cells are written on this
 * one. The finished bytes go either to standard output or into the output file, and the exit code
 * counts unreadable fighters and unlisted folders as problems.
 */
#include "roster_tool/export_workbook.h"

#include "core/file_access.h"
#include "core/path_utf8.h"
#include "roster_rules/choice_lists.h"
#include "roster_rules/export_target.h"
#include "roster_rules/fighter_view.h"
#include "roster_rules/roster_columns.h"
#include "roster_rules/roster_files.h"
#include "roster_tool/exit_code.h"
#include "roster_tool/unlisted_output.h"
#include "roster_tool/exported_fighters.h"
#include "roster_workbook/workbook_writer.h"

namespace beditor::roster {

bool ExportsWorkbook(const ExportOptions& options) {
  // An explicit format wins over the name: "-o roster.xlsx --format csv" gives a CSV.
  if (!options.format.empty()) return options.format == "xlsx";
  return EndsInAnyCase(PathFromUtf8(options.outputFile).native(), ".xlsx");
}

int RunWorkbookExport(const ToolContext& context, const ExportOptions& options) {
  if (!options.outputFile.empty()) CheckExportTarget(context.roster.folder, PathFromUtf8(options.outputFile));
  const ChoiceLists lists = ChoiceLists::Read(context.roster);
  const RosterFiles roster = ListRoster(context.roster);
  ReportUnlisted(roster.unlisted, context.err);
  RosterWorkbookWriter workbook;

  // The files are read ahead on a thread of their own: the workbook's rows cost about as much
  // to write as the files to read.
  const int unreadable = ForEachExportedRowReadAhead(context, roster, lists, [&](const ExportedRow& row) {
    try {
      workbook.Cell(row.file->relativePath);
      for (const std::string_view cell : row.cells) workbook.Cell(cell);
    } catch (const WorkbookWriteError& error) {
      // Thrown again with the fighter's file in front, so a cell the writer cannot take names its
      // fighter.
      throw WorkbookWriteError(row.file->Display() + ": " + error.what());
    }
    if (row.ratings) {
      for (int value : *row.ratings) workbook.Cell(value);
    } else {
      // A fighter whose ratings cannot be worked out still gets one empty cell per rating column,
      // so its row has as many cells as the others.
      workbook.EmptyCells(kRatingColumns.size());
    }
    workbook.EndRow();
  });
  const std::string bytes = workbook.Finish();
  if (options.outputFile.empty()) {
    context.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    context.out.flush();
    if (!context.out) throw BEditorError("cannot write standard output");
  } else {
    try {
      // As the CSV: a failure leaves the former file as it was.
      ReplaceFileContents(PathFromUtf8(options.outputFile), bytes);
    } catch (const BEditorError& error) {
      throw BEditorError(options.outputFile + ": " + error.what());
    }
  }
  // A workbook is still written when files were left out; only the exit code tells of them.
  return unreadable > 0 || !roster.unlisted.empty() ? kExitProblems : kExitDone;
}

}  // namespace beditor::roster
