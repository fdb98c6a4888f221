/*
 * Undo commands that set state on the roster table model. Each redo sets the state the command
 * holds, and each undo sets the opposite or clears it. The constructors only store what they are
 * given and name the step.
 */
#include "roster_window/update_commands.h"

#include "roster_window/roster_table_model.h"

namespace beditor {

NewRowCommand::NewRowCommand(RosterTableModel& model, std::vector<std::size_t> rows, bool create)
    : model_(model), rows_(std::move(rows)), create_(create) {
  setText(create ? RosterTableModel::tr("new fighter") : RosterTableModel::tr("take back a new fighter"));
}

// Undo passes the negation of create_, so undoing a creation takes it back and undoing a take-back
// creates the rows again.
void NewRowCommand::undo() { model_.SetCreation(rows_, !create_); }

void NewRowCommand::redo() { model_.SetCreation(rows_, create_); }

TeamFilesCommand::TeamFilesCommand(RosterTableModel& model, std::vector<std::string> files)
    : model_(model), files_(std::move(files)) {
  setText(RosterTableModel::tr("team files to copy"));
}

// Undo sets an empty list, not any list that was set before this command.
void TeamFilesCommand::undo() { model_.SetTeamFilesToCopy({}); }

void TeamFilesCommand::redo() { model_.SetTeamFilesToCopy(files_); }

UpdateConflictCommand::UpdateConflictCommand(RosterTableModel& model, int row, std::size_t field, std::string mine,
                                             roster::EditConflict conflict)
    : model_(model), row_(row), field_(field), mine_(std::move(mine)), conflict_(std::move(conflict)) {
  setText(RosterTableModel::tr("conflict with the roster update"));
}

// Undo passes no value for the field's edit. Redo sets the player's value first and the conflict
// after it.
void UpdateConflictCommand::undo() { model_.ApplyEdit(row_, field_, std::nullopt); }

void UpdateConflictCommand::redo() {
  model_.ApplyEdit(row_, field_, mine_);
  model_.RestoreConflict(row_, field_, conflict_);
}

void UpdateShownCommand::undo() { model_.SetUpdateShown(false); }

void UpdateShownCommand::redo() { model_.SetUpdateShown(true); }

}  // namespace beditor
