#pragma once
// What each fighter took from the roster updates merged into the program folder: the update's
// own file as it was taken, where the update had it and where the player keeps it. The next
// update is merged against it three ways, as against an earlier update given by hand, so that
// what the player changed since is kept. It lives in the program folder, a line per fighter,
// and is the player's: deleting it only makes the next merge two-way.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "roster_rules/roster_context.h"
#include "roster_rules/roster_snapshot.h"

namespace beditor::roster {

// The record's file in the program folder.
inline constexpr const char* kUpdateRecordFile = "Last update.txt";

struct TakenFighter {
  std::string playerPath;  // where the player's file is, "LW/Name.txt"
  std::string updatePath;  // where the update had it
  std::string bytes;       // the update's record lines, as the file held them (CR LF after each)
  // The record's entry (player's cell, update's cell) the fighter was merged against, which
  // this one replaces: a fighter the update moved leaves no entry at its old place behind.
  std::optional<std::pair<std::string, std::string>> replaces = std::nullopt;
};

// A record file that cannot be read or is not one: nothing is merged on half a record, since
// without it the player's changes would be taken for the update's.
class UpdateRecordError : public BEditorError {
 public:
  using BEditorError::BEditorError;
};

class UpdateRecord {
 public:
  // The program folder's record; an empty one where there is no file. Throws UpdateRecordError.
  static UpdateRecord Read(const std::filesystem::path& programFolder);
  // The record's text: a first line naming the format, then a line per fighter.
  std::string Text() const;
  // Throws UpdateRecordError (naming the file) when the text is no record.
  static UpdateRecord FromText(std::string_view text, const std::string& fileName);

  const std::vector<TakenFighter>& Fighters() const { return fighters_; }
  bool Empty() const { return fighters_.empty(); }

  // Records what a merge took: each fighter replaces the one recorded at the same place, on
  // the player's or the update's side, and the entry it was merged against; the fighters of
  // earlier updates that this one did not touch stay.
  void Take(std::vector<TakenFighter> taken);

  // The recorded fighters as the update had them, at the update's places; and at the player's.
  RosterSnapshot AsUpdateHadThem() const;
  RosterSnapshot AsPlayerKeepsThem() const;

 private:
  std::vector<TakenFighter> fighters_;
};

// The update's record lines of a fighter file, as the record keeps them: the lines the editor
// reads, not what follows them.
std::string RecordLinesOf(std::string_view fighterBytes);

}  // namespace beditor::roster
