#include "roster_tool/import_workbook.h"

#include <algorithm>
#include <functional>

#include "core/fighter_layout.h"
#include "core/file_access.h"
#include "core/path_utf8.h"
#include "roster_rules/quoted_text.h"
#include "roster_rules/roster_columns.h"
#include "roster_workbook/workbook_columns.h"
#include "roster_workbook/workbook_reader.h"

namespace beditor::roster {
namespace {

using Kind = WorkbookCell::Kind;

// What the import says of a cell it cannot take; empty for one it takes. `textColumn`: the
// fighter file holds the column's field as text, which a number cell gives only as its digits.
std::string Unusable(const WorkbookCell& cell, bool textColumn) {
  switch (cell.kind) {
    case Kind::Date:
      return "a date cell: the spreadsheet made a date of the text typed there; type it as text (format the "
             "cell as Text, or type ' before it)";
    case Kind::Error: return "an error value (" + cell.text + "), not a cell's text";
    case Kind::NoValue:
      return "a formula whose value no spreadsheet has worked out: open the file in a spreadsheet and save it, "
             "or type the value";
    case Kind::Number:
      // A whole number below 10^15 is kept digit for digit by every spreadsheet (Excel keeps 15
      // significant digits); any other may have been rounded already, and the file cannot say
      // by which program, so its digits are not the ones typed.
      if (!textColumn || IsPlainInteger(cell.text)) return {};
      return "a number cell (" + cell.text +
             ") in a column of text: a spreadsheet keeps only a whole number below 10^15 as it was typed; type it "
             "as text (format the cell as Text, or type ' before it)";
    default: return {};
  }
}

// A cell's place as messages name it, "FILE:C5", from the table's column (from 1), each the
// sheet's column `columns` gives.
std::function<std::string(int, int)> CellPlace(const std::string& name, std::vector<std::size_t> columns) {
  return [name, columns = std::move(columns)](int row, int column) {
    const auto index = static_cast<std::size_t>(column - 1);
    return name + ":" + CellName(index < columns.size() ? columns[index] : index, row);
  };
}

}  // namespace

bool IsWorkbookFile(std::string_view fileName, std::string_view bytes) {
  return EndsInAnyCase(PathFromUtf8(fileName).native(), ".xlsx") || bytes.starts_with("PK\x03\x04");
}

ImportWorkbook ReadImportWorkbook(std::string_view workbookBytes, std::string_view workbookName) {
  ImportWorkbook workbook;
  const std::string name(workbookName);
  WorkbookSheet sheet;
  try {
    sheet = ReadFirstSheet(workbookBytes);
  } catch (const WorkbookReadError& error) {
    workbook.table.refusals.push_back(name + ": " + error.what());
    return workbook;
  }

  if (sheet.rows.empty()) {
    workbook.table = ImportRowsOfTable({}, CellPlace(name, {}));  // refused as empty
    return workbook;
  }

  // The header by the CSV's rule, over every column the first row names: a roster column's
  // name typed another way is refused, the player's own columns are named.
  std::vector<std::size_t> named;  // by header cell: the sheet's column
  CsvRecord header;
  header.row = header.line = sheet.rows.front().row;
  for (const WorkbookCell& cell : sheet.rows.front().cells) {
    named.push_back(cell.column);
    header.cells.push_back(cell.text);
  }
  ImportCsv columns;
  columns.place = CellPlace(name, named);
  if (!ReadImportHeader(header, columns)) {
    workbook.table = std::move(columns);
    return workbook;
  }

  // Only the columns the import reads are kept, in their order: the others (the ratings, the
  // player's own) may hold anything, and a sheet's row may reach far to the right.
  std::vector<std::size_t> kept;  // by kept column: the sheet's column
  std::vector<bool> keptText;     // by kept column: the file holds it as text
  for (std::size_t column = 0; column < named.size(); ++column) {
    const int read = static_cast<int>(column) + 1;
    const auto field = std::find(columns.fieldColumns.begin(), columns.fieldColumns.end(), read);
    if (read != columns.fileColumn && field == columns.fieldColumns.end()) continue;
    kept.push_back(named[column]);
    const auto fieldRow = static_cast<std::size_t>(field - columns.fieldColumns.begin());
    keptText.push_back(read == columns.fileColumn || !record::IsNumberKind(record::kFields[fieldRow].kind));
  }

  CsvTable table;
  std::vector<std::string> refusals;
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    const WorkbookRow& row = sheet.rows[r];
    CsvRecord& record = table.records.emplace_back();
    record.row = record.line = row.row;
    record.cells.resize(kept.size());
    for (const WorkbookCell& cell : row.cells) {
      const auto at = std::lower_bound(kept.begin(), kept.end(), cell.column);
      if (at == kept.end() || *at != cell.column) continue;
      const auto column = static_cast<std::size_t>(at - kept.begin());
      record.cells[column] = cell.text;
      if (r == 0) continue;  // the header
      const std::string problem = Unusable(cell, keptText[column]);
      const std::string where = name + ":" + CellName(cell.column, row.row) + ": ";
      if (!problem.empty())
        refusals.push_back(where + problem);
      else if (cell.formula)
        workbook.formulas.push_back(where + "a formula: its value " + Quoted(cell.text) + " is taken");
    }
  }
  if (refusals.empty()) {
    // The kept columns' names are exact and each given once: read again, they only number the
    // columns of the smaller table.
    workbook.table = ImportRowsOfTable(table, CellPlace(name, kept));
  } else {
    workbook.table.refusals = std::move(refusals);
  }
  workbook.table.ignoredColumns = std::move(columns.ignoredColumns);
  return workbook;
}

}  // namespace beditor::roster
