#pragma once
// The roster window's one owner of the roster being edited: the edited roster itself, its undo
// stack (each command a step the roster gave back), saving it and taking a roster update into
// it, worded in the program folder's language. The table model shows it; the window asks it.
#include <QObject>
#include <QStringList>
#include <QUndoStack>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "core/fighter_layout.h"
#include "roster_rules/edited_roster.h"
#include "roster_rules/roster_context.h"
#include "roster_window/save_update_words.h"

namespace beditor {

class RosterDocument : public QObject {
  Q_OBJECT

 public:
  RosterDocument(std::filesystem::path folder, record::Game game, QObject* parent = nullptr);
  ~RosterDocument() override;

  roster::EditedRoster& Roster() { return roster_; }
  const roster::EditedRoster& Roster() const { return roster_; }
  QUndoStack& UndoStack() { return undo_; }
  // The table's column titles in the program folder's language (column_titles.h).
  const QStringList& Titles() const { return titles_; }

  // Lists the roster and reads its lists; the rows then come with LoadSome. Throws
  // UnreadableFolderError.
  void StartLoad();
  // Reads files into rows until `budget` has passed; true once every file is read.
  bool LoadSome(std::chrono::milliseconds budget);
  // Reads every file left.
  void LoadAll();
  // Stops reading: the rows read so far stay.
  void CancelLoad() { roster_.CancelLoad(); }
  bool Loading() const { return roster_.Loading(); }
  std::size_t LoadedCount() const { return roster_.Size(); }
  std::size_t TotalCount() const { return roster_.TotalCount(); }
  bool HasUnsavedEdits() const { return roster_.HasUnsavedEdits(); }

  // An edit by the import's rules: a refused one changes nothing and is returned; the others
  // go on the undo stack.
  std::optional<roster::Refusal> Edit(roster::RowId row, record::FieldRow field, const std::string& text);
  // A cell whose edit meets another change of its field, on disk or in a roster update: settled
  // by keeping the edit, which the next save writes, or by taking the other value (on the undo
  // stack, as any edit). Taking the update's where it brings another person at the player's
  // place takes that person's whole fighter.
  void KeepMine(roster::RowId row, record::FieldRow field) { roster_.KeepMine(row, field); }
  void TakeTheirs(roster::RowId row, record::FieldRow field);
  // Takes back the cell's update edit, or the new fighter of its row, on the undo stack.
  void KeepMineOverUpdate(roster::RowId row, std::optional<record::FieldRow> field);
  // Discards the edits of every fighter whose file is gone, as one step of the undo stack;
  // the number of fighters.
  int DiscardGoneEdits();
  // Reads the row's file again; a row with edits merges them with it.
  roster::RowReread ReadAgain(roster::RowId row) { return roster_.SyncWithDisk(row); }

  // Writes every edited fighter through the import's plan and write step. A file changed on
  // disk since it was read is not overwritten: its row takes the file's changes with the edits
  // on top, for the next save, and a field changed in both is a conflict, named. A file gone
  // from disk is named once, and its row shown gone. A save that wrote empties the undo stack.
  SaveResult Save();
  // Why no update can be taken now, before one is asked for; none when it can.
  std::optional<QString> UpdateRefusedNow() const;
  // Shows the roster update in `update` (a folder or a .zip) as edits, all of it, its
  // conflicts too, one step of the undo stack. Refused while edits are unsaved.
  UpdateResult TakeUpdate(const std::filesystem::path& update);

 private:
  void Push(roster::RosterStep undo, const QString& text);
  QString EditText(record::FieldRow field) const;

  roster::RosterContext context_;
  roster::EditedRoster roster_;
  QStringList titles_;
  QUndoStack undo_;
};

}  // namespace beditor
