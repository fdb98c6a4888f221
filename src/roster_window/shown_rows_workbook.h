#pragma once
// The roster window's "Export to spreadsheet": the rows the table shows, in its order, as
// the roster tool's workbook (roster_workbook/workbook_writer.h), edits included.
#include <QAbstractProxyModel>
#include <filesystem>
#include <vector>

namespace beditor {

class RosterTableModel;

struct ShownRowsExport {
  int written = 0;
  // The model's rows left out, in the table's order: rows the tool's export would not write
  // either (RosterTableModel::Exportable), which would make importing the workbook refused.
  std::vector<int> leftOut;
};

// Replaces the file whole, as the tool's export does: a failure leaves the former file as it
// was. Throws BEditorError.
ShownRowsExport WriteShownRowsAsWorkbook(const RosterTableModel& model, const QAbstractProxyModel& shown,
                                         const std::filesystem::path& file);

}  // namespace beditor
