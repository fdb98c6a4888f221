/*
 * Helpers for workbook columns: whether a column holds numbers, whether a text is a plain integer,
 * and a column index written as spreadsheet letters or as a cell name.
 */
#include "roster_workbook/workbook_columns.h"

#include <algorithm>

#include "core/fighter_layout.h"
#include "roster_rules/roster_columns.h"

namespace beditor::roster {

bool IsNumberColumn(std::size_t column) {
  if (column == 0) return false;  // the file
  const record::FieldRow field = column - 1;
  // Past the record's fields come the rating columns, which hold numbers. An index beyond those
  // holds no number.
  if (field >= record::kFields.size()) return field < record::kFields.size() + kRatingColumns.size();
  return record::kFields[field].kind == record::FieldKind::Ability ||
         record::kFields[field].field == record::Field::SherdogId;
}

bool IsPlainInteger(std::string_view text) {
  if (text == "0") return true;
  if (text.starts_with('-')) text.remove_prefix(1);
  // Refuses "-0", leading zeros such as "007", and more than 15 digits. "0" alone was accepted
  // above.
  if (text.empty() || text.size() > 15 || text.front() == '0') return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string ColumnLetters(std::size_t column) {
  std::string letters;
  // Bijective base 26 counted from 1. Index 25 gives "Z". Index 26 starts with rest 27, which
  // writes "A"; rest then becomes 1, which writes "A" again, giving "AA".
  for (std::size_t rest = column + 1; rest > 0; rest = (rest - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
  return letters;
}

std::string CellName(std::size_t column, int row) { return ColumnLetters(column) + std::to_string(row); }

}  // namespace beditor::roster
