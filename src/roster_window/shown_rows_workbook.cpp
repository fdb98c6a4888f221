/*
 * Writes the rows the proxy shows, in the proxy's order, into a workbook built cell by cell, and
 * lists the model rows it skips as not exportable.
 */
#include "roster_window/shown_rows_workbook.h"

#include "core/file_access.h"
#include "roster_window/roster_table_model.h"
#include "roster_workbook/workbook_writer.h"

namespace beditor {

ShownRowsExport WriteShownRowsAsWorkbook(const RosterTableModel& model, const QAbstractProxyModel& shown,
                                         const std::filesystem::path& file) {
  roster::RosterWorkbookWriter workbook;
  ShownRowsExport result;
  for (int row = 0; row < shown.rowCount(); ++row) {
    // Maps the proxy's row back to the model, because Row and CellText take the model's row, not
    // the sorted or filtered position.
    const int modelRow = shown.mapToSource(shown.index(row, 0)).row();
    if (!model.Row(modelRow).Exportable()) {
      result.leftOut.push_back(modelRow);
      continue;
    }
    for (int column = 0; column < RosterTableModel::kColumnCount; ++column)
      workbook.Cell(model.CellText(modelRow, column));
    workbook.EndRow();
    ++result.written;
  }
  // The workbook is built whole before the file is replaced.
  ReplaceFileContents(file, workbook.Finish());
  return result;
}

}  // namespace beditor
