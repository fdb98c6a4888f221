#pragma once
// The parts of a roster update shown in the window that are no cell edit, for the undo stack:
// new fighters' rows created on save or taken back, the team files to copy, and the conflicts
// that wait for the player's choice.
#include <QUndoCommand>
#include <string>
#include <vector>

#include "roster_rules/edited_roster.h"

namespace beditor {

class RosterTableModel;

class NewRowCommand : public QUndoCommand {
 public:
  // `create`: the rows are created on save; false takes their creation back.
  NewRowCommand(RosterTableModel& model, std::vector<std::size_t> rows, bool create);
  void undo() override;
  void redo() override;

 private:
  RosterTableModel& model_;
  std::vector<std::size_t> rows_;
  bool create_;
};

// The update as a whole, first in its undo step: taken back, it took nothing, and a later save
// records nothing of it.
class UpdateShownCommand : public QUndoCommand {
 public:
  explicit UpdateShownCommand(RosterTableModel& model) : model_(model) {}
  void undo() override;
  void redo() override;

 private:
  RosterTableModel& model_;
};

class TeamFilesCommand : public QUndoCommand {
 public:
  TeamFilesCommand(RosterTableModel& model, std::vector<std::string> files);
  void undo() override;
  void redo() override;

 private:
  RosterTableModel& model_;
  std::vector<std::string> files_;
};

// A field the update changed where the player changed it too since the last update (or the
// update's other person at the player's place): the player's value held as the cell's edit,
// with the conflict to settle. Undone with the update, it leaves the file's value alone.
class UpdateConflictCommand : public QUndoCommand {
 public:
  UpdateConflictCommand(RosterTableModel& model, int row, std::size_t field, std::string mine,
                        roster::EditConflict conflict);
  void undo() override;
  void redo() override;

 private:
  RosterTableModel& model_;
  int row_;
  std::size_t field_;
  std::string mine_;
  roster::EditConflict conflict_;
};

}  // namespace beditor
