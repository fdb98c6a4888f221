/*
 * Keeps, for one plan, the first row to claim each fighter file, keyed by the name the file system
 * knows it by, and adds a refusal to the plan's list for each later claim or occupied new place.
 */
#include "roster_rules/file_claims.h"

#include "core/file_access.h"
#include "core/file_names.h"

namespace beditor::roster {

bool FileClaims::Claim(const FighterFile& file, int row) {
  // try_emplace keeps the first row, and on a repeat points at it, so the refusal names that
  // earlier row.
  const auto [first, added] = claimed_.try_emplace(FileSystemNameKey(file.relativePath), row);
  if (added) return true;
  Refusal refusal;
  refusal.row = row;
  refusal.kind = RefusalKind::NamedTwice;
  refusal.value = file.relativePath;
  refusal.otherRow = first->second;
  refusals_.push_back(std::move(refusal));
  return false;
}

bool FileClaims::ClaimNew(const FighterFile& file, int row) {
  // Disk is checked before the map, so an occupied place is refused without being claimed.
  if (IsExistingFile(PathOf(context_, file))) {
    Refusal refusal;
    refusal.row = row;
    refusal.kind = RefusalKind::AlreadyExists;
    refusal.value = file.Display();
    refusals_.push_back(std::move(refusal));
    return false;
  }
  return Claim(file, row);
}

bool FileClaims::SameFile(const std::string& path, const std::string& other) {
  return path == other || FileSystemNameKey(path) == FileSystemNameKey(other);
}

}  // namespace beditor::roster
