/*
 * Maps the edited roster onto a fixed grid: column 0 is the file's relative path, then one column
 * per layout field in layout order, then six rating columns. CellText gives each cell's text, and
 * data() derives the other roles from that text or from the row's state (edits, conflicts,
 * findings, held, gone, greyed). Typed values go from setData to the document, which pushes them
 * on its undo stack. The roster reports insertions, removals, resets and changes through the
 * RosterWatcher callbacks, which become Qt's begin/end and dataChanged signals. The model is
 * registered as watcher from construction until destruction.
 */
#include "roster_window/roster_table_model.h"

#include <QColor>
#include <algorithm>
#include <optional>

#include "core/number_text.h"
#include "roster_rules/roster_columns.h"

namespace beditor {
namespace {

using record::FieldKind;

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Used only for right alignment: every rating column is numeric, and among field columns only
// those whose layout kind is Ability are.
bool IsNumberColumn(int column) {
  if (column >= RosterTableModel::kFirstRatingColumn) return true;
  return RosterTableModel::IsFieldColumn(column) &&
         record::kFields[RosterTableModel::FieldOf(column)].kind == FieldKind::Ability;
}

}  // namespace

// The layout row is offset by the file column, so a field at layout row 0 is table column 1.
int RosterTableModel::ColumnOf(record::Field field) {
  return kFirstFieldColumn + static_cast<int>(record::RowOf(field));
}

RosterTableModel::RosterTableModel(RosterDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document), roster_(document.Roster()) {
  // From here on the roster calls this model's private watcher methods on its changes. The
  // destructor passes nullptr so the roster stops calling a model that is gone.
  document_.Roster().Watch(this);
}

RosterTableModel::~RosterTableModel() { document_.Roster().Watch(nullptr); }

int RosterTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: any valid parent has no child rows.
  return parent.isValid() ? 0 : static_cast<int>(roster_.Size());
}

int RosterTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

int RosterTableModel::RowOf(roster::RowId row) const {
  const auto index = roster_.IndexOf(row);
  return index ? static_cast<int>(*index) : -1;
}

std::string RosterTableModel::CellText(int rowIndex, int column) const {
  const roster::RosterRow& row = Row(rowIndex);
  if (column == kFileColumn) return row.File().relativePath;
  // Rating columns index the row's six ratings from kFirstRatingColumn, so the third rating column
  // reads (*ratings)[2]. A row without ratings shows an empty cell there.
  if (column >= kFirstRatingColumn) {
    const auto& ratings = roster_.Ratings(row);
    return ratings ? std::to_string((*ratings)[static_cast<std::size_t>(column - kFirstRatingColumn)])
                   : std::string();
  }
  // Any column left is a field column, whose text the roster gives for the row's present state,
  // edits included.
  return roster_.Cell(row, FieldOf(column));
}

std::vector<const roster::Finding*> RosterTableModel::FindingsOf(const roster::RosterRow& row, int column) const {
  std::vector<const roster::Finding*> found;
  // The file column has no line and takes every finding of the row. A field column takes only the
  // findings whose lineIndex equals its field's layout line.
  const std::optional<int> line =
      IsFieldColumn(column) ? std::optional(record::kFields[FieldOf(column)].line) : std::nullopt;
  for (const auto& finding : row.Findings())
    if (column == kFileColumn || finding.lineIndex == line) found.push_back(&finding);
  return found;
}

