/*
 * Builds the roster window around a RosterDocument, the table model on it and a filter model on
 * that, and wires the filter bar, table, status bar and menus to them. Loading runs in
 * timer-driven slices while the event loop keeps going, and Escape stops it. Saving, taking a
 * roster update, exporting and closing each first commit any open cell editor, and a refused value
 * stops saving, taking an update and closing. The conflict actions follow the current cell.
 * Whenever the window becomes active while no load runs, it rereads the fighters opened in the
 * external editor and the rows the roster asks to watch.
 */
#include "roster_window/roster_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>
#include <QVBoxLayout>

#include "beditor_version.h"
#include "qt_adapters/dialogs.h"
#include "qt_adapters/error_box.h"
#include "qt_adapters/path_text.h"
#include "roster_rules/export_target.h"
#include "roster_window/roster_cell_delegate.h"
#include "roster_window/roster_filter_model.h"
#include "roster_window/refusal_words.h"
#include "roster_window/column_titles.h"
#include "roster_window/roster_document.h"
#include "roster_window/roster_table_model.h"
#include "roster_window/shown_rows_workbook.h"

namespace beditor {
namespace {

const QString kTitle = QStringLiteral("BEditor roster");

// The editor's file name inside the roster's program folder, with the platform's executable
// suffix.
QString EditorProgramName() {
#ifdef _WIN32
  return QStringLiteral("beditor.exe");
#else
  return QStringLiteral("beditor");
#endif
}

}  // namespace

RosterWindow::RosterWindow(std::filesystem::path folder, record::Game game, Dialogs& dialogs, QWidget* parent)
    // Absolute from the start: the editor it opens runs in that folder, not in the working one.
    : QMainWindow(parent), folder_(std::filesystem::absolute(folder)), dialogs_(dialogs) {
  setObjectName(QStringLiteral("RosterWindow"));
  // "[*]" is where Qt shows the mark set by setWindowModified. The game shows as JEX, and any
  // other value shows as TAV.
  setWindowTitle(QStringLiteral("%1 %2 - %3 (%4)[*]")
                     .arg(kTitle, QStringLiteral(BEDITOR_VERSION), ToQString(folder_),
                          game == record::Game::JEX ? QStringLiteral("JEX") : QStringLiteral("TAV")));
  // These are made in dependency order: the model needs the document, and the filter needs the
  // model.
  document_ = new RosterDocument(folder_, game, this);
  model_ = new RosterTableModel(*document_, this);
  filter_ = new RosterFilterModel(*model_, this);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->addLayout(BuildFilterBar(central));
  layout->addWidget(BuildTable(central));
  setCentralWidget(central);
  // Tab moves from the filter box to the category list and then to the table.
  setTabOrder(filterBox_, categoryBox_);
  setTabOrder(categoryBox_, table_);
  BuildStatusBar();
  ConnectViews();

  // startDetached runs the editor in the given working folder as a process that does not end with
  // this window. OpenInEditor calls it through launcher_.
  launcher_ = [](const QString& program, const QStringList& arguments, const QString& folder) {
    return QProcess::startDetached(program, arguments, folder);
  };
  // closeEvent asks this question through unsavedQuestion_. The answer is the standard button
  // clicked.
  unsavedQuestion_ = [this] {
    QMessageBox box(QMessageBox::Question, kTitle, tr("The roster has unsaved edits."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    // The whole question in the folder's language, its answers too (Qt's own buttons follow
    // the system's).
    box.button(QMessageBox::Save)->setText(tr("&Save"));
    box.button(QMessageBox::Discard)->setText(tr("&Discard"));
    box.button(QMessageBox::Cancel)->setText(tr("Cancel"));
    // exec returns the clicked standard button, and Cancel when the box is closed.
    return static_cast<QMessageBox::StandardButton>(box.exec());
  };
  // The menus need the document's undo stack for the undo and redo actions, so they are built
  // after it exists.
  BuildMenus();
  resize(1200, 700);
  // Fills the count labels before any row is loaded.
  ShowCounts();
}

// The filter box, the category list and the row count above the table.
QHBoxLayout* RosterWindow::BuildFilterBar(QWidget* central) {
  auto* bar = new QHBoxLayout;
  filterBox_ = new QLineEdit(central);
  filterBox_->setObjectName(QStringLiteral("filterBox"));
  filterBox_->setPlaceholderText(tr("Filter by name, team or nationality"));
  filterBox_->setAccessibleName(tr("Filter"));
  filterBox_->setClearButtonEnabled(true);
  categoryBox_ = new QComboBox(central);
  categoryBox_->setObjectName(QStringLiteral("categoryBox"));
  categoryBox_->setAccessibleName(tr("Category"));
  // Index 0 is always this entry. The category handler treats index 0 and below as no category.
  categoryBox_->addItem(tr("All categories"));
  rowCount_ = new QLabel(central);
  rowCount_->setObjectName(QStringLiteral("rowCount"));
  auto* filterLabel = new QLabel(tr("F&ilter:"), central);
  // The buddy lets the label's Alt shortcut move focus to the box.
  filterLabel->setBuddy(filterBox_);
  auto* categoryLabel = new QLabel(tr("C&ategory:"), central);
  categoryLabel->setBuddy(categoryBox_);
  bar->addWidget(filterLabel);
  bar->addWidget(filterBox_, 2);
  bar->addWidget(categoryLabel);
  bar->addWidget(categoryBox_, 1);
  bar->addWidget(rowCount_);
  return bar;
}

QTableView* RosterWindow::BuildTable(QWidget* central) {
  table_ = new QTableView(central);
  table_->setObjectName(QStringLiteral("rosterTable"));
  table_->setAccessibleName(tr("Roster"));
  // The view shows the filter model, so its indexes must be mapped to source indexes before they
  // reach the table model.
  table_->setModel(filter_);
  table_->setItemDelegate(new RosterCellDelegate(table_));
  // Double-click is not an edit trigger here: OnDoubleClick chooses between opening the fighter
  // and editing the cell.
  table_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                          QAbstractItemView::SelectedClicked);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  table_->setAlternatingRowColors(true);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Section -1 shows no sort indicator, so rows stay in roster order until a header is clicked.
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  table_->setSortingEnabled(true);
  // eventFilter takes the table's Enter key to open the fighter.
  table_->installEventFilter(this);
  table_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(table_, &QWidget::customContextMenuRequested, this, &RosterWindow::ShowTableMenu);
  return table_;
}

// The problem count and the load's progress, which Escape stops.
void RosterWindow::BuildStatusBar() {
  problems_ = new QLabel(this);
  problems_->setObjectName(QStringLiteral("problemCount"));
  statusBar()->addPermanentWidget(problems_);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("loadProgress"));
  progress_->setMaximumWidth(240);
  progress_->hide();
  statusBar()->addPermanentWidget(progress_);
  // Escape is a window-wide shortcut enabled only while loading. Its enabled state is also what
  // Loading() reports.
  cancelLoad_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  cancelLoad_->setEnabled(false);
  connect(cancelLoad_, &QShortcut::activated, this, [this] { FinishLoading(true); });
}

// What the views, the model and the undo stack tell each other.
void RosterWindow::ConnectViews() {
  // The row count label follows every filter change.
  connect(filterBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
    filter_->SetText(text);
    ShowCounts();
  });
  connect(categoryBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Index 0 is "All categories" and maps to an empty category, which lets every row pass.
    filter_->SetCategory(index <= 0 ? QString() : categoryBox_->itemText(index));
    ShowCounts();
  });
  // Rows added, removed or reset behind the filter change the shown count too.
  connect(filter_, &QAbstractItemModel::rowsInserted, this, [this] { ShowCounts(); });
  connect(filter_, &QAbstractItemModel::rowsRemoved, this, [this] { ShowCounts(); });
  connect(filter_, &QAbstractItemModel::modelReset, this, [this] { ShowCounts(); });
  connect(model_, &RosterTableModel::ProblemsCounted, this, [this] { ShowCounts(); });
  connect(model_, &RosterTableModel::EditRefused, this, [this](const QModelIndex& index, const roster::Refusal& refusal) {
    ShowRefusal(index, RefusalWords(refusal, model_->ColumnTitle(index.column())));
  });
  connect(model_, &RosterTableModel::EditFailed, this, &RosterWindow::ShowRefusal);
  connect(&document_->UndoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
    setWindowModified(!clean);
  });
  // On every undo or redo step, the modified mark follows the roster's own HasUnsavedEdits, not
  // only the stack's clean state.
  connect(&document_->UndoStack(), &QUndoStack::indexChanged, this,
          [this] { setWindowModified(document_->HasUnsavedEdits()); });
  connect(table_, &QAbstractItemView::doubleClicked, this, &RosterWindow::OnDoubleClick);
  // Both the current cell and changes to its data decide whether the conflict actions apply and
  // how Take is worded.
  connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateConflictActions(); });
  connect(model_, &QAbstractItemModel::dataChanged, this, [this] { UpdateConflictActions(); });
}

