#pragma once
// Which fighter of one roster is which of another's. The same place (category folder and file
// name) first, unless both carry identifiers that differ; failing that, the same fighter
// identifier (the Sherdog ID: a positive whole number, which each roster gives to one fighter
// only); failing that, the same file name in any case and the same full name, in another
// folder, where one fighter only of those left on each side has that name and neither carries
// an identifier. A fighter moved to another category or file name is then the same fighter,
// never a second one. Against an earlier version of a roster (a base), a fighter renamed since
// is found by its full name too.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "roster_rules/roster_snapshot.h"

namespace beditor::roster {

struct FighterPair {
  std::optional<std::size_t> mine;    // index into the first roster's fighters
  std::optional<std::size_t> theirs;  // index into the second's
  bool byName = false;                // matched by file name alone
  bool samePlace = false;             // matched by place
};

// A Sherdog ID line that names a fighter: a positive whole number. "0", an empty line and
// spellings such as "00", "-1" or " 7" name no one: files carry them as placeholders.
bool IsFighterIdentifier(std::string_view line);

// Every fighter of `theirs` in its order, each with its match in `mine` if any; then the
// fighters of `mine` that match none, in their order. With `renamed`, a last step matches the
// fighters still left by their full name alone, where one fighter only on each side has it
// and they carry no identifiers that differ: `mine` is then a base, `theirs` the roster that
// may have renamed its files since.
// With `places` SamePersonFirst, a place matches at once only the same person (the same full
// name in any case, or an identifier both carry); another person there is matched by place
// last, when neither found its fighter otherwise: a base's fighter is then the update's that
// moved him rather than the one the update put at his old place.
enum class Renames { NotFollowed, FollowedByFullName };
enum class Places { AnyFighter, SamePersonFirst };
std::vector<FighterPair> MatchFighters(const RosterSnapshot& mine, const RosterSnapshot& theirs,
                                       Renames renamed = Renames::NotFollowed, Places places = Places::AnyFighter);

// The full name's line of the fighter; empty for a file that cannot be read.
std::string FullNameOf(const SnapshotFighter& fighter, FighterView& scratch);

// A full name's line as two spellings of one person compare: letters in any case, blanks
// around it dropped.
std::string FoldedFullName(std::string_view line);

// The fighter's identifier, or nothing for a placeholder.
std::string IdentifierOf(const SnapshotFighter& fighter, FighterView& scratch);

}  // namespace beditor::roster