QString RosterTableModel::ToolTip(const roster::RosterRow& row, int column) const {
  QStringList lines;
  // File-column notes come first, then the field's conflict or update note, then the findings,
  // each on its own line of the tip.
  if (column == kFileColumn && row.HeldByDisk())
    lines << tr("The file on disk can no longer be loaded: the row shows it as it was read, and its edits are "
                "kept, unsaved, until the file is mended.");
  if (column == kFileColumn && row.Gone())
    lines << tr("Gone from disk (moved or deleted by another program).");
  if (column == kFileColumn && row.ToCreate())
    lines << tr("New fighter from the roster update: the next save creates the file (Keep mine takes it back).");
  if (IsFieldColumn(column)) {
    const record::FieldRow field = FieldOf(column);
    if (const roster::EditConflict* conflict = row.Conflict(field)) {
      const QString here = Text(*row.Edit(field)), theirs = Text(conflict->theirs), base = Text(conflict->base);
      // Three kinds of conflict note: another person at this place (with no base value), one
      // against the roster update, and one against the file on disk. Each names the edited value
      // and the other side's value.
      if (conflict->anotherPerson)
        lines << tr("The roster update has another fighter here: \"%1\" is not your \"%2\". Keep yours, or take "
                    "the update's whole fighter (right-click).")
                     .arg(theirs, here);
      else if (conflict->side == roster::EditConflict::Side::Update)
        lines << tr("Changed here and in the roster update: here \"%1\", in the update \"%2\", before \"%3\". "
                    "Keep yours or take the update's (right-click).")
                     .arg(here, theirs, base);
      else
        lines << tr("Changed here and in the file: here \"%1\", in the file \"%2\", before \"%3\". Keep yours or "
                    "take the file's (right-click).")
                     .arg(here, theirs, base);
    } else if (row.EditFromUpdate(field)) {
      // An update edit without a conflict names the value before the update, which is what Keep
      // mine restores.
      lines << tr("From the roster update; before: \"%1\" (Keep mine takes it back).")
                   .arg(Text(roster_.CellBefore(row, field)));
    }
  }
  for (const auto* finding : FindingsOf(row, column))
    lines << tr("line %1: %2: %3")
                 .arg(finding->LineNumber())
                 .arg(finding->error ? tr("error") : tr("warning"), Text(finding->message));
  return lines.join(QLatin1Char('\n'));
}

QVariant RosterTableModel::data(const QModelIndex& index, int role) const {
  // Invalid or out-of-range indices get an empty variant before Row() is reached.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumnCount) return {};
  const roster::RosterRow& row = Row(index.row());
  const int column = index.column();
  const bool fieldColumn = IsFieldColumn(column);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return Text(CellText(index.row(), column));
    // Sort values are chosen in order: a rating as its number, then the field's number from a
    // loadable row's view, then the cell text parsed as an integer, and otherwise the text. A cell
    // reading "12" thus sorts as 12, ahead of any text in the filter model's ranking.
    case kSortRole: {
      if (column >= kFirstRatingColumn) {
        const auto& ratings = roster_.Ratings(row);
        if (!ratings) return QVariant();
        return (*ratings)[static_cast<std::size_t>(column - kFirstRatingColumn)];
      }
      // row.View() is read only when Loadable() is true.
      if (fieldColumn && row.Loadable()) {
        const auto& number = row.View()->numbers[FieldOf(column)];
        if (number) return static_cast<qlonglong>(*number);
      }
      const std::string text = CellText(index.row(), column);
      if (const auto number = TryParseInteger(text)) return static_cast<qlonglong>(*number);
      return Text(text);
    }
    case kRatingRole:
      if (column < kFirstRatingColumn || !roster_.Ratings(row)) return {};
      return (*roster_.Ratings(row))[static_cast<std::size_t>(column - kFirstRatingColumn)];
    case kChoicesRole: {
      if (!fieldColumn || record::kFields[FieldOf(column)].kind != FieldKind::Choice) return {};
      QStringList entries;
      for (const auto& entry : roster_.Lists().Entries(record::kFields[FieldOf(column)].list)) entries << Text(entry);
      return entries;
    }
    case kEditedRole:
      return fieldColumn && row.IsEdited(FieldOf(column));
    case kConflictRole:
      return fieldColumn && row.InConflict(FieldOf(column));
    case kHeldRole:
      return row.HeldByDisk();
    // 2 if any of the cell's findings is an error, 1 if all of them are warnings, 0 with none. The
    // file column counts every finding of the row.
    case kProblemRole: {
      const auto found = FindingsOf(row, column);
      if (found.empty()) return 0;
      return std::any_of(found.begin(), found.end(), [](const roster::Finding* f) { return f->error; }) ? 2 : 1;
    }
    case Qt::ToolTipRole: {
      const QString tip = ToolTip(row, column);
      return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::ForegroundRole:
      // Greyed rows show grey text in every column.
      if (row.Greyed()) return QColor(Qt::gray);
      return {};
    case Qt::BackgroundRole:
      // Conflict is tested before edited, so its colour wins on a cell that is both.
      if (fieldColumn && row.InConflict(FieldOf(column))) return QColor(255, 190, 170);
      if (fieldColumn && row.IsEdited(FieldOf(column))) return QColor(255, 236, 150);
      return {};
    case Qt::TextAlignmentRole:
      if (IsNumberColumn(column)) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default:
      return {};
  }
}