RosterWindow::~RosterWindow() {
  // The model, a child, goes after this part of the window: neither it nor its undo stack may
  // report to a window already half gone (a cell editor still open with a refused value
  // commits it again as the window hides).
  document_->UndoStack().disconnect(this);
  model_->disconnect(this);
  // The table model watches the document's roster: it goes, with the filter on it, while the
  // document is whole (children go in the order they were made, the document first).
  delete filter_;
  delete model_;
}

void RosterWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  // Save here ignores the result; closeEvent uses it.
  QAction* save = file->addAction(tr("&Save"), this, [this] { Save(); });
  save->setObjectName(QStringLiteral("saveAction"));
  save->setShortcut(QKeySequence::Save);
  QAction* open = file->addAction(tr("&Open in editor"), this, [this] {
    // Uses the current cell's source row. Nothing happens without a current cell.
    if (const int row = CurrentRow(); row >= 0) OpenInEditor(row);
  });
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  file->addAction(tr("E&xport to spreadsheet..."), this, [this] { ExportToSpreadsheet(); })
      ->setObjectName(QStringLiteral("exportSpreadsheetAction"));
  file->addSeparator();
  file->addAction(tr("Take a roster &update..."), this, [this] { TakeUpdate(UpdateSource::Folder); })
      ->setObjectName(QStringLiteral("takeUpdateAction"));
  file->addAction(tr("Take a roster update from its .&zip..."), this, [this] { TakeUpdate(UpdateSource::Zip); })
      ->setObjectName(QStringLiteral("takeUpdateZipAction"));
  file->addSeparator();
  QAction* quit = file->addAction(tr("&Close"), this, &QWidget::close);
  quit->setShortcut(QKeySequence::Close);

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  // These actions take their enabled state and text from the stack, with the command texts
  // appended.
  QAction* undo = document_->UndoStack().createUndoAction(this, tr("&Undo"));
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  QAction* redo = document_->UndoStack().createRedoAction(this, tr("&Redo"));
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  edit->addAction(undo);
  edit->addAction(redo);
  edit->addSeparator();
  QAction* find = edit->addAction(tr("&Filter"), this, [this] {
    filterBox_->setFocus(Qt::ShortcutFocusReason);
    filterBox_->selectAll();
  });
  find->setShortcut(QKeySequence::Find);
  edit->addSeparator();
  // A cell changed here and in its file: the player chooses which value stays.
  keepMine_ = edit->addAction(tr("&Keep mine"), this, [this] {
    const QModelIndex cell = CurrentCell();
    if (!cell.isValid()) return;
    const roster::RowId row = model_->RowIdOf(cell.row());
    const auto field = FieldOfCell(cell);
    // A conflict on the cell is settled first. Only without one is a change the update brought
    // taken back. A file-column cell has no field, and then FromUpdate is asked about the row as a
    // whole.
    if (field && model_->Row(cell.row()).InConflict(*field)) {
      document_->KeepMine(row, *field);
      statusBar()->showMessage(SaveUpdateWords::YoursKept(), 5000);
    } else if (document_->Roster().FromUpdate(row, field)) {
      document_->KeepMineOverUpdate(row, field);
      statusBar()->showMessage(SaveUpdateWords::UpdateChangeTakenBack(), 5000);
    }
  });
  keepMine_->setObjectName(QStringLiteral("keepMineAction"));
  takeTheirs_ = edit->addAction(tr("&Take the file's"), this, [this] {
    const QModelIndex cell = CurrentCell();
    // Only field cells; the action is enabled only when the cell is in conflict.
    if (const auto field = FieldOfCell(cell)) document_->TakeTheirs(model_->RowIdOf(cell.row()), *field);
  });
  takeTheirs_->setObjectName(QStringLiteral("takeTheirsAction"));
  discardGone_ = edit->addAction(tr("&Discard edits of gone fighters"), this, [this] {
    // The count fills the %n plural form of the message.
    const int fighters = document_->DiscardGoneEdits();
    statusBar()->showMessage(tr("The edits of %n fighter(s) gone from disk are discarded", nullptr, fighters), 5000);
  });
  discardGone_->setObjectName(QStringLiteral("discardGoneAction"));
  // Sets the first enabled states and the Take wording now that the actions exist.
  UpdateConflictActions();

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->addAction(tr("&About"), this, [this] {
    QMessageBox::about(this, kTitle,
                       tr("%1 %2\nThe fighters of a BEditor program folder in one table.")
                           .arg(kTitle, QStringLiteral(BEDITOR_VERSION)));
  });
}

