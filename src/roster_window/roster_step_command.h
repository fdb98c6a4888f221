#pragma once
// A change of the edited roster on the undo stack: it holds the step that takes the change back,
// and undoing or redoing applies the step it holds and keeps the one that comes back.
#include <QUndoCommand>

#include "roster_rules/edited_roster.h"

namespace beditor {

class RosterStepCommand : public QUndoCommand {
 public:
  // `undo` takes back a change the roster has made already: pushing the command does nothing more.
  RosterStepCommand(roster::EditedRoster& roster, roster::RosterStep undo, const QString& text);
  void undo() override;
  void redo() override;

 private:
  roster::EditedRoster& roster_;
  roster::RosterStep step_;  // the step that undoes, or after an undo redoes
  bool made_ = true;         // the change is in place, and step_ takes it back
};

}  // namespace beditor