QVariant RosterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and out-of-range sections keep Qt's default header data.
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  const bool rating = section >= kFirstRatingColumn;
  if (role == Qt::DisplayRole) return ColumnTitle(section);
  if (role == Qt::ToolTipRole) {
    // The CSV's column name, for those who also use the roster tool.
    if (section == kFileColumn) return QStringLiteral("file");
    // Rating headers take their CSV names from roster::kRatingColumns, indexed the same way as
    // CellText indexes ratings.
    if (rating) return QString::fromLatin1(roster::kRatingColumns[static_cast<std::size_t>(section - kFirstRatingColumn)]);
    return QString::fromLatin1(record::kFields[FieldOf(section)].column);
  }
  return {};
}

Qt::ItemFlags RosterTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  // Only field columns of editable rows accept typing. The file and rating columns never do.
  if (IsFieldColumn(index.column()) && Row(index.row()).Editable()) flags |= Qt::ItemIsEditable;
  return flags;
}

bool RosterTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Flags are checked again, so a direct setData call cannot edit a cell the view would not open.
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  // Called from the view's delegate: nothing may be thrown through it.
  try {
    // The document applies the edit and pushes its undo step. Returning true tells the view the
    // value was taken; a refusal is emitted with the source index.
    const auto refusal = document_.Edit(RowIdOf(index.row()), FieldOf(index.column()), value.toString().toStdString());
    if (refusal) emit EditRefused(index, *refusal);
    return !refusal;
  } catch (const BEditorError& error) {
    emit EditFailed(index, QString::fromUtf8(error.what()));
    return false;
  }
}

void RosterTableModel::RowsComing(std::size_t first, std::size_t count) {
  // The roster announces count rows from first, and Qt wants an inclusive last row: first 5 and
  // count 3 give rows 5 to 7.
  beginInsertRows({}, static_cast<int>(first), static_cast<int>(first + count) - 1);
}

void RosterTableModel::RowsCame() {
  endInsertRows();
  // Inserted rows can change the row, error and warning counts, so the window is told.
  emit ProblemsCounted();
}

void RosterTableModel::RowsGoing(std::size_t first, std::size_t count) {
  // Uses the same inclusive range as RowsComing.
  beginRemoveRows({}, static_cast<int>(first), static_cast<int>(first + count) - 1);
}

void RosterTableModel::RowsWent() {
  endRemoveRows();
  emit ProblemsCounted();
}

void RosterTableModel::Resetting() { beginResetModel(); }

void RosterTableModel::Reset() {
  // A reset can change every count, so ProblemsCounted follows it.
  endResetModel();
  emit ProblemsCounted();
}

void RosterTableModel::RowChanged(std::size_t index) {
  const int row = static_cast<int>(index);
  // Spans every column of the row, since any cell, colour, tooltip or finding of it may have
  // changed.
  emit dataChanged(this->index(row, 0), this->index(row, kColumnCount - 1));
}

void RosterTableModel::AllChanged() {
  // An empty table has no valid indices to span, so only the counts signal goes out.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
  emit ProblemsCounted();
}

}  // namespace beditor