void RosterWindow::StartLoading() {
  // The category list is refilled from the roster's Weight list, keeping entry 0. Signals are
  // blocked so that emptying and refilling the list does not change the filter.
  RunGuarded(dialogs_, [this] {
    document_->StartLoad();
    categoryBox_->blockSignals(true);
    while (categoryBox_->count() > 1) categoryBox_->removeItem(1);
    for (const auto& category : document_->Roster().Lists().Entries(record::ChoiceList::Weight))
      categoryBox_->addItem(QString::fromStdString(category));
    categoryBox_->blockSignals(false);
    // Progress runs from 0 to the total number of fighters the listing found.
    progress_->setRange(0, static_cast<int>(document_->TotalCount()));
    progress_->setValue(0);
    progress_->show();
    cancelLoad_->setEnabled(true);
    statusBar()->showMessage(tr("Reading the roster... (Esc stops)"));
    // A zero-delay timer runs the first slice once control is back in the event loop, so the
    // window can paint and take Escape between slices.
    QTimer::singleShot(0, this, &RosterWindow::LoadNextSlice);
  });
}

bool RosterWindow::Loading() const { return cancelLoad_->isEnabled(); }

void RosterWindow::LoadNextSlice() {
  // A slice queued before Escape or close finds loading over and does nothing.
  if (!Loading()) return;
  bool done = false;
  // LoadSome reads files until loadSlice_ has passed and sets done once every file is read.
  RunGuarded(dialogs_, [this, &done] { done = document_->LoadSome(loadSlice_); });
  progress_->setValue(static_cast<int>(document_->LoadedCount()));
  if (!columnsSized_ && model_->rowCount() > 0) {
    // Fitted to the first rows read: measuring every row of a large roster would cost more
    // than reading it.
    columnsSized_ = true;
    // Each column is fitted by sampling 25 rows rather than all of them.
    table_->horizontalHeader()->setResizeContentsPrecision(25);
    table_->resizeColumnsToContents();
    // Rating columns are kept at least 72 pixels wide, however narrow the fitted width is.
    for (int column = RosterTableModel::kFirstRatingColumn; column < RosterTableModel::kColumnCount; ++column)
      table_->setColumnWidth(column, std::max(table_->columnWidth(column), 72));
  }
  if (done) {
    FinishLoading(false);
    return;
  }
  // Each slice queues the next until done or stopped.
  QTimer::singleShot(0, this, &RosterWindow::LoadNextSlice);
}

