/*
 * Filters and orders the table model's rows for the window. A row passes when its category cell
 * equals the chosen category, if one is chosen, and, when filter text is set, when one of four
 * name, team or nationality cells contains that text in any case. Rows sort by the model's sort
 * role. Each setter invalidates the filter only when its value really changes.
 */
#include "roster_window/roster_filter_model.h"

#include "roster_window/roster_table_model.h"

namespace beditor {

RosterFilterModel::RosterFilterModel(RosterTableModel& roster, QObject* parent)
    : QSortFilterProxyModel(parent), roster_(roster) {
  setSourceModel(&roster);
  setSortRole(RosterTableModel::kSortRole);
  setSortCaseSensitivity(Qt::CaseInsensitive);
}

void RosterFilterModel::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  invalidateRowsFilter();
}

void RosterFilterModel::SetCategory(const QString& category) {
  if (category == category_) return;
  category_ = category;
  invalidateRowsFilter();
}

QString RosterFilterModel::CellOf(int sourceRow, record::Field field) const {
  return QString::fromStdString(roster_.CellText(sourceRow, RosterTableModel::ColumnOf(field)));
}

bool RosterFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  // The category test runs first and is exact and case-sensitive: with category "Heavy" chosen, a
  // row whose cell reads "heavy" is hidden.
  if (!category_.isEmpty() && CellOf(sourceRow, record::Field::Category) != category_) return false;
  if (text_.isEmpty()) return true;
  for (const record::Field field :
       {record::Field::FullName, record::Field::CommonName, record::Field::Team, record::Field::Nationality})
    if (CellOf(sourceRow, field).contains(text_, Qt::CaseInsensitive)) return true;
  return false;
}

bool RosterFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const QVariant a = left.data(RosterTableModel::kSortRole);
  const QVariant b = right.data(RosterTableModel::kSortRole);
  // Numbers before text, empty cells last.
  const auto rank = [](const QVariant& value) {
    // The sort role gives an invalid variant for a rating column of a row without ratings. Rank 2
    // puts such cells after all others in ascending order, and two of them compare equal.
    if (!value.isValid()) return 2;
    return value.typeId() == QMetaType::QString ? 1 : 0;
  };
  const int rankA = rank(a);
  const int rankB = rank(b);
  if (rankA != rankB) return rankA < rankB;
  if (rankA == 0) return a.toLongLong() < b.toLongLong();
  if (rankA == 1) return a.toString().compare(b.toString(), Qt::CaseInsensitive) < 0;
  return false;
}

}  // namespace beditor
