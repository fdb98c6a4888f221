#pragma once
// What showing a roster update as edits of the roster did, or why it did nothing.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "roster_rules/other_program_folder.h"
#include "roster_rules/refusal.h"
#include "roster_rules/roster_files.h"
#include "roster_rules/roster_row.h"
#include "roster_rules/roster_step.h"
#include "roster_rules/update_archive.h"
#include "roster_rules/update_preconditions.h"

namespace beditor::roster {

struct ShownUpdate {
  enum class Refused {
    No,
    UnsavedEdits,  // the update's edits would mix with the player's
    Loading,       // the roster is still being read
    Folder,        // see folderProblem
    Unlisted,      // a category folder could not be listed: a roster cannot be compared by half
    Plan,          // the update's plan refused: see refusals
    Archive,       // a zip that is no roster update: see archiveProblem
    Record,        // the record of the last update is damaged: see problem
  };
  Refused refused = Refused::No;
  OtherFolderProblem folderProblem = OtherFolderProblem::None;
  UpdateArchiveError::Kind archiveProblem = UpdateArchiveError::Kind::NotAZip;
  std::string archiveEntry;       // the zip's entry it is about, if any
  std::string archiveSystemText;  // why the zip could not be read, as the system says it
  std::string problem;            // in English, as the tool says it
  std::vector<UnlistedRosterFolder> unlisted;
  std::vector<Refusal> refusals;  // their rows number refusalFiles from 1
  std::vector<std::string> refusalFiles;

  struct Edit {
    RowId row;
    record::FieldRow field;
    std::string cell;
  };
  std::vector<Edit> edits;  // the update's changes, as edits of the rows
  std::size_t changedFighters = 0;
  std::size_t conflicts = 0;     // fields, and fighters at the player's place who are someone else
  std::size_t moved = 0;         // of them, fighters a category edit moves to the update's place
  std::vector<RowId> newRows;    // rows appended for the update's new fighters
  std::vector<std::string> teamFiles;  // to copy on save, "Iron Gym.txt"
  // Places the update gives a fighter that no edit can: another file name, or a folder other
  // than its category's. "Fighters/SHW/Big Tom.txt" -> "Fighters/SHW/Tom Big.txt".
  std::vector<std::pair<std::string, std::string>> placesNotShown;
  // Someone else the update puts at the place of a player's fighter that it also changes or
  // moves: not offered over him; the next update, once that is saved, brings them.
  // "Fighters/WW/Rodriguez.txt" -> "Carlos Rodriguez".
  std::vector<std::pair<std::string, std::string>> peopleWaiting;
  // Takes the whole update back: its edits, conflicts, new rows and team files.
  RosterStep undo;

  bool Shown() const { return refused == Refused::No; }
  bool Empty() const {
    return edits.empty() && newRows.empty() && teamFiles.empty() && placesNotShown.empty() && conflicts == 0;
  }
};

}  // namespace beditor::roster