void RosterWindow::FinishLoading(bool cancelled) {
  if (!Loading()) return;
  const auto total = document_->TotalCount();
  // Only a stop cancels the roster's load. A finished load has nothing left to read.
  if (cancelled) document_->CancelLoad();
  // Disabling the shortcut ends Loading(), so a second call or a late slice returns at once.
  cancelLoad_->setEnabled(false);
  progress_->hide();
  if (cancelled) {
    statusBar()->showMessage(tr("Stopped: %1 of %2 fighters read")
                                 .arg(QLocale().toString(static_cast<qulonglong>(document_->LoadedCount())),
                                      QLocale().toString(static_cast<qulonglong>(total))));
  } else {
    statusBar()->clearMessage();
  }
  ShowCounts();
  // Emitted both when the load finishes and when it is stopped.
  emit Loaded();
}

QString RosterWindow::RowCountText() const {
  // Rows shown after filtering, out of all rows read: with a filter matching 12 of 300 rows it
  // reads "12 of 300 fighters".
  return tr("%1 of %2 fighters")
      .arg(QLocale().toString(filter_->rowCount()), QLocale().toString(model_->rowCount()));
}

void RosterWindow::ShowCounts() {
  rowCount_->setText(RowCountText());
  const int errors = document_->Roster().ErrorCount();
  const int warnings = document_->Roster().WarningCount();
  // The singular is used only for exactly one.
  const QString errorText = errors == 1 ? tr("%1 error") : tr("%1 errors");
  const QString warningText = warnings == 1 ? tr("%1 warning") : tr("%1 warnings");
  problems_->setText(tr("%1, %2").arg(errorText.arg(QLocale().toString(errors)),
                                      warningText.arg(QLocale().toString(warnings))));
  // The fighters of a folder that could not be listed are missing from the table: say which.
  QStringList unlisted;
  for (const roster::UnlistedFolder& folder : document_->Roster().Unlisted())
    unlisted << QString::fromStdString(folder.display + ": " + folder.message);
  problems_->setToolTip(unlisted.join('\n'));
}

