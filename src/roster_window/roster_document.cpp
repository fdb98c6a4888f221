/*
 * Holds one roster open in the window and keeps an undo stack over it. Every change (an edit,
 * taking the update's value, keeping the player's, discarding edits of vanished fighters, taking
 * an update) returns a RosterStep that undoes it, pushed with a text built from the column titles.
 * Loading runs in time slices, and starting a load or a save that wrote anything clears the undo
 * stack, since those steps no longer apply.
 */
#include "roster_window/roster_document.h"

#include "roster_window/column_titles.h"
#include "roster_window/roster_step_command.h"

namespace beditor {

RosterDocument::RosterDocument(std::filesystem::path folder, record::Game game, QObject* parent)
    : QObject(parent), context_{std::move(folder), game}, roster_(context_), titles_(ColumnTitles(context_.folder)) {}

RosterDocument::~RosterDocument() {
  // The commands hold steps of the roster: they go first.
  undo_.clear();
}

void RosterDocument::StartLoad() {
  // Undo steps refer to the roster as loaded, so they are dropped before it is read again.
  undo_.clear();
  roster_.StartLoad();
}

bool RosterDocument::LoadSome(std::chrono::milliseconds budget) {
  // The budget becomes a deadline; LoadSome returns true once the whole roster is loaded.
  return roster_.LoadSome(std::chrono::steady_clock::now() + budget);
}

void RosterDocument::LoadAll() {
  // Loads in one-hour slices until the roster reports that loading is done.
  while (!LoadSome(std::chrono::hours(1))) {
  }
}

void RosterDocument::Push(roster::RosterStep undo, const QString& text) {
  // A step that changes nothing is not pushed, so no empty entry appears in the undo history.
  if (!undo.Empty()) undo_.push(new RosterStepCommand(roster_, std::move(undo), text));
}

QString RosterDocument::EditText(record::FieldRow field) const { return tr("edit %1").arg(FieldTitle(titles_, field)); }

std::optional<roster::Refusal> RosterDocument::Edit(roster::RowId row, record::FieldRow field, const std::string& text) {
  roster::EditCheck edit = roster_.CheckEdit(row, field, text);
  // A refused edit changes nothing and returns the refusal for the window to show.
  if (edit.refusal) return edit.refusal;
  // An edit that is accepted but changes nothing pushes no step and still returns no refusal.
  if (edit.changes) Push(roster_.SetEdit(row, field, edit.after), EditText(field));
  return std::nullopt;
}

void RosterDocument::TakeTheirs(roster::RowId row, record::FieldRow field) {
  const roster::EditConflict* conflict = roster_.Row(row).Conflict(field);
  if (!conflict) return;
  // A conflict with another person's change takes the update's whole fighter; otherwise only the
  // field, worded as an edit of it.
  const QString text = conflict->anotherPerson ? tr("take the roster update's fighter") : EditText(field);
  Push(roster_.TakeTheirs(row, field), text);
}

void RosterDocument::KeepMineOverUpdate(roster::RowId row, std::optional<record::FieldRow> field) {
  if (!roster_.FromUpdate(row, field)) return;
  // Taking back a fighter the update created concerns the whole row; otherwise the field is named.
  const QString text = roster_.Row(row).ToCreate() ? tr("take back a new fighter") : EditText(*field);
  Push(roster_.KeepMineOverUpdate(row, field), text);
}

int RosterDocument::DiscardGoneEdits() {
  int fighters = 0;
  // The number of fighters whose edits were discarded comes back through the out parameter.
  Push(roster_.DiscardGoneEdits(fighters), tr("discard the edits of fighters gone from disk"));
  return fighters;
}

SaveResult RosterDocument::Save() {
  SaveReport report;
  const roster::RosterSave save = roster_.Save(report);
  // What was written is on disk now: nothing of it is taken back.
  if (save.Wrote()) undo_.clear();
  return SaveUpdateWords::Save(save, report, roster_, titles_);
}

std::optional<QString> RosterDocument::UpdateRefusedNow() const {
  if (const auto refused = roster_.UpdateRefusedNow()) return SaveUpdateWords::RefusedNow(*refused);
  return std::nullopt;
}

UpdateResult RosterDocument::TakeUpdate(const std::filesystem::path& update) {
  roster::ShownUpdate shown = roster_.ShowUpdate(update);
  UpdateResult result = SaveUpdateWords::Update(shown, update, titles_);
  // A shown update is pushed unless it changed nothing and no people are waiting for it.
  if (result.shown && !(shown.Empty() && shown.peopleWaiting.empty()))
    Push(std::move(shown.undo), tr("take the roster update"));
  return result;
}

}  // namespace beditor
