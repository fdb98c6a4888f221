#pragma once
// Which row of a plan writes each fighter file. A file may be named, moved to or created by
// one row only, and a new place must be free on disk; names are compared as the file system
// compares them, so that where it ignores case "lw/Name.txt" is "LW/Name.txt", and a name on
// disk that is not UTF-8 is found by the text it reads as. The import, a roster update and the
// roster window's save all claim their files here.
#include <map>
#include <string>
#include <vector>

#include "roster_rules/refusal.h"
#include "roster_rules/roster_context.h"
#include "roster_rules/roster_files.h"

namespace beditor::roster {

class FileClaims {
 public:
  // Each refusal goes to `refusals`, the plan's; both outlive the claims.
  FileClaims(const RosterContext& context, std::vector<Refusal>& refusals) : context_(context), refusals_(refusals) {}

  // Claims the file for the row; false, with a NamedTwice refusal naming the row that claimed
  // it first, when another row has.
  bool Claim(const FighterFile& file, int row);
  // Claims a place the row would write a fighter to: free on disk (else AlreadyExists) and no
  // other row's.
  bool ClaimNew(const FighterFile& file, int row);

  // Whether two relative paths name one file.
  static bool SameFile(const std::string& path, const std::string& other);

 private:
  const RosterContext& context_;
  std::vector<Refusal>& refusals_;
  std::map<std::string, int> claimed_;  // by the name the file system knows the file by
};

}  // namespace beditor::roster