void RosterWindow::ShowRefusal(const QModelIndex& sourceIndex, const QString& message) {
  lastRefusal_ = message;
  statusBar()->showMessage(message, 10000);
  // The message comes with a source index, but the view needs the filter's index to find the
  // cell's rectangle. A row the filter hides maps to an invalid index, which gives an empty
  // rectangle.
  const QModelIndex shown = filter_->mapFromSource(sourceIndex);
  const QRect cell = table_->visualRect(shown);
  // The tooltip appears below the cell's bottom-left corner and disappears when the cursor leaves
  // the cell or after ten seconds.
  QToolTip::showText(table_->viewport()->mapToGlobal(cell.bottomLeft()), message, table_->viewport(), cell, 10000);
}

bool RosterWindow::Save() {
  // False unless the document reports every fighter written. closeEvent keeps the window open on
  // false.
  bool wroteAll = false;
  RunGuarded(dialogs_, [this, &wroteAll] {
    // A refused cell value stops the save and keeps its editor open.
    if (!CommitOpenEditor()) return;
    const SaveResult result = document_->Save();
    wroteAll = result.wroteAll;
    // The mark follows the roster after a save, whether or not every file was written.
    setWindowModified(document_->HasUnsavedEdits());
    if (!wroteAll)
      dialogs_.ShowSystemMessage(result.message, kTitle, kMessageIconError);
    else if (result.recordNotWritten)
      // The fighters are written, but what they took from the update is not remembered: the
      // player is told, not just the status bar.
      dialogs_.ShowSystemMessage(result.message, kTitle, kMessageIconWarning);
    else
      statusBar()->showMessage(result.summary, 10000);
  });
  return wroteAll;
}

