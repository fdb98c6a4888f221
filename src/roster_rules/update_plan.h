#pragma once
// Taking a roster update into the player's folder, planned whole before anything is written.
// The update's fighters are matched with the player's (fighter_matching.h). Without an
// earlier version of the update (the base), the update's values are taken; with it, each field
// is merged three ways as the roster window merges its edits: a field the player changed since
// the base and the update did not keeps the player's value, and one both changed to different
// values is a conflict that keeps the player's. The base is the one given, or else the record
// of what each fighter took from the last update (update_record.h). A fighter the player moved
// or renamed since the base is found through it. At the player's place, an update's fighter
// with another full name and no shared identifier is another person: unless the base had a
// fighter there, that is a conflict, the player's kept whole. New fighters are created, moved
// ones moved, the player's others kept: nothing is deleted. Team files the update has and the
// player has not are copied; the player's stay as they are.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "roster_rules/import_plan.h"
#include "roster_rules/import_write.h"
#include "roster_rules/roster_context.h"
#include "roster_rules/roster_snapshot.h"
#include "roster_rules/update_record.h"

namespace beditor::roster {

// A field, or the fighter's place, changed both by the player and by the update since the
// base; or, with `anotherPerson`, the update's fighter at the player's place is someone else.
struct UpdateConflict {
  FighterFile file;                  // the player's
  std::optional<record::FieldRow> field;  // layout row; none for the place (category folder and file name) or the person
  std::string base, mine, theirs;    // cells as export writes them, file cells for the place, full names for the person
  bool anotherPerson = false;
  std::string updateBytes;  // the update's file, for the roster window to offer
  std::string updatePath;   // and its place in the update
};

// The update as the player took it before.
struct UpdateBase {
  RosterSnapshot update;  // its fighters as the update had them, at the update's places
  // The same fighters in the same order at the places the player kept them after taking
  // them, where a record knows them; none for a base given by hand, which is at both.
  std::optional<RosterSnapshot> playerPlaces;
};

// A team file the update has and the player has not, as it was read from the update.
struct TeamFileCopy {
  std::string name;  // "Iron Gym.txt"
  std::string bytes;
  std::string Team() const { return name.substr(0, name.size() - 4); }  // "Iron Gym"
};

// What a fighter takes from the update, for the record, once the plan's row is written (or
// at once where the fighter needs no write).
struct PlannedTake {
  std::optional<int> row;  // the plan row whose write it waits for
  TakenFighter fighter;
};

struct UpdatePlan {
  ImportPlan plan;  // the fighters' writes, and the refusals that stop it all
  std::vector<UpdateConflict> conflicts;
  std::vector<TeamFileCopy> teamFiles;  // the update's team files to copy
  // The file each row of the plan is about, as messages name it: the player's, or the
  // update's for a new fighter. By the refusals' and rows' row numbers, from 1.
  std::vector<std::string> rowFiles;
  std::vector<PlannedTake> taken;
  bool baseRecorded = false;  // the base is the record, not one given
};

// `mine` is the player's roster in the context's folder, `update` the update's, `base` the
// earlier version of it, if known.
UpdatePlan PlanUpdate(const RosterContext& context, const RosterSnapshot& mine, const RosterSnapshot& update,
                      const UpdateBase* base);

// The base a merge without one given takes: the program folder's record, or none without
// one. Throws UpdateRecordError.
std::optional<UpdateBase> RecordedBase(const std::filesystem::path& programFolder);

// Adds what fighters took from an update to the program folder's record, which is replaced
// whole. Returns why it could not be, if it could not.
std::optional<std::string> RecordTaken(const std::filesystem::path& programFolder, std::vector<TakenFighter> taken);

// What an update's write did.
struct UpdateWriteResult : ImportWriteResult {
  std::optional<std::string> recordNotWritten;  // why the record could not be written
};

// Copies the plan's team files, then writes the fighters as the import writes them, then
// records what each fighter written took. A team file that cannot be written stops it before
// any fighter is written.
UpdateWriteResult WriteUpdate(const RosterContext& context, const UpdatePlan& plan, ImportWriteReport& report);

}  // namespace beditor::roster
