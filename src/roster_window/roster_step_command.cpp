#include "roster_window/roster_step_command.h"

namespace beditor {

RosterStepCommand::RosterStepCommand(roster::EditedRoster& roster, roster::RosterStep undo, const QString& text)
    : roster_(roster), step_(std::move(undo)) {
  setText(text);
}

void RosterStepCommand::undo() {
  step_ = roster_.Apply(std::move(step_));
  made_ = false;
}

void RosterStepCommand::redo() {
  // Pushed once the change is made: the first redo finds it in place.
  if (made_) return;
  step_ = roster_.Apply(std::move(step_));
  made_ = true;
}

}  // namespace beditor