void RosterWindow::TakeUpdate(UpdateSource source) {
  RunGuarded(dialogs_, [this, source] {
    if (!CommitOpenEditor()) return;
    // Asked before the folder: the update's edits are never mixed with the player's.
    if (const auto refused = document_->UpdateRefusedNow()) {
      dialogs_.ShowSystemMessage(*refused, kTitle, kMessageIconWarning);
      return;
    }
    // Beside the program folder, where players keep what they download for it.
    const QString start = ToQString(folder_.parent_path());
    std::optional<QString> update;
    if (source == UpdateSource::Zip) {
      FileDialogRequest request;
      request.title = tr("The roster update's .zip file, as downloaded");
      request.folder = start;
      request.filters = {tr("Zip archives (*.zip)"), tr("All files (*)")};
      // Cancelling either dialog leaves update empty, and the method returns with nothing changed.
      if (const auto answer = dialogs_.GetOpenFileName(request)) update = answer->path;
    } else {
      update = dialogs_.GetExistingFolder(tr("The roster update's folder (a copy of its Fighters and Team folders)"),
                                          start);
    }
    if (!update) return;
    const UpdateResult result = document_->TakeUpdate(ToPath(*update));
    // The mark and counts are refreshed after every attempt, whether or not the update was shown.
    setWindowModified(document_->HasUnsavedEdits());
    ShowCounts();
    if (!result.shown) {
      dialogs_.ShowSystemMessage(result.message, kTitle, kMessageIconError);
      return;
    }
    statusBar()->showMessage(result.message);
    // Parts of the update that could not be shown get their own warning box after the status
    // message.
    if (!result.notShown.isEmpty()) dialogs_.ShowSystemMessage(result.notShown, kTitle, kMessageIconWarning);
  });
}

