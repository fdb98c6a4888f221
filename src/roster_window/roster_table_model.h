#pragma once
// The whole roster as a table: one row per fighter file, the columns of the roster's CSV in
// its order (file, the fields, the six ratings), the cells as export writes them. It shows the
// document's edited roster through roles and flags, takes typed values as edits of the
// document, and tells its views of every change the roster reports.
#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "core/fighter_layout.h"
#include "roster_rules/edited_roster.h"
#include "roster_rules/refusal.h"
#include "roster_window/roster_document.h"

namespace beditor {

class RosterTableModel : public QAbstractTableModel, private roster::RosterWatcher {
  Q_OBJECT

 public:
  enum Role {
    kSortRole = Qt::UserRole + 1,  // a number for numeric cells, else the text
    kChoicesRole,                  // the entries of a choice cell's list
    kRatingRole,                   // a rating column's value, 0 to 100; nothing without ratings
    kEditedRole,                   // true for a cell edited since the last save
    kProblemRole,                  // 2 for an error of check's, 1 for a warning, 0 for none
    kConflictRole,                 // true for an edit that meets another change of its field on disk
    kHeldRole,                     // true on every cell of a row whose file can no longer be loaded
  };

  static constexpr int kFileColumn = 0;
  static constexpr int kFirstFieldColumn = 1;
  static constexpr int kFirstRatingColumn = kFirstFieldColumn + static_cast<int>(record::kFields.size());
  static constexpr int kColumnCount = kFirstRatingColumn + 6;
  static bool IsFieldColumn(int column) { return column >= kFirstFieldColumn && column < kFirstRatingColumn; }
  // The layout row of a field column.
  static record::FieldRow FieldOf(int column) { return static_cast<record::FieldRow>(column - kFirstFieldColumn); }
  static int ColumnOf(record::Field field);

  // The document outlives the model.
  explicit RosterTableModel(RosterDocument& document, QObject* parent = nullptr);
  ~RosterTableModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // An edit by the import's rules: refused ones emit EditRefused and change nothing; the
  // others go on the document's undo stack.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // The column's header, in the program folder's language (column_titles.h).
  QString ColumnTitle(int column) const { return document_.Titles().value(column); }
  // The roster's row of a table row.
  const roster::RosterRow& Row(int row) const { return roster_.RowAt(static_cast<std::size_t>(row)); }
  roster::RowId RowIdOf(int row) const { return Row(row).Id(); }
  // The table row of a roster row; -1 for one no longer in the roster.
  int RowOf(roster::RowId row) const;
  // The cell as export writes it (UTF-8), for the row's present state.
  std::string CellText(int row, int column) const;

 signals:
  void EditRefused(const QModelIndex& index, const roster::Refusal& refusal);
  // An edit that failed for another reason than the import's rules.
  void EditFailed(const QModelIndex& index, const QString& message);
  // The counts of errors and warnings, or of rows, may have changed.
  void ProblemsCounted();

 private:
  // The findings of a cell: those on its field's line, or for the file column every one.
  std::vector<const roster::Finding*> FindingsOf(const roster::RosterRow& row, int column) const;
  QString ToolTip(const roster::RosterRow& row, int column) const;

  void RowsComing(std::size_t first, std::size_t count) override;
  void RowsCame() override;
  void RowsGoing(std::size_t first, std::size_t count) override;
  void RowsWent() override;
  void Resetting() override;
  void Reset() override;
  void RowChanged(std::size_t index) override;
  void AllChanged() override;

  RosterDocument& document_;
  const roster::EditedRoster& roster_;
};

}  // namespace beditor
