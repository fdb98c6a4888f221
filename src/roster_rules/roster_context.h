#pragma once
// What the roster's rules work with: the program folder, and the game whose categories and
// weight list apply.
#include <filesystem>

#include "core/fighter_layout.h"
#include "core/file_errors.h"

namespace beditor::roster {

struct RosterContext {
  std::filesystem::path folder;  // the program folder
  record::Game game = record::Game::TAV;
};

// The program folder lacks what the command needs (its Fighters folder, Config.txt, the
// style list): exit code 2.
class UnreadableFolderError : public BEditorError {
 public:
  using BEditorError::BEditorError;
};

}  // namespace beditor::roster