// Pushes the open cell editor's value into the model and returns false if it was refused or
// failed. A focused editor is found through the focus widget; otherwise the last visible direct
// child of the viewport is taken.
bool RosterWindow::CommitOpenEditor() {
  // A cell's editor is a child of the table's viewport: the one with the focus, or the one
  // shown while the focus is elsewhere (a menu's, say).
  QWidget* editor = QApplication::focusWidget();
  if (!editor || !table_->viewport()->isAncestorOf(editor)) editor = nullptr;
  while (editor && editor->parentWidget() != table_->viewport()) editor = editor->parentWidget();
  if (!editor) {
    for (QWidget* child : table_->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible()) editor = child;
  }
  // No editor is open, so there is nothing to commit.
  if (!editor) return true;
  bool refused = false;
  // The temporary connections catch a refusal or failure that setData emits while commitData runs,
  // and they are removed right after.
  const auto refusal = connect(model_, &RosterTableModel::EditRefused, this, [&refused] { refused = true; });
  const auto failure = connect(model_, &RosterTableModel::EditFailed, this, [&refused] { refused = true; });
  emit table_->itemDelegate()->commitData(editor);
  disconnect(refusal);
  disconnect(failure);
  if (refused) {
    // Left open with the value, which the refusal beside it explains.
    editor->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // The editor is closed only after its value was taken.
  emit table_->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
  return true;
}

int RosterWindow::CurrentRow() const {
  const QModelIndex current = table_->currentIndex();
  // Gives -1 without a current cell. Otherwise it gives the table model's row, which differs from
  // the view's row under sorting or filtering.
  return current.isValid() ? filter_->mapToSource(current).row() : -1;
}

// Invalid when there is no current cell.
QModelIndex RosterWindow::CurrentCell() const { return filter_->mapToSource(table_->currentIndex()); }

std::optional<std::size_t> RosterWindow::FieldOfCell(const QModelIndex& cell) {
  // File and rating columns have no field.
  if (!cell.isValid() || !RosterTableModel::IsFieldColumn(cell.column())) return std::nullopt;
  return RosterTableModel::FieldOf(cell.column());
}

void RosterWindow::UpdateConflictActions() {
  // Returns until BuildMenus has made the actions, since ConnectViews wires the signals that call
  // it earlier.
  if (!keepMine_) return;
  const QModelIndex cell = CurrentCell();
  const auto field = FieldOfCell(cell);
  const roster::EditConflict* met = field ? model_->Row(cell.row()).Conflict(*field) : nullptr;
  // Keep mine applies to a conflict or to a change the update brought. Take applies only to a
  // conflict.
  keepMine_->setEnabled(met || (cell.isValid() && document_->Roster().FromUpdate(model_->RowIdOf(cell.row()), field)));
  takeTheirs_->setEnabled(met != nullptr);
  // Whose value the action takes: the file's, or the roster update's.
  takeTheirs_->setText(met && met->side == roster::EditConflict::Side::Update ? tr("&Take the update's")
                                                                              : tr("&Take the file's"));
}

void RosterWindow::ShowTableMenu(const QPoint& position) {
  const QModelIndex cell = table_->indexAt(position);
  // A right-click outside any cell shows no menu. On a cell, that cell first becomes current, so
  // the actions are updated before the menu opens.
  if (!cell.isValid()) return;
  table_->setCurrentIndex(cell);
  QMenu menu(this);
  menu.addAction(keepMine_);
  menu.addAction(takeTheirs_);
  menu.exec(table_->viewport()->mapToGlobal(position));
}

void RosterWindow::OpenInEditor(int row) {
  // Also guards the -1 that CurrentRow gives without a current cell.
  if (row < 0 || row >= model_->rowCount()) return;
  const roster::RosterRow& shown = model_->Row(row);
  const auto& file = shown.File();
  // Its file is written by the next save: the editor would find none.
  if (shown.ToCreate()) {
    statusBar()->showMessage(
        tr("%1 is a new fighter of the roster update: save it before opening it in the editor")
            .arg(QString::fromStdString(file.Display())),
        10000);
    return;
  }
  // Named below Fighters as the editor's command line takes it: "LW\Name.txt".
  QString relative = QString::fromStdString(file.relativePath);
  // Forward slashes become backslashes on every platform.
  relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
  const QString folder = ToQString(folder_);
  // Only the editor of the roster's own program folder: another folder's editor would edit
  // that folder's fighter of the same name.
  const QString program = QDir(folder).filePath(EditorProgramName());
  // Only an existing file in the program folder is launched. Otherwise the player is told, and
  // nothing starts.
  if (!QFileInfo(program).isFile()) {
    dialogs_.ShowSystemMessage(
        tr("There is no editor in the roster's program folder, so the fighter was not opened: %1")
            .arg(QDir::toNativeSeparators(program)),
        kTitle, kMessageIconError);
    return;
  }
  // Only a started editor records the row in opened_, which ReadWatchedRowsAgain rereads when the
  // window is activated again.
  if (launcher_(program, {relative}, folder)) {
    opened_.insert(shown.Id());
    statusBar()->showMessage(tr("Opened %1 in the editor").arg(QString::fromStdString(file.Display())), 5000);
  } else {
    dialogs_.ShowSystemMessage(tr("The editor could not be started: %1").arg(program), kTitle,
                               kMessageIconError);
  }
}

void RosterWindow::OnDoubleClick(const QModelIndex& index) {
  const int column = index.column();
  // The file and full-name columns open the fighter. Any other double-click asks the view to edit
  // the cell, which does nothing on a cell without the editable flag.
  if (column == RosterTableModel::kFileColumn || column == RosterTableModel::ColumnOf(record::Field::FullName)) {
    OpenInEditor(filter_->mapToSource(index).row());
    return;
  }
  table_->edit(index);
}

bool RosterWindow::eventFilter(QObject* watched, QEvent* event) {
  // Enter in a cell's editor ends the edit and reaches the table too: only the table's own
  // Enter opens the fighter.
  if (watched == table_ && event->type() == QEvent::KeyPress && table_->hasFocus()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (const int row = CurrentRow(); row >= 0) OpenInEditor(row);
      // Enter is consumed even without a current row, so the table's own Enter handling never
      // runs.
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void RosterWindow::changeEvent(QEvent* event) {
  // Back from the editor: the fighters opened there may have been saved.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !Loading())
    RunGuarded(dialogs_, [this] { ReadWatchedRowsAgain(); });
  // The activation change still reaches the base class.
  QMainWindow::changeEvent(event);
}

void RosterWindow::ReadWatchedRowsAgain() {
  // The set reads each row once, whether it was opened in the editor, is watched by the roster, or
  // both.
  std::set<roster::RowId> rows = opened_;
  for (const roster::RowId row : document_->Roster().RowsToWatch()) rows.insert(row);
  QStringList conflicts;
  for (const roster::RowId row : rows) {
    // Rows no longer in the roster are skipped.
    if (!document_->Roster().IndexOf(row)) continue;
    const roster::RowReread reread = document_->ReadAgain(row);
    if (reread.conflictsFound.empty()) continue;
    QStringList titles;
    for (const record::FieldRow field : reread.conflictsFound) titles << FieldTitle(document_->Titles(), field);
    // Each file with new conflicts adds "file: title, title", and files are joined with "; " in
    // the status message.
    conflicts << QString::fromStdString(document_->Roster().Row(row).File().Display()) + QStringLiteral(": ") +
                     titles.join(QStringLiteral(", "));
  }
  // A reread can merge file changes into the edits, so the mark is taken from the roster again.
  setWindowModified(document_->HasUnsavedEdits());
  if (!conflicts.isEmpty())
    statusBar()->showMessage(tr("Changed here and in the file, keep yours or take the file's: %1")
                                 .arg(conflicts.join(QStringLiteral("; "))));
}

void RosterWindow::closeEvent(QCloseEvent* event) {
  // The value being typed counts, on close as on save; a refused one keeps the window open.
  if (!CommitOpenEditor()) {
    event->ignore();
    return;
  }
  if (document_->HasUnsavedEdits()) {
    // A failed save keeps the window open, Discard closes without saving, and Cancel or closing
    // the question keeps the window open.
    switch (unsavedQuestion_()) {
      case QMessageBox::Save:
        if (!Save()) {
          event->ignore();
          return;
        }
        break;
      case QMessageBox::Discard:
        break;
      default:
        event->ignore();
        return;
    }
  }
  // A load still running is stopped before closing is accepted, so no further slice reads.
  if (Loading()) FinishLoading(true);
  event->accept();
}

void RosterWindow::ExportToSpreadsheet() {
  RunGuarded(dialogs_, [this] {
    // The editor's value is pushed into the model before export, but the result is not used to
    // stop it.
    CommitOpenEditor();
    FileDialogRequest request;
    request.title = tr("Export to spreadsheet");
    request.folder = ToQString(folder_);
    request.fileName = QStringLiteral("roster.xlsx");
    request.filters = {tr("Spreadsheet workbook (*.xlsx)")};
    request.defaultSuffix = QStringLiteral("xlsx");
    const auto answer = dialogs_.GetSaveFileName(request);
    if (!answer) return;
    // The chosen path is checked against the program folder before the workbook is written.
    roster::CheckExportTarget(folder_, ToPath(answer->path));
    const ShownRowsExport exported = WriteShownRowsAsWorkbook(*model_, *filter_, ToPath(answer->path));
    statusBar()->showMessage(
        tr("%1 fighters exported to %2").arg(QLocale().toString(exported.written), answer->path), 10000);
    if (exported.leftOut.empty()) return;
    QStringList names;
    // leftOut holds table-model rows, so they index model_ directly.
    for (const int row : exported.leftOut) names << QString::fromStdString(model_->Row(row).File().Display());
    dialogs_.ShowSystemMessage(tr("Not exported: %1. The table shows them, but not as their files are on disk now "
                                  "(a file that cannot be read or loaded, one gone, or a new fighter that a save "
                                  "will create), and the roster tool's export leaves such a fighter out too. The "
                                  "workbook imports without them.")
                                   .arg(names.join(QStringLiteral(", "))),
                               kTitle, kMessageIconWarning);
  });
}

}  // namespace beditor
