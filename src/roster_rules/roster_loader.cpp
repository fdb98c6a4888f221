/*
 * The constructor lists the roster once. ReadSome then reads files in list order from next_, each
 * into a RosterRow holding its bytes and view, until the deadline. Cancel cuts the list at next_,
 * so Loading turns false and TotalCount counts only the files read.
 */
#include "roster_rules/roster_loader.h"

#include <algorithm>

namespace beditor::roster {

RosterLoader::RosterLoader(const RosterContext& context) {
  RosterFiles roster = ListRoster(context);
  files_ = std::move(roster.files);
  unlisted_ = std::move(roster.unlisted);
  reader_ = std::make_unique<FighterReader>(context);
}

RosterRow RosterLoader::ReadRow(FighterFile file, RowId id) {
  RosterRow row;
  row.id_ = id;
  row.file_ = std::move(file);
  try {
    const std::string_view bytes = reader_->Bytes(row.file_);
    row.original_.assign(bytes);
    row.view_ = std::make_unique<FighterView>();
    row.view_->Load(bytes);
  } catch (const BEditorError& error) {
    row.view_.reset();
    row.findings_ = {{0, true, error.what()}};
  }
  return row;
}

std::vector<RosterRow> RosterLoader::ReadSome(std::chrono::steady_clock::time_point deadline, RowId firstId) {
  std::vector<RosterRow> batch;
  batch.reserve(std::min<std::size_t>(files_.size() - next_, 4096));
  while (next_ < files_.size()) {
    // Taken from the list: only its count is wanted afterwards.
    batch.push_back(ReadRow(std::move(files_[next_++]), RowId{firstId.value + static_cast<std::uint32_t>(batch.size())}));
    // The clock is read only every 32 rows, so a batch holds at least 32 unless the list runs out.
    if ((batch.size() & 31) == 0 && std::chrono::steady_clock::now() >= deadline) break;
  }
  return batch;
}

void RosterLoader::Cancel() {
  files_.resize(next_);
  reader_.reset();
}

}  // namespace beditor::roster
