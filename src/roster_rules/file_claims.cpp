#include "roster_rules/file_claims.h"

#include "core/file_access.h"
#include "core/file_names.h"

namespace beditor::roster {

std::optional<Refusal> FileClaims::Claim(const FighterFile& file, int row) {
  const auto [first, added] = claimed_.try_emplace(FileSystemNameKey(file.cell), row);
  if (added) return std::nullopt;
  Refusal refusal;
  refusal.row = row;
  refusal.kind = RefusalKind::NamedTwice;
  refusal.value = file.cell;
  refusal.otherRow = first->second;
  return refusal;
}

std::optional<Refusal> FileClaims::ClaimNew(const FighterFile& file, int row) {
  if (IsExistingFile(PathOf(context_, file))) {
    Refusal refusal;
    refusal.row = row;
    refusal.kind = RefusalKind::AlreadyExists;
    refusal.value = file.Display();
    return refusal;
  }
  return Claim(file, row);
}

bool FileClaims::SameFile(const std::string& cell, const std::string& other) {
  return cell == other || FileSystemNameKey(cell) == FileSystemNameKey(other);
}

}  // namespace beditor::roster
